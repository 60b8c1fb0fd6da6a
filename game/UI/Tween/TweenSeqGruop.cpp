#include "UI/Tween/TweenSeqGruop.h"

namespace JQ {

void TweenSeqGruop::Add(TweenSeq tS) {
    _tSqL.push_back(std::move(tS));
}

void TweenSeqGruop::OnComplete(std::function<void()> complCallBack) {
    _complCallBack = std::move(complCallBack);
}

void TweenSeqGruop::Start() {
    if (_tSqL.empty()) return;
    // Sequences are shared handles, so the links hold them, not this group.
    for (size_t i = 0; i + 1 < _tSqL.size(); ++i) {
        TweenSeq next = _tSqL[i + 1];
        _tSqL[i].OnComplete([next]() mutable { next.Start(); });
    }
    _tSqL.back().OnComplete([full = _fullComplete, done = _complCallBack] {
        if (full) full();
        if (done) done();
    });
    _tSqL.front().Start();
}

}  // namespace JQ

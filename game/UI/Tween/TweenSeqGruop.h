#pragma once
#include <functional>
#include <vector>

#include "UI/Tween/TweenSeq.h"

namespace JQ {

// Sequences run one after another; the group's completion follows the last one's.
class TweenSeqGruop {
public:
    void Add(TweenSeq tS);
    void OnComplete(std::function<void()> complCallBack);
    void Start();

private:
    std::vector<TweenSeq> _tSqL;
    std::function<void()> _fullComplete;
    std::function<void()> _complCallBack;
};

}  // namespace JQ

/*
 * Runs steps one after another by giving each a continuation that starts the next. Start ends its
 * pass by marking the sequence complete and calling the completion action, while StartCycle
 * installs an end action that begins again at step 0. Continuations hold the state weakly and do
 * nothing after Break, a newer start or the sequence's destruction.
 */
#include "UI/Tween/TweenSeq.h"

#include <algorithm>

namespace JQ {

TweenSeq::TweenSeq() : _state(std::make_shared<State>()) {}

void TweenSeq::Add(TweenStep tweenAction) {
    _state->_seqL.push_back(std::move(tweenAction));
}

void TweenSeq::Remove(const TweenStep& tweenAction) {
    auto& l = _state->_seqL;
    if (auto it = std::find(l.begin(), l.end(), tweenAction); it != l.end()) l.erase(it);
}

void TweenSeq::Clear() {
    _state->_seqL.clear();
    _state->_callBackL.reset();
}

void TweenSeq::OnComplete(Action complCallBack) {
    _state->_complCallBack = std::move(complCallBack);
}

bool TweenSeq::IsComplete() const {
    return _state->IsComplete;
}

void TweenSeq::BuildLinks(State& state) {
    // A snapshot: steps added or removed during a pass count only from the next start, and the
    // repeats of a cycle reuse it too.
    state._callBackL = std::make_shared<const std::vector<TweenStep>>(state._seqL);
    // Makes continuations from earlier starts stale, so a late one cannot advance the new pass.
    ++state.pass;
}

// Runs step k with the continuation that leads to step k + 1, or ends the pass after the last.
void TweenSeq::RunStep(const std::shared_ptr<State>& state, size_t k) {
    auto chain = state->_callBackL;
    if (!chain || k >= chain->size()) return;
    std::weak_ptr<State> weak = state;
    int pass = state->pass;
    TweenStep step = (*chain)[k];
    step([weak, chain, pass, k] {
        auto s = weak.lock();
        if (!s || s->_breakSeq || s->pass != pass) return;
        if (k + 1 < chain->size()) {
            RunStep(s, k + 1);
            return;
        }
        if (s->_fullComplete) {
            // Copied first, because a step run from here may call Start and replace the member.
            auto full = s->_fullComplete;
            full();
        }
        if (!s->_breakSeq && s->_complCallBack) {
            auto done = s->_complCallBack;
            done();
        }
    });
}

void TweenSeq::Start() {
    auto& s = *_state;
    s._breakSeq = false;
    s.IsComplete = false;
    std::weak_ptr<State> weak = _state;
    s._fullComplete = [weak] {
        if (auto st = weak.lock()) st->IsComplete = true;
    };
    if (s._seqL.empty()) {
        auto full = s._fullComplete;
        full();
        if (s._complCallBack) {
            auto done = s._complCallBack;
            done();
        }
        return;
    }
    BuildLinks(s);
    RunStep(_state, 0);
}

void TweenSeq::StartCycle() {
    auto& s = *_state;
    // Nothing to repeat: looping over no steps would never return.
    if (s._seqL.empty()) return;
    BuildLinks(s);
    std::weak_ptr<State> weak = _state;
    s._fullComplete = [weak] {
        auto st = weak.lock();
        if (st && !st->_breakSeq) RunStep(st, 0);
    };
    RunStep(_state, 0);
}

// Also drops the steps, so they must be added again before another start. The completion action is
// not called.
void TweenSeq::Break() {
    auto& s = *_state;
    s._breakSeq = true;
    s._seqL.clear();
    s._callBackL.reset();
    s.IsComplete = true;
}

}  // namespace JQ

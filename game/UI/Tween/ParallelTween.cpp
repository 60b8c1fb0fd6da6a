/*
 * Starts a group of steps at once and counts their continuations to find when the last has
 * finished.
 */
#include "UI/Tween/ParallelTween.h"

namespace JQ {

void ParallelTween::Add(TweenStep tA) {
    _state->_seqL.push_back(std::move(tA));
    ++_state->_count;
}

void ParallelTween::Start(std::function<void()> completeAction) {
    if (_state->_seqL.empty()) {
        if (completeAction) completeAction();
        return;
    }
    std::weak_ptr<State> weak = _state;
    auto done = [weak, completeAction] {
        auto s = weak.lock();
        if (!s) return;
        if (++s->_ended == s->_count && completeAction) completeAction();
    };
    // Loops over a copy, so a step that calls Add cannot invalidate the iteration.
    auto steps = _state->_seqL;
    for (auto& step : steps) step(done);
}

}  // namespace JQ

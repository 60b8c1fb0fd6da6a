/*
 * Answers advert requests from a script: at once from the queued results, or, while held, when
 * Finish is called.
 */
#include "JQ/Managers/Ads/ScriptedAdProvider.h"

namespace JQ {

void ScriptedAdProvider::ShowRewardedAd(Completion onCompleted) {
    ++_requests;
    if (hold) {
        _pending.push_back(std::move(onCompleted));
        return;
    }
    bool watched = true;
    if (!results.empty()) {
        watched = results.front();
        results.pop_front();
    }
    if (onCompleted) onCompleted(watched);
}

bool ScriptedAdProvider::Finish(bool watched) {
    if (_pending.empty()) return false;
    Completion c = std::move(_pending.front());
    // Removed before the call, so a callback that makes another request or calls Finish sees an
    // up-to-date queue.
    _pending.pop_front();
    if (c) c(watched);
    return true;
}

}  // namespace JQ

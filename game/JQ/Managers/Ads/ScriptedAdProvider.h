#pragma once
#include <deque>
#include <vector>

#include "JQ/Managers/Ads/IAdProvider.h"

namespace JQ {

// Adverts for tests: answers come from a queue of scripted results, or, while holding, wait
// until the test finishes them.
class ScriptedAdProvider final : public IAdProvider {
public:
    // Answers for the next requests, oldest first; an empty queue answers true.
    std::deque<bool> results;
    // When set, requests wait for Finish instead of answering at once.
    bool hold = false;

    void ShowRewardedAd(Completion onCompleted) override;
    // Answers the oldest waiting request; false when none waits.
    bool Finish(bool watched);
    int Requests() const { return _requests; }
    size_t Pending() const { return _pending.size(); }

private:
    int _requests = 0;
    std::deque<Completion> _pending;
};

}  // namespace JQ

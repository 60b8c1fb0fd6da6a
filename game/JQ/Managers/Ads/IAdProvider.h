#pragma once
#include <functional>

namespace JQ {

// Where rewarded adverts come from. The answer (watched or not) may come at once or on a later
// frame, always on the main thread.
class IAdProvider {
public:
    using Completion = std::function<void(bool watched)>;
    virtual ~IAdProvider() = default;
    virtual void ShowRewardedAd(Completion onCompleted) = 0;
};

}  // namespace JQ

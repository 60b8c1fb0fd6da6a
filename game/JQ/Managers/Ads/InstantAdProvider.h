#pragma once
#include "JQ/Managers/Ads/IAdProvider.h"

namespace JQ {

// No advert service: every request counts as watched at once.
class InstantAdProvider final : public IAdProvider {
public:
    void ShowRewardedAd(Completion onCompleted) override {
        if (onCompleted) onCompleted(true);
    }
};

}  // namespace JQ

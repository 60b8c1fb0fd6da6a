#pragma once
#include <cstdint>

#include "JQ/SpecData/RewardData.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace JQ {

// One line of the reward dialog: icon, "x<amount>" and an optional light behind it.
class RewardItem : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> rewardLight;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amount;

    // levelGold above 0 replaces the amount of a gold line.
    void Init(const RewardData& rewardData, int64_t levelGold);
    void SetLight(bool isLight);
};

}  // namespace JQ

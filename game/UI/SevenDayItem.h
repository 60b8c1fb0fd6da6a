#pragma once
#include <cstdint>
#include <vector>

#include "JQ/SpecData/SevenDayData.h"
#include "UI/RewardItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class SkeletonAnimation;
class Text;
class TrackEntry;
}  // namespace engine

namespace JQ {

// One day's card of the seven-day calendar: its rewards and whether it is today, claimed,
// missed or still to come.
class SevenDayItem : public engine::Component {
public:
    // ---- set on the scene
    engine::Ref<engine::Text> title;
    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::vector<engine::Ref<RewardItem>> rewardItems;
    engine::Ref<engine::SceneObject> selectObj;
    std::vector<engine::Ref<engine::SceneObject>> sevenDayIcon;
    engine::Ref<engine::SkeletonAnimation> claimedSkeleton;
    engine::Ref<engine::SceneObject> expiredObj;

    int32_t index = 0;

    void Init(const SevenDayData& data);
    void ClaimUE();
    void RewardUE();

    void OnAnimationComplete_Claimed(engine::TrackEntry& entry);
    void OnAnimationComplete_Current(engine::TrackEntry& entry);
    void OnAnimationComplete_Lock(engine::TrackEntry& entry);
    void OnAnimationComplete_ClaimedSkeleton(engine::TrackEntry& entry);

private:
    using Completion = void (SevenDayItem::*)(engine::TrackEntry&);
    void Play(engine::SkeletonAnimation* s, const std::string& once, Completion done);
    void PlayOverlay();
};

}  // namespace JQ

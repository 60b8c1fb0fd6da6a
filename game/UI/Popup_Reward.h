#pragma once
#include <vector>

#include "JQ/UI/RewardUIMessage.h"
#include "JQ/UI/UIPopup.h"

namespace engine {
class Button;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace JQ {

class RewardItem;

// The shared reward dialog: a title, one row per reward line, the close button and, when the
// message asks for them, claim and advert buttons. It shows; it never credits.
class Popup_Reward : public UIPopup {
public:
    engine::Ref<engine::SkeletonAnimation> titleSkeleton;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> doubleTxt;
    engine::Ref<engine::Text> claimTxt;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::Button> adBtn;
    // The row template, copied under rewardItemParent for every row.
    engine::Template rewardItem;
    engine::Ref<engine::SceneObject> rewardItemParent;

    void Awake() override;
    void SetReward(const RewardUIMessage& rewardUIMessage);
    void OnShow() override;
    void OnHide() override;

    void OnClick_Claim();
    void OnClick_Close();
    void OnClick_Ad();
    // Pops the active rows in one after another.
    void PlayItem();

    const std::vector<engine::Ref<RewardItem>>& RewardItems() const { return rewardItems; }

private:
    bool _answered = false;
    bool _adPending = false;
    uint64_t _showing = 0;
    RewardUIMessage _rewardUIMessage;
    std::vector<engine::Ref<RewardItem>> rewardItems;
};

}  // namespace JQ

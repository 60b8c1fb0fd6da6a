#pragma once
#include <vector>

#include "JQ/UI/UIPopup.h"
#include "UI/SevenDayItem.h"

namespace engine {
class Button;
class RectTransform;
class SkeletonAnimation;
}  // namespace engine

namespace JQ {

// The seven-day sign-in calendar: a card per day, and today's two claims (plain, and doubled
// after an advert), which can both be taken.
class Popup_SevenDay : public UIPopup {
public:
    // ---- set on the scene
    engine::Ref<engine::SkeletonAnimation> frameSkeleton;
    std::vector<engine::Ref<SevenDayItem>> sevenDayItems;
    engine::Ref<engine::Button> btnDouble, btnClaim;
    std::vector<engine::Ref<engine::RectTransform>> tweens;

    bool isInit = false;

    void Awake() override;
    void OnShow() override;
    void Init();
    void PlayOpenAnimation();
    void OnClickClaim();
    void OnClickDouble();
    void RewardClaim(bool isDouble);

private:
    void RefreshButtons();
};

}  // namespace JQ

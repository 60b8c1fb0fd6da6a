#pragma once
#include <cstdint>

#include "JQ/SpecData/RewardData.h"
#include "JQ/UI/UIPopup.h"
#include "UI/IdleModel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace JQ {

// The idle reward: gold per minute since the idle timer was last reset, for at most two hours,
// claimed as accrued or, after an advert, as the whole two hours. Either claim restarts the timer.
class Popup_Idle : public UIPopup {
public:
    // ---- set on the scene
    engine::Ref<engine::SceneObject> goldTra;  // where the gold flies from
    engine::Ref<engine::Text> descText, timeText, goldText;
    engine::Ref<engine::Button> adButton, claimButton, claimButton_Disable;

    // The gold accrued, recomputed every frame while shown.
    int64_t goldAmount = 0;
    int64_t gold_per = 3;
    static constexpr int MAX_IDLE_TIME_MINUTES = IdleModel::MAX_IDLE_TIME_MINUTES;

    void Awake() override;
    void Update() override;
    void OnShow() override;
    void UpdateIdleInfo();
    void OnClaimButtonClick();
    void OnAdButtonClick();
    void Cliam(const RewardData& goldReward);

private:
    void Fly();
};

}  // namespace JQ

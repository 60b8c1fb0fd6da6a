#pragma once
#include <cstdint>

#include "JQ/Constants/Signals.h"
#include "JQ/SpecData/RewardData.h"
#include "JQ/UI/UIPopup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace JQ {

class Manager_UI;
class RewardItem;

// Gold or energy for a rewarded advert, each up to its own daily allowance; a used-up allowance
// shows the time to the next 05:00 reset. The opener calls Init(currency) right after showing it.
class Popup_CurrencyAdd : public UIPopup {
public:
    // ---- set on the scene
    engine::Ref<engine::Text> countTxt, timeTxt;
    engine::Ref<engine::Button> adBtn, disableBtn;
    engine::Ref<RewardItem> rewardItem;
    engine::Ref<engine::SceneObject> blockObj;  // keeps input off while a reward is paid

    RewardData reward;
    CurrencyType currencyType = CurrencyType::None;

    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;

    void Init(CurrencyType type);
    void UpdateAdButtonState();
    bool CanWatchAd() const;
    void OnClick_Ad();
    void OnClick_Disable();
    void OnSignal_AdCountReset(const Signal_AdCountReset& signal);
    int32_t maxAdCount() const;

private:
    bool CanWatchAd(CurrencyType type, const RewardData& paid) const;
    void Pay(CurrencyType type, RewardData paid);
    void Fly(CurrencyType type);
    engine::Ref<Manager_UI> _uiMgr;
};

}  // namespace JQ

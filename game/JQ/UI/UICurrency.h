#pragma once
#include <cstdint>
#include <string>

#include "JQ/Constants/GameEnums.h"
#include "JQ/Constants/Signals.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace JQ {

// One counter of a popup's currency bar: the balance, rolled to the new one when it changes,
// and on the energy counter the time to the next point.
class UICurrency : public engine::Component {
public:
    // Set on the template.
    CurrencyType currencyType = CurrencyType::None;
    engine::Ref<engine::Text> amountTxt;
    engine::Ref<engine::Text> timeTxt;
    engine::Ref<engine::Button> addBtn;
    // The value on display.
    int64_t previousAmount = 0;

    void Awake() override;
    void OnDestroy() override;

    void Refresh(bool isUE);
    void OnSignal_RefreshCurrency(const Signal_RefreshCurrency& signal);
    void OnSignal_EnergyTime(const Signal_EnergyTime& signal);
    void OnClick_Add();

    // The counter's text of a value: "value/max" for energy, the short form otherwise.
    std::string AmountText(int64_t value) const;

private:
    engine::Tween _roll;
    bool _subscribed = false;
};

}  // namespace JQ

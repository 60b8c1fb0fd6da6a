/*
 * Shows one currency balance and keeps it current through signals. Awake subscribes and writes the
 * balance at once; a later refresh signal for the same currency starts a tween that rolls the
 * shown number to the saved one. previousAmount carries the displayed value from one roll to the
 * next.
 */
#include "JQ/UI/UICurrency.h"

#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/Popup_CurrencyAdd.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JQ {

void UICurrency::Awake() {
    if (auto* btn = addBtn.Get()) btn->onClick.AddListener(this, &UICurrency::OnClick_Add);
    if (auto* bus = Managers::Get<Manager_Signal>()) {
        bus->Subscribe<Signal_RefreshCurrency>(this, &UICurrency::OnSignal_RefreshCurrency, 0);
        // OnDestroy tests currencyType again to decide what to unsubscribe, so the type must not
        // change between the two calls.
        if (currencyType == CurrencyType::Energy)
            bus->Subscribe<Signal_EnergyTime>(this, &UICurrency::OnSignal_EnergyTime, 0);
        _subscribed = true;
    }
    Refresh(false);
}

void UICurrency::OnDestroy() {
    if (_roll.IsActive()) _roll.Kill();
    if (!_subscribed) return;
    if (auto* bus = Managers::Get<Manager_Signal>()) {
        bus->Unsubscribe<Signal_RefreshCurrency>(this, &UICurrency::OnSignal_RefreshCurrency);
        if (currencyType == CurrencyType::Energy)
            bus->Unsubscribe<Signal_EnergyTime>(this, &UICurrency::OnSignal_EnergyTime);
    }
}

// Energy reads as "7/30" for a value of 7 and a MaxEnergy of 30; without the data manager the
// maximum falls back to 0.
std::string UICurrency::AmountText(int64_t value) const {
    if (currencyType == CurrencyType::Energy) {
        auto* data = Managers::Get<Manager_Data>();
        return std::to_string(value) + "/" + std::to_string(data ? data->GetCommonValue("MaxEnergy") : 0);
    }
    return Expansion::FormatNumber(value);
}

// With isUE false the text jumps straight to the balance; with true it rolls there. The target is
// read from the save here, not from the signal, and is 0 without a save manager.
void UICurrency::Refresh(bool isUE) {
    auto* save = Managers::Get<Manager_Save>();
    const int64_t end = save ? save->GetCurrency(currencyType) : 0;
    if (!isUE) {
        if (_roll.IsActive()) _roll.Kill();
        previousAmount = end;
        if (auto* txt = amountTxt.Get()) txt->SetText(AmountText(end));
        return;
    }
    // A new roll starts from the value on display; the one it replaces would fight it.
    if (_roll.IsActive()) _roll.Kill();
    // The tween callbacks hold a Ref instead of a bare this, so they can detect that the counter
    // is gone.
    engine::Ref<UICurrency> self(this);
    _roll = engine::Tweens::To([self]() -> int64_t { return self ? self->previousAmount : 0; },
                               [self](int64_t v) {
                                   if (!self) return;
                                   // Storing every step lets an interrupted roll continue
                                   // smoothly: stopped at 140 on the way from 100 to 200, the next
                                   // one starts at 140.
                                   self->previousAmount = v;
                                   if (auto* txt = self->amountTxt.Get()) txt->SetText(self->AmountText(v));
                               },
                               end, 0.3f)
                .SetEase(engine::Ease::OutCubic)
                .SetTarget(GetSceneObject());
}

void UICurrency::OnSignal_RefreshCurrency(const Signal_RefreshCurrency& signal) {
    if (signal.value == currencyType) Refresh(true);
}

void UICurrency::OnSignal_EnergyTime(const Signal_EnergyTime& signal) {
    if (auto* txt = timeTxt.Get()) txt->SetText(signal.value);
}

void UICurrency::OnClick_Add() {
    Manager_UI::PlayEffect("Button");
    auto* popups = Managers::Get<Manager_Popup>();
    if (!popups) return;
    popups->Show<Popup_CurrencyAdd>(PopupKey::Popup_CurrencyAdd)->Init(currencyType);
}

}  // namespace JQ

/*
 * Gives popups their shared show, hide and remove behaviour. OnShow wires the close buttons and
 * spawns one currency widget per requested type; OnHide and OnRemove destroy them. Hide and Remove
 * only pass the popup's key to the manager.
 */
#include "JQ/UI/UIPopup.h"

#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"

namespace JQ {

UIPopup::UIPopup() : _managerPopup(Managers::Get<Manager_Popup>()) {}

// Looks the manager up again when the reference taken in the constructor is empty, so a popup
// built before the manager can still reach it.
Manager_Popup* UIPopup::PopupManager() {
    if (!_managerPopup) _managerPopup = Managers::Get<Manager_Popup>();
    return _managerPopup.Get();
}

std::string UIPopup::CurrencyTemplateId(CurrencyType type) {
    return "UICurrency_" + std::string(engine::EnumName(type));
}

void UIPopup::OnShow() {
    // Remove-then-add keeps exactly one close listener however often the popup is shown.
    for (auto& button : btns_close) Expansion::RemoveAndAddListener(button.Get(), this, &UIPopup::Hide);
    SpawnCurrencyUI();
}

void UIPopup::OnHide() {
    ClearCurrencyUI();
}

void UIPopup::OnRemove() {
    ClearCurrencyUI();
}

void UIPopup::SpawnCurrencyUI() {
    // Clearing first keeps a repeated show from stacking a second set of widgets.
    ClearCurrencyUI();
    if (currencyTypes.empty()) return;
    Manager_Popup* manager = PopupManager();
    // Without a manager or its resources, every requested type ends up as a warning and an empty
    // slot.
    Manager_ResourceAsset* res = manager ? manager->ResourceAsset() : nullptr;
    engine::SceneObject* parent = currencyContainer ? currencyContainer.Get() : GetSceneObject();
    for (CurrencyType type : currencyTypes) {
        std::string id = CurrencyTemplateId(type);
        auto tmpl = res ? res->Get<engine::Template>(id) : nullptr;
        if (!tmpl) {
            // An empty slot keeps the later widgets at the positions callers read them from.
            engine::Log::Warning("[Popup] " + std::string(engine::EnumName(Key())) + ": no template " + id);
            spawnedCurrencies.emplace_back();
            continue;
        }
        engine::SceneObject* copy = GetSceneObject()->GetRuntime()->Instantiate(*tmpl, parent);
        // Activated explicitly, so the copy does not depend on the template's own active state.
        copy->SetActive(true);
        spawnedCurrencies.emplace_back(copy);
    }
}

void UIPopup::ClearCurrencyUI() {
    for (auto& ref : spawnedCurrencies)
        if (engine::SceneObject* o = ref.Get()) o->GetRuntime()->Destroy(o);
    spawnedCurrencies.clear();
}

engine::Task<void> UIPopup::ShowAnimation() {
    // Without an animator the task is already complete, so a caller awaiting it goes straight on.
    if (!animator) return engine::Task<void>::CompletedTask();
    return Expansion::PlayAnimator(animator.Get(), showStateName, true,
                                   engine::CancellationToken::BoundTo(this));
}

engine::Task<void> UIPopup::HideAnimation() {
    if (!animator) return engine::Task<void>::CompletedTask();
    return Expansion::PlayAnimator(animator.Get(), hideStateName, true,
                                   engine::CancellationToken::BoundTo(this));
}

void UIPopup::Hide() {
    if (Manager_Popup* m = PopupManager()) m->Hide(Key());
}

void UIPopup::Remove() {
    if (Manager_Popup* m = PopupManager()) m->Remove(Key());
}

}  // namespace JQ

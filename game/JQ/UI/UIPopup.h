#pragma once
#include <string>
#include <vector>

#include "JQ/Constants/GameEnums.h"
#include "JQ/UI/IPopup.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace JQ {

class Manager_Popup;

// The base of every popup: wires its close buttons, spawns the currency widgets it asks for and
// plays its "Show" and "Hide" animator states. Opened and closed only through Manager_Popup.
class UIPopup : public engine::Component, public IPopup {
public:
    // ---- editor fields
    std::string showStateName = "Show";
    std::string hideStateName = "Hide";
    engine::Ref<engine::Animator> animator;
    std::vector<CurrencyType> currencyTypes;
    // Parent of the spawned currency widgets; the popup itself when empty.
    engine::Ref<engine::SceneObject> currencyContainer;
    std::vector<engine::Ref<engine::Button>> btns_close;

    UIPopup();

    PopupKey Key() const final { return _key; }
    void SetKey(PopupKey key) final { _key = key; }
    engine::SceneObject* Obj() const final { return _obj.Get(); }
    void SetObj(engine::SceneObject* obj) final { _obj = obj; }

    void OnShow() override;
    void OnHide() override;
    void OnRemove() override;
    engine::Task<void> ShowAnimation() override;
    engine::Task<void> HideAnimation() override;

    void Hide();
    void Remove();

    // The currency widgets of the current showing, in the order of currencyTypes (the objects;
    // take the widget component with SpawnedCurrency<T>).
    const std::vector<engine::Ref<engine::SceneObject>>& SpawnedCurrencies() const {
        return spawnedCurrencies;
    }
    template <class T>
    T* SpawnedCurrency(size_t index) const {
        if (index >= spawnedCurrencies.size()) return nullptr;
        engine::SceneObject* o = spawnedCurrencies[index].Get();
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Resource id of a currency widget's template.
    static std::string CurrencyTemplateId(CurrencyType type);

protected:
    virtual void SpawnCurrencyUI();
    virtual void ClearCurrencyUI();
    Manager_Popup* PopupManager();

    engine::Ref<Manager_Popup> _managerPopup;
    std::vector<engine::Ref<engine::SceneObject>> spawnedCurrencies;

private:
    PopupKey _key = PopupKey::None;
    engine::Ref<engine::SceneObject> _obj;
};

}  // namespace JQ

#pragma once
#include <string>
#include <vector>

#include "JQ/SpecData/Role.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace JQ {

class Popup_SoilderSelect;

// A candidate soldier of the squad selection: long-press it and drag it onto a slot.
class SoilderUiItem : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
public:
    // ---- set on the scene
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::SceneObject> selectObj;  // the in-squad mark

    bool isPointerDown = false;
    bool isLongPressed = false;
    float pointerDownTime = 0;
    // Gates input by its interactable flag; it has no click action.
    engine::Ref<engine::Button> button;

    // Held this long (game time) before a drag begins.
    static constexpr float LongPressSeconds = 0.1f;

    const Role& GetRole() const { return _role; }
    bool HasRole() const { return !_role.Id.empty(); }

    void Awake() override;
    void Update() override;

    void Init(Popup_SoilderSelect* popup, const Role& role);
    void SetSelect(const std::vector<std::string>& selectRoles);
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    bool Ignored() const;
    Role _role;
    engine::Ref<Popup_SoilderSelect> _popup_SoilderSelect;
};

}  // namespace JQ

#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Button;
}

namespace JQ {

class SquadPlacement;

// A unit button: a tap arms a tap placement, holding it longPressDuration starts a long press.
class CharacterLongPressButton : public engine::Component,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler {
public:
    int characterIndex = 0;
    float longPressDuration = 0.5f;
    bool isPointerDown = false;
    bool isLongPressed = false;
    float pointerDownTime = 0;  // game time
    engine::Ref<engine::Button> button;
    engine::Ref<SquadPlacement> placement;  // the battle manager's

    void SetCharacterIndex(int i) { characterIndex = i; }

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    bool Interactable() const;
};

}  // namespace JQ

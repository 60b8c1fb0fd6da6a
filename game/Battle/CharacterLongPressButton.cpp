/*
 * Tells a tap from a long press on a character button. Pressing stores the time, Update starts the
 * long-press placement once the duration has passed, and release places the character just when
 * that has not happened.
 */
#include "Battle/CharacterLongPressButton.h"

#include "Battle/SquadPlacement.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"

namespace JQ {

void CharacterLongPressButton::Awake() {
    button = GetSceneObject()->GetComponent<engine::Button>();
}

bool CharacterLongPressButton::Interactable() const {
    engine::Button* b = button.Get();
    return b && b->IsInteractable();
}

void CharacterLongPressButton::OnPointerDown(engine::PointerEventData& /*e*/) {
    if (!Interactable()) return;
    // This index is placed on the press itself. isPointerDown stays unset, so the release does not
    // place it a second time.
    if (characterIndex == SquadPlacement::MagicalIndex) {
        if (auto* p = placement.Get()) p->PlaceCharacter(characterIndex);
        return;
    }
    isPointerDown = true;
    isLongPressed = false;
    pointerDownTime = GetSceneObject()->GetRuntime()->Time();
}

void CharacterLongPressButton::Update() {
    // isLongPressed keeps the placement from starting again on each frame the button is held.
    if (!isPointerDown || isLongPressed) return;
    if (GetSceneObject()->GetRuntime()->Time() - pointerDownTime >= longPressDuration) {
        isLongPressed = true;
        if (auto* p = placement.Get()) p->StartLongPressPlacement(characterIndex);
    }
}

void CharacterLongPressButton::OnPointerUp(engine::PointerEventData& /*e*/) {
    if (!Interactable() || !isPointerDown) return;
    isPointerDown = false;
    if (!isLongPressed) {
        if (auto* p = placement.Get()) p->PlaceCharacter(characterIndex);
    } else {
        // The placement has already begun in Update, so the release just resets the flag.
        isLongPressed = false;
    }
}

}  // namespace JQ

#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Runs its click listeners when pressed and released over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // What a click does, for code that presses the button itself.
    void Press();
};

}  // namespace engine

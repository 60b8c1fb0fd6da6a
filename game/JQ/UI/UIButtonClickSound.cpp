/*
 * Binds the click of the button on the same object to a handler that does nothing.
 */
#include "JQ/UI/UIButtonClickSound.h"

#include "JQ/Expansion/Expansion_Transform.h"
#include "engine/ui/Button.h"

namespace JQ {

void UIButtonClickSound::Start() {
    auto* button = GetSceneObject()->GetComponent<engine::Button>();
    if (!button) return;
    _btn = button;
    // OnClick_Sound is overloaded, so the cast is needed to pick the version without parameters.
    Expansion::RemoveAndAddListener(
        button, this, static_cast<void (UIButtonClickSound::*)()>(&UIButtonClickSound::OnClick_Sound));
}

void UIButtonClickSound::OnClick_Sound() {}

void UIButtonClickSound::OnClick_Sound(AudioName) {}

}  // namespace JQ

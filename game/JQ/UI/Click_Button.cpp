/*
 * On Awake, caches the object's tag component and hooks the click handler to its button, if it has
 * one; the handler body is empty.
 */
#include "JQ/UI/Click_Button.h"

#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/UI/UITag.h"
#include "engine/ui/Button.h"

namespace JQ {

void Click_Button::Awake() {
    _tag = GetSceneObject()->GetComponent<UITag>();
    if (auto* button = GetSceneObject()->GetComponent<engine::Button>())
        Expansion::RemoveAndAddListener(button, this, &Click_Button::OnClick);
}

Manager_Signal* Click_Button::SignalMgr() const {
    return Managers::Get<Manager_Signal>();
}

void Click_Button::OnClick() {}

}  // namespace JQ

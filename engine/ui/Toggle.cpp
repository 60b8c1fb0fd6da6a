/*
 * Keeps a switch's on/off state. Setters, clicks and requests from the group all go through Set,
 * which checks the group's rule, stores the state, has the group turn the others off, fades the
 * graphic and runs the listeners last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = _group.Get()) g->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(this);
    _group = Ref<ToggleGroup>(group);
    if (group) {
        // Registration comes first: in a group that must keep one on, the others agree to go off
        // only if they find this toggle in its list.
        group->Register(this);
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* g = _group.Get();
    // The last toggle on in a group that must keep one stays on.
    if (_isOn && !value && g && !g->allowSwitchOff && IsActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles()) othersOn = othersOn || (t != this && t->IsOn());
        if (!othersOn) return;
    }
    if (_isOn == value) return;
    // Stored before the group is told: when B turns on, A's own Set must already see B on, or A
    // would refuse to go off.
    _isOn = value;
    if (g && value) g->NotifyToggleOn(this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* gr = graphic.Get()) gr->SetCrossFadeAlpha(_isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace engine

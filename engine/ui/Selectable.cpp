#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic.WasSet()) targetGraphic = Ref<Graphic>(GetSceneObject()->GetComponent<Graphic>());
}

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    if (!value) _pressed = false;
    UpdateVisual();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasWalker::StateOf(GetSceneObject()).interactable;
}

void Selectable::OnEnable() {
    UpdateVisual();
}

void Selectable::OnDisable() {
    _pressed = _hovered = false;
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint)
        g->SetTint(Color::White());
}

void Selectable::Update() {
    UpdateVisual();
}

void Selectable::UpdateVisual() {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    Color c = !IsInteractable() ? colors.disabledColor
              : _pressed        ? colors.pressedColor
              : _hovered        ? colors.highlightedColor
                                : colors.normalColor;
    float m = colors.colorMultiplier;
    g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    UpdateVisual();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    UpdateVisual();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    UpdateVisual();
}

}  // namespace engine

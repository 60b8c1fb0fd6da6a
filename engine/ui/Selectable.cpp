/*
 * Keeps pressed and hovered flags from pointer events and turns them, with the interactable state,
 * into a tint on the target graphic. Handlers change a flag and call UpdateVisual at once; Update
 * repeats it each frame, which picks up changes in groups or colours that send no event. The
 * canvas groups above are cached per tree version, while their settings are read on each query.
 */
#include "engine/ui/Selectable.h"

#include <optional>

#include "engine/scene/FastCast.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic.WasSet()) targetGraphic = Ref<Graphic>(GetSceneObject()->GetComponent<Graphic>());
}

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    // A press under way is dropped, so the control does not look pressed when it is enabled again.
    if (!value) _pressed = false;
    UpdateVisual();
}

bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    // What CanvasWalker::StateOf says of interactable, read bottom-up: the groups up to the
    // nearest one that ignores its parents.
    if (_groupsTree != Runtime::TreeVersion()) {
        // The cached pointers hold only for one tree version. Objects from _groupsUncounted upward
        // stay out of the cache and are walked on each call.
        _groups.clear();
        _groupsUncounted = CanvasWalker::FirstUncounted(GetSceneObject());
        for (SceneObject* o = GetSceneObject(); o != _groupsUncounted; o = o->Parent())
            for (auto it = o->Components().rbegin(); it != o->Components().rend(); ++it)
                if (auto* g = FastCast<CanvasGroup>(it->get())) _groups.push_back(g);
        _groupsTree = Runtime::TreeVersion();
    }
    // Bottom-up, a group that is not interactable says no and one that ignores its parents ends
    // the chain with a yes.
    auto decide = [](const CanvasGroup* g) -> std::optional<bool> {
        // Checked per query rather than when caching, so switching a group on or off needs no
        // rebuild.
        if (!g->Enabled() || g->IsDestroyRequested()) return std::nullopt;
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) return true;
        return std::nullopt;
    };
    for (CanvasGroup* g : _groups)
        if (auto d = decide(g)) return *d;
    // Reached only when no cached group has decided, which keeps the nearest-first order.
    for (SceneObject* o = _groupsUncounted; o; o = o->Parent())
        for (auto it = o->Components().rbegin(); it != o->Components().rend(); ++it)
            if (auto* g = FastCast<CanvasGroup>(it->get()))
                if (auto d = decide(g)) return *d;
    return true;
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
    // Disabled wins over pressed, and pressed over hovered.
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
    // Unlike a press, a release is taken even when not interactable, so the flag cannot stick.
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

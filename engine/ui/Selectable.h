#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class CanvasGroup;
class Graphic;

// The pressable base of buttons, toggles and sliders: interactable state (its own flag and the
// canvas groups above) and a colour tint on its target graphic that follows the pointer at once.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
    };

    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void UpdateVisual();

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    // The canvas groups from here up, nearest first, for the tree version they were found in.
    mutable std::vector<CanvasGroup*> _groups;
    mutable SceneObject* _groupsUncounted = nullptr;  // read live from here up
    mutable uint64_t _groupsTree = ~uint64_t{0};
};

}  // namespace engine

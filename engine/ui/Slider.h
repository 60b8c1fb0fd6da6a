/*
 * Declares a slider that adds a bounded value to the pressable base, which supplies the
 * interactable check and the tint. The public setters for the value and its bounds lead to the
 * private Set, so clamping and notification happen in one place.
 */
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A value between two bounds shown by a fill and a handle; pressing or dragging sets it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UIEvent<float> onValueChanged;

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return _whole; }
    void SetWholeNumbers(bool v);
    float Value() const { return _value; }
    void SetValue(float v) { Set(v, true); }
    // For showing a value set by code without setting off the listeners.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float v);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    // Places the fill and handle; the inherited UpdateVisual, one letter shorter, only handles the
    // tint.
    void UpdateVisuals();
    void SetFromPointer(Vector2 screen);

    float _min = 0, _max = 1, _value = 0;
    bool _whole = false;
};

}  // namespace engine

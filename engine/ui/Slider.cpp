/*
 * Holds a value within its bounds and shows it through the anchors of the fill and handle. Pointer
 * input becomes a share of the track, then a value, and goes through Set like other changes. Set
 * clamps, stores, updates the visuals and only then notifies, so listeners see a finished state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamp(float v) const {
    // NaN would pass through the clamp and never equal the stored value.
    if (std::isnan(v)) v = _min;
    // Sorting the bounds keeps std::clamp valid when the minimum exceeds the maximum.
    v = std::clamp(v, std::min(_min, _max), std::max(_min, _max));
    return _whole ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
    _min = v;
    Set(_value, true);
    // Needed even when Set returns early: a value of 5 stays 5 when the maximum goes from 10 to
    // 20, but its share falls from 0.5 to 0.25.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    _max = v;
    Set(_value, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    _whole = v;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (_max == _min) return 0;
    return (_value - _min) / (_max - _min);
}
void Slider::SetNormalizedValue(float v) {
    SetValue(_min + (_max - _min) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
    float c = Clamp(v);
    if (c == _value) return;
    _value = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    if (RectTransform* f = fillRect.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        float& lo = vertical ? mn.y : mn.x;
        float& hi = vertical ? mx.y : mx.x;
        // At 0.25 a normal fill spans 0 to 0.25 and a reversed one 0.75 to 1.
        if (reversed)
            lo = 1 - n;
        else
            hi = n;
        f->SetAnchors(mn, mx);
    }
    if (RectTransform* h = handleRect.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        float pos = reversed ? 1 - n : n;
        if (vertical)
            mn.y = mx.y = pos;
        else
            mn.x = mx.x = pos;
        h->SetAnchors(mn, mx);
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    // The area the fill or handle moves in: their parent, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = h->ParentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->ParentRect();
    if (!area) area = GetSceneObject()->GetComponent<RectTransform>();
    if (!area) return;
    Rect r = area->GetRect();
    Vector2 l = area->WorldToLocal(screen);
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float len = vertical ? r.height : r.width;
    if (len <= 0) return;
    // A point 50 units into a 200-unit track gives 0.25, or 0.75 once reversed; points outside
    // stick to the ends.
    float t = std::clamp(((vertical ? l.y - r.y : l.x - r.x)) / len, 0.0f, 1.0f);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // Dragging follows the pointer from the first movement.
    e.useDragThreshold = false;
}

}  // namespace engine

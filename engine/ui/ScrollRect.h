#pragma once
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A viewport over a larger content rectangle, moved by dragging or the mouse wheel, with
// inertia and an elastic or clamped edge. Moves run on unscaled time.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when unset
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 20;
    UIEvent<Vector2> onValueChanged;

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    // 0 at the left/bottom end, 1 at the right/top end.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 v);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);

    // Content bounds and view bounds in the viewport's local space.
    Rect ContentBounds();
    Rect ViewBounds();

    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

private:
    RectTransform* View();
    Vector2 CalculateOffset(Vector2 delta);
    void SetContentAnchoredPosition(Vector2 p);
    Vector2 PointerLocal(Vector2 screen);

    bool _dragging = false;
    Vector2 _velocity;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _prevPosition;
    bool _hasPrev = false;
};

}  // namespace engine

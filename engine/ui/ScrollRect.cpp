/*
 * Scrolls a content rectangle under a view by changing the content's anchored position. A drag
 * stores where the pointer and content started, and each later move is worked out from that pair
 * rather than added up. While nothing is dragged, LateUpdate moves the content by spring or
 * inertia. Drag, wheel and LateUpdate share CalculateOffset for the edges and
 * SetContentAnchoredPosition for the write, which holds locked axes still and notifies listeners.
 * The normalised setters write the position themselves.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.Get()) return v;
    return GetSceneObject()->GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() {
    RectTransform* v = View();
    return v ? v->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return {};
    // The world corners depend on the ancestors' placement, so they are brought up to date before
    // being read.
    c->RefreshUpward();
    auto w = c->GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // All four corners are converted, so rotated or scaled content still gives the box that
    // encloses it in view space.
    for (auto& p : w) {
        Vector2 l = v->WorldToLocal({p.x, p.y});
        x0 = std::min(x0, l.x), y0 = std::min(y0, l.y);
        x1 = std::max(x1, l.x), y1 = std::max(y1, l.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// How far the content must move so it leaves no gap at the view's edges. Content smaller than
// the view counts as view-sized, resting against the view's top and left.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) {
    // A zero offset means no correction, so unrestricted content may leave the view altogether.
    if (movementType == MovementType::Unrestricted) return {};
    Rect view = ViewBounds(), cb = ContentBounds();
    // Example on x: view 0 to 100, content 0 to 300. A delta of 20 puts the left edge at 20 and
    // gives an offset of -20; a delta of -250 puts the right edge at 50 and gives 50.
    float cxMin = cb.XMin(), cxMax = std::max(cb.XMax(), cb.XMin() + view.width);
    float cyMax = cb.YMax(), cyMin = std::min(cb.YMin(), cb.YMax() - view.height);
    Vector2 offset;
    if (horizontal) {
        float minOffset = view.XMin() - (cxMin + delta.x), maxOffset = view.XMax() - (cxMax + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    // The top is tested first, the reverse of the left-first order on x. The 0.001 margin keeps
    // rounding noise from counting as a gap.
    if (vertical) {
        float minOffset = view.YMin() - (cyMin + delta.y), maxOffset = view.YMax() - (cyMax + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 cur = c->AnchoredPosition();
    // A locked axis takes its current value back, so callers can pass both axes without checking
    // the flags.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Listeners are called for real moves only, after the new position is written, so they read
    // the new state.
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() {
    Rect view = ViewBounds(), cb = ContentBounds();
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        // Content that fits has no range to divide by, so the answer is just one end or the other.
        if (cSize <= vSize) return vMin > cMin ? 1.0f : 0.0f;
        // Content 300 wide starting at -50 in a view 100 wide starting at 0 gives 50 / 200 = 0.25.
        return (vMin - cMin) / (cSize - vSize);
    };
    return {axis(cb.x, cb.width, view.x, view.width), axis(cb.y, cb.height, view.y, view.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetHorizontalNormalizedPosition(v.x);
    SetVerticalNormalizedPosition(v.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view = ViewBounds(), cb = ContentBounds();
    float hidden = cb.width - view.width;
    // The inverse of NormalizedPosition: 0.25 of 200 hidden units puts the content's left edge at
    // -50.
    float target = view.x - v * hidden;
    Vector2 ap = c->AnchoredPosition();
    // The target is in view space and the anchored position is not, so only the difference is
    // carried over.
    c->SetAnchoredPosition({ap.x + (target - cb.x), ap.y});
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view = ViewBounds(), cb = ContentBounds();
    float hidden = cb.height - view.height;
    // Y runs upward, so 0 lines up the bottom edges and 1 the top edges.
    float target = view.y - v * hidden;
    Vector2 ap = c->AnchoredPosition();
    c->SetAnchoredPosition({ap.x, ap.y + (target - cb.y)});
    onValueChanged.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::PointerLocal(Vector2 screen) {
    RectTransform* v = View();
    return v ? v->WorldToLocal(screen) : screen;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press stops coasting content even if no drag follows.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    _dragging = true;
    // From where the finger went down, so the content never lags behind by the drag threshold.
    _pointerStart = PointerLocal(e.pressPosition);
    _contentStart = content->AnchoredPosition();
    // The first LateUpdate of the drag then only records a position, so no velocity is measured
    // across the start.
    _hasPrev = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !content) return;
    Vector2 delta = PointerLocal(e.position) - _pointerStart;
    Vector2 pos = _contentStart + delta;
    // The offset is for the wanted position, not the current one, so adding it gives the nearest
    // position without a gap.
    Vector2 offset = CalculateOffset(pos - content->AnchoredPosition());
    pos += offset;
    if (movementType == MovementType::Elastic) {
        // Pulled past the edge: the further, the harder.
        auto rubber = [](float over, float viewSize) {
            if (viewSize <= 0) return 0.0f;
            float sign = over < 0 ? -1.0f : 1.0f;
            // The pull grows ever more slowly and stays below the view size: 100 units past the
            // edge of a 100-unit view shows as about 35.
            return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * sign;
        };
        Rect view = ViewBounds();
        // The offset points back inside, so subtracting the pull moves the content outward again
        // from the edge.
        if (offset.x != 0) pos.x -= rubber(offset.x, view.width);
        if (offset.y != 0) pos.y -= rubber(offset.y, view.height);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    Vector2 d = e.scrollDelta;
    // The wheel scrolls the only axis there is.
    if (vertical && !horizontal && std::abs(d.x) > std::abs(d.y)) d.y = d.x;
    if (horizontal && !vertical && std::abs(d.y) > std::abs(d.x)) d.x = d.y;
    // A positive y delta lowers the content, which brings its upper part into view.
    d.y = -d.y;
    Vector2 pos = content->AnchoredPosition() + d * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate then springs it back.
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->AnchoredPosition());
    SetContentAnchoredPosition(pos);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    Runtime* rt = GetSceneObject()->GetRuntime();
    float dt = rt->UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // Content at rest inside its edges skips the whole move.
    if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 pos = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? pos.x : pos.y;
            float& v = axis == 0 ? _velocity.x : _velocity.y;
            float o = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && o != 0) {
                // Spring back over about `elasticity` seconds.
                float k = elasticity > 0 ? std::min(1.0f, dt / elasticity) : 1.0f;
                p += o * k;
                v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135,
                // 13.5% of the speed is left after one second.
                v *= std::pow(decelerationRate, dt);
                // Decay alone would never reach zero; the cut lets the content come to rest.
                if (std::abs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // Inertia may have carried the content past an edge in this frame, so the new position is
        // corrected before it is written.
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->AnchoredPosition());
        SetContentAnchoredPosition(pos);
    }
    if (_dragging && inertia && dt > 0) {
        Vector2 cur = c->AnchoredPosition();
        if (_hasPrev) {
            Vector2 v = (cur - _prevPosition) / dt;
            // Blending evens out jerky pointer moves; at dt 0.016 the new measurement counts for
            // 16%. The result is the speed the content coasts with after release.
            _velocity = Vector2::Lerp(_velocity, v, std::min(1.0f, dt * 10));
        }
    }
    // Taken after the moves above, so the next difference covers exactly one frame.
    _prevPosition = c->AnchoredPosition();
    _hasPrev = true;
}

}  // namespace engine

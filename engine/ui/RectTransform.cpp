/*
 * Keeps an anchored position in step with the Transform's localPosition, which other code may also
 * write directly. Adopt reads such direct moves back into the anchored position, and Place writes
 * the anchored position out from the current anchor reference. Setters therefore adopt first, then
 * change their field, then place. Rectangles are not stored but computed through the parents on
 * each request, so a parent's new size shows at once, while the child's position follows only
 * after Refresh or Place.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/Runtime.h"

namespace engine {
namespace {
// One counter for all rectangles; a changed number means some shape changed, not which one. Moves
// alone do not raise it.
uint64_t g_shapeVersion = 0;
}  // namespace

uint64_t RectTransform::ShapeVersion() {
    return g_shapeVersion;
}

RectTransform::ShapeWatch::ShapeWatch(const RectTransform& r)
    : rect(r), anchorMin(r._anchorMin), anchorMax(r._anchorMax), pivot(r._pivot), sizeDelta(r._sizeDelta) {}

RectTransform::ShapeWatch::~ShapeWatch() {
    // Runs when the setter returns and compares the final values, so setting what was already
    // there leaves the version alone.
    if (anchorMin != rect._anchorMin || anchorMax != rect._anchorMax || pivot != rect._pivot ||
        sizeDelta != rect._sizeDelta)
        ++g_shapeVersion;
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* o = GetSceneObject();
    if (!o || !o->Parent()) return nullptr;
    return o->Parent()->GetComponent<RectTransform>();
}

Rect RectTransform::ParentLocalRect() const {
    RectTransform* p = ParentRect();
    return p ? p->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentLocalRect();
    // The pivot picks the point between the anchors. In a parent spanning -100 to 100, anchors 0
    // and 1 with pivot 0.5 give 0; both anchors at 1 give 100.
    Vector2 a{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
              _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::Adopt() const {
    const Vector3& lp = GetTransform().localPosition;
    // The first call has no earlier write to compare with, so it takes the position as found,
    // measured from the present anchors.
    if (!_bound) {
        _bound = true;
        _writtenReference = AnchorReference();
        _anchoredPosition = Vector2{lp.x, lp.y} - _writtenReference;
        _written = lp;
        return;
    }
    if (lp.x != _written.x || lp.y != _written.y) {
        // Measured from the reference of the last write, not today's. With reference 100 and 130
        // written, a direct move to 150 makes the anchored position 50, even if the parent has
        // since been resized.
        _anchoredPosition = Vector2{lp.x, lp.y} - _writtenReference;
        _written = lp;
    }
}

void RectTransform::Refresh() {
    Adopt();
    // Adopt has taken any direct move; with the reference where it was there is nothing to carry.
    if (AnchorReference() == _writtenReference) return;
    Place();
}

void RectTransform::Place() {
    // Finds nothing new when a setter has adopted already. Without that earlier call, a pending
    // direct move would be read here and overwrite the value just set.
    Adopt();
    Vector2 ref = AnchorReference();
    Vector3& lp = GetTransform().localPosition;
    lp.x = ref.x + _anchoredPosition.x;
    lp.y = ref.y + _anchoredPosition.y;
    _written = lp;
    _writtenReference = ref;
}

void RectTransform::RefreshUpward() {
    // The climb ends at the first parent object without a RectTransform; rectangles above that one
    // are not refreshed.
    if (RectTransform* p = ParentRect()) p->RefreshUpward();
    Refresh();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    ShapeWatch watch(*this);
    Adopt();
    _anchorMin = v;
    Place();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    ShapeWatch watch(*this);
    Adopt();
    _anchorMax = v;
    Place();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ShapeWatch watch(*this);
    Adopt();
    _anchorMin = min;
    _anchorMax = max;
    Place();
}
void RectTransform::SetPivot(Vector2 v) {
    ShapeWatch watch(*this);
    Adopt();
    _pivot = v;
    Place();
}

Vector2 RectTransform::AnchoredPosition() const {
    Adopt();
    return _anchoredPosition;
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    Adopt();
    _anchoredPosition = v;
    Place();
}
Vector3 RectTransform::AnchoredPosition3D() const {
    Adopt();
    return {_anchoredPosition.x, _anchoredPosition.y, GetTransform().localPosition.z};
}
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Adopt();
    _anchoredPosition = {v.x, v.y};
    // Adopt compares x and y only, so z lives in the Transform alone and is written straight to
    // it.
    GetTransform().localPosition.z = v.z;
    Place();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    ShapeWatch watch(*this);
    Adopt();
    _sizeDelta = v;
    Place();
}

Vector2 RectTransform::OffsetMin() const {
    Vector2 ap = AnchoredPosition();
    // The lower-left corner measured from the lower-left anchor: position 50, size delta 100 and
    // pivot 0.5 give 0.
    return {ap.x - _sizeDelta.x * _pivot.x, ap.y - _sizeDelta.y * _pivot.y};
}
Vector2 RectTransform::OffsetMax() const {
    Vector2 ap = AnchoredPosition();
    return {ap.x + _sizeDelta.x * (1 - _pivot.x), ap.y + _sizeDelta.y * (1 - _pivot.y)};
}
void RectTransform::SetOffsetMin(Vector2 v) {
    ShapeWatch watch(*this);
    // OffsetMin adopts any direct move, so no separate Adopt is needed.
    Vector2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    // Keeps the opposite corner still. With position 50, size delta 100 and pivot 0.5, moving the
    // minimum from 0 to 20 gives size delta 80 and position 60, and the maximum stays 100.
    _anchoredPosition += Vector2{offset.x * (1 - _pivot.x), offset.y * (1 - _pivot.y)};
    Place();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    ShapeWatch watch(*this);
    Vector2 offset = v - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2{offset.x * _pivot.x, offset.y * _pivot.y};
    Place();
}

Rect RectTransform::GetRect() const {
    Rect pr = ParentLocalRect();
    // Size delta is added to the span between the anchors: parent 200, anchors 0 to 1 and delta
    // -20 give 180. The origin is the pivot, so at 0.5 the rectangle starts at -90.
    float w = pr.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    float h = pr.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    return {-_pivot.x * w, -_pivot.y * h, w, h};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin()}, Vector3{r.XMin(), r.YMax()}, Vector3{r.XMax(), r.YMax()},
            Vector3{r.XMax(), r.YMin()}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    const Transform& t = GetTransform();
    for (auto& p : c) p = t.TransformPoint(p);
    return c;
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const {
    // Turns are about z and scales apply per axis, so the point's z never reaches x and y: any z
    // gives the same answer, and 0 spares a walk up for the world z.
    Vector3 l = GetTransform().InverseTransformPoint(Vector3{world.x, world.y, 0});
    return {l.x, l.y};
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Rect r = GetRect();
    // The edges below are inclusive, so without this test an empty rectangle would still accept
    // points on its line.
    if (r.width <= 0 || r.height <= 0) return false;
    Vector2 l = WorldToLocal(world);
    return l.x >= r.XMin() && l.x <= r.XMax() && l.y >= r.YMin() && l.y <= r.YMax();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    ShapeWatch watch(*this);
    Adopt();
    bool vertical = edge == RectEdge::Top || edge == RectEdge::Bottom;
    bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    float anchor = end ? 1.0f : 0.0f;
    float& amin = vertical ? _anchorMin.y : _anchorMin.x;
    float& amax = vertical ? _anchorMax.y : _anchorMax.x;
    float& sd = vertical ? _sizeDelta.y : _sizeDelta.x;
    float& ap = vertical ? _anchoredPosition.y : _anchoredPosition.x;
    float pv = vertical ? _pivot.y : _pivot.x;
    // With both anchors on the edge the span is zero, so the size delta is the size itself. The
    // other axis keeps its values.
    amin = amax = anchor;
    sd = size;
    // Inset 10, size 40 and pivot 0.5 put the pivot at 30 from the left edge, or at -30 from the
    // top, where inward is negative.
    ap = end ? -inset - size * (1 - pv) : inset + size * pv;
    Place();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    ShapeWatch watch(*this);
    Adopt();
    Rect pr = ParentLocalRect();
    // Undoes the sum in GetRect: for size 150 in a parent of 200 with anchors half of it apart,
    // the delta is 150 - 100 = 50.
    if (axis == RectAxis::Horizontal)
        _sizeDelta.x = size - pr.width * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - pr.height * (_anchorMax.y - _anchorMin.y);
    Place();
}

SceneObject* CreateUIObject(std::string name, SceneObject* parent) {
    // Without a parent the object goes to the current runtime; having neither throws rather than
    // returning null.
    Runtime* rt = parent ? parent->GetRuntime() : Runtime::Current();
    if (!rt) throw std::logic_error("CreateUIObject needs a running world");
    SceneObject* o = rt->CreateObject(std::move(name), parent);
    o->AddComponent<RectTransform>();
    return o;
}

RectTransform* GetRectTransform(SceneObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

}  // namespace engine

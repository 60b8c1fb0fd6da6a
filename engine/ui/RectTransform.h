#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

enum class RectEdge { Left, Right, Top, Bottom };
enum class RectAxis { Horizontal, Vertical };

// The placement of a UI element inside its parent's rectangle. Coordinates are normalised to the
// parent with (0, 0) at its lower-left corner. The anchored position is the offset of the pivot
// from the anchor reference point (anchors interpolated by the pivot); the size delta is the size
// added to the anchors' span. The object's Transform carries the result as its local position, so
// moving the Transform directly (a tween, a drag) moves the anchored position with it.
class RectTransform : public Component {
public:
    // The canvases' caches follow the trees of rectangles.
    static constexpr bool kWatchesTree = true;
    // Grows whenever the anchors, pivot or size delta of any rectangle change, so a canvas whose
    // rectangles and tree stayed the same can skip its refresh.
    static uint64_t ShapeVersion();

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(Vector2 v);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);

    // Corners relative to the anchors: lower-left from anchor min, upper-right from anchor max.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in its own local space, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Lower-left, upper-left, upper-right, lower-right, in world space (screen pixels on an overlay
    // canvas, y up).
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // Whether a world point (screen pixel) lies inside the rectangle.
    bool ContainsWorldPoint(Vector2 world) const;
    Vector2 WorldToLocal(Vector2 world) const;

    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    RectTransform* ParentRect() const;
    // The parent's rectangle in the parent's local space; empty without a parent rectangle.
    Rect ParentLocalRect() const;

    // Writes the placement to the Transform; the canvas update calls it top-down each frame so a
    // parent that changed size carries its children along. A direct move of the Transform is kept
    // as it stands while the anchor reference stays put.
    void Refresh();
    // Refreshes the ancestors first, so world values are current right after a change above.
    void RefreshUpward();

private:
    // Counts a change of the shape when the setter's body changed anchors, pivot or size delta.
    struct ShapeWatch {
        explicit ShapeWatch(const RectTransform& r);
        ~ShapeWatch();
        const RectTransform& rect;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta;
    };
    void Adopt() const;
    // Writes the placement whatever it was, for the setters.
    void Place();
    Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    mutable Vector2 _anchoredPosition{};
    // What Refresh last wrote to the Transform, to notice direct moves of the Transform.
    mutable Vector3 _written{};
    mutable Vector2 _writtenReference{};
    mutable bool _bound = false;
    // GetRect's last answer, for the shape and tree versions it was worked out in.
    mutable Rect _rect;
    mutable uint64_t _rectShape = ~uint64_t{0}, _rectTree = ~uint64_t{0};
};

// Makes an object with a RectTransform under parent (or at the root).
SceneObject* CreateUIObject(std::string name, SceneObject* parent = nullptr);
RectTransform* GetRectTransform(SceneObject* object);

}  // namespace engine

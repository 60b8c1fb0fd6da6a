#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

class Image;
class RectTransform;
class SceneObject;

// Where a UI element sits in its parent's rectangle, as one value: anchors, pivot, anchored
// position and size delta. The factories cover the common cases; set the fields for the rest.
struct Placement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100, 100};

    // Centred at `position` from an anchor point of the parent (its centre by default).
    static Placement At(Vector2 position, Vector2 size, Vector2 anchor = {0.5f, 0.5f}) {
        return {anchor, anchor, {0.5f, 0.5f}, position, size};
    }
    // Pinned by its own point `corner` (0..1 on each axis; {0, 1} is the upper-left corner) to
    // the same point of the parent, `offset` away: HUD pieces held to an edge or a corner.
    static Placement Pin(Vector2 corner, Vector2 offset, Vector2 size) {
        return {corner, corner, corner, offset, size};
    }
    // A rectangle by its lower-left corner, measured from the parent's lower-left corner.
    static Placement Corner(Rect r) { return {{0, 0}, {0, 0}, {0, 0}, r.Position(), r.Size()}; }
    // The parent's whole rectangle, less the margins.
    static Placement Fill(float left = 0, float bottom = 0, float right = 0, float top = 0) {
        return {{0, 0},
                {1, 1},
                {0.5f, 0.5f},
                {(left - right) / 2, (bottom - top) / 2},
                {-(left + right), -(bottom + top)}};
    }
    // Across the parent's width at its top (anchor y 1) or bottom (anchor y 0) edge, `height` tall,
    // `inset` in from that edge.
    static Placement Band(float anchorY, float height, float inset = 0) {
        const float towards = anchorY > 0.5f ? -inset : inset;
        return {{0, anchorY}, {1, anchorY}, {0.5f, anchorY}, {0, towards}, {0, height}};
    }
};

// Applies a placement to an object that has a RectTransform.
RectTransform* Place(SceneObject* object, const Placement& placement);
// Fills the parent (Placement::Fill with no margins).
RectTransform* Stretch(SceneObject* object);
// Makes a UI object under parent, placed.
SceneObject* CreateUIObject(std::string name, SceneObject* parent, const Placement& placement);
// A placed image of one colour under parent (a plain block until it gets a sprite).
Image* CreateImage(std::string name, SceneObject* parent, const Placement& placement,
                   Color color = Color::White());

}  // namespace engine

#pragma once
#include <functional>

#include "engine/core/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

// What the groups and masks above a graphic say about it.
struct UiWalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;                 // world space (screen pixels, y up)
    Canvas* canvas = nullptr;  // nearest enabled canvas
};

// Visits the graphics of one canvas layer in drawing order: parents before children, siblings
// in order; canvases inside it that override the sorting are left to their own walk.
class CanvasWalker {
public:
    using Visitor = std::function<void(Graphic& graphic, const UiWalkState& state)>;
    static void Walk(Canvas& layer, const Visitor& visit);
    // The state the groups above an object give it (the object's own group included).
    static UiWalkState StateOf(SceneObject* object);

private:
    static void Apply(SceneObject* o, UiWalkState& s);
    static void Visit(SceneObject* o, Canvas& layer, UiWalkState s, const Visitor& visit);
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Rect.h"

namespace engine {

class Canvas;
class Component;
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

// One layer's walk laid flat for the hit tests that run every frame: the objects it reaches,
// with the components that shape the state and the graphics, found again when the tree changes
// (Runtime::TreeVersion). Fields and enabled flags are still read at each walk.
struct UiWalkCache {
    struct Node {
        SceneObject* object;
        Canvas* gate;  // a canvas here that leaves its subtree out when it overrides the sorting
        int parent;    // node index, -1 for the layer's root
        uint32_t shapersBegin, shapersEnd, graphicsBegin, graphicsEnd;
    };
    std::vector<Node> nodes;  // drawing order
    std::vector<Component*> shapers;
    std::vector<Graphic*> graphics;
    std::vector<Component*> above;  // shapers of the counted objects above the layer, top first
    SceneObject* aboveUncounted = nullptr;
    uint64_t tree = ~uint64_t{0};
    // Per walk.
    std::vector<UiWalkState> states;
    std::vector<uint8_t> reached;
};

// Visits the graphics of one canvas layer in drawing order: parents before children, siblings
// in order; canvases inside it that override the sorting are left to their own walk.
class CanvasWalker {
public:
    using Visitor = std::function<void(Graphic& graphic, const UiWalkState& state)>;
    static void Walk(Canvas& layer, const Visitor& visit);
    // The last graphic in drawing order that the test accepts (the topmost), or null; walks the
    // layer backwards and stops at it.
    using Test = std::function<bool(Graphic& graphic, const UiWalkState& state)>;
    static Graphic* FindTopmost(Canvas& layer, const Test& test);
    // The state the objects above the layer give its root, clip left out; the cache must be
    // current (FindTopmost builds it).
    static UiWalkState StartOf(Canvas& layer, const UiWalkCache& cache);
    // The state the groups above an object give it (the object's own group included).
    static UiWalkState StateOf(SceneObject* object);
    // The first object from start up whose changes Runtime::TreeVersion does not count (no watched
    // object at or above it), or null: caches of a chain read the objects from there up live.
    static SceneObject* FirstUncounted(SceneObject* start);

private:
    static void Apply(SceneObject* o, UiWalkState& s);
    static void ApplyChain(SceneObject* top, UiWalkState& s);
    static bool IsShaper(Component* c);
    static void ApplyOne(Component* c, UiWalkState& s);
    static void Build(Canvas& layer, UiWalkCache& cache);
    static void Visit(SceneObject* o, Canvas& layer, UiWalkState s, const Visitor& visit);
    static UiWalkState StartState(Canvas& layer);
};

}  // namespace engine

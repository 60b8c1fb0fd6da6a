#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/LocalPlacement.h"

namespace engine {

class Canvas;
class Component;
class Graphic;
class SceneObject;
class Transform;

// A layer's last hit test with everything its answer rests on, so that a frame where the pointer
// and all of it stayed the same takes the answer again instead of walking the layer.
struct LayerRaycastMemo {
    bool valid = false;
    Vector2 point;
    uint64_t tree = 0, shape = 0;
    bool startBlocks = true;
    Canvas* startCanvas = nullptr;
    // Parallel to the walk cache's shapers and graphics: the flags the test reads.
    std::vector<uint8_t> shapers, graphics;
    // Per node with a gate: whether it shut its subtree out.
    std::vector<uint8_t> gates;
    // The objects whose placement moves a raycast target or its clip: in the layer, then the chain
    // above it, bottom first, read afresh each time (objects there may change unseen). No
    // placements: no raycast target was reached.
    std::vector<std::pair<const Transform*, LocalPlacement>> placements;
    std::vector<LocalPlacement> above;
    Graphic* answer = nullptr;
    std::vector<uint8_t> marked;  // Record's scratch, kept so a miss allocates nothing
};

// The event system's hit test of one canvas layer.
class LayerRaycast {
public:
    // Whether the graphic, in the state the walk gives it, takes the point: a raycast target not
    // let through by a group, inside the clip, on a canvas with an enabled raycaster, inside its
    // rectangle, and accepted by every raycast filter from its object up. Counts in `filtered`
    // whether a filter was asked.
    static bool Hits(Graphic& graphic, const UiWalkState& state, Vector2 point, bool* filtered = nullptr);
    // The topmost graphic of the layer that takes the point, or null; the layer's memo answers
    // when nothing it rests on changed.
    static Graphic* Topmost(Canvas& layer, Vector2 point);

private:
    static bool Matches(const LayerRaycastMemo& memo, Canvas& layer, Vector2 point);
    static void Record(LayerRaycastMemo& memo, Canvas& layer, Vector2 point, Graphic* answer);
};

}  // namespace engine

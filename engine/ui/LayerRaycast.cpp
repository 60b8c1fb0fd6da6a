#include "engine/ui/LayerRaycast.h"

#include <cstring>

#include "engine/scene/FastCast.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Every active filter from the graphic's object up to the root must accept the point.
bool PassesRaycastFilters(const SceneObject* start, Vector2 point, bool* filtered) {
    for (const SceneObject* o = start; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* f = FastCast<const ICanvasRaycastFilter>(c.get()); f && c->IsActiveAndEnabled()) {
                if (filtered) *filtered = true;
                if (!f->IsRaycastLocationValid(point)) return false;
            }
    return true;
}

// What the walk reads of a component that shapes the state.
uint8_t ShaperBits(const Component* c) {
    uint8_t bits = (c->Enabled() ? 1 : 0) | (c->IsDestroyRequested() ? 2 : 0);
    if (auto* g = FastCast<const CanvasGroup>(c))
        bits |= (g->blocksRaycasts ? 4 : 0) | (g->ignoreParentGroups ? 8 : 0);
    return bits;
}

uint8_t GraphicBits(const Graphic* g) {
    return (g->IsActiveAndEnabled() ? 1 : 0) | (g->raycastTarget ? 2 : 0);
}

bool GateShuts(const Canvas* gate) {
    return gate->Enabled() && gate->overrideSorting;
}

}  // namespace

bool LayerRaycast::Hits(Graphic& g, const UiWalkState& s, Vector2 point, bool* filtered) {
    if (!g.raycastTarget || !s.blocksRaycasts) return false;
    if (s.clipped && !s.clip.Contains(point)) return false;
    auto* raycaster = s.canvas ? s.canvas->GetSceneObject()->GetComponent<GraphicRaycaster>() : nullptr;
    if (!raycaster || !raycaster->Enabled()) return false;
    return g.Raycast(point) && PassesRaycastFilters(g.GetSceneObject(), point, filtered);
}

Graphic* LayerRaycast::Topmost(Canvas& layer, Vector2 point) {
    if (!layer.GetSceneObject()->ActiveInHierarchy()) return nullptr;
    LayerRaycastMemo& memo = layer.RaycastMemo();
    if (Matches(memo, layer, point)) return memo.answer;
    memo.valid = false;
    bool filtered = false;
    Graphic* answer = CanvasWalker::FindTopmost(
        layer, [&](Graphic& g, const UiWalkState& s) { return Hits(g, s, point, &filtered); });
    // A filter is outside code that may answer differently each time: such a walk is not kept.
    if (!filtered) Record(memo, layer, point, answer);
    return answer;
}

bool LayerRaycast::Matches(const LayerRaycastMemo& memo, Canvas& layer, Vector2 point) {
    if (!memo.valid || memo.tree != Runtime::TreeVersion()) return false;
    // With no raycast target reached, no point, rectangle, placement or group makes a hit: only
    // what decides the targets counts. Layers that take no hits so skip the walk while the
    // pointer moves.
    const bool targets = !memo.placements.empty();
    if (targets && (std::memcmp(&memo.point, &point, sizeof(Vector2)) != 0 ||
                    memo.shape != RectTransform::ShapeVersion()))
        return false;
    // The tree is as it was, so the walk cache and its pointers still hold.
    const UiWalkCache& cache = layer.WalkCache();
    for (size_t i = 0; i < cache.graphics.size(); ++i)
        if (GraphicBits(cache.graphics[i]) != memo.graphics[i]) return false;
    size_t gate = 0;
    for (const UiWalkCache::Node& n : cache.nodes)
        if (n.gate && GateShuts(n.gate) != (memo.gates[gate++] != 0)) return false;
    if (!targets) return true;
    for (size_t i = 0; i < cache.shapers.size(); ++i)
        if (ShaperBits(cache.shapers[i]) != memo.shapers[i]) return false;
    for (const auto& [t, p] : memo.placements)
        if (!LocalPlacement::Of(*t).Same(p)) return false;
    size_t k = 0;
    for (const SceneObject* o = layer.GetSceneObject()->Parent(); o; o = o->Parent(), ++k)
        if (k == memo.above.size() || !LocalPlacement::Of(o->GetTransform()).Same(memo.above[k]))
            return false;
    if (k != memo.above.size()) return false;
    const UiWalkState start = CanvasWalker::StartOf(layer, cache);
    if (start.blocksRaycasts != memo.startBlocks || start.canvas != memo.startCanvas) return false;
    // A filter may have come to the hit's chain unseen (objects above the layer are not counted);
    // the full walk would ask it about the hit, and so does this.
    return !memo.answer || PassesRaycastFilters(memo.answer->GetSceneObject(), point, nullptr);
}

void LayerRaycast::Record(LayerRaycastMemo& memo, Canvas& layer, Vector2 point, Graphic* answer) {
    const UiWalkCache& cache = layer.WalkCache();
    memo.point = point;
    memo.tree = cache.tree;
    memo.shape = RectTransform::ShapeVersion();
    memo.answer = answer;
    const UiWalkState start = CanvasWalker::StartOf(layer, cache);
    memo.startBlocks = start.blocksRaycasts;
    memo.startCanvas = start.canvas;
    memo.shapers.clear();
    for (const Component* c : cache.shapers) memo.shapers.push_back(ShaperBits(c));
    memo.graphics.clear();
    for (const Graphic* g : cache.graphics) memo.graphics.push_back(GraphicBits(g));
    memo.gates.clear();
    for (const UiWalkCache::Node& n : cache.nodes)
        if (n.gate) memo.gates.push_back(GateShuts(n.gate) ? 1 : 0);
    // A reached object matters when it holds a raycast target, and so do the objects above it (a
    // mask among them clips only what lies below it); children come after their parents, so one
    // backward pass marks them all.
    const size_t n = cache.nodes.size();
    std::vector<uint8_t>& marked = memo.marked;
    marked.assign(n, 0);
    for (size_t i = n; i-- > 0;) {
        const UiWalkCache::Node& node = cache.nodes[i];
        if (!cache.reached[i]) continue;
        bool matters = marked[i] != 0;
        for (uint32_t k = node.graphicsBegin; k < node.graphicsEnd && !matters; ++k)
            matters = GraphicBits(cache.graphics[k]) == 3;
        if (!matters) continue;
        marked[i] = 1;
        if (node.parent >= 0) marked[static_cast<size_t>(node.parent)] = 1;
    }
    memo.placements.clear();
    for (size_t i = 0; i < n; ++i)
        if (marked[i]) {
            const Transform& t = cache.nodes[i].object->GetTransform();
            memo.placements.emplace_back(&t, LocalPlacement::Of(t));
        }
    memo.above.clear();
    for (const SceneObject* o = layer.GetSceneObject()->Parent(); o; o = o->Parent())
        memo.above.push_back(LocalPlacement::Of(o->GetTransform()));
    memo.valid = true;
}

}  // namespace engine

/*
 * Works out the alpha, input flags, clip and canvas that reach each graphic from the components at
 * and above it. Walk and StateOf read the tree live, while FindTopmost replays the same walk over
 * flat arrays that Build refills when the tree version moves. Both routes change the state through
 * ApplyOne, so a rule altered there holds for both. A child starts from a copy of its parent's
 * state, so siblings never affect each other.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>
#include <vector>

#include "engine/scene/FastCast.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool CanvasWalker::IsShaper(Component* c) {
    return FastCast<CanvasGroup>(c) || FastCast<RectMask2D>(c) || FastCast<Canvas>(c);
}

void CanvasWalker::ApplyOne(Component* c, UiWalkState& s) {
    // Checked at each walk, which is why the cache may hold disabled components.
    if (!c->Enabled() || c->IsDestroyRequested()) return;
    if (auto* g = FastCast<CanvasGroup>(c)) {
        // Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its
        // parents; clip and canvas pass through either way.
        if (g->ignoreParentGroups) {
            s.alpha = g->alpha;
            s.blocksRaycasts = g->blocksRaycasts;
            s.interactable = g->interactable;
        } else {
            s.alpha *= g->alpha;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            s.interactable = s.interactable && g->interactable;
        }
    } else if (FastCast<RectMask2D>(c)) {
        if (auto* rt = c->GetSceneObject()->GetComponent<RectTransform>()) {
            auto w = rt->GetWorldCorners();
            // A rotated rectangle clips by its axis-aligned bounds, since only the extreme corner
            // coordinates are kept.
            float x0 = w[0].x, x1 = w[0].x, y0 = w[0].y, y1 = w[0].y;
            for (auto& p : w) {
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
            Rect r = Rect::MinMax(x0, y0, x1, y1);
            // The first mask sets the clip, as there is nothing valid to intersect with yet; later
            // ones can only narrow it.
            s.clip = s.clipped ? s.clip.Intersect(r) : r;
            s.clipped = true;
        }
    } else if (auto* cv = FastCast<Canvas>(c)) {
        s.canvas = cv;
    }
}

void CanvasWalker::Apply(SceneObject* o, UiWalkState& s) {
    for (auto& comp : o->Components()) ApplyOne(comp.get(), s);
}

void CanvasWalker::ApplyChain(SceneObject* top, UiWalkState& s) {
    if (!top) return;
    ApplyChain(top->Parent(), s);
    Apply(top, s);
}

SceneObject* CanvasWalker::FirstUncounted(SceneObject* start) {
    SceneObject* topWatched = nullptr;
    for (SceneObject* o = start; o; o = o->Parent())
        if (o->Hooks() & kHookTreeWatch) topWatched = o;
    // With A under B under C and only B watched, a start at A gives C. If C is watched the answer
    // is null, and if none is, it is A itself.
    return topWatched ? topWatched->Parent() : start;
}

UiWalkState CanvasWalker::StateOf(SceneObject* object) {
    std::vector<SceneObject*> chain;
    for (SceneObject* o = object; o; o = o->Parent()) chain.push_back(o);
    UiWalkState s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) Apply(*it, s);
    return s;
}

UiWalkState CanvasWalker::StartState(Canvas& layer) {
    UiWalkState s;
    if (SceneObject* parent = layer.GetSceneObject()->Parent()) {
        s = StateOf(parent);
        // Masks above the layer do not cut it, though alpha and input flags from there still
        // count.
        s.clipped = false;
    }
    return s;
}

void CanvasWalker::Walk(Canvas& layer, const Visitor& visit) {
    SceneObject* root = layer.GetSceneObject();
    if (!root->ActiveInHierarchy()) return;
    Visit(root, layer, StartState(layer), visit);
}

void CanvasWalker::Visit(SceneObject* o, Canvas& layer, UiWalkState s, const Visitor& visit) {
    if (!o->ActiveInHierarchy()) return;
    // The layer's own root is exempt, or an overriding canvas would end its own walk at once.
    if (o != layer.GetSceneObject()) {
        if (auto* cv = o->GetComponent<Canvas>(); cv && cv->Enabled() && cv->overrideSorting) return;
    }
    // Applied before the graphics are visited, so a group or mask also acts on graphics of its own
    // object.
    Apply(o, s);
    for (auto& comp : o->Components()) {
        if (auto* g = FastCast<Graphic>(comp.get()); g && g->IsActiveAndEnabled()) visit(*g, s);
    }
    for (auto& ch : o->Children()) Visit(ch.get(), layer, s, visit);
}

void CanvasWalker::Build(Canvas& layer, UiWalkCache& cache) {
    cache.nodes.clear();
    cache.shapers.clear();
    cache.graphics.clear();
    cache.above.clear();
    SceneObject* root = layer.GetSceneObject();
    cache.aboveUncounted = FirstUncounted(root->Parent());
    std::vector<SceneObject*> chain;
    // Objects from aboveUncounted up stay out of the cache because their changes do not move the
    // tree version; StartOf reads them live.
    for (SceneObject* o = root->Parent(); o != cache.aboveUncounted; o = o->Parent()) chain.push_back(o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& c : (*it)->Components())
            if (IsShaper(c.get())) cache.above.push_back(c.get());
    auto collect = [&](auto& self, SceneObject* o, int parent) -> void {
        if (!o->ActiveInHierarchy()) return;
        UiWalkCache::Node n{o, o != root ? o->GetComponent<Canvas>() : nullptr, parent, 0, 0, 0, 0};
        n.shapersBegin = static_cast<uint32_t>(cache.shapers.size());
        n.graphicsBegin = static_cast<uint32_t>(cache.graphics.size());
        for (auto& c : o->Components()) {
            if (IsShaper(c.get())) cache.shapers.push_back(c.get());
            if (auto* g = FastCast<Graphic>(c.get())) cache.graphics.push_back(g);
        }
        n.shapersEnd = static_cast<uint32_t>(cache.shapers.size());
        n.graphicsEnd = static_cast<uint32_t>(cache.graphics.size());
        const int index = static_cast<int>(cache.nodes.size());
        // Stored before its children, so a parent's index is always lower than theirs. FindTopmost
        // needs this to fill the states in one forward pass.
        cache.nodes.push_back(n);
        for (auto& ch : o->Children()) self(self, ch.get(), index);
    };
    collect(collect, root, -1);
    cache.tree = Runtime::TreeVersion();
}

UiWalkState CanvasWalker::StartOf(Canvas& layer, const UiWalkCache& cache) {
    UiWalkState start;
    if (layer.GetSceneObject()->Parent()) {
        // The uncounted objects sit higher in the chain, so they go first; a group that ignores
        // its parents must come after what it overrides.
        ApplyChain(cache.aboveUncounted, start);
        for (Component* c : cache.above) ApplyOne(c, start);
        start.clipped = false;
    }
    return start;
}

Graphic* CanvasWalker::FindTopmost(Canvas& layer, const Test& test) {
    SceneObject* root = layer.GetSceneObject();
    if (!root->ActiveInHierarchy()) return nullptr;
    UiWalkCache& cache = layer.WalkCache();
    if (cache.tree != Runtime::TreeVersion()) Build(layer, cache);
    // The states top-down, as Walk gives them; then the graphics from the last drawn one back.
    const size_t n = cache.nodes.size();
    cache.states.resize(n);
    // States keep values from the previous walk, so an entry may be read only where reached is 1.
    cache.reached.assign(n, 0);
    const UiWalkState start = StartOf(layer, cache);
    for (size_t i = 0; i < n; ++i) {
        const UiWalkCache::Node& node = cache.nodes[i];
        // Skipping a node skips its subtree: if node 1 is an overriding canvas and node 2 its
        // child, reached[1] stays 0 and node 2 stops here.
        if (node.parent >= 0 && !cache.reached[static_cast<size_t>(node.parent)]) continue;
        if (node.gate && node.gate->Enabled() && node.gate->overrideSorting) continue;
        UiWalkState s = node.parent >= 0 ? cache.states[static_cast<size_t>(node.parent)] : start;
        for (uint32_t k = node.shapersBegin; k < node.shapersEnd; ++k) ApplyOne(cache.shapers[k], s);
        cache.states[i] = s;
        cache.reached[i] = 1;
    }
    for (size_t i = n; i-- > 0;) {
        if (!cache.reached[i]) continue;
        const UiWalkCache::Node& node = cache.nodes[i];
        // A range of 3 to 5 tests 4, then 3. Comparing before the decrement ends an empty range at
        // once, even at 0.
        for (uint32_t k = node.graphicsEnd; k-- > node.graphicsBegin;) {
            Graphic* g = cache.graphics[k];
            if (g->IsActiveAndEnabled() && test(*g, cache.states[i])) return g;
        }
    }
    return nullptr;
}

}  // namespace engine

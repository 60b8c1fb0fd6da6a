#include "engine/ui/CanvasWalker.h"

#include <algorithm>
#include <vector>

#include "engine/scene/FastCast.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasWalker::Apply(SceneObject* o, UiWalkState& s) {
    for (auto& comp : o->Components()) {
        Component* c = comp.get();
        if (!c->Enabled() || c->IsDestroyRequested()) continue;
        if (auto* g = FastCast<CanvasGroup>(c)) {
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
            if (auto* rt = o->GetComponent<RectTransform>()) {
                auto w = rt->GetWorldCorners();
                float x0 = w[0].x, x1 = w[0].x, y0 = w[0].y, y1 = w[0].y;
                for (auto& p : w) {
                    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                }
                Rect r = Rect::MinMax(x0, y0, x1, y1);
                s.clip = s.clipped ? s.clip.Intersect(r) : r;
                s.clipped = true;
            }
        } else if (auto* cv = FastCast<Canvas>(c)) {
            s.canvas = cv;
        }
    }
}

UiWalkState CanvasWalker::StateOf(SceneObject* object) {
    std::vector<SceneObject*> chain;
    for (SceneObject* o = object; o; o = o->Parent()) chain.push_back(o);
    UiWalkState s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) Apply(*it, s);
    return s;
}

void CanvasWalker::Walk(Canvas& layer, const Visitor& visit) {
    SceneObject* root = layer.GetSceneObject();
    if (!root->ActiveInHierarchy()) return;
    UiWalkState s;
    if (root->Parent()) {
        s = StateOf(root->Parent());
        s.clipped = false;
    }
    Visit(root, layer, s, visit);
}

void CanvasWalker::Visit(SceneObject* o, Canvas& layer, UiWalkState s, const Visitor& visit) {
    if (!o->ActiveInHierarchy()) return;
    if (o != layer.GetSceneObject()) {
        if (auto* cv = o->GetComponent<Canvas>(); cv && cv->Enabled() && cv->overrideSorting) return;
    }
    Apply(o, s);
    for (auto& comp : o->Components()) {
        if (auto* g = FastCast<Graphic>(comp.get()); g && g->IsActiveAndEnabled()) visit(*g, s);
    }
    for (auto& ch : o->Children()) Visit(ch.get(), layer, s, visit);
}

}  // namespace engine

#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void Pass(SceneObject* o, int axis) {
    if (!o->ActiveInHierarchy()) return;
    auto* rt = o->GetComponent<RectTransform>();
    if (rt) {
        if (auto* f = o->GetComponent<ContentSizeFitter>(); f && f->Enabled()) {
            auto mode = axis == 0 ? f->horizontalFit : f->verticalFit;
            if (mode != ContentSizeFitter::FitMode::Unconstrained) {
                float size = mode == ContentSizeFitter::FitMode::MinSize
                                 ? LayoutUtility::GetMinSize(rt, axis)
                                 : LayoutUtility::GetPreferredSize(rt, axis);
                rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
            }
        }
        if (auto* g = o->GetComponent<LayoutGroup>(); g && g->Enabled()) g->SetLayout(axis);
    }
    for (auto& c : o->Children()) Pass(c.get(), axis);
}

}  // namespace

void LayoutRebuilder::RebuildTree(RectTransform* root) {
    if (!root) return;
    SceneObject* o = root->GetSceneObject();
    Pass(o, 0);
    Pass(o, 1);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    root->RefreshUpward();
    RebuildTree(root);
}

}  // namespace engine

/*
 * Runs layout either by walking the object tree or by looping over a node list collected from it
 * beforehand. Both ways go parent before child and finish axis 0 everywhere before axis 1 begins.
 * On each object the fitter runs before the group, since a group's start offset is measured from
 * its own rectangle.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void Fit(RectTransform* rt, ContentSizeFitter* f, int axis) {
    if (!f || !f->Enabled()) return;
    auto mode = axis == 0 ? f->horizontalFit : f->verticalFit;
    if (mode == ContentSizeFitter::FitMode::Unconstrained) return;
    float size = mode == ContentSizeFitter::FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                             : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

void Pass(SceneObject* o, int axis) {
    if (!o->ActiveInHierarchy()) return;
    if (auto* rt = o->GetComponent<RectTransform>()) {
        Fit(rt, o->GetComponent<ContentSizeFitter>(), axis);
        if (auto* g = o->GetComponent<LayoutGroup>(); g && g->Enabled()) g->SetLayout(axis);
    }
    // Objects without a RectTransform are still passed through, so layouts below them run.
    for (auto& c : o->Children()) Pass(c.get(), axis);
}

void Collect(SceneObject* o, std::vector<LayoutRebuilder::Node>& out) {
    if (!o->ActiveInHierarchy()) return;
    if (auto* rt = o->GetComponent<RectTransform>()) {
        auto* f = o->GetComponent<ContentSizeFitter>();
        auto* g = o->GetComponent<LayoutGroup>();
        // Enabled flags are left out here because RebuildNodes reads them on each run. Activity is
        // tested only now, so a list does not notice an object switched on or off later.
        if (f || g) out.push_back({o, rt, f, g});
    }
    for (auto& c : o->Children()) Collect(c.get(), out);
}

}  // namespace

void LayoutRebuilder::RebuildTree(RectTransform* root) {
    if (!root) return;
    SceneObject* o = root->GetSceneObject();
    Pass(o, 0);
    Pass(o, 1);
}

void LayoutRebuilder::CollectNodes(RectTransform* root, std::vector<Node>& out) {
    out.clear();
    if (root) Collect(root->GetSceneObject(), out);
}

void LayoutRebuilder::RebuildNodes(const std::vector<Node>& nodes) {
    for (int axis = 0; axis < 2; ++axis)
        for (const Node& n : nodes) {
            Fit(n.rect, n.fitter, axis);
            if (n.group && n.group->Enabled()) n.group->SetLayout(axis);
        }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    // Brings the positions of root and the rectangles above it in line with their current anchors
    // before anything is laid out.
    root->RefreshUpward();
    RebuildTree(root);
}

}  // namespace engine

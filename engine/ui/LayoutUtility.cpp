/*
 * Answers size questions by falling through sources in order, where a disabled component counts as
 * absent and a negative LayoutElement value as unset. Each axis and each kind of size falls
 * through on its own, so an element may fix its minimum width and leave the rest to its group.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
LayoutElement* ElementOf(RectTransform* rt) {
    auto* le = rt->GetSceneObject()->GetComponent<LayoutElement>();
    return le && le->Enabled() ? le : nullptr;
}
LayoutGroup* GroupOf(RectTransform* rt) {
    auto* g = rt->GetSceneObject()->GetComponent<LayoutGroup>();
    return g && g->Enabled() ? g : nullptr;
}
}  // namespace

// Needs a non-null rect, unlike the size queries, which answer 0 for null.
bool LayoutUtility::IgnoresLayout(RectTransform* rt) {
    LayoutElement* le = ElementOf(rt);
    return le && le->ignoreLayout;
}

float LayoutUtility::GetMinSize(RectTransform* rt, int axis) {
    if (!rt) return 0;
    if (LayoutElement* le = ElementOf(rt)) {
        float v = axis == 0 ? le->minWidth : le->minHeight;
        if (v >= 0) return v;
    }
    if (LayoutGroup* g = GroupOf(rt)) return g->Input(axis).min;
    return 0;
}

float LayoutUtility::GetPreferredSize(RectTransform* rt, int axis) {
    if (!rt) return 0;
    float minSize = GetMinSize(rt, axis);
    if (LayoutElement* le = ElementOf(rt)) {
        float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
        // The minimum wins over a smaller preference: minimum 80 with preferred 50 gives 80.
        if (v >= 0) return std::max(minSize, v);
    }
    if (LayoutGroup* g = GroupOf(rt)) return std::max(minSize, g->Input(axis).preferred);
    // Several graphics on one object overlap rather than stack, so the largest size counts, not
    // the sum.
    float best = 0;
    for (auto* gr : rt->GetSceneObject()->GetComponents<Graphic>()) {
        if (!gr->Enabled()) continue;
        best = std::max(best, axis == 0 ? gr->PreferredWidth() : gr->PreferredHeight());
    }
    return std::max(minSize, best);
}

float LayoutUtility::GetFlexibleSize(RectTransform* rt, int axis) {
    if (!rt) return 0;
    if (LayoutElement* le = ElementOf(rt)) {
        float v = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        if (v >= 0) return v;
    }
    // Graphics are not asked here: without an element value or a group, nothing stretches.
    if (LayoutGroup* g = GroupOf(rt)) return g->Input(axis).flexible;
    return 0;
}

}  // namespace engine

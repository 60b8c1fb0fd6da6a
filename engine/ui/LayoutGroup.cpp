/*
 * Shares the arithmetic of layout groups: which children count, where content starts under an
 * alignment, and how a child is pinned to an edge.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::OwnRect() const {
    return GetSceneObject()->GetComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& c : GetSceneObject()->Children()) {
        if (!c->ActiveInHierarchy()) continue;
        auto* rt = c->GetComponent<RectTransform>();
        if (rt && !LayoutUtility::IgnoresLayout(rt)) out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The value counts three columns to a row: 5 is column 2, so 1.0 horizontally, and row 1, so
    // 0.5 vertically.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float required) const {
    RectTransform* rt = OwnRect();
    float available = rt ? (axis == 0 ? rt->GetRect().width : rt->GetRect().height) : 0;
    // Width 200 with paddings 10 and 10 and a required 100 leaves 80; centred, the start is 10 +
    // 40 = 50. Content that is too long makes this negative.
    float surplus = available - (required + PaddingAlong(axis));
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    if (size < 0) size = axis == 0 ? child->GetRect().width : child->GetRect().height;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

}  // namespace engine

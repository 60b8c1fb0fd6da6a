/*
 * Lays children out in a line, with one code path serving both rows and columns. Along the line,
 * sizes and spacing add up; across it, the largest child decides. ChildSizes supplies the numbers
 * to both Input and SetLayout, so the requested total and the placement agree. SetLayout calls
 * Input again for that total and then shares out the actual size.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A child whose size is not controlled reports its current size as both minimum and preferred.
// Force expand still gives it a flexible share of at least 1, so its slot can grow while the child
// itself does not.
void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& pref,
                                                 float& flex) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        Rect r = child->GetRect();
        min = pref = axis == 0 ? r.width : r.height;
        flex = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) flex = std::max(flex, 1.0f);
}

LayoutInput HorizontalOrVerticalLayoutGroup::Input(int axis) {
    float pad = PaddingAlong(axis);
    LayoutInput in{pad, pad, 0};
    // True when this axis runs across the line: the width of a column or the height of a row.
    bool alongOther = _vertical ^ (axis == 1);
    auto children = LayoutChildren();
    for (RectTransform* c : children) {
        float mn, pr, fl;
        ChildSizes(c, axis, mn, pr, fl);
        if (alongOther) {
            in.min = std::max(mn + pad, in.min);
            in.preferred = std::max(pr + pad, in.preferred);
            in.flexible = std::max(fl, in.flexible);
        } else {
            in.min += mn + spacing;
            in.preferred += pr + spacing;
            in.flexible += fl;
        }
    }
    if (!alongOther && !children.empty()) {
        // The loop added a spacing after each child, including the last; an empty group added none
        // and asks for its padding alone.
        in.min -= spacing;
        in.preferred -= spacing;
    }
    in.preferred = std::max(in.min, in.preferred);
    return in;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* rt = OwnRect();
    if (!rt) return;
    float size = axis == 0 ? rt->GetRect().width : rt->GetRect().height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool alongOther = _vertical ^ (axis == 1);
    float align = AlignmentOnAxis(axis);
    auto children = LayoutChildren();
    // This reverses a local copy, so the order of the scene objects stays as it was.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    float inner = size - PaddingAlong(axis);
    if (alongOther) {
        for (RectTransform* c : children) {
            float mn, pr, fl;
            ChildSizes(c, axis, mn, pr, fl);
            // A flexible child may fill the inner room, while others stop at their preferred size.
            // With size 200, padding 20, minimum 50 and preferred 100, the result is 180 or 100. A
            // minimum above the inner room wins and overflows.
            float required = std::clamp(inner, mn, fl > 0 ? size : pr);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(c, axis, start, required);
            } else {
                float own = axis == 0 ? c->GetRect().width : c->GetRect().height;
                SetChildAlongAxis(c, axis, start + (required - own) * align);
            }
        }
        return;
    }
    LayoutInput total = Input(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // Without flexible children the whole block is aligned in the spare room; otherwise a
        // surplus of 100 over a flexible total of 2 gives 50 per unit.
        if (total.flexible == 0)
            pos = GetStartOffset(axis, total.preferred - PaddingAlong(axis));
        else
            flexMultiplier = surplus / total.flexible;
    }
    // Between the total minimum and preferred sizes, all children grow in step. With totals of 100
    // and 200 and a size of 150, lerp is 0.5, and a child of 40 to 80 gets 60. Equal totals skip
    // the division.
    float lerp = 0;
    if (total.min != total.preferred)
        lerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (RectTransform* c : children) {
        float mn, pr, fl;
        ChildSizes(c, axis, mn, pr, fl);
        float childSize = mn + (pr - mn) * lerp + fl * flexMultiplier;
        if (control) {
            SetChildAlongAxis(c, axis, pos, childSize);
        } else {
            float own = axis == 0 ? c->GetRect().width : c->GetRect().height;
            SetChildAlongAxis(c, axis, pos + (childSize - own) * align);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children keep their
        // places in line.
        pos += childSize + spacing;
    }
}

}  // namespace engine

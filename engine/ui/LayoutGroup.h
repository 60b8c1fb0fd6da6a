#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct LayoutInput {
    float min = 0, preferred = 0, flexible = 0;
};

// Places the active children of its object (those not ignoring layout). The rebuild asks every
// group for its sizes bottom-up and lets it place its children top-down, the horizontal axis
// first so wrapped texts know their width before their height is asked.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sizes of the whole group along an axis (0 horizontal, 1 vertical).
    virtual LayoutInput Input(int axis) = 0;
    virtual void SetLayout(int axis) = 0;

    std::vector<RectTransform*> LayoutChildren() const;

protected:
    RectTransform* OwnRect() const;
    float PaddingAlong(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
    float AlignmentOnAxis(int axis) const;
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Pins the child to the left (axis 0) or top (axis 1) edge at pos; size < 0 keeps its size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);
};

}  // namespace engine

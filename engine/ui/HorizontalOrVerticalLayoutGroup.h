#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column with spacing; sizes from the children when it controls them,
// spare room shared by flexible sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    LayoutInput Input(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    void ChildSizes(RectTransform* child, int axis, float& min, float& pref, float& flex) const;
    bool _vertical;
};

}  // namespace engine

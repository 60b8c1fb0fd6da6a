#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    LayoutInput Input(int axis) override;
    void SetLayout(int axis) override;
};

}  // namespace engine

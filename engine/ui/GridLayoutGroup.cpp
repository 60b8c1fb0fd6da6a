/*
 * Arranges children in equal cells and reports the room those cells need. Input turns the child
 * count into columns for the width and rows for the height. In flexible mode the row count depends
 * on the rectangle's current width, so the width has to be settled before the vertical pass.
 * SetLayout ignores the horizontal pass and sets both position and size of each child in the
 * vertical one.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

LayoutInput GridLayoutGroup::Input(int axis) {
    int count = static_cast<int>(LayoutChildren().size());
    // A count of zero or less acts as 1, which also keeps the divisions below valid.
    int cc = std::max(1, constraintCount);
    LayoutInput in;
    if (axis == 0) {
        int minCols, prefCols;
        if (constraint == Constraint::FixedColumnCount)
            minCols = prefCols = cc;
        else if (constraint == Constraint::FixedRowCount)
            minCols = prefCols = (count + cc - 1) / cc;
        else {
            // A flexible grid can shrink to one column but prefers a roughly square shape: 7
            // children give ceil(2.65) = 3 columns.
            minCols = 1;
            prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        }
        // Every column brings one spacing, and the last one is taken off again: 3 columns of 100
        // with spacing 10 need 110 * 3 - 10 = 320.
        in.min = PaddingAlong(0) + (cellSize.x + spacing.x) * static_cast<float>(minCols) - spacing.x;
        in.preferred = PaddingAlong(0) + (cellSize.x + spacing.x) * static_cast<float>(prefCols) - spacing.x;
    } else {
        int rows;
        if (constraint == Constraint::FixedColumnCount)
            rows = (count + cc - 1) / cc;
        else if (constraint == Constraint::FixedRowCount)
            rows = cc;
        else {
            float width = OwnRect() ? OwnRect()->GetRect().width : 0;
            // Adding one spacing makes up for the last column having none after it, and 0.001
            // keeps an exact fit from being lost to rounding. A width of 320 without padding,
            // cells of 100 and spacing 10 give 330.001 / 110, so 3 columns.
            int perRow =
                std::max(1, static_cast<int>(std::floor((width - PaddingAlong(0) + spacing.x + 0.001f) /
                                                        (cellSize.x + spacing.x))));
            rows = (count + perRow - 1) / perRow;
        }
        in.min = in.preferred =
            PaddingAlong(1) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    }
    return in;
}

void GridLayoutGroup::SetLayout(int axis) {
    // Both axes are placed together once the width is known.
    if (axis != 1) return;
    RectTransform* rt = OwnRect();
    if (!rt) return;
    auto children = LayoutChildren();
    int count = static_cast<int>(children.size());
    // Besides saving work, this keeps the upper bounds of the clamps below at 1 or more, as
    // std::clamp requires.
    if (count == 0) return;
    float width = rt->GetRect().width, height = rt->GetRect().height;
    int cc = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = cc;
        if (count > cellsX) cellsY = (count + cellsX - 1) / cellsX;
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = cc;
        if (count > cellsY) cellsX = (count + cellsY - 1) / cellsY;
    } else {
        cellsX =
            cellSize.x + spacing.x <= 0
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((width - PaddingAlong(0) + spacing.x + 0.001f) /
                                                          (cellSize.x + spacing.x))));
        cellsY =
            cellSize.y + spacing.y <= 0
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((height - PaddingAlong(1) + spacing.y + 0.001f) /
                                                          (cellSize.y + spacing.y))));
    }
    // The corner's enum value encodes two flags: odd values start at the right, and values from 2
    // up start at the bottom.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, (count + perMain - 1) / perMain);
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, (count + perMain - 1) / perMain);
    }
    // Only the cells in use are measured, so a short row is aligned by its real width: 2 children
    // in a grid with room for 5 columns count as 2.
    float reqX = static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x;
    float reqY = static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y;
    float startX = GetStartOffset(0, reqX), startY = GetStartOffset(1, reqY);
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Starting from the right or the bottom mirrors the index inside the used block: with 3
        // columns, index 0 becomes column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0,
                          startX + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1,
                          startY + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

}  // namespace engine

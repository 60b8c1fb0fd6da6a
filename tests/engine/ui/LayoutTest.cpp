/*
 * Builds small UI trees under a canvas, lets a row, a column with a fitter and a grid arrange
 * their children, and compares the rectangles that come out. The row and grid tests force a
 * rebuild on the group's own RectTransform, while the column test steps the runtime and lets the
 * frame do it. Positions are read from world corners with y pointing up, so the first row of a
 * grid has the largest y. The expected numbers follow from padding, spacing and preferred sizes.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {
// Corner 0 is the lower left and corner 2 the upper right, so two corners are enough as long as
// the object isn't rotated.
Rect ScreenRect(SceneObject* o) {
    auto c = o->GetComponent<RectTransform>()->GetWorldCorners();
    return Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}
// The default flexW of -1 claims no spare width: such a child stays at prefW, as a and c do in the
// row test.
SceneObject* Child(SceneObject* parent, const char* name, float prefW, float prefH, float flexW = -1) {
    SceneObject* o = CreateUIObject(name, parent);
    auto* le = o->AddComponent<LayoutElement>();
    le->preferredWidth = prefW;
    le->preferredHeight = prefH;
    le->flexibleWidth = flexW;
    return o;
}
}  // namespace

TEST(Layout, HorizontalRowSharesSpareRoomByFlexibleSize) {
    test::UiTestWorld w;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    SceneObject* row = CreateUIObject("Row", canvas);
    // Zero anchors, pivot and position put the row's lower-left corner at the canvas's own, so the
    // expected numbers can be read as offsets inside the row.
    Place(row, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {500, 100}});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 5, 5};
    h->spacing = 20;
    h->childForceExpandWidth = false;
    h->childForceExpandHeight = false;
    SceneObject* a = Child(row, "a", 100, 40);
    SceneObject* b = Child(row, "b", 100, 40, 1);
    SceneObject* hidden = Child(row, "hidden", 100, 40);
    // An inactive child must take neither width nor a gap. If it counted, there would be 60 of
    // spacing and 350 preferred, leaving b only 70 spare.
    hidden->SetActive(false);
    SceneObject* c = Child(row, "c", 50, 90);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->GetComponent<RectTransform>());

    // 500 - 20 padding - 40 spacing - 250 preferred = 190 spare, all to b.
    EXPECT_EQ(ScreenRect(a), Rect::MinMax(10, 55, 110, 95));
    // b starts at 10 + 100 + 20 = 130 and is 100 + 190 = 290 wide, which ends it at 420.
    EXPECT_EQ(ScreenRect(b), Rect::MinMax(130, 55, 420, 95));
    EXPECT_EQ(ScreenRect(c), Rect::MinMax(440, 5, 490, 95));
}

TEST(Layout, FitterSizesAColumnToItsTexts) {
    test::UiTestWorld w;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    SceneObject* col = CreateUIObject("Column", canvas);
    Place(col, {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 10}});
    auto* v = col->AddComponent<VerticalLayoutGroup>();
    v->spacing = 4;
    v->childForceExpandHeight = false;
    // Only the height is fitted. The width stays 300, and that is what makes the long text wrap;
    // the height of 10 given above is replaced.
    col->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) {
        SceneObject* t = CreateUIObject("line", col);
        auto* text = t->AddComponent<Text>();
        text->fontSize = 20;
        text->SetText(
            i == 1 ? "a long line that wraps over the width of three hundred units, twice over at least"
                   : "short");
    }
    w.runtime.Step();  // the frame lays the canvas out
    float h0 = col->GetChild(0)->GetComponent<RectTransform>()->GetRect().height;
    float h1 = col->GetChild(1)->GetComponent<RectTransform>()->GetRect().height;
    // Without this check, heights of zero would pass the comparison below.
    EXPECT_GT(h0, 0);
    EXPECT_GE(h1, 2 * h0);  // the wrapped line is taller
    // The 8 is two gaps of 4 between three lines.
    EXPECT_NEAR(col->GetComponent<RectTransform>()->GetRect().height, 2 * h0 + h1 + 8, 1e-3);
    EXPECT_NEAR(col->GetChild(1)->GetComponent<RectTransform>()->GetRect().width, 300, 1e-3);
}

TEST(Layout, GridFillsRowsFromTheChosenCorner) {
    test::UiTestWorld w;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    SceneObject* grid = CreateUIObject("Grid", canvas);
    Place(grid, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {330, 400}});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    for (int i = 0; i < 5; ++i) CreateUIObject("cell", grid);
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->GetComponent<RectTransform>());
    // Three columns fit 330; cells go left to right, top row first.
    EXPECT_EQ(ScreenRect(grid->GetChild(0)), Rect::MinMax(0, 350, 100, 400));
    // Each column step is 100 + 10, so the third cell starts at 220.
    EXPECT_EQ(ScreenRect(grid->GetChild(2)), Rect::MinMax(220, 350, 320, 400));
    EXPECT_EQ(ScreenRect(grid->GetChild(3)), Rect::MinMax(0, 290, 100, 340));

    g->startCorner = GridLayoutGroup::Corner::LowerRight;
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Five cells in two columns need three rows: a block 210 wide and 170 high, hanging from y =
    // 400 down to 230.
    g->constraintCount = 2;
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->GetComponent<RectTransform>());
    // Three rows of two; the first cell lands bottom right of the 2x3 block.
    EXPECT_EQ(ScreenRect(grid->GetChild(0)), Rect::MinMax(110, 230, 210, 280));
}

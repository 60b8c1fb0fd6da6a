/*
 * Checks how anchors, pivot, position and size turn into a rectangle, and that the other ways of
 * setting it (offsets, Placement factories, edge insets, axis size) agree. Most tests place
 * objects on a canvas of 1334 by 750 and compare edges in its pixels, with y up. The tables carry
 * a case name that goes into the failure message. The scaler test changes the screen size for each
 * case, and the last test leaves the canvas out and compares two routes from world to local space.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIPlacement.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

// The five vectors stand in the order Place takes them. position is the pivot's offset from its
// anchor reference point, and size is added to the span between the anchors, so it is the true
// size only where the anchors coincide; under stretched anchors a negative size leaves margins.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // in the canvas's pixels, lower-left origin
};

Rect ScreenRect(RectTransform* rt) {
    auto c = rt->GetWorldCorners();
    return Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

// Compares edge by edge with a tolerance, because anchor fractions and scales leave small rounding
// errors that an exact comparison of Rects would reject.
void ExpectRect(const Rect& a, const Rect& b, const char* what) {
    EXPECT_NEAR(a.XMin(), b.XMin(), 1e-3) << what;
    EXPECT_NEAR(a.YMin(), b.YMin(), 1e-3) << what;
    EXPECT_NEAR(a.XMax(), b.XMax(), 1e-3) << what;
    EXPECT_NEAR(a.YMax(), b.YMax(), 1e-3) << what;
}

}  // namespace

TEST(RectTransform, AnchorPivotAndSizeGiveTheRectangle) {
    test::UiTestWorld w;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    // In "centre" the anchor point is (667, 375), and half of 100 by 50 on each side gives 617 to
    // 717 and 350 to 400. In "spread anchors, corner pivot" the anchors span 333.5 to 1000.5 in x;
    // a size of zero keeps that span and the position shifts it by 10, giving 343.5 to 1010.5.
    const RectCase cases[] = {
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         Rect::MinMax(617, 350, 717, 400)},
        {"top left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, Rect::MinMax(10, 680, 110, 730)},
        {"bottom right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 30}, Rect::MinMax(1289, 5, 1329, 35)},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         Rect::MinMax(10, 20, 1324, 730)},
        {"top stretch", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-100, 60}, Rect::MinMax(50, 680, 1284, 740)},
        {"left stretch", {0, 0}, {0, 1}, {0, 0.5f}, {15, 0}, {80, -100}, Rect::MinMax(15, 50, 95, 700)},
        {"spread anchors, corner pivot",
         {0.25f, 0.25f},
         {0.75f, 0.75f},
         {0, 0},
         {10, 10},
         {0, 0},
         Rect::MinMax(343.5f, 197.5f, 1010.5f, 572.5f)},
    };
    for (const RectCase& c : cases) {
        SceneObject* o = CreateUIObject(c.name, canvas);
        RectTransform* rt = Place(o, {c.anchorMin, c.anchorMax, c.pivot, c.position, c.size});
        ExpectRect(ScreenRect(rt), c.expected, c.name);
        // Offsets read back the same corners relative to the anchors.
        Vector2 omin = rt->OffsetMin(), omax = rt->OffsetMax();
        // The twin shares the anchors and pivot but starts with another position and size, so a
        // match can come only from the two offset setters.
        RectTransform* twin =
            Place(CreateUIObject("twin", canvas), {c.anchorMin, c.anchorMax, c.pivot, {3, 4}, {7, 9}});
        // Both offsets are needed, since each fixes one corner. In "centre" they are (-50, -25)
        // and (50, 25).
        twin->SetOffsetMin(omin);
        twin->SetOffsetMax(omax);
        ExpectRect(ScreenRect(twin), c.expected, c.name);
    }
}

TEST(Placement, FactoriesGiveTheRectangle) {
    test::UiTestWorld w;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    // At puts the centre of the rectangle on its point, even at a corner anchor: 1334 - 15 = 1319,
    // and 36 either side gives 1283 to 1355, past the canvas edge. Pin uses the same fraction for
    // anchor and pivot, so the rectangle hangs inward from it. Fill takes its margins as left,
    // bottom, right, top.
    const struct {
        const char* name;
        Placement placement;
        Rect expected;
    } cases[] = {
        {"at the centre", Placement::At({10, 20}, {100, 50}), Rect::MinMax(627, 370, 727, 420)},
        {"at a corner anchor", Placement::At({-15, -15}, {72, 72}, {1, 1}),
         Rect::MinMax(1283, 699, 1355, 771)},
        {"pinned to the upper-left corner", Placement::Pin({0, 1}, {16, -12}, {250, 120}),
         Rect::MinMax(16, 618, 266, 738)},
        {"pinned to the bottom edge", Placement::Pin({0.5f, 0}, {0, 10}, {1260, 120}),
         Rect::MinMax(37, 10, 1297, 130)},
        {"by the lower-left corner", Placement::Corner({100, 100, 200, 80}),
         Rect::MinMax(100, 100, 300, 180)},
        {"fill", Placement::Fill(), Rect::MinMax(0, 0, 1334, 750)},
        {"fill with margins", Placement::Fill(10, 20, 30, 40), Rect::MinMax(10, 20, 1304, 710)},
        {"band at the top", Placement::Band(1, 64, 12), Rect::MinMax(0, 674, 1334, 738)},
        {"band at the bottom", Placement::Band(0, 50, 5), Rect::MinMax(0, 5, 1334, 55)},
    };
    for (const auto& c : cases)
        ExpectRect(ScreenRect(CreateUIObject(c.name, canvas, c.placement)->GetComponent<RectTransform>()),
                   c.expected, c.name);
}

TEST(RectTransform, EdgeInsetAndAxisSize) {
    test::UiTestWorld w;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    RectTransform* rt =
        Place(CreateUIObject("a", canvas), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 50}});
    rt->SetInsetAndSizeFromParentEdge(RectEdge::Top, 20, 100);
    ExpectRect(ScreenRect(rt), Rect::MinMax(567, 630, 767, 730), "top inset");
    // Each call sets one axis and leaves the other alone: the 630 to 730 from the top inset
    // survives, while x becomes 1334 - 10 = 1324 less the width of 30.
    rt->SetInsetAndSizeFromParentEdge(RectEdge::Right, 10, 30);
    ExpectRect(ScreenRect(rt), Rect::MinMax(1294, 630, 1324, 730), "right inset");

    RectTransform* s = Place(CreateUIObject("b", canvas), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    s->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    EXPECT_NEAR(s->GetRect().width, 300, 1e-3);
    // The anchors still span the full 1334, so a width of 300 is stored as a delta of -1034.
    EXPECT_NEAR(s->SizeDelta().x, 300 - 1334, 1e-3);
}

TEST(RectTransform, FollowsItsTransformAndItsParent) {
    test::UiTestWorld w;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    SceneObject* panelObj = CreateUIObject("panel", canvas);
    RectTransform* panel = Place(panelObj, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}});
    // The panel spans 467 to 867 and 275 to 475. The child's upper-right corner sits 10 inside
    // that, at (857, 465).
    RectTransform* corner =
        Place(CreateUIObject("corner", panelObj), {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 20}});
    ExpectRect(ScreenRect(corner), Rect::MinMax(837, 445, 857, 465), "before");

    // A direct move of the Transform (a tween, a drag) is the anchored position's move.
    corner->GetTransform().localPosition.x += 5;
    EXPECT_NEAR(corner->AnchoredPosition().x, -5, 1e-4);

    // The parent grows: the child keeps its anchored position, so it stays at the corner.
    panel->SetSizeDelta({600, 200});
    // The panel now ends at 667 + 300 = 967, and the anchored x of -5 puts the child's right edge
    // at 962. The child is refreshed first because its place depends on the parent's new size.
    corner->RefreshUpward();
    ExpectRect(ScreenRect(corner), Rect::MinMax(942, 445, 962, 465), "after growing");
}

TEST(CanvasScaler, ScalesTheDesignSizeToTheScreen) {
    test::UiTestWorld w;
    // A match of 0 follows the width ratio and 1 the height ratio. Between them the scale is a
    // geometric blend: ratios of 2 and 1 at 0.5 give the square root of 2, not 1.5.
    struct Case {
        int width, height;
        float match, scale;
    } cases[] = {{1334, 750, 0, 1},
                 {2668, 1500, 0, 2},
                 {2668, 750, 0, 2},
                 {2668, 750, 1, 1},
                 {2668, 750, 0.5f, 1.41421f}};
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        SceneObject* canvas = CreateCanvasObject("Canvas");
        canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
        // No frame runs in this test, so the canvases are refreshed by hand after the match is set
        // and before the scale is read.
        Canvas::RefreshAll(w.runtime);
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), c.scale, 1e-4);
        RectTransform* rt = canvas->GetComponent<RectTransform>();
        // The canvas covers the screen exactly whatever the scale.
        ExpectRect(ScreenRect(rt),
                   Rect::MinMax(0, 0, static_cast<float>(c.width), static_cast<float>(c.height)), "canvas");
        w.runtime.DestroyImmediate(canvas);
    }
}

// The local point of a screen point comes out the same whatever depth the objects sit at: turns
// are about z, so the world z never reaches x and y.
TEST(RectTransform, WorldToLocalIsTheInverseOfThePlacementAtAnyDepth) {
    test::UiTestWorld w;
    SceneObject* top = CreateUIObject("Top");
    SceneObject* mid = CreateUIObject("Mid", top);
    SceneObject* leaf = CreateUIObject("Leaf", mid);
    // The depths add up to a world z of -40 + 15 + 3 * 7.25 = -3.25 for the leaf, so a z that
    // leaked into x or y would show.
    top->GetTransform().localPosition = {300, 200, -40};
    top->GetTransform().localRotationZ = 30;
    mid->GetTransform().localPosition = {12.5f, -7, 15};
    mid->GetTransform().localScale = {2, 0.5f, 3};
    leaf->GetTransform().localPosition = {-3, 9, 7.25f};
    leaf->GetTransform().localRotationZ = -75;
    const Transform& t = leaf->GetTransform();
    // The full inverse needs a depth, and the leaf's own puts the point in its plane; WorldToLocal
    // gets only x and y.
    const float z = t.Position().z;
    for (Vector2 p : {Vector2{0, 0}, Vector2{310.5f, 207.25f}, Vector2{-1000, 1e6f}, Vector2{1334, 750}}) {
        const Vector3 expected = t.InverseTransformPoint({p.x, p.y, z});
        const Vector2 got = GetRectTransform(leaf)->WorldToLocal(p);
        // The comparison is exact on purpose of the claim above, so even a reordering of the
        // floating-point steps in one of the two routes can fail it.
        EXPECT_EQ(got.x, expected.x) << p.x << "," << p.y;
        EXPECT_EQ(got.y, expected.y) << p.x << "," << p.y;
    }
}

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIPlacement.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

Rect ScreenRect(SceneObject* o) {
    auto c = o->GetComponent<RectTransform>()->GetWorldCorners();
    return Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

// Two panels on a canvas, a small square in the upper-right corner of the first; the frames have
// laid it all out once.
struct Panels {
    test::UiTestWorld w;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    SceneObject* panel = CreateUIObject("panel", canvas);
    SceneObject* other = CreateUIObject("other", canvas);
    SceneObject* corner = CreateUIObject("corner", panel);
    Panels() {
        Place(panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}});
        Place(other, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}});
        Place(corner, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 20}});
        Steps(2);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) w.runtime.Step();
    }
    RectTransform* Rt(SceneObject* o) { return o->GetComponent<RectTransform>(); }
};

}  // namespace

// The frames skip the refresh of a canvas in which nothing changed; every change that moves a
// rectangle must still reach it by the next frame.
TEST(CanvasRefresh, AChangeAboveARectangleReachesItByTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(Panels&)> change;
        Rect expected;
    };
    const Case cases[] = {
        {"the parent grows through a setter",
         [](Panels& p) {
             p.Rt(p.panel)->SetSizeDelta({600, 200});
         },
         Rect::MinMax(937, 445, 957, 465)},
        {"the parent's anchors move",
         [](Panels& p) {
             p.Rt(p.panel)->SetAnchors({0, 0.5f}, {0, 0.5f});
         },
         Rect::MinMax(170, 445, 190, 465)},
        {"moved to another parent", [](Panels& p) { p.corner->SetParent(p.other, false); },
         Rect::MinMax(70, 70, 90, 90)},
        {"shown again after the parent grew while it was hidden",
         [](Panels& p) {
             p.corner->SetActive(false);
             p.Steps(1);
             p.Rt(p.panel)->SetSizeDelta({600, 200});
             p.Steps(1);
             p.corner->SetActive(true);
         },
         Rect::MinMax(937, 445, 957, 465)},
        {"the screen changes size",
         [](Panels& p) {
             Screen::SetSize(2668, 1500);
             p.Steps(1);  // the canvas scales to the new screen
         },
         Rect::MinMax(1674, 890, 1714, 930)},
    };
    for (const Case& c : cases) {
        Panels p;
        c.change(p);
        p.Steps(1);
        EXPECT_EQ(ScreenRect(p.corner), c.expected) << c.name;
    }
}

TEST(CanvasRefresh, ALayoutAddedOrGrownLaterPlacesItsChildren) {
    Panels p;
    auto* row = p.panel->AddComponent<HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    p.corner->AddComponent<LayoutElement>()->preferredWidth = 50;
    p.Steps(1);
    // The row puts its one child at the upper-left corner of the panel.
    EXPECT_NEAR(ScreenRect(p.corner).XMin(), 467, 1e-3);
    EXPECT_NEAR(ScreenRect(p.corner).width, 50, 1e-3);

    SceneObject* second = CreateUIObject("second", p.panel);
    second->AddComponent<LayoutElement>()->preferredWidth = 30;
    p.Steps(1);
    EXPECT_NEAR(ScreenRect(second).XMin(), 517, 1e-3);
}

TEST(CanvasRefresh, ADirectMoveOfTheTransformStaysAsItIsAcrossFrames) {
    Panels p;
    Vector3& lp = p.corner->GetTransform().localPosition;
    const Vector3 moved = lp + Vector3{0.1234567f, -3.3f, 0};
    lp = moved;
    p.Steps(3);
    EXPECT_EQ(lp, moved);
    EXPECT_NEAR(p.Rt(p.corner)->AnchoredPosition().x, -10 + 0.1234567f, 1e-5);

    // The parent growing carries the moved child along.
    p.Rt(p.panel)->SetSizeDelta({600, 200});
    p.Steps(1);
    EXPECT_NEAR(lp.x, moved.x + 100, 1e-4);
}

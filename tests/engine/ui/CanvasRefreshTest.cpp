/*
 * Changes one thing on a canvas that has settled, lets frames run, and compares the resulting
 * screen rectangles with numbers worked out by hand. Two fixtures supply the scene: Panels for
 * rectangles below a canvas, HeldCanvas for the canvas itself under plain parents. The settling
 * frames matter, since a refresh that skips unchanged canvases can only go wrong once there is
 * something to skip. Rectangles are read through ScreenRect, in screen units.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIPlacement.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

Rect ScreenRect(SceneObject* o) {
    // Corner 0 is taken as the lower left and corner 2 as the upper right, which describes the
    // rectangle only while it is not turned.
    auto c = o->GetComponent<RectTransform>()->GetWorldCorners();
    return Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

// Two panels on a canvas, a small square in the upper-right corner of the first; the frames have
// laid it all out once.
struct Panels {
    // Members are initialised in the order they are declared, so the world exists before the
    // objects below are created.
    test::UiTestWorld w;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    SceneObject* panel = CreateUIObject("panel", canvas);
    SceneObject* other = CreateUIObject("other", canvas);
    SceneObject* corner = CreateUIObject("corner", panel);
    Panels() {
        Place(panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}});
        Place(other, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}});
        // On the 1334 by 750 screen the panel spans 467 to 867 and 275 to 475, so this square, 10
        // in from the upper-right corner, covers 837 to 857 and 445 to 465.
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
             // The panel is centred, so it grows by 100 on each side. Its right edge goes from 867
             // to 967 and the square to 937 to 957.
             p.Rt(p.panel)->SetSizeDelta({600, 200});
         },
         Rect::MinMax(937, 445, 957, 465)},
        {"the parent's anchors move",
         [](Panels& p) {
             // The panel's centre moves to the left edge of the screen, which puts its right edge
             // at 200 and the square at 170 to 190.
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
             // Twice the screen scales the canvas by 2: 837 becomes 1674 and the 20-unit square is
             // 40 wide.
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
    // Without forced expansion a child gets just its preferred width, 50 here, so the one added
    // later starts at 467 + 50 = 517.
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
    // An offset like 0.1234567 would show any rounding if a refresh wrote the position again from
    // the anchored one, so the check below asks for exact equality. lp is a reference and reads
    // the live value.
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

namespace {

// A canvas held two plain objects down, placed on the screen by two frames.
struct HeldCanvas {
    test::UiTestWorld w;
    SceneObject* grand = w.runtime.CreateObject("Grand");
    SceneObject* holder = w.runtime.CreateObject("Holder", grand);
    SceneObject* canvas = CreateCanvasObject("Canvas", 0, holder);
    // Looks the scaler up on each call, since cases remove it or add one and a stored pointer
    // would go stale.
    CanvasScaler* Scaler() { return canvas->GetComponent<CanvasScaler>(); }
    Transform& Place(SceneObject* o) { return o->GetTransform(); }
};

}  // namespace

// The frames skip placing a canvas on the screen when nothing it reads changed; every change of
// the screen, the scaler, the objects above it or the canvas itself must be undone or followed by
// the next frame.
TEST(CanvasRefresh, ARootCanvasCoversTheScreenAgainAfterEveryChange) {
    using H = HeldCanvas;
    struct Case {
        const char* what;
        std::function<void(H&)> change;
        Rect screen;
        float scale;
        std::function<void(H&)> setup = {};
    };
    const Rect design = Rect::MinMax(0, 0, 1334, 750);
    // The expected scale is the screen over the 1334 by 750 reference, by width unless a case says
    // otherwise: 667 / 1334 = 0.5. With the height followed on a 2668 by 750 screen it drops from
    // 2 to 1.
    const Case cases[] = {
        {"the screen grows", [](H&) { Screen::SetSize(2668, 1500); }, Rect::MinMax(0, 0, 2668, 1500), 2},
        {"the screen narrows", [](H&) { Screen::SetSize(667, 750); }, Rect::MinMax(0, 0, 667, 750), 0.5f},
        {"the scaler follows the height", [](H& h) { h.Scaler()->matchWidthOrHeight = 1; },
         Rect::MinMax(0, 0, 2668, 750), 1, [](H&) { Screen::SetSize(2668, 750); }},
        {"the reference resolution halves",
         [](H& h) {
             h.Scaler()->referenceResolution = {667, 375};
         },
         design, 2},
        {"the scaler keeps a constant size",
         [](H& h) {
             h.Scaler()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
             h.Scaler()->scaleFactor = 3;
         },
         design, 3},
        {"the constant size changes", [](H& h) { h.Scaler()->scaleFactor = 4; }, design, 4,
         [](H& h) { h.Scaler()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize; }},
        {"the scaler is off", [](H& h) { h.Scaler()->SetEnabled(false); }, Rect::MinMax(0, 0, 2668, 1500), 1,
         [](H&) { Screen::SetSize(2668, 1500); }},
        {"a scaler comes to the canvas", [](H& h) { h.canvas->AddComponent<CanvasScaler>(); },
         Rect::MinMax(0, 0, 2668, 1500), 2,
         [](H& h) {
             Screen::SetSize(2668, 1500);
             h.w.runtime.Destroy(h.Scaler());
         }},
        {"the holder moves",
         [](H& h) {
             // The canvas has to cancel what its parents do, so the expected rectangle and scale
             // stay those of an untouched canvas.
             h.Place(h.holder).localPosition = {300, 100, 0};
         },
         design, 1},
        {"the holder grows",
         [](H& h) {
             h.Place(h.holder).localScale = {2, 2, 1};
         },
         design, 1},
        {"the object above the holder moves",
         [](H& h) {
             h.Place(h.grand).localPosition = {-50, 20, 0};
         },
         design, 1},
        {"a stray write moves the canvas", [](H& h) { h.Place(h.canvas).localPosition.x += 50; }, design, 1},
        {"a stray write turns the canvas", [](H& h) { h.Place(h.canvas).localRotationZ = 30; }, design, 1},
        {"the canvas's size is set",
         [](H& h) {
             GetRectTransform(h.canvas)->SetSizeDelta({10, 10});
         },
         design, 1},
    };
    for (const Case& c : cases) {
        HeldCanvas h;
        // An empty std::function throws when called, so cases without a setup skip it. Setup runs
        // before the two settling frames and the change after them, leaving just one frame to
        // notice it.
        if (c.setup) c.setup(h);
        h.w.runtime.Step();
        h.w.runtime.Step();
        c.change(h);
        h.w.runtime.Step();
        const Rect r = ScreenRect(h.canvas);
        EXPECT_NEAR(r.XMin(), c.screen.XMin(), 1e-3) << c.what;
        EXPECT_NEAR(r.YMin(), c.screen.YMin(), 1e-3) << c.what;
        EXPECT_NEAR(r.XMax(), c.screen.XMax(), 1e-3) << c.what;
        EXPECT_NEAR(r.YMax(), c.screen.YMax(), 1e-3) << c.what;
        EXPECT_FLOAT_EQ(h.canvas->GetComponent<Canvas>()->ScaleFactor(), c.scale) << c.what;
    }
}

/*
 * Tests the tutorial overlay and the registry that makes tutorial steps. Overlay builds a world
 * with a UITutorial, its mask and its dialog on a canvas of order 10. The tests then call the
 * tutorial directly and read the result from raycasts, the mask colour or the dialog alpha,
 * stepping frames where a fade needs time. The registry test needs no world, but it shares static
 * state and so resets it at both ends.
 */
#include <gtest/gtest.h>

#include "JQ/Tutorial/TutorialKitCreator.h"
#include "JQ/Tutorial/UITutorial.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIPlacement.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;
using engine::SceneObject;

namespace {

// Members are initialised in declaration order, so w must stay first: the event system, canvas and
// tutorial below are created once the world exists.
struct Overlay {
    engine::test::UiTestWorld w;
    engine::EventSystem* events = engine::EventSystem::Ensure(w.runtime);
    SceneObject* canvas = engine::CreateCanvasObject("Canvas", 10);
    SceneObject* obj = engine::CreateUIObject("UITutorial", canvas);
    UITutorial* tutorial = obj->AddComponent<UITutorial>();
    engine::Image* mask;
    engine::CanvasGroup* dialog;

    Overlay() {
        auto* rect = engine::GetRectTransform(obj);
        // Anchors at both corners with zero offsets stretch the overlay over the whole canvas.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        mask = engine::CreateImage("Mask", obj, engine::Placement::Corner({0, 0, 1334, 750}),
                                   engine::Color::Black());
        tutorial->mask = mask;
        SceneObject* d = engine::CreateUIObject("Dialog", obj);
        dialog = d->AddComponent<engine::CanvasGroup>();
        tutorial->dialog = dialog;
        tutorial->dialogTransform = engine::GetRectTransform(d);
        // Updates the canvases by hand, since a test may raycast before it has run a frame.
        engine::Canvas::UpdateAll(w.runtime);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) w.runtime.Step();
    }
};

TEST(UITutorial, MaskSwallowsTouchesExceptOverAnOpenHollow) {
    Overlay o;
    // Under the overlay, on a lower canvas: a button the hollow leaves reachable.
    SceneObject* below = engine::CreateCanvasObject("Below", 0);
    engine::Image* target =
        engine::CreateImage("Target", below, engine::Placement::Corner({100, 100, 50, 50}));
    // Created after the mask under the same parent, so it lies above the mask and is the first
    // thing hit at (120, 120).
    engine::Image* hollow = engine::CreateImage(
        "Hollow", o.obj, engine::Placement::Corner({100, 100, 50, 50}), engine::Color::Clear());
    engine::Canvas::UpdateAll(o.w.runtime);
    EXPECT_TRUE(o.tutorial->IsRaycastLocationValid({120, 120}));  // no hollows yet
    EXPECT_EQ(o.events->RaycastTop({120, 120})->name, "Hollow");

    // The second half of the pair says whether the hollow is open. A closed one still lets the
    // overlay take the touch.
    o.tutorial->hollows.push_back({hollow, false});
    EXPECT_TRUE(o.tutorial->IsRaycastLocationValid({120, 120}));
    // Opening it makes the overlay refuse points inside 100 to 150 on both axes. The ray then
    // passes Hollow and Mask and reaches Target on the lower canvas, while (300, 300) still stops
    // at the mask.
    o.tutorial->hollows[0].second = true;
    EXPECT_FALSE(o.tutorial->IsRaycastLocationValid({120, 120}));
    EXPECT_TRUE(o.tutorial->IsRaycastLocationValid({300, 300}));
    EXPECT_EQ(o.events->RaycastTop({120, 120}), target->GetSceneObject());
    EXPECT_EQ(o.events->RaycastTop({300, 300})->name, "Mask");
}

TEST(UITutorial, MaskAlphaAndLogLines) {
    LogCapture log;
    Overlay o;
    o.tutorial->ShowMask(false, 0.6f);
    EXPECT_TRUE(o.mask->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(o.mask->color.a, 0.6f);
    // True makes the mask fully transparent and overrides the 0.6 passed with it.
    o.tutorial->ShowMask(true, 0.6f);
    EXPECT_EQ(o.mask->color.a, 0);
    o.tutorial->HideMask();
    EXPECT_FALSE(o.mask->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "引导mask：true"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "引导mask：false"));
    // Only x and y are added. The z of the first vector is kept, so the result is 3 and not 33.
    EXPECT_EQ(UITutorial::Offest({1, 2, 3}, {10, 20, 30}), (engine::Vector3{11, 22, 3}));
}

TEST(UITutorial, DialogFadesInAndOutAndAShowRightAfterAHideStaysVisible) {
    Overlay o;
    // Starts inactive, so the check below proves that ShowDialog activates the object itself.
    o.dialog->GetSceneObject()->SetActive(false);
    o.tutorial->ShowDialog("", {400, 120}, {10, 20, 0}, false);
    EXPECT_TRUE(o.dialog->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(o.dialog->alpha, 0);
    EXPECT_EQ(o.tutorial->dialogTransform->SizeDelta(), (engine::Vector2{400, 120}));
    o.w.runtime.SetTimeScale(0);  // the fades run on unscaled time
    o.Frames(30);
    EXPECT_FLOAT_EQ(o.dialog->alpha, 1);

    o.tutorial->HideDialog();
    o.Frames(30);
    EXPECT_FALSE(o.dialog->GetSceneObject()->ActiveSelf());

    // Hides the dialog one frame into its fade-in and shows it again two frames into the fade-out.
    // If the old fade-out still ran to its end, it would deactivate the dialog within the 30
    // frames that follow.
    o.tutorial->ShowDialog("", {400, 120}, {}, false);
    o.Frames(1);
    o.tutorial->HideDialog();
    o.Frames(2);
    o.tutorial->ShowDialog("", {400, 120}, {}, false);
    o.Frames(30);
    EXPECT_TRUE(o.dialog->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(o.dialog->alpha, 1);
    // Tweens are kept outside the world, so they are dropped here before the dialog they act on is
    // destroyed.
    engine::Tweens::KillAll();
}

class StepKit : public ITutorialKit {
public:
    bool IsLock() override { return true; }
    // Returns a finished task, so there is nothing to wait for.
    engine::Task<void> Run() override { return engine::Task<void>::CompletedTask(); }
};

TEST(TutorialKitCreator, MakesOnlyRegisteredStepTypes) {
    TutorialKitCreator::Reset();
    EXPECT_EQ(TutorialKitCreator::Get("Intro"), nullptr);
    // Registration takes the full name with KitPrefix, while Get is given the bare step name and
    // adds the prefix itself.
    TutorialKitCreator::Register(TutorialKitCreator::KitPrefix + "Intro",
                                 [] { return std::make_unique<StepKit>(); });
    auto kit = TutorialKitCreator::Get("Intro");
    ASSERT_NE(kit, nullptr);
    EXPECT_TRUE(kit->IsLock());
    TutorialKitCreator::Reset();
}

}  // namespace

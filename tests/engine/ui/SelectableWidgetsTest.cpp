/*
 * Checks a slider, a toggle group and a button's interactable state. The slider and toggle tests
 * send scripted taps and drags at screen points, after one input step that gives the new canvas a
 * frame. The last test sends no input: it changes the CanvasGroups around a button and asks for
 * the answer both at once and a frame later.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIPlacement.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

TEST(Slider, PressAndDragSetTheValueAlongItsArea) {
    test::UiTestWorld w;
    ScriptedInput input(w.runtime);
    SceneObject* canvas = CreateCanvasObject("Canvas");
    Image* track = CreateImage("Volume", canvas, Placement::Corner({100, 100, 400, 40}));
    auto* slider = track->GetSceneObject()->AddComponent<Slider>();
    SceneObject* fill = CreateUIObject("Fill", track->GetSceneObject());
    slider->fillRect = Ref<RectTransform>(Stretch(fill));
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> seen;
    // Added after the range is set up, so the first value recorded is the one from the tap.
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    input.Step();

    input.Tap({200, 120});  // a quarter of the way
    // The track runs from x = 100 to 500, so 200 is 0.25 of it; 0.25 * 10 = 2.5, which rounds to
    // 3.
    EXPECT_EQ(slider->Value(), 3);
    input.Drag({200, 120}, {480, 120}, 4);
    // The drag ends at 380 / 400 = 0.95, and 9.5 rounds up to 10.
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_NEAR(fill->GetComponent<RectTransform>()->AnchorMax().x, 1, 1e-5);
    // -5 is clamped to the minimum of 0, and no listener is told, so the last value in seen is
    // still 10.
    slider->SetValueWithoutNotify(-5);
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_EQ(seen.front(), 3);
    EXPECT_EQ(seen.back(), 10);
}

TEST(Toggle, GroupKeepsExactlyOneOn) {
    test::UiTestWorld w;
    ScriptedInput input(w.runtime);
    SceneObject* canvas = CreateCanvasObject("Canvas");
    auto* group = canvas->AddComponent<ToggleGroup>();
    Toggle* t[3];
    Image* marks[3];
    for (int i = 0; i < 3; ++i) {
        Image* box = CreateImage("Tab" + std::to_string(i), canvas,
                                 Placement::Corner({100.0f + 100 * i, 100, 80, 80}));
        marks[i] = CreateImage("Check", box->GetSceneObject(), Placement::Corner({20, 20, 40, 40}));
        // The mark covers the middle of its box; as a raycast target it would stand between the
        // pointer and the toggle.
        marks[i]->raycastTarget = false;
        t[i] = box->GetSceneObject()->AddComponent<Toggle>();
        t[i]->graphic = Ref<Graphic>(marks[i]);
        // Exactly one toggle is on before the presses start, so the group has a valid state to
        // keep.
        t[i]->SetIsOnWithoutNotify(i == 0);
        t[i]->SetGroup(group);
    }
    input.Step();
    EXPECT_TRUE(input.PressButton("Tab2"));
    EXPECT_FALSE(t[0]->IsOn());
    EXPECT_TRUE(t[2]->IsOn());
    EXPECT_EQ(marks[0]->CrossFadeAlpha(), 0);
    EXPECT_EQ(marks[2]->CrossFadeAlpha(), 1);
    // This is the centre of Tab2, which spans 300 to 380. A tap would normally turn it off, but
    // the group refuses because no other toggle is on.
    input.Tap({340, 140});  // the last one on stays on
    EXPECT_TRUE(t[2]->IsOn());
}

// The groups above a selectable are looked up once per tree; their fields, enabled flags and
// groups added anywhere above (a plain object above the canvas included) still count at once.
TEST(Selectable, InteractableFollowsTheGroupsAboveAfterEveryChange) {
    test::UiTestWorld w;
    SceneObject* world = w.runtime.CreateObject("World");
    SceneObject* canvas = CreateCanvasObject("Canvas", 0, nullptr);
    canvas->SetParent(world, false);
    SceneObject* panel = CreateUIObject("Panel", canvas);
    Image* img = CreateImage("Play", panel, Placement::Corner({0, 0, 100, 100}));
    auto* button = img->GetSceneObject()->AddComponent<Button>();
    // A frame runs before any group exists, so the groups added later must replace what was looked
    // up here.
    w.runtime.Step();
    CanvasGroup* panelGroup = nullptr;
    CanvasGroup* own = nullptr;
    CanvasGroup* above = nullptr;
    // The cases run in order and build on each other: later ones use the groups that earlier ones
    // added. Switching off the button's own group still gives false, but now because the panel's
    // group counts again.
    const struct {
        const char* name;
        std::function<void()> change;
        bool interactable;
    } cases[] = {
        {"no groups", [] {}, true},
        {"a group on the panel says no",
         [&] { (panelGroup = panel->AddComponent<CanvasGroup>())->interactable = false; }, false},
        {"its own group ignores the parents",
         [&] { (own = button->GetSceneObject()->AddComponent<CanvasGroup>())->ignoreParentGroups = true; },
         true},
        {"its own group says no", [&] { own->interactable = false; }, false},
        {"its own group is switched off", [&] { own->SetEnabled(false); }, false},
        {"the panel's group says yes", [&] { panelGroup->interactable = true; }, true},
        {"a group above the canvas says no",
         [&] { (above = world->AddComponent<CanvasGroup>())->interactable = false; }, false},
        {"that group is destroyed", [&] { w.runtime.Destroy(above); }, true},
    };
    for (const auto& c : cases) {
        c.change();
        // Asked before the next frame, so a change, even the destruction of a group, must count
        // immediately.
        EXPECT_EQ(button->IsInteractable(), c.interactable) << c.name;
        EXPECT_EQ(CanvasWalker::StateOf(button->GetSceneObject()).interactable, c.interactable) << c.name;
        w.runtime.Step();
        EXPECT_EQ(button->IsInteractable(), c.interactable) << c.name << ", a frame later";
    }
}

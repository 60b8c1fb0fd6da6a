/*
 * Checks which object lies under a point and which events the pointer then sends. Scenes are built
 * from canvases and images, many placed by rectangles measured from the lower left; ScriptedInput
 * feeds the pointer, and frames let the event system react. Hit tests can be asked directly
 * through EventSystem::Current without a frame, while clicks, hover and drags show up in counters
 * and Recorder logs. The later tests change a scene that has already been drawn and hit, and
 * require the answers to follow the new scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIPlacement.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

struct Recorder : Component,
                  IPointerClickHandler,
                  ILongPressHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
    // The tests set this right after AddComponent. Note writes through it, so it has to be there
    // before the first event, and the vector must still be alive at the last one.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(GetSceneObject()->name + ":" + what); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnLongPress(PointerEventData&) override { Note("long"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

std::string TopName(Vector2 p) {
    SceneObject* o = EventSystem::Current()->RaycastTop(p);
    return o ? o->name : "";
}

// The listener keeps the pointer, not the count, so *clicks has to live as long as the button can
// be pressed.
Button* AddButton(SceneObject* parent, const std::string& name, Rect r, int* clicks) {
    Image* img = CreateImage(name, parent, Placement::Corner(r));
    auto* b = img->GetSceneObject()->AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
}

}  // namespace

TEST(EventSystem, RaycastsTopDownBySiblingAndCanvasOrder) {
    test::UiTestWorld w;
    SceneObject* low = CreateCanvasObject("Low", 0);
    SceneObject* high = CreateCanvasObject("High", 5);
    // OnHigh covers 0 to 100, A 0 to 200 and B 50 to 250 on both axes, so (60, 60) lies in all
    // three, (150, 150) in A and B, and (240, 240) in B alone.
    CreateImage("OnHigh", high, Placement::Corner({0, 0, 100, 100}));
    Image* a = CreateImage("A", low, Placement::Corner({0, 0, 200, 200}));
    Image* b = CreateImage("B", low, Placement::Corner({50, 50, 200, 200}));
    w.runtime.Step();

    EXPECT_EQ(TopName({60, 60}), "OnHigh");  // the higher canvas wins over creation order
    EXPECT_EQ(TopName({150, 150}), "B");     // later sibling is drawn, and hit, on top
    // No frame runs between the reorder and the next checks: the hit test has to read sibling
    // order as it is now.
    b->GetSceneObject()->SetAsFirstSibling();
    EXPECT_EQ(TopName({150, 150}), "A");
    EXPECT_EQ(TopName({240, 240}), "B");
    EXPECT_EQ(TopName({500, 500}), "");

    // A nested canvas overriding the sorting lifts its subtree above both layers.
    SceneObject* popup = CreateCanvasObject("Popup", 10, b->GetSceneObject());
    Stretch(popup);
    CreateImage("InPopup", popup, Placement::Corner({0, 0, 20, 20}));
    EXPECT_EQ(TopName({60, 60}), "InPopup");

    // No raycaster, no hits: the layer is seen but not touched.
    high->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    a->raycastTarget = false;
    // InPopup spans 50 to 70, so (70, 70) is on its far corner, which counts as a hit. RaycastAll
    // lists hits front to back; OnHigh and A would be there too but for the two lines above.
    auto hits = EventSystem::Current()->RaycastAll({70, 70});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->name, "InPopup");
    EXPECT_EQ(hits[1].object->name, "B");
}

TEST(EventSystem, CanvasGroupsBlockOrLetThrough) {
    test::UiTestWorld w;
    ScriptedInput input(w.runtime);
    SceneObject* canvas = CreateCanvasObject("Canvas");
    int clicks = 0;
    Button* button = AddButton(canvas, "Play", {100, 100, 200, 80}, &clicks);
    // The clear colour makes the cover invisible, not absent: created after the button, it lies on
    // top of it across the whole screen.
    Image* cover = CreateImage("Cover", canvas, Placement::Corner({0, 0, 1334, 750}), Color::Clear());
    input.Step();

    // An invisible cover still takes the tap.
    input.Tap({150, 130});
    EXPECT_EQ(clicks, 0);
    {
        // PressButton refuses when the button is covered and says so in a warning; the capture is
        // scoped to that one call.
        LogCapture log;
        EXPECT_FALSE(input.PressButton("Play"));
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "covered"));
    }

    auto* coverGroup = cover->GetSceneObject()->AddComponent<CanvasGroup>();
    coverGroup->blocksRaycasts = false;
    input.Tap({150, 130});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(input.PressButton("Play"));
    EXPECT_EQ(clicks, 2);

    // A group that is not interactable keeps its buttons from acting, yet still catches the tap.
    auto* group = button->GetSceneObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    input.Tap({150, 130});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(TopName({150, 130}), "Play");
    group->interactable = true;
    button->SetInteractable(false);
    input.Tap({150, 130});
    EXPECT_EQ(clicks, 2);
}

TEST(EventSystem, ClickNeedsPressAndReleaseOnTheSameTarget) {
    test::UiTestWorld w;
    ScriptedInput input(w.runtime);
    SceneObject* canvas = CreateCanvasObject("Canvas");
    int clicks = 0;
    Button* b = AddButton(canvas, "Ok", {100, 100, 200, 80}, &clicks);
    input.Step();

    input.Press({150, 130});
    input.Step();
    EXPECT_TRUE(b->IsPressed());  // the tint answers at once, before the release
    input.Release({600, 600});
    input.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->IsPressed());

    // A second scripted input taps the same button. A count of one shows that the abandoned press
    // above left nothing half done.
    ScriptedInput touch(w.runtime, true);
    touch.Tap({150, 130});
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, DraggingAScrollViewTakesThePressAwayFromTheButton) {
    test::UiTestWorld w;
    ScriptedInput input(w.runtime);
    SceneObject* canvas = CreateCanvasObject("Canvas");
    Image* view = CreateImage("View", canvas, Placement::Corner({100, 100, 300, 300}));
    auto* scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // With inertia off nothing glides on after the release, so the offset stays equal to the drag.
    scroll->inertia = false;
    SceneObject* content = CreateUIObject("Content", view->GetSceneObject());
    // The content hangs from the view's top edge, as wide as the view and 1000 high. That leaves
    // 700 units to scroll, so a drag of 100 is not held back at an end.
    RectTransform* crt = Place(content, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
    scroll->content = Ref<RectTransform>(crt);
    int clicks = 0;
    AddButton(content, "Row", {0, 0, 300, 1000}, &clicks);
    input.Step();

    // The press lands on the row, but the movement turns it into a drag of the scroll view, so
    // releasing over the same row is no click. The tap afterwards, with no movement, is one.
    input.Drag({250, 200}, {250, 300}, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(crt->AnchoredPosition().y, 100, 1e-3);
    input.Tap({250, 200});
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, LongPressInsteadOfClickAndHoverEvents) {
    test::UiTestWorld w;
    ScriptedInput input(w.runtime);
    SceneObject* canvas = CreateCanvasObject("Canvas");
    std::vector<std::string> log;
    Image* unit = CreateImage("Unit", canvas, Placement::Corner({100, 100, 100, 100}));
    unit->GetSceneObject()->AddComponent<Recorder>()->log = &log;
    input.Step();

    input.Tap({150, 150});
    // The pointer is still over the unit after the tap, so there is no second enter. Holding for
    // 0.6 seconds gives a long press, and the release that ends it must not add a click.
    input.Hold({150, 150}, 0.6f);
    input.MoveTo({600, 600});
    input.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Unit:enter", "Unit:click", "Unit:long", "Unit:exit"}));
}

// The hover test each frame stops at the topmost hit; it must be the first of all the hits, for
// every point, whatever changed in the tree or in the fields since the last frame.
TEST(EventSystem, TheTopHitIsTheFirstOfAllHitsAfterEveryChange) {
    test::UiTestWorld w;
    SceneObject* low = CreateCanvasObject("Low", 0);
    SceneObject* high = CreateCanvasObject("High", 3);
    Image* back = CreateImage("Back", low, Placement::Corner({0, 0, 300, 300}));
    Image* front = CreateImage("Front", low, Placement::Corner({100, 100, 300, 300}));
    Image* child = CreateImage("Child", front->GetSceneObject(), Placement::Corner({0, 0, 50, 50}));
    Image* clipped = CreateImage("Clipped", low, Placement::Corner({0, 200, 100, 100}));
    clipped->GetSceneObject()->AddComponent<RectMask2D>();
    // Spill runs from x = 50 to 250, but the mask on its parent ends at 100, so the rest must not
    // be hit.
    CreateImage("Spill", clipped->GetSceneObject(), Placement::Corner({50, 0, 200, 50}));
    SceneObject* popup = CreateCanvasObject("Popup", -1, back->GetSceneObject());  // under its own layer
    Stretch(popup);
    Image* inPopup = CreateImage("InPopup", popup, Placement::Corner({0, 0, 120, 120}));
    CreateImage("OnHigh", high, Placement::Corner({250, 250, 100, 100}));
    auto* group = front->GetSceneObject()->AddComponent<CanvasGroup>();
    w.runtime.Step();

    auto expectSame = [&](const char* after) {
        EventSystem* es = EventSystem::Current();
        // Samples 21 by 21 points. ASSERT_EQ leaves only this lambda, so a mismatch ends one scan
        // and the following checks still run.
        for (float x = 10; x < 420; x += 20)
            for (float y = 10; y < 420; y += 20) {
                auto all = es->RaycastAll({x, y});
                SceneObject* first = all.empty() ? nullptr : all.front().object.Get();
                ASSERT_EQ(es->RaycastTop({x, y}), first) << after << " at " << x << "," << y;
            }
    };
    // The changes add up: each runs on the scene the earlier ones left, so reordering them changes
    // what is tested.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the first frame", [] {}},
        {"the front one goes first", [&] { front->GetSceneObject()->SetAsFirstSibling(); }},
        {"the group lets the pointer through", [&] { group->blocksRaycasts = false; }},
        {"the popup stops overriding", [&] { popup->GetComponent<Canvas>()->overrideSorting = false; }},
        {"a child is hidden", [&] { child->GetSceneObject()->SetActive(false); }},
        {"a graphic takes no hits", [&] { inPopup->raycastTarget = false; }},
        {"an image is added on top",
         [&] {
             CreateImage("Late", low, Placement::Corner({80, 80, 60, 60}));
         }},
        {"the high canvas is hidden", [&] { high->SetActive(false); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // Checked once before a frame has run and once after, since the answer may lag behind
        // neither the change itself nor the frame that follows it.
        expectSame(what);
        w.runtime.Step();
        expectSame(what);
    }
}

TEST(EventSystem, AButtonMovingUnderAStillPointerGetsItsHover) {
    test::UiTestWorld w;
    ScriptedInput input(w.runtime);
    SceneObject* canvas = CreateCanvasObject("Canvas");
    std::vector<std::string> log;
    Image* unit = CreateImage("Unit", canvas, Placement::Corner({100, 100, 100, 100}));
    unit->GetSceneObject()->AddComponent<Recorder>()->log = &log;
    input.MoveTo({500, 150});
    input.Step(2);
    EXPECT_TRUE(log.empty());

    // The pointer rests at x = 500. The unit goes from 100..200 to 450..550 and comes under it by
    // a bare write to the transform, with no setter called.
    unit->GetTransform().localPosition.x += 350;  // a tween's move
    input.Step();
    unit->GetRectTransform()->SetAnchoredPosition({0, 0});
    input.Step();
    unit->GetRectTransform()->SetSizeDelta({2000, 2000});
    input.Step();
    // Here the unit itself does not change; it loses the hover because something now lies over it.
    CreateImage("Cover", canvas, Placement::Corner({0, 0, 1334, 750}));
    input.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Unit:enter", "Unit:exit", "Unit:enter", "Unit:exit"}));
}

// Objects above a canvas that carry no rectangle change unseen by the tree's count: their groups
// are read at every hit test.
TEST(EventSystem, AGroupAboveTheCanvasCountsAtOnce) {
    test::UiTestWorld w;
    SceneObject* holder = w.runtime.CreateObject("Holder");
    SceneObject* canvas = CreateCanvasObject("Canvas");
    canvas->SetParent(holder, false);
    CreateImage("Panel", canvas, Placement::Corner({0, 0, 200, 200}));
    w.runtime.Step();
    EXPECT_EQ(TopName({100, 100}), "Panel");

    auto* group = holder->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(TopName({100, 100}), "");
    EXPECT_TRUE(EventSystem::Current()->RaycastAll({100, 100}).empty());
    // blocksRaycasts is still false, but a disabled group has no say, so the panel is hit again.
    group->SetEnabled(false);
    EXPECT_EQ(TopName({100, 100}), "Panel");
}

namespace {

// A filter whose answer is a plain field: flipping accept tells nobody, so a hit test has to ask
// the filter again each time.
struct Turnstile : Component, ICanvasRaycastFilter {
    bool accept = true;
    bool IsRaycastLocationValid(Vector2) const override { return accept; }
};

// Three layers under a still pointer at (200, 200): a button in a panel on a canvas held by an
// object without a rectangle, a cover above that takes no hits, and a backdrop below.
struct StillPointerScene {
    // The pointers have no defaults; BuildStillPointerScene fills in each one. input is borrowed
    // from the caller and must outlive the scene.
    SceneObject* holder;
    SceneObject* low;
    Image* back;
    SceneObject* panel;
    Image* button;
    SceneObject* high;
    Image* cover;
    SceneObject* side;
    ScriptedInput* input;
};

StillPointerScene BuildStillPointerScene(Runtime& runtime, ScriptedInput& input) {
    StillPointerScene s;
    s.holder = runtime.CreateObject("Holder");
    s.low = CreateCanvasObject("Low", 0, s.holder);
    s.back = CreateImage("Back", s.low, Placement::Corner({0, 0, 1334, 750}));
    s.panel = CreateUIObject("Panel", s.low, Placement::Corner({100, 100, 400, 300}));
    // Inside the panel at (100, 100), the button spans 150 to 250 on both axes, with the pointer
    // at its centre. Below it come Back, then SideImage on the canvas with order -3, which answers
    // when the whole low canvas drops out.
    s.button = CreateImage("Button", s.panel, Placement::Corner({50, 50, 100, 100}));
    s.high = CreateCanvasObject("High", 5);
    s.cover = CreateImage("Cover", s.high, Placement::Corner({100, 100, 200, 200}));
    s.cover->raycastTarget = false;
    s.side = CreateCanvasObject("Side", -3);
    CreateImage("SideImage", s.side, Placement::Corner({0, 0, 1334, 750}));
    s.input = &input;
    return s;
}

}  // namespace

// The hover test may reuse the last frame's answer while the pointer stands still; a change of
// anything the answer rests on must be seen on the very next frame.
TEST(EventSystem, AStillPointerSeesEveryChangeOnTheNextFrame) {
    using S = StillPointerScene;
    struct Case {
        const char* what;
        const char* before;
        const char* after;
        std::function<void(S&)> change;
        std::function<void(S&)> setup = {};
    };
    // The return type has to be spelled out: a deduced one would give a copy of the Transform and
    // the writes would be lost.
    auto place = [](SceneObject* o) -> Transform& { return o->GetTransform(); };
    auto group = [](SceneObject* o) { return o->GetComponent<CanvasGroup>(); };
    const Case cases[] = {
        {"a tween moves the button", "Button", "Back",
         [&](S& s) { place(s.button->GetSceneObject()).localPosition.x += 500; }},
        {"its parent moves", "Button", "Back", [&](S& s) { place(s.panel).localPosition.x += 500; }},
        {"its parent turns", "Button", "Back", [&](S& s) { place(s.panel).localRotationZ = 180; }},
        {"its parent shrinks", "Button", "Back",
         [&](S& s) {
             place(s.panel).localScale = {0.1f, 0.1f, 1};
         }},
        // About the screen's centre, so the canvas keeps its own placement.
        {"the holder above the canvas turns", "Button", "SideImage",
         [&](S& s) { place(s.holder).localRotationZ = 90; },
         [&](S& s) {
             // Turned by 90 degrees, the 1334 by 750 canvas covers only x = 292 to 1042, so the
             // pointer at 200 misses Back as well.
             place(s.holder).localPosition = {667, 375, 0};
         }},
        {"the button's size", "Button", "Back",
         [](S& s) {
             s.button->GetRectTransform()->SetSizeDelta({10, 10});
         }},
        {"the button's pivot", "Button", "Back",
         [](S& s) {
             s.button->GetRectTransform()->SetPivot({1, 1});
         }},
        {"the button takes no hits", "Button", "Back", [](S& s) { s.button->raycastTarget = false; }},
        {"the button's image is off", "Button", "Back", [](S& s) { s.button->SetEnabled(false); }},
        {"the button is hidden", "Button", "Back",
         [](S& s) { s.button->GetSceneObject()->SetActive(false); }},
        {"the backdrop is raised", "Button", "Back",
         [](S& s) { s.back->GetSceneObject()->SetAsLastSibling(); }},
        {"the panel's group lets the pointer through", "Button", "Back",
         [&](S& s) { group(s.panel)->blocksRaycasts = false; },
         [](S& s) { s.panel->AddComponent<CanvasGroup>(); }},
        {"the panel's group stops ignoring the holder's", "Button", "SideImage",
         [&](S& s) { group(s.panel)->ignoreParentGroups = false; },
         [](S& s) {
             // At first the panel shields the button from the holder's group. Once it stops, the
             // button lets the pointer through as Back already does, and SideImage is what
             // remains.
             s.holder->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             s.panel->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         }},
        {"a group comes to the holder", "Button", "SideImage",
         [](S& s) { s.holder->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"the holder's group lets the pointer through", "Button", "SideImage",
         [&](S& s) { group(s.holder)->blocksRaycasts = false; },
         [](S& s) { s.holder->AddComponent<CanvasGroup>(); }},
        {"the panel's mask moves off the button", "Button", "Back",
         [&](S& s) {
             place(s.panel).localPosition.x += 500;
             // Moving the button back by the same amount leaves it under the pointer, so only the
             // mask's move can take the hit away.
             place(s.button->GetSceneObject()).localPosition.x -= 500;
         },
         [](S& s) { s.panel->AddComponent<RectMask2D>(); }},
        {"the canvas's raycaster is off", "Button", "SideImage",
         [](S& s) { s.low->GetComponent<GraphicRaycaster>()->SetEnabled(false); }},
        {"the cover takes hits", "Button", "Cover", [](S& s) { s.cover->raycastTarget = true; }},
        {"the backdrop canvas is sorted on top", "Button", "SideImage",
         [](S& s) { s.side->GetComponent<Canvas>()->sortingOrder = 10; }},
        {"the backdrop canvas goes to a higher sorting layer", "Button", "SideImage",
         [](S& s) { s.side->GetComponent<Canvas>()->sortingLayerName = "Top"; },
         [](S&) {
             // The later name is the higher layer, and a layer outranks the order: Side wins
             // although its order is -3.
             RendererComponent::SetSortingLayers({"Default", "Top"});
         }},
        {"a nested canvas stops sorting apart", "Button", "InSub",
         [](S& s) { s.panel->GetComponentInChildren<Canvas>(true)->overrideSorting = false; },
         [](S& s) {
             // Sorted apart at -5, InSub lies below the images of Low. Without the override it
             // takes its place in the tree, as the panel's last child, and covers the button.
             SceneObject* sub = CreateCanvasObject("Sub", -5, s.panel);
             Stretch(sub);
             CreateImage("InSub", sub, Placement::Corner({0, 0, 400, 300}));
         }},
        {"the screen grows", "Button", "Back", [](S&) { Screen::SetSize(2668, 1500); }},
        {"a filter turns the pointer away", "Button", "SideImage",
         [](S& s) { s.holder->GetComponent<Turnstile>()->accept = false; },
         [](S& s) { s.holder->AddComponent<Turnstile>(); }},
        {"a filter lets the pointer reach the button", "Back", "Button",
         [](S& s) { s.button->GetSceneObject()->GetComponent<Turnstile>()->accept = true; },
         [](S& s) { s.button->GetSceneObject()->AddComponent<Turnstile>()->accept = false; }},
        {"a filter comes to the holder", "Button", "SideImage",
         [](S& s) { s.holder->AddComponent<Turnstile>()->accept = false; }},
        {"the pointer moves", "Button", "Back",
         [](S& s) {
             s.input->MoveTo({700, 600});
         }},
    };
    const Vector2 still{200, 200};
    for (const Case& c : cases) {
        test::UiTestWorld w;
        ScriptedInput input(w.runtime);
        S s = BuildStillPointerScene(w.runtime, input);
        if (c.setup) c.setup(s);
        input.MoveTo(still);
        // The second frame, with nothing changed, is the one that may reuse the first one's
        // answer, which the change must then invalidate.
        input.Step(2);
        auto hovered = [] {
            SceneObject* o = EventSystem::Current()->GetPointer(-1)->pointerEnter.Get();
            return std::string(o ? o->name : "");
        };
        EXPECT_EQ(hovered(), c.before) << c.what;
        c.change(s);
        input.Step();
        EXPECT_EQ(hovered(), c.after) << c.what;
        // Read again and not taken from still, because one case moves the pointer.
        const Vector2 at = EventSystem::Current()->GetPointer(-1)->position;
        auto all = EventSystem::Current()->RaycastAll(at);
        EXPECT_EQ(EventSystem::Current()->RaycastTop(at), all.empty() ? nullptr : all.front().object.Get())
            << c.what;
        // The layer list is set by a static call and not through the world, so it is put back
        // before the next case. The checks above are EXPECTs, which do not return early, so this
        // line is reached even when one fails.
        RendererComponent::SetSortingLayers({"Default"});
    }
}

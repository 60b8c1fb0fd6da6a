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
    CreateImage("OnHigh", high, Placement::Corner({0, 0, 100, 100}));
    Image* a = CreateImage("A", low, Placement::Corner({0, 0, 200, 200}));
    Image* b = CreateImage("B", low, Placement::Corner({50, 50, 200, 200}));
    w.runtime.Step();

    EXPECT_EQ(TopName({60, 60}), "OnHigh");  // the higher canvas wins over creation order
    EXPECT_EQ(TopName({150, 150}), "B");     // later sibling is drawn, and hit, on top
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
    Image* cover = CreateImage("Cover", canvas, Placement::Corner({0, 0, 1334, 750}), Color::Clear());
    input.Step();

    // An invisible cover still takes the tap.
    input.Tap({150, 130});
    EXPECT_EQ(clicks, 0);
    {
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
    scroll->inertia = false;
    SceneObject* content = CreateUIObject("Content", view->GetSceneObject());
    RectTransform* crt = Place(content, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
    scroll->content = Ref<RectTransform>(crt);
    int clicks = 0;
    AddButton(content, "Row", {0, 0, 300, 1000}, &clicks);
    input.Step();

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
    CreateImage("Spill", clipped->GetSceneObject(), Placement::Corner({50, 0, 200, 50}));
    SceneObject* popup = CreateCanvasObject("Popup", -1, back->GetSceneObject());  // under its own layer
    Stretch(popup);
    Image* inPopup = CreateImage("InPopup", popup, Placement::Corner({0, 0, 120, 120}));
    CreateImage("OnHigh", high, Placement::Corner({250, 250, 100, 100}));
    auto* group = front->GetSceneObject()->AddComponent<CanvasGroup>();
    w.runtime.Step();

    auto expectSame = [&](const char* after) {
        EventSystem* es = EventSystem::Current();
        for (float x = 10; x < 420; x += 20)
            for (float y = 10; y < 420; y += 20) {
                auto all = es->RaycastAll({x, y});
                SceneObject* first = all.empty() ? nullptr : all.front().object.Get();
                ASSERT_EQ(es->RaycastTop({x, y}), first) << after << " at " << x << "," << y;
            }
    };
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

    unit->GetTransform().localPosition.x += 350;  // a tween's move
    input.Step();
    unit->GetRectTransform()->SetAnchoredPosition({0, 0});
    input.Step();
    unit->GetRectTransform()->SetSizeDelta({2000, 2000});
    input.Step();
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
    group->SetEnabled(false);
    EXPECT_EQ(TopName({100, 100}), "Panel");
}

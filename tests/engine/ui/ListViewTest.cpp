#include <gtest/gtest.h>

#include <set>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

TEST(ListView, ReusesRowsWhileScrolling) {
    test::UiTestWorld w;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    Image* view = CreateImage("List", canvas, Placement::Corner({100, 100, 400, 500}));
    SceneObject* listObj = view->GetSceneObject();
    listObj->AddComponent<RectMask2D>();
    auto* scroll = listObj->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    SceneObject* content = CreateUIObject("Content", listObj);
    scroll->content = Ref<RectTransform>(content->GetComponent<RectTransform>());

    auto* list = listObj->AddComponent<ListView>();
    list->rowSize = 90;
    list->spacing = 10;
    int created = 0;
    list->rowTemplate = {"Row", [&](SceneObject& root) {
                             ++created;
                             root.AddComponent<RectTransform>();
                             root.AddComponent<Text>();
                         }};
    std::vector<int> bound;
    list->onBindRow = [&](SceneObject* row, int index) {
        bound.push_back(index);
        row->GetComponent<Text>()->SetText("Entry " + std::to_string(index));
    };
    list->SetItemCount(1000);
    w.runtime.Step();

    // 500 units of view over rows 100 apart: five in view and the spares.
    EXPECT_LE(list->CreatedRowCount(), 7);
    EXPECT_EQ(created, list->CreatedRowCount());
    ASSERT_NE(list->GetRow(0), nullptr);
    EXPECT_EQ(list->GetRow(0)->GetComponent<Text>()->GetText(), "Entry 0");
    list->ScrollToIndex(500);
    w.runtime.Step();
    ASSERT_NE(list->GetRow(500), nullptr);
    EXPECT_EQ(list->GetRow(500)->GetComponent<Text>()->GetText(), "Entry 500");
    EXPECT_EQ(list->GetRow(0), nullptr);
    // Mid-list the view shows parts of six rows, plus a spare each side.
    EXPECT_LE(list->CreatedRowCount(), 8);
    int steady = created;
    std::set<SceneObject*> rows;
    for (auto& c : content->Children()) rows.insert(c.get());

    for (int target : {900, 10, 500}) {
        list->ScrollToIndex(target);
        w.runtime.Step();
        EXPECT_EQ(list->GetRow(target)->GetComponent<Text>()->GetText(), "Entry " + std::to_string(target));
    }
    // The same objects, bound again: nothing new was made.
    EXPECT_EQ(created, steady);
    for (auto& c : content->Children()) EXPECT_TRUE(rows.count(c.get()));
    // The row of 500 sits at the top of the view.
    auto corners = list->GetRow(500)->GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_NEAR(corners[1].y, 600, 1e-2);

    // Fewer items than rows: the extra rows hide, the count of objects stays.
    list->SetItemCount(2, true);
    w.runtime.Step();
    int shown = 0;
    for (auto& c : content->Children()) shown += c->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(created, list->CreatedRowCount());
}

TEST(ListView, DragScrollsAndRowsOutsideTheViewCannotBeTouched) {
    test::UiTestWorld w;
    ScriptedInput input(w.runtime);
    SceneObject* canvas = CreateCanvasObject("Canvas");
    Image* view = CreateImage("List", canvas, Placement::Corner({100, 100, 400, 300}));
    SceneObject* listObj = view->GetSceneObject();
    listObj->AddComponent<RectMask2D>();
    auto* scroll = listObj->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    SceneObject* content = CreateUIObject("Content", listObj);
    scroll->content = Ref<RectTransform>(content->GetComponent<RectTransform>());
    auto* list = listObj->AddComponent<ListView>();
    list->rowSize = 100;
    list->rowTemplate = {"Row", [](SceneObject& root) {
                             root.AddComponent<RectTransform>();
                             root.AddComponent<Image>();
                         }};
    list->SetItemCount(50);
    w.runtime.Step();

    input.Drag({300, 150}, {300, 450}, 6);  // 300 up: three rows on
    auto [first, last] = list->VisibleRange();
    EXPECT_EQ(first, 2);
    EXPECT_GE(last, 5);
    // Row 2 starts off the top of the view, clipped by the mask: a point above the view hits nothing.
    EXPECT_EQ(EventSystem::Current()->RaycastTop({300, 450}), nullptr);
    EXPECT_EQ(EventSystem::Current()->RaycastTop({300, 350}), list->GetRow(3));
}

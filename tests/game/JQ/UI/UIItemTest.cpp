/*
 * Exercises UIItem, a component that hands out child widgets by the index stored in their records.
 * The fixture fills a row with two texts, a marker object and a button; the tests then read them
 * through Get and GetAll and act on them through chained Set calls. An index that can't be
 * resolved gives null and a logged error, while a widget type without a container throws. The last
 * test covers the data slot, which is read back by exact type.
 */
#include <gtest/gtest.h>

#include "JQ/UI/UIItem.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;

namespace {

struct Base {
    virtual ~Base() = default;
    int v = 1;
};
struct Derived : Base {};

class UIItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        obj = rt.CreateObject("Row");
        item = obj->AddComponent<UIItem>();
        // Records out of index order, as the editor may list them.
        for (int i : {1, 0}) {
            auto* child = engine::CreateUIObject("Text" + std::to_string(i), obj);
            auto* t = child->AddComponent<engine::Text>();
            // The index travels with the record: position 0 holds index 1 and position 1 holds
            // index 0.
            item->texts.Add(i, t);
            textOf[i] = t;
        }
        auto* marker = rt.CreateObject("On", obj);
        item->gameObjects.Add(0, marker);
        auto* button = engine::CreateUIObject("Btn", obj)->AddComponent<engine::Button>();
        item->buttons.Add(0, button);
    }
    engine::Runtime rt;
    engine::SceneObject* obj = nullptr;
    UIItem* item = nullptr;
    engine::Text* textOf[2] = {};
};

TEST_F(UIItemTest, ChildrenAreFoundByIndexNotPosition) {
    LogCapture log;
    EXPECT_EQ(item->Get<engine::Text>(0), textOf[0]);
    EXPECT_EQ(item->Get<engine::Text>(1), textOf[1]);
    // GetAll keeps record order, so the text with index 1 comes first.
    EXPECT_EQ(item->GetAll<engine::Text>(), (std::vector<engine::Text*>{textOf[1], textOf[0]}));
    EXPECT_EQ(item->Get<engine::SceneObject>(0)->name, "On");
    // Asking for all of a type that has no records is not an error, unlike asking for one by
    // index.
    EXPECT_TRUE(item->GetAll<engine::Image>().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // One chain wires a button, switches a marker and stores an id and a state.
    int clicks = 0;
    UIItem* chained =
        item->Set<engine::Button>(0, [&](engine::Button* b) { b->onClick.AddListener([&] { ++clicks; }); })
            ->Set<engine::SceneObject>(0, [](engine::SceneObject* o) { o->SetActive(false); })
            ->Set<engine::Text>(1, [](engine::Text* t) { t->SetText("Lv 2"); })
            ->SetId("a")
            ->SetState(UIItemState::Locked);
    EXPECT_EQ(chained, item);
    item->Get<engine::Button>(0)->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(item->Get<engine::SceneObject>(0)->ActiveSelf());
    EXPECT_EQ(textOf[1]->GetText(), "Lv 2");
    EXPECT_EQ(item->Id(), "a");
    EXPECT_EQ(item->State(), UIItemState::Locked);

    // A valid index with no action does nothing.
    item->Set<engine::Text>(0, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(UIItemTest, UnreachableIndexesLogAndTheChainGoesOn) {
    // A record carrying index 2 is still out of reach in a container of two.
    item->texts.items[0].Index = 2;
    LogCapture log;
    EXPECT_EQ(item->Get<engine::Text>(2), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ItemIcon] GetItem Text 没有对应索引:2"));
    EXPECT_EQ(item->Get<engine::Text>(-1), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ItemIcon] GetItem Text 没有对应索引:-1"));
    EXPECT_EQ(item->Get<engine::Text>(1), nullptr);  // no record carries 1 any more
    int runs = 0;
    // The action is skipped for a missing index, yet Set still returns the item, so SetId runs.
    EXPECT_EQ(item->Set<engine::Image>(0, [&](engine::Image*) { ++runs; })->SetId("b"), item);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ItemIcon] SetItem Image 没有对应索引:0"));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(item->Id(), "b");

    // Starts at neither result, which proves that a failed Check writes -1 instead of leaving the
    // value alone.
    int32_t at = 7;
    EXPECT_FALSE(item->texts.Check(5, at));
    EXPECT_EQ(at, -1);
    EXPECT_TRUE(item->texts.Check(0, at));
    // Check reports the position, not the index: index 0 sits second.
    EXPECT_EQ(at, 1);
    // A widget type without a container is the caller's mistake.
    EXPECT_THROW(item->Get<engine::Canvas>(0), std::logic_error);
}

TEST_F(UIItemTest, DataComesBackOnlyAsItsExactType) {
    EXPECT_EQ(item->GetData<int>(), 0);
    item->SetData(42);
    EXPECT_EQ(item->GetData<int>(), 42);
    // No numeric conversion takes place: a stored int read as int64_t gives the default 0.
    EXPECT_EQ(item->GetData<int64_t>(), 0);
    Derived d;
    item->SetData(&d);
    EXPECT_EQ(item->GetData<Derived*>(), &d);
    // The upcast is legal C++, but the stored type is Derived*, so the answer is null.
    EXPECT_EQ(item->GetData<Base*>(), nullptr);
}

}  // namespace

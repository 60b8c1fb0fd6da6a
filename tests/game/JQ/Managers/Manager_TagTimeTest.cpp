/*
 * Exercises the tag registry and the time manager against a runtime that is stepped by hand. Tags
 * sit on scene objects, are handed over with Add and are read back by key and index, either at
 * once or through a request that completes while frames are stepped. The time test writes static
 * state and the global clock, so it resets both when it is done.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "JQ/Managers/Manager_Tag.h"
#include "JQ/Managers/Manager_Time.h"
#include "JQ/UI/UITag.h"
#include "engine/core/Clock.h"
#include "engine/scene/Runtime.h"

using namespace JQ;
using engine::SceneObject;

namespace {

// Sits on b and not on a, so the typed Get can be seen both to find a component and to return null
// for an object that lacks it.
class Marker : public engine::Component {};

// A tag whose key is set after it woke, so it stays out of any registry until handed over.
UITag& TagOn(SceneObject* obj, const std::string& key) {
    auto* tag = obj->AddComponent<UITag>();
    tag->key = key;
    return *tag;
}

TEST(TagTest, AddsOnceRemovesToEmptyAndAnswersOnlyInRange) {
    engine::Runtime rt;
    Manager_Tag tags;
    SceneObject* a = rt.CreateObject("a");
    SceneObject* b = rt.CreateObject("b");
    b->AddComponent<Marker>();
    UITag& ta = TagOn(a, "btn");
    UITag& tb = TagOn(b, "btn");
    tags.Add(ta);
    // Adding the same tag twice must leave one entry: the size checked below is 2, not 3.
    tags.Add(ta);
    tags.Add(tb);
    ASSERT_NE(tags["btn"], nullptr);
    EXPECT_EQ(tags["btn"]->size(), 2u);
    EXPECT_EQ(tags.Get("btn", 0), a);
    EXPECT_EQ(tags.Get<Marker>("btn", 1), b->GetComponent<Marker>());
    EXPECT_EQ(tags.Get<Marker>("btn", 0), nullptr);
    for (int index : {-1, 2}) EXPECT_EQ(tags.Get("btn", index), nullptr) << index;
    EXPECT_EQ(tags.Get("other", 0), nullptr);

    tags.Remove(ta);
    EXPECT_EQ(tags.Get("btn", 0), b);
    tags.Remove(tb);
    // With its last tag gone the key itself reads as null, not as an empty list.
    EXPECT_EQ(tags["btn"], nullptr);
    tags.Remove(tb);  // absent key: nothing happens
}

TEST(TagTest, GetAsyncWaitsForTheKeyAndGivesUpAfterTenSeconds) {
    engine::Runtime rt;
    Manager_Tag tags;
    SceneObject* a = rt.CreateObject("a");
    auto found = tags.GetAsync("late", 0);
    auto never = tags.GetAsync("never", 0);
    for (int i = 0; i < 30; ++i) rt.Step();
    EXPECT_FALSE(found.IsCompleted());
    tags.Add(TagOn(a, "late"));
    rt.Step();
    rt.Step();
    ASSERT_TRUE(found.IsCompleted());
    EXPECT_EQ(found.Result().Get(), a);

    // At 60 steps to a second, 30 + 2 + 540 = 572 frames stay short of ten seconds; up to 120 more
    // go past it.
    for (int i = 0; i < 9 * 60 && !never.IsCompleted(); ++i) rt.Step();
    EXPECT_FALSE(never.IsCompleted());
    for (int i = 0; i < 2 * 60 && !never.IsCompleted(); ++i) rt.Step();
    ASSERT_TRUE(never.IsCompleted());
    EXPECT_THROW(never.Result(), std::out_of_range);
}

TEST(TimeTest, TimeScaleGoesThroughTheRuntimeUnlessOverridden) {
    engine::Runtime rt;
    Manager_Time::Reset();
    Manager_Time::SetTimeScale(0);
    EXPECT_EQ(rt.TimeScale(), 0);
    EXPECT_EQ(Manager_Time::TimeScale(), 0);
    Manager_Time::Debug_TimeScale = 2.0f;
    // The debug scale wins over the value passed in: 1 is requested and the runtime gets 2.
    Manager_Time::SetTimeScale(1);
    EXPECT_EQ(rt.TimeScale(), 2.0f);

    auto clock =
        std::make_shared<engine::ManualClock>(engine::UnixEpochTicks, 8 * 3600 * engine::TicksPerSecond);
    engine::Clock::Set(clock);
    Manager_Time::Debug_TimeOffset = engine::TimeSpan::FromSeconds(1);
    EXPECT_EQ(Manager_Time::UtcNow().Ticks(), engine::UnixEpochTicks + engine::TicksPerSecond);
    EXPECT_EQ(Manager_Time::UtcNow().Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(Manager_Time::Now().Ticks(),
              engine::UnixEpochTicks + 8 * 3600 * engine::TicksPerSecond + engine::TicksPerSecond);
    EXPECT_EQ(Manager_Time::Now().Kind(), engine::DateTimeKind::Local);
    engine::Clock::Reset();
    Manager_Time::Reset();
}

}  // namespace

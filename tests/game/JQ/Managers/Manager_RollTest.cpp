/*
 * Checks number rolls, which move a progress pair of value and cap over several frames and report
 * each step through callbacks. The plain form rolls to a target, while the form with a level
 * carries what exceeds the cap into the next level. RollLog collects the reports in order, and the
 * fixture advances the runtime until the task ends. The tests count reports exactly, so a change
 * in the number of steps or in the extra reports at a level-up or at the end shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Managers/Manager_Roll.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_BackgroundState.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "engine/scene/Runtime.h"
#include "tests/engine/core/TestWorld.h"
#include "tests/game/GameTestWorld.h"

using namespace JQ;
using Progress = std::pair<float, float>;

namespace {

// What one roll reported, in order.
struct RollLog {
    std::vector<Progress> progress;
    std::vector<int32_t> levels, nextLevels;
    int completed = 0;
    // Holds how many progress reports had arrived when completion was called, which shows whether
    // any came afterwards.
    size_t progressAtCompletion = 0;

    Manager_Roll::LevelAction Level() {
        return [this](int32_t lv) { levels.push_back(lv); };
    }
    Manager_Roll::LevelAction Next() {
        return [this](int32_t lv) { nextLevels.push_back(lv); };
    }
    Manager_Roll::ProgressAction Bar() {
        return [this](Progress p) { progress.push_back(p); };
    }
    std::function<void()> Done() {
        return [this] {
            ++completed;
            progressAtCompletion = progress.size();
        };
    }
};

class Manager_RollTest : public ::testing::Test {
protected:
    // Starts the form of the roll that has levels. exp gives the cap for a level and may be asked
    // about levels other than lv.
    engine::Task<> Level(RollLog& log, int32_t current, int32_t add, int32_t lv, Manager_Roll::LevelExp exp) {
        return roll.RollNumber(current, add, lv, std::move(exp), log.Level(), log.Next(), log.Bar(),
                               log.Done());
    }
    bool RunUntil(const engine::Task<>& task) {
        return engine::test::RunUntil(
            rt, [&] { return task.IsCompleted(); }, "the roll to end", 30);
    }

    engine::Runtime rt;
    Manager_Roll roll;
};

TEST_F(Manager_RollTest, PlainRollStepsToItsTargetAndAnEmptyOneCompletesAtOnce) {
    RollLog empty;
    // With nothing to add, the task is finished on return and completion is still called, so
    // callers can rely on it without a special case for 0.
    auto none = roll.RollNumber(10, 0, 100, 5, empty.Bar(), empty.Done());
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_TRUE(empty.progress.empty());
    EXPECT_EQ(empty.completed, 1);

    RollLog log;
    // 10 in 5 steps is 2 per step. The 20 is passed through as the cap and does not affect the
    // step size.
    auto task = roll.RollNumber(0, 10, 20, 5, log.Bar(), log.Done());
    RunUntil(task);
    EXPECT_EQ(log.progress, (std::vector<Progress>{{2, 20}, {4, 20}, {6, 20}, {8, 20}, {10, 20}}));
    EXPECT_EQ(log.completed, 1);
}

// 80 + 50 passes the cap of 100 by 30. The first part covers 20 in 50 steps of 0.4, the second
// covers 30 in 50 steps of 0.6, and two single reports bring the count to 102.
TEST_F(Manager_RollTest, LevelRollCarriesTheOverflowIntoTheNextLevelAndCompletesAfterIt) {
    RollLog log;
    auto task = Level(log, 80, 50, 3, [](int32_t) { return 100; });
    engine::test::RunFor(rt, 0.1);
    EXPECT_EQ(log.completed, 0);  // still rolling towards the cap
    RunUntil(task);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());

    // 50 steps to the cap, the level-up, 50 steps to the rest, the final state.
    ASSERT_EQ(log.progress.size(), 102u);
    EXPECT_NEAR(log.progress[0].first, 80.4f, 1e-4f);
    EXPECT_NEAR(log.progress[49].first, 100.0f, 1e-3f);
    // Report 50 is the level-up itself, which sets the bar back to empty before the rest is
    // rolled.
    EXPECT_EQ(log.progress[50], (Progress{0, 100}));
    EXPECT_NEAR(log.progress[51].first, 0.6f, 1e-4f);
    EXPECT_EQ(log.progress[101], (Progress{30, 100}));
    for (const auto& p : log.progress) EXPECT_EQ(p.second, 100.0f);
    // Level 4 is reported twice, at the level-up and again with the final state, so a listener
    // must tolerate repeats.
    EXPECT_EQ(log.levels, (std::vector<int32_t>{4, 4}));
    EXPECT_EQ(log.nextLevels, (std::vector<int32_t>{5, 5}));
    EXPECT_EQ(log.completed, 1);
    EXPECT_EQ(log.progressAtCompletion, 102u);
}

// A manager runs one level roll at a time. The first task ends as cancelled and its completion is
// not called, so work that must happen in any case does not belong in that callback.
TEST_F(Manager_RollTest, ANewLevelRollStopsThePreviousOne) {
    RollLog first, second;
    auto a = Level(first, 0, 50, 1, [](int32_t) { return 100; });
    engine::test::RunFor(rt, 0.1);
    const size_t firstSoFar = first.progress.size();
    ASSERT_GT(firstSoFar, 0u);
    auto b = Level(second, 0, 10, 1, [](int32_t) { return 100; });
    RunUntil(b);
    RunUntil(a);
    EXPECT_TRUE(a.IsCanceled());
    EXPECT_EQ(first.completed, 0);
    EXPECT_LE(first.progress.size(), firstSoFar + 2);  // it stopped when the second began
    EXPECT_EQ(second.completed, 1);
    EXPECT_EQ(second.progress.back(), (Progress{10, 100}));
}

struct CapCase {
    const char* name;
    Manager_Roll::LevelExp exp;  // lv is 5
    size_t scrolls;              // progress reports before the final state
    int32_t level, nextLevel;
    Progress last;
};

// In the first two cases 5 is added to 10 at level 5. Without a cap the value ends at 15, while a
// cap of 0 ends at an empty pair. Past the last level, the roll steps back to level 4 and shows
// its bar full, 70 of 70, without scrolling.
TEST_F(Manager_RollTest, SpecialCapsEndTheRollTheirOwnWay) {
    const CapCase cases[] = {
        {"no cap", [](int32_t) { return Manager_Roll::NoCap; }, 50, 5, 5, {15, -2}},
        {"zero cap", [](int32_t) { return 0; }, 50, 5, 5, {0, 0}},
        {"past the last level",
         [](int32_t lv) { return lv >= 5 ? Manager_Roll::PastLastLevel : 70; },
         0,
         4,
         4,
         {70, 70}},
        {"already at the cap", [](int32_t) { return 10; }, 0, 6, 7, {0, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RollLog log;
        // "already at the cap" levels up without moving, then has nothing left to add.
        bool atCap = std::string(c.name) == "already at the cap";
        // The amount depends on the case name, so renaming that row without the comparison above
        // would add 5 to it and change the expected counts.
        auto task = Level(log, 10, atCap ? 0 : 5, 5, c.exp);
        RunUntil(task);
        ASSERT_TRUE(task.IsCompleted());
        ASSERT_FALSE(log.progress.empty());
        // One report is the final state. The case at its cap has a second one from the level-up,
        // both showing 0 of 10.
        EXPECT_EQ(log.progress.size(), c.scrolls + (atCap ? 2 : 1));
        EXPECT_EQ(log.levels.back(), c.level);
        EXPECT_EQ(log.nextLevels.back(), c.nextLevel);
        EXPECT_EQ(log.progress.back(), c.last);
        EXPECT_EQ(log.completed, 1);
    }
}

// The search for a level to show goes back at most eight levels. From 20 it reaches 12, which is
// itself past the end here, so the task has already failed when the call returns.
TEST_F(Manager_RollTest, PastTheLastLevelWithNoLevelToShowEndsWithAnError) {
    RollLog log;
    auto task = Level(log, 0, 5, 20, [](int32_t lv) { return lv >= 12 ? Manager_Roll::PastLastLevel : 40; });
    ASSERT_TRUE(task.IsFaulted());
    // The task stores the error, and rethrowing it gives access to the text. Another exception
    // type would pass the catch and fail the test.
    try {
        std::rethrow_exception(task.Error());
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "数值滚动陷入死循环");
    }
    EXPECT_EQ(log.completed, 0);

    // Eight levels back is still in reach.
    RollLog reach;
    // With the limit one level higher, 12 has a cap again and is the level shown, reported before
    // any frame has run.
    auto ok = Level(reach, 0, 5, 20, [](int32_t lv) { return lv >= 13 ? Manager_Roll::PastLastLevel : 40; });
    EXPECT_FALSE(ok.IsFaulted());
    EXPECT_EQ(reach.levels, std::vector<int32_t>{12});
}

// The roll manager must come directly after the pool, but other managers may stand between it and
// the background state.
TEST(Manager_RollStartupTest, TheRootRegistersItBetweenThePoolAndTheBackgroundState) {
    game::test::GameTestWorld world;
    world.Boot();
    auto* root = world.Runtime().FindComponent<JQ_Inspector>();
    ASSERT_NE(root, nullptr);
    const auto& list = root->GetManagers();
    auto pos = [&](IManager* m) { return std::find(list.begin(), list.end(), m) - list.begin(); };
    ASSERT_NE(Managers::Get<Manager_Roll>(), nullptr);
    EXPECT_EQ(pos(Managers::Get<Manager_Roll>()), pos(Managers::Get<Manager_Pool>()) + 1);
    EXPECT_LT(pos(Managers::Get<Manager_Roll>()), pos(Managers::Get<Manager_BackgroundState>()));
}

}  // namespace

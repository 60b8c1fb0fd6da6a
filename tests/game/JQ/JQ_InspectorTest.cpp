/*
 * Boots a whole game world and checks how the root component drives its managers through awake,
 * start, update, quit and destroy. A probe manager registered before boot records the steps it
 * receives and can be told to throw in start or update. The tests then watch the log and the
 * probe's counter to see that an exception ends the current walk while later frames carry on.
 */
#include <gtest/gtest.h>

#include "Content/GameScenes.h"
#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Managers/Manager_Parameter.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "engine/core/Log.h"
#include "tests/game/GameTestWorld.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Holds the steps in call order for comparison as one list. Updates are left out and counted in
// the probe, since their number depends on how many frames run.
std::vector<std::string> g_steps;

// Registered before the root wakes, so it heads the root's list.
class ProbeManager : public engine::Object, public IManager {
public:
    bool failUpdate = false;
    bool failStart = false;
    int updates = 0;
    void InAwake() override {
        g_steps.push_back("awake");
        // Notes whether the bus can already be found during the awake walk, which a manager that
        // looks it up in InAwake relies on.
        sawSignalAtAwake = Managers::Get<Manager_Signal>() != nullptr;
    }
    void InStart() override {
        g_steps.push_back("start");
        if (failStart) throw std::runtime_error("start failed");
    }
    void InUpdate() override {
        // Counted before the throw, so a failing update still registers as having reached the
        // probe.
        ++updates;
        if (failUpdate) throw std::runtime_error("update failed");
    }
    void InDestroy() override { g_steps.push_back("destroy"); }
    void InQuit() override { g_steps.push_back("quit"); }
    bool sawSignalAtAwake = false;
};

class RootTest : public ::testing::Test {
protected:
    void SetUp() override { g_steps.clear(); }
};

TEST_F(RootTest, BuildsManagersInTableOrderWithTheBusSixthInLine) {
    game::test::GameTestWorld world;
    world.Boot();
    auto* root = world.Runtime().FindComponent<JQ_Inspector>();
    ASSERT_NE(root, nullptr);
    const auto& list = root->GetManagers();
    // Parameter (3) comes before the bus (6) although the bus is built first.
    auto pos = [&](IManager* m) { return std::find(list.begin(), list.end(), m) - list.begin(); };
    // A lower position means an earlier turn in the walks over this list.
    EXPECT_LT(pos(Managers::Get<Manager_Parameter>()), pos(Managers::Get<Manager_Signal>()));
    EXPECT_TRUE(root->GetSceneObject()->SurvivesSceneLoad());
    ASSERT_TRUE(world.WaitUntil([&] { return world.Runtime().ActiveSceneName() == Content::MainScene; },
                                "the home scene", 10));
    // The scene has changed by now, so finding the root again shows that it outlived the load.
    EXPECT_NE(world.Runtime().FindComponent<JQ_Inspector>(), nullptr);
}

TEST_F(RootTest, WalksDriveEveryStepAndAFailureEndsOnlyThatWalk) {
    LogCapture log;
    // Declared outside the world's block, so the probe is still alive when the world shuts down
    // and calls its quit and destroy steps.
    ProbeManager probe;
    Managers::Add(&probe);
    {
        game::test::GameTestWorld world;
        world.Boot();
        auto* root = world.Runtime().FindComponent<JQ_Inspector>();
        EXPECT_EQ(root->GetManagers().front(), &probe);
        EXPECT_TRUE(probe.sawSignalAtAwake);
        ASSERT_TRUE(world.WaitUntil([&] { return probe.updates > 0; }, "the first update walk"));
        probe.failUpdate = true;
        // The message in the log shows that the exception was caught and reported rather than
        // leaving the frame loop.
        ASSERT_TRUE(world.WaitUntil([&] { return log.Contains(LogLevel::Error, "update failed"); },
                                    "the failing update"));
        probe.failUpdate = false;
        // Taken after the failure is switched off, so any higher count comes from a later update.
        const int failedAt = probe.updates;
        // The walk after the failing one reaches the probe again.
        EXPECT_TRUE(world.WaitUntil([&] { return probe.updates > failedAt; }, "an update after the failure"));
    }
    // Read after the world is gone, because quit and destroy happen during its teardown, in that
    // order.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"awake", "start", "quit", "destroy"}));
    // The root's own managers are gone with it; the registry no longer points at them.
    EXPECT_EQ(Managers::Get<Manager_Signal>(), nullptr);
    // The probe belongs to this test and not to the root, so its registration outlasts the root's
    // teardown.
    EXPECT_EQ(Managers::Get<ProbeManager>(), &probe);
}

TEST_F(RootTest, FailedFirstFrameWalkStopsAtTheFailingManager) {
    LogCapture log;
    ProbeManager probe;
    // Has to be set before Boot, as the start step runs once.
    probe.failStart = true;
    Managers::Add(&probe);
    game::test::GameTestWorld world;
    world.Boot();
    ASSERT_TRUE(
        world.WaitUntil([&] { return log.Contains(LogLevel::Error, "start failed"); }, "the failed start"));
    EXPECT_EQ(probe.updates, 1);  // the frame whose start walk failed still updates it
    EXPECT_TRUE(world.WaitUntil([&] { return probe.updates > 1; }, "the updates of later frames"));
}

}  // namespace

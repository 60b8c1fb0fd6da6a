#include <gtest/gtest.h>

#include "Content/GameScenes.h"
#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Managers/Manager_Parameter.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "engine/core/Log.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;

namespace {

std::vector<std::string> g_steps;

// Registered before the root wakes, so it heads the root's list.
class ProbeManager : public engine::Object, public IManager {
public:
    bool failUpdate = false;
    bool failStart = false;
    int updates = 0;
    void InAwake() override {
        g_steps.push_back("awake");
        sawSignalAtAwake = Managers::Get<Manager_Signal>() != nullptr;
    }
    void InStart() override {
        g_steps.push_back("start");
        if (failStart) throw std::runtime_error("start failed");
    }
    void InUpdate() override {
        ++updates;
        if (failUpdate) throw std::runtime_error("update failed");
    }
    void InDestroy() override { g_steps.push_back("destroy"); }
    void InQuit() override { g_steps.push_back("quit"); }
    bool sawSignalAtAwake = false;
};

class RootTest : public ::testing::Test {
protected:
    void SetUp() override {
        Managers::RemoveAll();
        g_steps.clear();
    }
    void TearDown() override { Managers::RemoveAll(); }
};

TEST_F(RootTest, BuildsManagersInTableOrderWithTheBusSixthInLine) {
    engine::Runtime rt;
    Content::RegisterGameScenes(rt);
    rt.LoadSceneImmediate(Content::LaunchScene);
    auto* root = rt.FindComponent<JQ_Inspector>();
    ASSERT_NE(root, nullptr);
    const auto& list = root->GetManagers();
    // Parameter (3) comes before the bus (6) although the bus is built first.
    auto pos = [&](IManager* m) { return std::find(list.begin(), list.end(), m) - list.begin(); };
    EXPECT_LT(pos(Managers::Get<Manager_Parameter>()), pos(Managers::Get<Manager_Signal>()));
    EXPECT_TRUE(root->GetSceneObject()->SurvivesSceneLoad());
    rt.LoadScene(Content::MainScene);
    rt.Step();
    EXPECT_NE(rt.FindComponent<JQ_Inspector>(), nullptr);
}

TEST_F(RootTest, WalksDriveEveryStepAndAFailureEndsOnlyThatWalk) {
    LogCapture log;
    ProbeManager probe;
    Managers::Add(&probe);
    {
        engine::Runtime rt;
        Content::RegisterGameScenes(rt);
        rt.LoadSceneImmediate(Content::LaunchScene);
        auto* root = rt.FindComponent<JQ_Inspector>();
        EXPECT_EQ(root->GetManagers().front(), &probe);
        EXPECT_TRUE(probe.sawSignalAtAwake);
        rt.Step();
        probe.failUpdate = true;
        rt.Step();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "update failed"));
        probe.failUpdate = false;
        rt.Step();
        EXPECT_EQ(probe.updates, 3);
        rt.Quit();
    }
    EXPECT_EQ(g_steps, (std::vector<std::string>{"awake", "start", "quit", "destroy"}));
    // The root's own managers are gone with it; the registry no longer points at them.
    EXPECT_EQ(Managers::Get<Manager_Signal>(), nullptr);
    EXPECT_EQ(Managers::Get<ProbeManager>(), &probe);
}

TEST_F(RootTest, FailedFirstFrameWalkStopsAtTheFailingManager) {
    LogCapture log;
    ProbeManager probe;
    probe.failStart = true;
    Managers::Add(&probe);
    engine::Runtime rt;
    Content::RegisterGameScenes(rt);
    rt.LoadSceneImmediate(Content::LaunchScene);
    rt.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "start failed"));
    rt.Step();  // later frames still update
    EXPECT_EQ(probe.updates, 2);
}

}  // namespace

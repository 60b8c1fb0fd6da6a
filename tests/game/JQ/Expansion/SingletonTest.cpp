/*
 * Tests both kinds of singleton: a plain object made on first use, raced by eight threads, and a
 * scene component that claims its place when it wakes. The component test follows one claim
 * through refusal of a rival, a scene load, destruction and a successor.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "JQ/Expansion/Singleton.h"
#include "JQ/Expansion/Singleton_Behaviour.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

using namespace JQ;

namespace {

std::atomic<int> g_made{0};
struct Service {
    Service() { ++g_made; }
    int value = 7;
};

TEST(Singleton, ManyThreadsGetOneInstance) {
    // Drops any instance made earlier before the counter is zeroed, so the single construction is
    // counted within this test.
    Singleton<Service>::ResetForTests();
    g_made = 0;
    std::vector<std::thread> threads;
    std::vector<Service*> seen(8);
    // Each thread writes its own slot of a vector sized beforehand, so no lock is needed. The
    // index is captured by value because the loop variable keeps changing.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &Singleton<Service>::Instance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(g_made, 1);
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
    Singleton<Service>::ResetForTests();
}

class Director : public Singleton_Behaviour<Director> {
public:
    bool woke = false;
    void Awake() override {
        Singleton_Behaviour::Awake();
        woke = true;
    }
};

TEST(SingletonBehaviour, TheSecondIsRefusedAndTheFirstSurvivesSceneLoads) {
    engine::LogCapture log;
    engine::Runtime rt;
    rt.RegisterScene("Next", [](engine::Runtime&) {});
    auto* holder = rt.CreateObject("Holder");
    auto* first = rt.CreateObject("First", holder)->AddComponent<Director>();
    auto* second = rt.CreateObject("Second")->AddComponent<Director>();
    EXPECT_EQ(Director::Instance(), first);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Singleton object already exists!"));
    // Refusal does not throw: the base Awake returns, and the rest of the override still runs.
    EXPECT_TRUE(second->woke);
    EXPECT_TRUE(first->GetSceneObject()->SurvivesSceneLoad());
    EXPECT_FALSE(second->GetSceneObject()->SurvivesSceneLoad());

    rt.LoadScene("Next");
    rt.Step();
    EXPECT_EQ(Director::Instance(), first);
    rt.Destroy(first->GetSceneObject());
    rt.Step();
    EXPECT_EQ(Director::Instance(), nullptr);
    // With the first gone, a new one takes the place.
    auto* third = rt.CreateObject("Third")->AddComponent<Director>();
    EXPECT_EQ(Director::Instance(), third);
    // Still the one error from the second Director, so the third was accepted without complaint.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace

/*
 * Drives the guide-step queue through its signal and checks which actions ran and which steps are
 * left. Firing Signal_ForceTrigger starts a walk over the steps of that trigger, highest Order
 * first. An Action that returns true holds the walk until IsCompleted is set on its ForceInfo,
 * which is noticed on a later frame, so tests must run the runtime after setting it. The last test
 * boots the whole game instead and checks where the managers sit in the root's list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_ButtonListener.h"
#include "JQ/Managers/Manager_Force.h"
#include "JQ/Managers/Manager_Notificaion.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Tutorial/UITutorial.h"
#include "JQ/UI/UIItem.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/core/TestWorld.h"
#include "tests/game/GameTestWorld.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// One signal bus, one manager and a record of executed ids. The member order matters: force is
// built from the address of signal and must be destroyed before it, as it unsubscribes on
// destruction.
struct ForceWorld {
    engine::Runtime rt;
    Manager_Signal signal;
    Manager_Force force{&signal};
    std::vector<std::string> ran;

    // Adds a step that records its id when it runs. The value of wait is what the action returns:
    // true makes the walk stop for IsCompleted, false lets it go straight on. The action captures
    // this, so the world must outlive its steps.
    std::shared_ptr<ForceInfo> Step(const std::string& id, int order, bool wait) {
        auto info = std::make_shared<ForceInfo>(ForceTrigger::GameToMainMenu, id);
        info->Order = order;
        info->Action = [this, id, wait] {
            ran.push_back(id);
            return wait;
        };
        force.Add(info);
        return info;
    }
    void Trigger() { signal.Fire(Signal_ForceTrigger(ForceTrigger::GameToMainMenu)); }
    bool Processing() { return force.IsProcessing(ForceTrigger::GameToMainMenu); }
    // A moment passes: a waiting step is checked on every frame.
    void Moment() { engine::test::RunFor(rt, 0.05); }
    bool Until(const std::function<bool()>& done, const std::string& what) {
        return engine::test::RunUntil(rt, done, what);
    }
};

// The orders 2, 1, 0 and -1 give the sequence b, a, c, d, which differs from the order of adding.
TEST(Manager_Force, RunsStepsByOrderWaitsForCompletionAndDropsFinishedOnes) {
    ForceWorld w;
    auto a = w.Step("a", 1, true);
    auto b = w.Step("b", 2, true);
    auto skip = w.Step("c", 0, false);
    auto again = w.Step("d", -1, false);
    again->NotDestory = true;
    w.Step("a", 1, true);  // same id replaces
    // The replacement is a new object, so the pointer has to be fetched again. Completing the old
    // one would leave the walk waiting forever. Index 1 is right because the list is sorted by
    // order and only b precedes a.
    a = w.force.Steps(ForceTrigger::GameToMainMenu)[1];
    ASSERT_EQ(w.force.Steps(ForceTrigger::GameToMainMenu).size(), 4u);

    w.Trigger();
    // The first action runs inside Fire, before any frame has passed.
    EXPECT_EQ(w.ran, std::vector<std::string>{"b"});
    w.Trigger();  // still running: ignored
    w.Moment();
    EXPECT_EQ(w.ran, std::vector<std::string>{"b"});
    b->IsCompleted = true;
    w.Until([&] { return w.ran.size() >= 2; }, "the step after b");
    EXPECT_EQ(w.ran, (std::vector<std::string>{"b", "a"}));
    // Once a is done, c and d follow without a pause, since neither asks to wait.
    a->IsCompleted = true;
    w.Until([&] { return !w.Processing(); }, "the walk to end");
    EXPECT_EQ(w.ran, (std::vector<std::string>{"b", "a", "c", "d"}));
    EXPECT_FALSE(w.force.IsProcessing(ForceTrigger::GameToMainMenu));

    // Finished waited steps are gone; the unwaited one and the repeating one stay.
    auto left = w.force.Steps(ForceTrigger::GameToMainMenu);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->Id, "c");
    EXPECT_EQ(left[1]->Id, "d");
    w.ran.clear();
    // Both remaining steps run within this one call, so no frames are needed before the check.
    w.Trigger();
    EXPECT_EQ(w.ran, (std::vector<std::string>{"c", "d"}));
}

// Order 9 comes before 5, so the step with the break runs first and leaves the other untouched
// until the next trigger.
TEST(Manager_Force, BreakStopsTheWalkAndCancelEndsTheWaitWithALogLine) {
    LogCapture log;
    ForceWorld w;
    auto first = w.Step("1", 9, true);
    first->IsBreak = true;
    w.Step("2", 5, true);
    w.Trigger();
    first->IsCompleted = true;
    w.Until([&] { return !w.Processing(); }, "the walk to end at the break");
    EXPECT_EQ(w.ran, std::vector<std::string>{"1"});
    EXPECT_FALSE(w.force.IsProcessing(ForceTrigger::GameToMainMenu));

    // Step 1 was completed and dropped, so this walk starts at 2 and waits there.
    w.Trigger();
    EXPECT_EQ(w.ran, (std::vector<std::string>{"1", "2"}));
    // Cancelling ends the wait, not the step: it was never completed, so it stays queued and runs
    // again on the next trigger.
    w.force.CancelTrigger(ForceTrigger::GameToMainMenu);
    w.Until([&] { return !w.Processing(); }, "the cancelled walk to end");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Force] Canceled: GameToMainMenu"));
    EXPECT_FALSE(w.force.IsProcessing(ForceTrigger::GameToMainMenu));
    EXPECT_EQ(w.force.Steps(ForceTrigger::GameToMainMenu).size(), 1u);  // the cancelled step stays

    // A fresh source after the cancel: the trigger runs again.
    w.Trigger();
    EXPECT_EQ(w.ran.size(), 3u);
}

// The inner scope destroys the manager while its step is still waiting. The frames that follow
// must neither run the action again nor log an error, and a later signal must reach nobody.
TEST(Manager_Force, DisposeUnsubscribesAndAWaitingWalkOutlivesTheManager) {
    engine::Runtime rt;
    Manager_Signal signal;
    int runs = 0;
    {
        Manager_Force force(&signal);
        auto step = std::make_shared<ForceInfo>(ForceTrigger::LoginToMianMenu, "x");
        step->Action = [&runs] {
            ++runs;
            return true;
        };
        force.Add(step);
        signal.Fire(Signal_ForceTrigger(ForceTrigger::LoginToMianMenu));
        EXPECT_EQ(runs, 1);
    }
    EXPECT_EQ(signal.SubscriberCount(typeid(Signal_ForceTrigger)), 0u);
    LogCapture log;
    engine::test::RunFor(rt, 0.05);
    signal.Fire(Signal_ForceTrigger(ForceTrigger::LoginToMianMenu));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// These six managers must be direct neighbours in this order. Registering another one between two
// of them fails the test, so a deliberate change of order has to be made in the list here as well.
TEST(RootWiringTest, RedDotsAndGuideStepsSitAtTheirPlacesAndTheOverlayIsWired) {
    LogCapture log;
    game::test::GameTestWorld world;
    world.Boot();
    auto* root = world.Runtime().FindComponent<JQ_Inspector>();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->HasManagerList());
    const auto& list = root->GetManagers();
    // Gives the index in the root's list, or the list's size for a manager that is not in it.
    auto pos = [&](IManager* m) { return std::find(list.begin(), list.end(), m) - list.begin(); };
    const std::vector<IManager*> order{
        Managers::Get<Manager_Signal>(),         Managers::Get<Manager_Notificaion>(),
        Managers::Get<Manager_Atlas>(),          Managers::Get<Manager_Force>(),
        Managers::Get<Manager_ButtonListener>(), Managers::Get<Manager_Save>()};
    for (size_t i = 0; i < order.size(); ++i) {
        ASSERT_NE(order[i], nullptr) << i;
        if (i > 0) {
            EXPECT_EQ(pos(order[i - 1]) + 1, pos(order[i])) << i;
        }
    }
    ASSERT_TRUE(root->uiTutorial);
    // The overlay must be fully connected yet switched off after start-up.
    EXPECT_FALSE(root->uiTutorial->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(root->uiTutorial->mask && root->uiTutorial->dialog && root->uiTutorial->finger);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace

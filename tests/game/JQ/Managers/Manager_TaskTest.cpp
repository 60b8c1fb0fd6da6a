/*
 * Drives the daily and main tasks through bus signals and reads the outcome from the save and from
 * counted refresh signals. SetUp makes the save and registers its parts before the task manager
 * wakes, since waking is when it looks them up and subscribes. Daily tasks advance from the unlock
 * level on, while main tasks also advance below it.
 */
#include <gtest/gtest.h>

#include "JQ/Managers/Manager_Task.h"
#include "SaveFixture.h"

namespace JQ {
namespace {

// The task manager finds its three neighbours in the registry, as at start-up.
class ManagerTaskTest : public testing::SaveTestBase {
protected:
    void SetUp() override {
        SaveTestBase::SetUp();
        MakeSave();
        Managers::Add(bus.get());
        Managers::Add(data.get());
        Managers::Add(save.get());
        task = std::make_unique<Manager_Task>();
        task->InAwake();
        // Drops whatever was recorded during start-up, so the refresh counts in each test begin at
        // zero.
        signals.Clear();
    }
    void TearDown() override {
        task->InDestroy();
        task.reset();
        SaveTestBase::TearDown();
    }
    int Daily(const char* id) { return save->GetDailyTaskSaveData(id)->Value; }
    void Unlock() { save->Save.LastLevelIndex = 4; }  // DailyTaskUnlock is 4

    std::unique_ptr<Manager_Task> task;
};

TEST_F(ManagerTaskTest, BelowTheUnlockKillsAdvanceOnlyTheMainTask) {
    save->Save.MainTaskIndex = 1;
    save->Save.MainTaskSaveData = MainTaskSaveData{"M2", 0};  // KillEnermy, target 2
    EXPECT_FALSE(task->IsUnlock());
    bus->Fire(Signal_TaskProgress(DailyTaskType::KillEnermy));
    bus->Fire(Signal_MainTaskProgress(MainTaskType::KillEnermy));
    EXPECT_EQ(Daily("D_Kill"), 0);
    EXPECT_EQ(save->Save.MainTaskSaveData->Value, 1);
    EXPECT_EQ(signals.dailyTaskRefresh, 0);
    EXPECT_EQ(signals.mainTaskRefresh, 1);

    Unlock();
    EXPECT_TRUE(task->IsUnlock());
    bus->Fire(Signal_TaskProgress(DailyTaskType::KillEnermy));
    EXPECT_EQ(Daily("D_Kill"), 1);
}

TEST_F(ManagerTaskTest, OneSignalAdvancesEveryTaskOfItsTypeUpToItsOwnTarget) {
    Unlock();
    // The first signal advances both battle tasks, the second and third advance D_Battle3 alone,
    // and the fourth advances neither. That makes four refreshes and one save for each.
    for (int i = 0; i < 4; ++i) bus->Fire(Signal_TaskProgress(DailyTaskType::Battle));
    EXPECT_EQ(Daily("D_Battle3"), 3);
    EXPECT_EQ(Daily("D_Battle1"), 1);
    EXPECT_EQ(signals.dailyTaskRefresh, 4);  // 3 + 1; none for a task at its target
    EXPECT_EQ(store->SaveCount(), 4);
    EXPECT_EQ(Daily("D_Kill"), 0);

    bus->Fire(Signal_DailyRefresh());  // the login task is already at its target of 1
    EXPECT_EQ(Daily("D_Login"), 1);
    EXPECT_EQ(signals.dailyTaskRefresh, 4);
}

TEST_F(ManagerTaskTest, LoginTaskWithALargerTargetAdvancesOnTheMidnightSignal) {
    spec.DailyTask->TaskMessages.push_back(DailyTaskMessage{"D_Login3", DailyTaskType::Login, 3, 5});
    // A task added to the spec needs a freshly made save, so the manager is taken down and the
    // registry emptied before everything is built again.
    task->InDestroy();
    Managers::RemoveAll();
    data.reset();
    MakeSave();
    Managers::Add(bus.get());
    Managers::Add(data.get());
    Managers::Add(save.get());
    task = std::make_unique<Manager_Task>();
    task->InAwake();
    Unlock();
    // Start-up alone already gives one login; the midnight signal then adds the second.
    EXPECT_EQ(Daily("D_Login3"), 1);
    bus->Fire(Signal_DailyRefresh());
    EXPECT_EQ(Daily("D_Login3"), 2);
    EXPECT_EQ(Daily("D_Login"), 1);
}

TEST_F(ManagerTaskTest, MainSignalOfAnotherTypeChangesNothingAndUnsubscribedSignalsAreIgnored) {
    bus->Fire(Signal_MainTaskProgress(MainTaskType::Wheel));  // current is LevelCompleted
    EXPECT_EQ(save->Save.MainTaskSaveData->Value, 1);
    EXPECT_EQ(signals.mainTaskRefresh, 0);
    save->Save.LastLevelIndex = 3;
    bus->Fire(Signal_MainTaskProgress(MainTaskType::LevelCompleted));
    // A level task takes the saved level index as its value: 3 here, where adding one to the old
    // value would give 2.
    EXPECT_EQ(save->Save.MainTaskSaveData->Value, 3);

    task->InDestroy();
    Unlock();
    bus->Fire(Signal_MainTaskProgress(MainTaskType::LevelCompleted));
    bus->Fire(Signal_TaskProgress(DailyTaskType::Battle));
    // The level index is now 4, so a manager that still listened would have raised this from 3 to
    // 4.
    EXPECT_EQ(save->Save.MainTaskSaveData->Value, 3);
    EXPECT_EQ(Daily("D_Battle1"), 0);
    task->InAwake();  // so TearDown's InDestroy has something to remove
}

}  // namespace
}  // namespace JQ

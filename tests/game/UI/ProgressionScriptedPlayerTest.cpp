// A returning player over a real data folder: wins the first level again by play, then spends
// what the battles paid on the home screen's progression screens, quits, and the save stored in
// prefs.sqlite3 holds every change.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Content/GameScenes.h"
#include "JQ/Constants/GameSettings.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/SpecData/SpecData.h"
#include "UI/Popup_DailyTask.h"
#include "UI/Popup_Train.h"
#include "UI/Popup_Wheel.h"
#include "UI/UIMain.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/engine/core/TestWorld.h"
#include "tests/game/Battle/BattlePlayer.h"
#include "tests/game/GameTestWorld.h"

using namespace JQ;
using game::test::GameTestOptions;
using game::test::GameTestWorld;

namespace {

constexpr int FirstLevelsWon = 13;  // pets open at total level 13

// The home screen set up, with nothing over it.
bool AtHome(GameTestWorld& world) {
    return world.WaitUntil(
        [&] {
            auto* home = world.Runtime().FindComponent<UIMain>();
            return world.Runtime().ActiveSceneName() == Content::MainScene && home && home->blockObj &&
                   !home->blockObj->ActiveSelf() &&
                   engine::ScriptedInput::FindActive(world.Runtime(), "Btn_Play");
        },
        "the home screen");
}

bool Open(GameTestWorld& world, const std::string& button, PopupKey key) {
    return world.PressButton(button) && world.WaitUntilShown(key);
}

bool Close(GameTestWorld& world, const std::string& button, PopupKey key) {
    return world.PressButton(button) && world.WaitUntilHidden(key);
}

// Takes the reward dialog's claim and waits until it is gone.
bool TakeReward(GameTestWorld& world) {
    return world.WaitUntilShown(PopupKey::Popup_Reward) && world.PressButton("ClaimBtn") &&
           world.WaitUntilHidden(PopupKey::Popup_Reward);
}

// What a player has earned by winning the first levels of chapter 1: the first with two stars (so
// it can be played again: a three-star level offers only the sweep), the others with three. Each
// level's gold (less for fewer stars) and items, the soldier and monster cards that three-star
// wins pay, the frontier, and the unlock animations of the features reached, seen. Nothing else
// is given.
void EarnFirstLevels(Manager_Save& save, const Manager_Data& data, int levels) {
    auto pay = [&](const std::vector<RewardData>& rewards, double goldShare) {
        for (const RewardData& r : rewards)
            save.AddCurrency(r.Currency,
                             r.Currency == CurrencyType::Gold
                                 ? static_cast<int64_t>(std::ceil(goldShare * static_cast<double>(r.Amount)))
                                 : r.Amount,
                             false);
    };
    for (int level = 1; level <= levels; ++level) {
        const int stars = level == 1 ? 2 : 3;
        save.GetLevelSaveData(1, level).Star = stars;
        if (const LevelRewardData* row = data.GetLevelRewardData(1, level))
            pay(row->Rewards, stars == 3 ? 1.0 : 0.7);
        if (stars < 3) continue;
        if (const SoilderRewardData* row = data.GetSoilderRewardData(1, level)) pay(row->Rewards, 1);
        if (const MonsterRewardData* row = data.GetMonsterRewardData(1, level)) pay(row->Rewards, 1);
    }
    save.Save.LastChapterIndex = 1;
    save.Save.LastLevelIndex = levels + 1;
    save.Save.IsDailyTaskLocked = save.Save.IsIdleLocked = save.Save.IsPetLocked = true;
}

// What the player leaves behind: the stored record, read back by the game's own decrypt-and-parse.
std::unique_ptr<Manager_Save> StoredSave(const std::string& file) {
    std::optional<std::string> text;
    {
        engine::SqliteKeyValueStore prefs(file);
        text = prefs.TryGetString(Manager_Save::SAVE_KEY);
    }
    if (!text) return nullptr;
    // A reader of its own over an empty store, so it starts a blank record and touches no file
    // (without configuration it says so; those lines are not the run's).
    engine::KeyValueStore::Set(std::make_shared<engine::MemoryKeyValueStore>());
    engine::LogCapture quiet;
    auto reader = std::make_unique<Manager_Save>(nullptr, nullptr, GameSettings::EncryptionKey());
    reader->DeserializeData(*text);
    return reader;
}

// What the run changed, as the live record showed it just before the quit.
struct Expected {
    int firstLevelStars = 0;
    int64_t gold = 0, energy = 0, soldierCards = 0, petCards = 0;
    int wheelCount = 0, dailyPoints = 0;
    std::string claimedTask;
};

TEST(ProgressionScriptedPlayer, AWinSpentOnEveryProgressionScreenIsKeptInTheStore) {
    engine::test::TempFolder folder("castle-progression", "CASTLE_KEEP_DATA");
    const std::string dataDir = folder.Path().string();
    const std::string soldier = "giant", pet = "Goblin";

    // An earlier run of the game over this folder: the first levels won, then the game closed.
    {
        GameTestWorld world({.dataDir = dataDir});
        ASSERT_TRUE(world.BootToHome());
        EarnFirstLevels(world.Manager<Manager_Save>(), world.Manager<Manager_Data>(), FirstLevelsWon);
    }
    engine::test::ResetWorld();

    Expected expected;
    {
        engine::LogCapture log;
        GameTestOptions later;
        later.utcTicks += 3600 * engine::TicksPerSecond;  // back an hour later, the same day
        later.dataDir = dataDir;
        GameTestWorld world(later);
        ASSERT_TRUE(world.BootToHome());
        ASSERT_TRUE(AtHome(world));
        Manager_Save& save = world.Manager<Manager_Save>();
        ASSERT_EQ(save.Save.LastLevelIndex, FirstLevelsWon + 1) << "the earlier run's save was not loaded";
        const Manager_Data& data = world.Manager<Manager_Data>();

        // Chapter 1 level 1 once more, played.
        const int64_t goldBeforeBattle = save.GetCurrency(CurrencyType::Gold);
        ASSERT_TRUE(Open(world, "Btn_Play", PopupKey::Popup_Level));
        ASSERT_TRUE(Open(world, "Level_1", PopupKey::Popup_LevelReady));
        ASSERT_TRUE(world.PressButton("Btn_Fight"));
        ASSERT_TRUE(world.WaitUntil([&] { return world.Runtime().ActiveSceneName() == Content::GameScene; },
                                    "the battle scene"));
        ASSERT_TRUE(world.WaitUntilHidden(PopupKey::Popup_Loading));
        ASSERT_TRUE(world.WaitUntilShown(PopupKey::Popup_Choose));
        ASSERT_TRUE(world.PressButton("Card0"));
        ASSERT_TRUE(world.WaitUntilHidden(PopupKey::Popup_Choose));
        JQ::testing::BattlePlayer player(world.Runtime());
        player.Play({"warrior", "villager", "warrior"}, 600);
        ASSERT_TRUE(player.Won());
        ASSERT_TRUE(world.WaitUntilShown(PopupKey::Popup_Win));
        EXPECT_GT(save.GetCurrency(CurrencyType::Gold), goldBeforeBattle);
        EXPECT_GE(save.GetLevelSaveData(1, 1).Star, 2);
        ASSERT_TRUE(world.PressButton("Btn_Home"));
        // Home takes the player back to the level map; closing it shows the home screen.
        ASSERT_TRUE(world.WaitUntilShown(PopupKey::Popup_Level, 10));
        ASSERT_TRUE(Close(world, "Btn_CloseLevel", PopupKey::Popup_Level));
        ASSERT_TRUE(AtHome(world));

        // Training: the soldier is unlocked with its cards, then upgraded with gold.
        const Role* role = data.GetRole(soldier);
        ASSERT_TRUE(role);
        ASSERT_TRUE(Open(world, "Btn_Train", PopupKey::Popup_Train));
        ASSERT_TRUE(world.PressButton("Role_" + soldier));
        const int64_t soldierCards = save.GetRoleCount(soldier);
        ASSERT_TRUE(world.PressButton("Btn_Unlock"));
        ASSERT_TRUE(save.GetRoleSaveData(soldier)->isUnLocked);
        EXPECT_LT(save.GetRoleCount(soldier), soldierCards);
        int64_t gold = save.GetCurrency(CurrencyType::Gold);
        ASSERT_TRUE(world.PressButton("Btn_Upgrade"));
        EXPECT_EQ(save.GetRoleSaveData(soldier)->Level, 2);
        EXPECT_EQ(save.GetCurrency(CurrencyType::Gold), gold - role->LevelCost[1]);
        ASSERT_TRUE(Close(world, "Btn_CloseTrain", PopupKey::Popup_Train));

        // Pets: the first monster's pet is made from its cards and upgraded.
        ASSERT_TRUE(Open(world, "Btn_Pet", PopupKey::Popup_Pet));
        ASSERT_TRUE(world.PressButton("Pet_" + pet));
        const int64_t petCards = save.GetRoleCount(pet);
        ASSERT_TRUE(world.PressButton("Btn_Unlock"));
        ASSERT_TRUE(save.GetMonsterSaveData(pet)->isUnLocked);
        EXPECT_LT(save.GetRoleCount(pet), petCards);
        gold = save.GetCurrency(CurrencyType::Gold);
        ASSERT_TRUE(world.PressButton("Btn_Upgrade"));
        EXPECT_EQ(save.GetMonsterSaveData(pet)->Level, 2);
        EXPECT_EQ(save.GetCurrency(CurrencyType::Gold), gold - data.GetPetData(pet)->PetBuffDatas[0].Cost);
        ASSERT_TRUE(Close(world, "Btn_ClosePet", PopupKey::Popup_Pet));

        // The wheel: one spin and its prize.
        ASSERT_TRUE(Open(world, "Btn_Wheel", PopupKey::Popup_Wheel));
        ASSERT_TRUE(world.PressButton("Btn_Spin"));
        ASSERT_TRUE(TakeReward(world));
        EXPECT_EQ(save.Save.WheelCount, 1);
        ASSERT_TRUE(Close(world, "Btn_CloseWheel", PopupKey::Popup_Wheel));

        // Daily tasks: the first task done is claimed for its points.
        ASSERT_TRUE(Open(world, "Btn_DailyTask", PopupKey::Popup_DailyTask));
        auto* board = world.Popup<Popup_DailyTask>(PopupKey::Popup_DailyTask);
        ASSERT_TRUE(board && !board->dailyTaskItems.empty());
        const DailyTaskMessage task = board->dailyTaskItems[0]->_taskMessage;
        const int points = save.Save.DailyTaskPoint;
        ASSERT_TRUE(world.PressButton("Btn_TaskClaim"));
        EXPECT_TRUE(save.GetDailyTaskSaveData(task.Id)->isCompleted) << task.Id;
        EXPECT_EQ(save.Save.DailyTaskPoint, points + task.Point);
        ASSERT_TRUE(Close(world, "Btn_CloseTask", PopupKey::Popup_DailyTask));

        // Seven-day rewards: the first day's.
        ASSERT_TRUE(Open(world, "Btn_SevenDay", PopupKey::Popup_SevenDay));
        ASSERT_TRUE(world.PressButton("Btn_SevenDayClaim"));
        ASSERT_TRUE(TakeReward(world));
        ASSERT_TRUE(save.Save.ClaimDays && (*save.Save.ClaimDays)[0]);
        ASSERT_TRUE(Close(world, "Btn_CloseSevenDay", PopupKey::Popup_SevenDay));

        expected = {.firstLevelStars = save.GetLevelSaveData(1, 1).Star,
                    .gold = save.GetCurrency(CurrencyType::Gold),
                    .energy = save.GetCurrency(CurrencyType::Energy),
                    .soldierCards = save.GetRoleCount(soldier),
                    .petCards = save.GetRoleCount(pet),
                    .wheelCount = save.Save.WheelCount,
                    .dailyPoints = save.Save.DailyTaskPoint,
                    .claimedTask = task.Id};
        // Nothing the player did failed on the way.
        for (const engine::LogEntry& e : log.Entries())
            EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
        // The player closes the game: the world quits the runtime and closes the store.
    }
    engine::test::ResetWorld();

    std::unique_ptr<Manager_Save> stored = StoredSave(folder.File(engine::KeyValueStore::FileName));
    ASSERT_TRUE(stored);
    Manager_Save& view = *stored;
    EXPECT_EQ(view.GetLevelSaveData(1, 1).Star, expected.firstLevelStars);
    EXPECT_EQ(view.Save.LastLevelIndex, FirstLevelsWon + 1);
    ASSERT_TRUE(view.GetRoleSaveData(soldier));
    EXPECT_TRUE(view.GetRoleSaveData(soldier)->isUnLocked);
    EXPECT_EQ(view.GetRoleSaveData(soldier)->Level, 2);
    EXPECT_EQ(view.GetRoleCount(soldier), expected.soldierCards);
    ASSERT_TRUE(view.GetMonsterSaveData(pet));
    EXPECT_TRUE(view.GetMonsterSaveData(pet)->isUnLocked);
    EXPECT_EQ(view.GetMonsterSaveData(pet)->Level, 2);
    EXPECT_EQ(view.GetRoleCount(pet), expected.petCards);
    EXPECT_EQ(view.Save.WheelCount, expected.wheelCount);
    ASSERT_TRUE(view.GetDailyTaskSaveData(expected.claimedTask));
    EXPECT_TRUE(view.GetDailyTaskSaveData(expected.claimedTask)->isCompleted);
    EXPECT_EQ(view.Save.DailyTaskPoint, expected.dailyPoints);
    ASSERT_TRUE(view.Save.ClaimDays && !view.Save.ClaimDays->empty());
    EXPECT_TRUE((*view.Save.ClaimDays)[0]);
    EXPECT_EQ(view.GetCurrency(CurrencyType::Gold), expected.gold);
    EXPECT_EQ(view.GetCurrency(CurrencyType::Energy), expected.energy);
}

}  // namespace

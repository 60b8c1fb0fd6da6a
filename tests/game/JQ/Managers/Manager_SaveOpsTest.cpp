/*
 * Checks what the save manager's operations do to a freshly made record, without any damaged or
 * older save involved. A test sets the scene through manager calls or by writing straight into the
 * public record, runs an operation, and then looks at some of three results: the record, the
 * signals the fixture has collected, and the number of writes the store has seen. The signal and
 * write counts add up over a test, so the steps inside a test depend on their order. Currency,
 * seven-day and library changes stay in memory, while task progress and claims write at once.
 */
#include <gtest/gtest.h>

#include "JQ/Managers/Manager_Save.h"
#include "SaveFixture.h"

namespace JQ {
namespace {

using engine::DateTime;
using engine::LogCapture;
using engine::LogLevel;

// Gives each test a new manager and an empty signal list. The pointer does not own the manager;
// the base fixture does.
class SaveOpsTest : public testing::SaveTestBase {
protected:
    // The base set-up has to run first, because making the manager relies on the fixture it
    // prepares. Signals are cleared last, so whatever loading fires is not counted by the tests.
    void SetUp() override {
        SaveTestBase::SetUp();
        m = &MakeSave();
        signals.Clear();
    }
    int Saves() const { return store->SaveCount(); }
    Manager_Save* m = nullptr;
};

// The credit that creates an entry is silent even with the announce flag set; the second one, 100
// to 200, fires once. With the flag off, the balance changes and the signal count stays at 1.
TEST_F(SaveOpsTest, AddCurrencyCreatesSilentlyAndAnnouncesLaterCredits) {
    m->AddCurrency(CurrencyType::Gold, 100, true);
    EXPECT_EQ(m->GetCurrency(CurrencyType::Gold), 100);
    EXPECT_TRUE(signals.currencies.empty());
    m->AddCurrency(CurrencyType::Gold, 100, true);
    EXPECT_EQ(m->GetCurrency(CurrencyType::Gold), 200);
    EXPECT_EQ(signals.currencies, std::vector<CurrencyType>{CurrencyType::Gold});
    m->AddCurrency(CurrencyType::Gold, 1, false);
    EXPECT_EQ(signals.currencies.size(), 1u);
    // A look-up makes the entry, so the next credit is announced.
    EXPECT_EQ(m->GetCurrency(CurrencyType::Bomb), 0);
    EXPECT_TRUE(m->Save.Currencies.Contains(CurrencyType::Bomb));
    m->AddCurrency(CurrencyType::Bomb, 2, true);
    EXPECT_EQ(signals.currencies.back(), CurrencyType::Bomb);
    // None of the credits above has reached the store: adding currency changes only the record,
    // and the caller decides when to save.
    EXPECT_EQ(Saves(), 0);
}

// A spend that fails must leave the balance, the regeneration start and the signals as they were;
// one that succeeds changes all three.
TEST_F(SaveOpsTest, SpendingEnergyRestartsRegenerationOnlyWhenItSucceeds) {
    const DateTime before = m->Save.EnergyRefreshTime;
    m->Save.Currencies[CurrencyType::Energy] = 4;
    // Moves the clock away from the stored refresh time. Without this step the old time and the
    // present would be equal, and a wrongly restarted regeneration could not be told from an
    // untouched one.
    clock->AdvanceSeconds(60);
    EXPECT_FALSE(m->UseCurrency(CurrencyType::Energy, 5));
    EXPECT_EQ(m->GetCurrency(CurrencyType::Energy), 4);
    EXPECT_EQ(m->Save.EnergyRefreshTime, before);
    EXPECT_TRUE(signals.currencies.empty());

    // A balance equal to the price is enough: 5 - 5 leaves 0.
    m->Save.Currencies[CurrencyType::Energy] = 5;
    EXPECT_TRUE(m->UseCurrency(CurrencyType::Energy, 5));
    EXPECT_EQ(m->GetCurrency(CurrencyType::Energy), 0);
    EXPECT_EQ(m->Save.EnergyRefreshTime, DateTime::Now());
    EXPECT_EQ(signals.currencies, std::vector<CurrencyType>{CurrencyType::Energy});

    // Other currencies announce every spend too, and a missing one reads as 0.
    EXPECT_FALSE(m->UseCurrency(CurrencyType::Cannon, 1));
    // The refused spend has still created the entry, just as a plain look-up does.
    EXPECT_TRUE(m->Save.Currencies.Contains(CurrencyType::Cannon));
    // Added with the announce flag off, so the Gold signal seen below can only come from the
    // spend.
    m->AddCurrency(CurrencyType::Gold, 10, false);
    EXPECT_TRUE(m->UseCurrency(CurrencyType::Gold, 10));
    EXPECT_EQ(signals.currencies.back(), CurrencyType::Gold);
    EXPECT_EQ(m->Save.EnergyRefreshTime, DateTime::Now());
}

// The id is matched by raising its first letter and then comparing case-sensitively with the
// currency names. "villager" becomes Villager, "canon" becomes Canon, which is no currency (that
// one is spelled Cannon), and "BOSS2" stays as it is and does not match Boss2.
TEST_F(SaveOpsTest, UnitIdsMapToTheirCardCurrencies) {
    const std::vector<std::pair<std::string, CurrencyType>> cases{
        {"villager", CurrencyType::Villager}, {"paladin", CurrencyType::Paladin},
        {"Boss2", CurrencyType::Boss2},       {"WizardGoblin", CurrencyType::WizardGoblin},
        {"canon", CurrencyType::None},        {"bomb", CurrencyType::Bomb},
        {"BOSS2", CurrencyType::None},
    };
    LogCapture log;
    for (const auto& [id, type] : cases) EXPECT_EQ(m->GetRoleType(id), type) << id;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Invalid CurrencyType: Canon"));

    // Cleared so that the next check proves the count look-up warns by itself, not that the loop
    // above did.
    log.Clear();
    EXPECT_EQ(m->GetRoleCount("canon"), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Invalid CurrencyType: Canon"));
    // Even a price of 0 is refused when the id has no currency.
    EXPECT_FALSE(m->UseRoleCount("canon", 0));
    // Reading a balance creates its entry, so the calls for an unmapped id must stop before that
    // read or the record would gain a meaningless None balance.
    EXPECT_FALSE(m->Save.Currencies.Contains(CurrencyType::None));

    m->AddCurrency(CurrencyType::Archer, 12, false);
    EXPECT_EQ(m->GetRoleCount("archer"), 12);
    // The refused spend of 13 takes nothing: the next one starts from the full 12 and leaves 2.
    EXPECT_FALSE(m->UseRoleCount("archer", 13));
    EXPECT_TRUE(m->UseRoleCount("archer", 10));
    EXPECT_EQ(m->GetRoleCount("archer"), 2);
}

TEST_F(SaveOpsTest, UnitPetAndStarRecords) {
    EXPECT_EQ(m->GetRoleSaveData("canon"), nullptr);  // the cannon is kept apart
    EXPECT_EQ(m->GetRoleSaveData("nobody"), nullptr);
    m->RoleSaveData_AddPet("archer", "Boss1");
    // With no record for this id, the pet is attached to nobody, which the look-up by "Goblin"
    // confirms below.
    m->RoleSaveData_AddPet("nobody", "Goblin");
    EXPECT_EQ(m->GetRoleSaveData_ByMonster("Boss1")->Id, "archer");
    EXPECT_EQ(m->GetRoleSaveData_ByMonster("Goblin"), nullptr);
    // The result tells whether a pet was really taken off, so a second call and an unknown id both
    // give false.
    EXPECT_TRUE(m->RoleSaveData_ReducePet("archer"));
    EXPECT_EQ(m->GetRoleSaveData("archer")->PetId, "");
    EXPECT_FALSE(m->RoleSaveData_ReducePet("archer"));
    EXPECT_FALSE(m->RoleSaveData_ReducePet("nobody"));
    EXPECT_EQ(m->GetMonsterSaveData("Boss3")->Id, "Boss3");
    EXPECT_EQ(m->GetMonsterSaveData("villager"), nullptr);

    const size_t levels = m->Save.LevelSaveDatas.size();
    // The look-up returns a reference into the record, so the star written here is seen by the
    // next look-up, and no second entry appears.
    m->GetLevelSaveData(1, 2).Star = 3;
    EXPECT_EQ(m->GetLevelSaveData(1, 2).Star, 3);
    EXPECT_EQ(m->Save.LevelSaveDatas.size(), levels);
    // A chapter and level without an entry get one with 0 stars. This look-up therefore can change
    // the record and its size.
    LevelSaveData& added = m->GetLevelSaveData(4, 1);
    EXPECT_EQ(added, (LevelSaveData{4, 1, 0}));
    EXPECT_EQ(m->Save.LevelSaveDatas.size(), levels + 1);
}

// Each group brings one claim from open to closed or back, changing a single condition at a time
// so that the answer can be tied to it.
TEST_F(SaveOpsTest, ClaimChecks) {
    EXPECT_TRUE(m->HasWheelClaim());
    m->Save.WheelCount = 3;
    EXPECT_FALSE(m->HasWheelClaim());

    EXPECT_TRUE(m->HasSevenDayClaim());
    m->SetSevenDay(0);
    EXPECT_FALSE(m->HasSevenDayClaim());
    // The flags cover days 0 to 6, so day 7 has none. The check must answer false and not read
    // beyond the list.
    m->Save.NewDay = 7;  // past the list
    EXPECT_FALSE(m->HasSevenDayClaim());

    // Starters are met, so their unlock rewards wait.
    EXPECT_TRUE(m->HasLirbaryClaim());
    // State 2 on every entry uses up the unlock rewards, leaving kills as the only possible reason
    // for a claim.
    for (auto& e : m->Save.LibraySaveDatas) e.unLockedIndex = 2;
    EXPECT_FALSE(m->HasLirbaryClaim());
    // At state 2, 100 kills open the next reward.
    m->GetLibrarySaveData("Boss1")->killCount = 100;
    EXPECT_TRUE(m->HasLirbaryClaim());

    EXPECT_FALSE(m->HasTrainClaim());
    m->AddCurrency(CurrencyType::Villager, 50, false);  // the first soldier never counts
    EXPECT_FALSE(m->HasTrainClaim());
    m->AddCurrency(CurrencyType::Gunner, 10, false);
    EXPECT_TRUE(m->HasTrainClaim());
    // The 10 cards are still there; being unlocked is what ends the claim.
    m->GetRoleSaveData("gunner")->isUnLocked = true;
    EXPECT_FALSE(m->HasTrainClaim());

    // A boss needs 20 cards, so 19 are one short.
    m->AddCurrency(CurrencyType::Boss2, 19, false);
    EXPECT_FALSE(m->HasPetClaim());
    m->AddCurrency(CurrencyType::Boss2, 1, false);
    EXPECT_TRUE(m->HasPetClaim());
    // Takes the boss out of the picture, so the claim below rests on the 10 cards of an ordinary
    // monster, which needs only half as many.
    m->GetMonsterSaveData("Boss2")->isUnLocked = true;
    m->AddCurrency(CurrencyType::RedGoblin, 10, false);
    EXPECT_TRUE(m->HasPetClaim());
}

TEST_F(SaveOpsTest, DailyTasksAdvanceToTheirTargetAndAreClaimedOnce) {
    const auto& tasks = spec.DailyTask->TaskMessages;
    const DailyTaskMessage& login = tasks[0];                 // Login, target 1
    const DailyTaskMessage& battle = tasks[1];                // Battle, target 3
    EXPECT_EQ(m->GetDailyTaskSaveData("D_Login")->Value, 1);  // claimable at once
    EXPECT_TRUE(m->HasDailyTask());

    // The login task starts at its target of 1, so this call changes nothing and therefore neither
    // signals nor saves.
    m->SetDailyTask(login);
    EXPECT_EQ(m->GetDailyTaskSaveData("D_Login")->Value, 1);
    EXPECT_EQ(signals.dailyTaskRefresh, 0);
    EXPECT_EQ(Saves(), 0);

    // Five calls against a target of 3: the first three each raise the value, signal once and save
    // once, and the last two do nothing.
    for (int i = 0; i < 5; ++i) m->SetDailyTask(battle);
    EXPECT_EQ(m->GetDailyTaskSaveData("D_Battle3")->Value, 3);
    EXPECT_EQ(signals.dailyTaskRefresh, 3);
    EXPECT_EQ(Saves(), 3);
    m->SetDailyTask(DailyTaskMessage{"Unknown", DailyTaskType::Battle, 9, 1});
    EXPECT_EQ(signals.dailyTaskRefresh, 3);

    m->DailyTaskCompleted(tasks[3]);  // not reached yet
    EXPECT_FALSE(m->GetDailyTaskSaveData("D_Kill")->isCompleted);
    m->DailyTaskCompleted(login);
    // The repeated claim is ignored. Three progress steps plus two accepted claims make the 5
    // signals and 5 saves checked below.
    m->DailyTaskCompleted(login);
    m->DailyTaskCompleted(battle);
    EXPECT_TRUE(m->GetDailyTaskSaveData("D_Login")->isCompleted);
    EXPECT_EQ(m->Save.DailyTaskPoint, 40);
    EXPECT_EQ(signals.dailyTaskRefresh, 5);
    EXPECT_EQ(Saves(), 5);
    EXPECT_NE(StoredJson().find(R"("DailyTaskPoint":40)"), std::string::npos);

    // Both chests (20, 40) are reached and unclaimed.
    EXPECT_TRUE(m->HasDailyTask());
    // With both chests claimed, the two finished tasks claimed and the kill task short of its
    // target, nothing is left to collect.
    m->Save.DailyTaskPointClaimed = {true, true};
    EXPECT_FALSE(m->HasDailyTask());
    m->Save.DailyTaskPointClaimed = {true};  // a missing flag counts as unclaimed
    EXPECT_TRUE(m->HasDailyTask());

    // A reset rebuilds the task list from the configuration: login is ready again at 1, the others
    // start at 0, and each chest gets an unclaimed flag.
    m->ResetDailyTask();
    EXPECT_EQ(m->Save.DailyTaskPoint, 0);
    EXPECT_EQ(m->Save.DailyTaskPointClaimed, (std::vector<bool>{false, false}));
    ASSERT_EQ(m->Save.DailyTaskSaveDatas.size(), 4u);
    EXPECT_EQ(m->Save.DailyTaskSaveDatas[0], (DailyTaskSaveData{"D_Login", 1, false}));
    EXPECT_EQ(m->Save.DailyTaskSaveDatas[1], (DailyTaskSaveData{"D_Battle3", 0, false}));
}

// For this task type the value is copied from the reached level, not counted per call, and it
// stops changing once the target is met.
TEST_F(SaveOpsTest, LevelTaskCompletesOnceItsLevelIsBeaten) {
    // M1: beat total level 5, so it is done at a reached total level of 6.
    ASSERT_EQ(m->Save.MainTaskSaveData, (MainTaskSaveData{"M1", 1}));
    m->Save.LastLevelIndex = 5;
    m->SetMainTask(MainTaskType::LevelCompleted);
    EXPECT_EQ(m->Save.MainTaskSaveData->Value, 5);
    // The value 5 is below the needed 6, so the claim is refused and the index stays.
    m->MainTaskCompleted(*data->GetMainTaskMessage("M1"));
    EXPECT_EQ(m->Save.MainTaskIndex, 0);

    m->SetMainTask(MainTaskType::KillEnermy);  // not the current task's type
    EXPECT_EQ(m->Save.MainTaskSaveData->Value, 5);
    EXPECT_EQ(signals.mainTaskRefresh, 1);

    m->Save.LastLevelIndex = 6;
    m->SetMainTask(MainTaskType::LevelCompleted);
    EXPECT_EQ(m->Save.MainTaskSaveData->Value, 6);
    m->Save.LastLevelIndex = 9;
    m->SetMainTask(MainTaskType::LevelCompleted);  // already at the target
    EXPECT_EQ(m->Save.MainTaskSaveData->Value, 6);
    EXPECT_EQ(signals.mainTaskRefresh, 2);

    m->MainTaskCompleted(MainTaskMessage{"M2", MainTaskType::KillEnermy, 0});  // another task's id
    EXPECT_EQ(m->Save.MainTaskIndex, 0);
    // Claiming moves the index from 0 to 1 and starts the record of the next task at 0. Two
    // progress changes and this claim give 3 signals and 3 saves.
    m->MainTaskCompleted(*data->GetMainTaskMessage("M1"));
    EXPECT_EQ(m->Save.MainTaskIndex, 1);
    EXPECT_EQ(m->Save.MainTaskSaveData, (MainTaskSaveData{"M2", 0}));
    EXPECT_EQ(signals.mainTaskRefresh, 3);
    EXPECT_EQ(Saves(), 3);
}

// The index equals the number of tasks, 3, once all are claimed. No next task exists then, so the
// last record stays in place.
TEST_F(SaveOpsTest, ClaimingTheLastMainTaskLeavesAllDone) {
    m->Save.MainTaskIndex = 2;
    m->Save.MainTaskSaveData = MainTaskSaveData{"M3", 0};
    m->SetMainTask(MainTaskType::UnlockSoilder);
    // The target is 1, so the repeat changes nothing; one progress step and one claim give the 2
    // signals below.
    m->SetMainTask(MainTaskType::UnlockSoilder);
    EXPECT_EQ(m->Save.MainTaskSaveData->Value, 1);
    m->MainTaskCompleted(*data->GetMainTaskMessage("M3"));
    EXPECT_EQ(m->Save.MainTaskIndex, 3);
    EXPECT_EQ(m->Save.MainTaskSaveData, (MainTaskSaveData{"M3", 1}));
    EXPECT_EQ(signals.mainTaskRefresh, 2);
    const int saves = Saves();
    EXPECT_NE(StoredJson().find(R"("MainTaskIndex":3)"), std::string::npos);

    // Index 3 points past the last task. Both calls must notice this before using it, and must
    // neither signal nor save.
    m->SetMainTask(MainTaskType::UnlockSoilder);
    m->MainTaskCompleted(*data->GetMainTaskMessage("M3"));
    EXPECT_EQ(m->Save.MainTaskIndex, 3);
    EXPECT_EQ(signals.mainTaskRefresh, 2);
    EXPECT_EQ(Saves(), saves);
}

// A flag that exists is set in place. When the list is too short, one flag is appended and the gap
// is not filled: day 3 on an empty list gives a single true. An absent list is created first.
TEST_F(SaveOpsTest, SevenDayFlagsSetOrAppend) {
    m->SetSevenDay(3);
    EXPECT_EQ(m->Save.ClaimDays, (std::vector<bool>{false, false, false, true, false, false, false}));
    m->Save.ClaimDaysDouble = std::vector<bool>{};
    m->SetSevenDayDouble(3);
    EXPECT_EQ(m->Save.ClaimDaysDouble, std::vector<bool>{true});
    m->Save.ClaimDaysDouble.reset();
    m->SetSevenDayDouble(0);
    EXPECT_EQ(m->Save.ClaimDaysDouble, std::vector<bool>{true});
    EXPECT_EQ(Saves(), 0);
    EXPECT_EQ(signals.currencies.size() + signals.dailyTaskRefresh + signals.mainTaskRefresh, 0u);
}

// Runs each operation from chosen starting states. States go 0, 1, 2 and never back, and kills
// count only in state 2.
TEST_F(SaveOpsTest, LibraryEntriesMoveOnlyForwardThroughTheirStates) {
    struct Step {
        const char* op;
        int startState;
        int startKills;
        int endState;
        int endKills;
        bool fires;
    };
    // Clearing takes off 100 kills and stops at 0: 130 leaves 30, 70 leaves 0. Steps that change
    // nothing must not fire.
    const std::vector<Step> steps{
        {"met", 0, 0, 1, 0, true},      {"met", 1, 0, 1, 0, false},    {"met", 2, 5, 2, 5, false},
        {"unlock2", 0, 0, 2, 0, true},  {"unlock2", 1, 0, 2, 0, true}, {"unlock2", 2, 7, 2, 7, false},
        {"kill", 0, 0, 0, 0, false},    {"kill", 1, 0, 1, 0, false},   {"kill", 2, 99, 2, 100, true},
        {"clear", 2, 130, 2, 30, true}, {"clear", 2, 70, 2, 0, true},  {"clear", 1, 130, 1, 130, false},
    };
    for (const auto& s : steps) {
        // The same entry is used for all steps, so its state and kills are both set anew before
        // each one.
        LibraySaveData& e = *m->GetLibrarySaveData("Goblin");
        e.unLockedIndex = s.startState;
        e.killCount = s.startKills;
        signals.Clear();
        // Made a string so that the comparisons below test the text; comparing the two pointers
        // would not.
        const std::string op = s.op;
        if (op == "met") m->SetLibraySaveData_MonsterUnlock("Goblin");
        if (op == "unlock2") m->SetLibraySaveData_Unlock("Goblin", 2);
        if (op == "kill") m->AddLibraySaveData_Kill("Goblin");
        if (op == "clear") m->ClearLibraySaveData_Kill("Goblin");
        EXPECT_EQ(e.unLockedIndex, s.endState) << op << " from " << s.startState;
        EXPECT_EQ(e.killCount, s.endKills) << op << " from " << s.startState;
        EXPECT_EQ(signals.libraryRefresh, s.fires ? 1 : 0) << op << " from " << s.startState;
    }
    signals.Clear();
    m->SetLibraySaveData_MonsterUnlock("nobody");
    m->AddLibraySaveData_Kill("nobody");
    EXPECT_EQ(signals.libraryRefresh, 0);
    EXPECT_EQ(Saves(), 0);
}

}  // namespace
}  // namespace JQ

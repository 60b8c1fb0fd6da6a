/*
 * Runs TrainModel with no screen, against a save that the fixture builds. Each test writes gold,
 * cards, levels or the frontier straight into the record, calls the model, then compares the
 * answer with the record, the store and the signals sent. Three bus listeners append to one list,
 * so the order of signals is checked as well as their presence. A save key in the store means that
 * the call under test wrote the save, so the setup steps must leave the store alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/TrainModel.h"
#include "game/JQ/Managers/SaveFixture.h"

using namespace JQ;

namespace {

// Soldiers cost 100 gold from level 1 and stop at level 2 (MakeRole); cards unlock at 10.
class TrainModelTest : public JQ::testing::SaveTestBase {
protected:
    void SetUp() override {
        SaveTestBase::SetUp();
        // The three gates go into the spec before the save is made. The listeners outlive a later
        // MakeSave: tests that build the save again still expect their signals in the same list.
        JQ::testing::SetCommon(spec, "PetUnlock", 13);
        JQ::testing::SetCommon(spec, "CannonUnlock", 15);
        JQ::testing::SetCommon(spec, "BoomUnlock", 21);
        MakeSave();
        bus->Subscribe<Signal_TrainRefresh>(engine::ListenerKey::Named(this, "train"),
                                            [this](const Signal_TrainRefresh&) { fired.push_back("Train"); });
        bus->Subscribe<Signal_TaskProgress>(
            engine::ListenerKey::Named(this, "daily"), [this](const Signal_TaskProgress& s) {
                fired.push_back("Daily:" + std::string(engine::EnumName(s.TaskType)));
            });
        bus->Subscribe<Signal_MainTaskProgress>(
            engine::ListenerKey::Named(this, "main"), [this](const Signal_MainTaskProgress& s) {
                fired.push_back("Main:" + std::string(engine::EnumName(s.TaskType)));
            });
    }
    // Built anew for each call from the current pointers, so no test holds a model over data or a
    // save that MakeSave has since replaced.
    TrainModel Model() { return TrainModel(data.get(), save.get(), bus.get()); }
    // Callers keep the reference after the temporary model is gone, which works because the
    // entries are pointers to roles living outside it. An unknown id throws and so fails the test.
    const Role& RoleOf(const std::string& id) {
        for (const Role* r : Model().Entries())
            if (r->Id == id) return *r;
        throw std::runtime_error("no entry " + id);
    }
    // The chapter stays 1, so the level can be compared directly with the gates 13, 15 and 21.
    // Only the record in memory changes.
    void Frontier(int level) {
        save->Save.LastChapterIndex = 1;
        save->Save.LastLevelIndex = level;
    }
    bool Stored() const { return store->HasKey(Manager_Save::SAVE_KEY); }
    int64_t Gold() { return save->GetCurrency(CurrencyType::Gold); }

    // In order of arrival: "Train", or "Daily:" and "Main:" followed by the name of the task type.
    std::vector<std::string> fired;
};

TEST_F(TrainModelTest, EntriesAreTheSoldiersWithoutTheVillagerThenCannonAndBomb) {
    std::vector<std::string> ids;
    for (const Role* r : Model().Entries()) ids.push_back(r->Id);
    // Starts one past the first key, which is the villager's.
    std::vector<std::string> expected(Const::Role_Keys.begin() + 1, Const::Role_Keys.end());
    expected.push_back("canon");
    expected.push_back("bomb");
    EXPECT_EQ(ids, expected);
}

TEST_F(TrainModelTest, UnlockNeedsTheCardsAndSpendsExactlyThem) {
    struct Case {
        int64_t cards;
        TrainModel::UnlockResult result;
        int64_t left;
    };
    using R = TrainModel::UnlockResult;
    // One card short, the exact price, and one over: 11 cards leave 1, so the price is taken
    // rather than the whole stack.
    for (Case c : {Case{9, R::NotEnoughCards, 9}, Case{10, R::Unlocked, 0}, Case{11, R::Unlocked, 1}}) {
        SCOPED_TRACE(c.cards);
        // Emptied before MakeSave, so the row starts without the previous row's unlock and without
        // a save key.
        store->DeleteAll();
        MakeSave();
        fired.clear();
        // With false the store is not written, so the Stored check below answers for Unlock alone.
        save->AddCurrency(CurrencyType::Giant, c.cards, false);
        const bool unlocks = c.result == R::Unlocked;
        EXPECT_EQ(Model().CanUnlock("giant"), unlocks);
        // The count is not capped at the price: 11 cards read "11/10".
        EXPECT_EQ(Model().CardText("giant"), std::to_string(c.cards) + "/10");

        EXPECT_EQ(Model().Unlock(RoleOf("giant")), c.result);
        EXPECT_EQ(save->GetRoleCount("giant"), c.left);
        EXPECT_EQ(save->GetRoleSaveData("giant")->isUnLocked, unlocks);
        EXPECT_EQ(save->GetLibrarySaveData("giant")->unLockedIndex, unlocks ? 1 : 0);
        EXPECT_EQ(Stored(), unlocks);
        using Fired = std::vector<std::string>;
        // The training refresh comes before the main task's progress. A refusal sends neither.
        EXPECT_EQ(fired, (unlocks ? Fired{"Train", "Main:UnlockSoilder"} : Fired{}));
        if (unlocks) {
            EXPECT_EQ(save->GetRoleSaveData("giant")->Level, 1);
            EXPECT_EQ(Model().CardText("giant"), "");
            // A second press finds it unlocked and refuses.
            EXPECT_EQ(Model().Unlock(RoleOf("giant")), R::NotEnoughCards);
            EXPECT_EQ(save->GetRoleCount("giant"), c.left);
        }
    }
}

// These two have no card price. Unlock gives their own locked answer below the gate and Nothing
// from the gate on: at 15 the cannon is open while the bomb, with its gate at 21, is still locked.
TEST_F(TrainModelTest, CannonAndBombUnlockByProgressOnly) {
    using R = TrainModel::UnlockResult;
    struct Case {
        int frontier;
        R cannon, bomb;
    };
    for (Case c : {Case{14, R::CannonLocked, R::BombLocked}, Case{15, R::Nothing, R::BombLocked},
                   Case{21, R::Nothing, R::Nothing}}) {
        SCOPED_TRACE(c.frontier);
        Frontier(c.frontier);
        EXPECT_EQ(Model().Unlock(RoleOf("canon")), c.cannon);
        EXPECT_EQ(Model().Unlock(RoleOf("bomb")), c.bomb);
        EXPECT_EQ(Model().IsUpgradeUnlocked("canon"), c.cannon == R::Nothing);
        EXPECT_EQ(Model().IsUpgradeUnlocked("bomb"), c.bomb == R::Nothing);
        EXPECT_EQ(Model().CardText("canon"), "");
    }
    // Being open follows from the frontier each time, so there is nothing to save or announce.
    EXPECT_FALSE(Stored());
    EXPECT_TRUE(fired.empty());
}

TEST_F(TrainModelTest, UpgradePaysTheLevelCostUpToTheTopLevel) {
    using R = TrainModel::UpgradeResult;
    struct Case {
        const char* what;
        int64_t gold;
        int level;
        bool unlocked;
        R result;
        int64_t goldLeft;
        int levelAfter;
    };
    // Every row changes one thing around the price of 100 or the level. The 500 gold rows rule out
    // a lack of gold as the reason for the refusal.
    const Case cases[] = {
        {"gold one short", 99, 1, true, R::NotEnoughGold, 99, 1},
        {"gold exact", 100, 1, true, R::Upgraded, 0, 2},
        {"gold one over", 101, 1, true, R::Upgraded, 1, 2},
        {"top level", 500, 2, true, R::TopLevel, 500, 2},
        {"locked soldier", 500, 1, false, R::Locked, 500, 1},
        {"broken negative level", 500, -1, true, R::TopLevel, 500, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->DeleteAll();
        MakeSave();
        fired.clear();
        save->AddCurrency(CurrencyType::Gold, c.gold, false);
        // Fetched after MakeSave, since the pointer belongs to the record of this row.
        RoleSaveData* r = save->GetRoleSaveData("archer");
        r->isUnLocked = c.unlocked;
        r->Level = c.level;
        EXPECT_EQ(Model().Upgrade(RoleOf("archer")), c.result);
        EXPECT_EQ(Gold(), c.goldLeft);
        EXPECT_EQ(save->GetRoleSaveData("archer")->Level, c.levelAfter);
        const bool paid = c.result == R::Upgraded;
        EXPECT_EQ(Stored(), paid);
        using Fired = std::vector<std::string>;
        // One paid upgrade counts for both task lists, the daily one first.
        EXPECT_EQ(fired, (paid ? Fired{"Daily:UpgradeSoilder", "Main:UpgradeSoilder"} : Fired{}));
    }
}

TEST_F(TrainModelTest, AMissingLevelCostCountsAsTheTopLevel) {
    // The price is looked up by the current level, so level 1 needs LevelCost[1], and a list of
    // one entry ends at index 0.
    spec.Roles[2].LevelCost = {0};  // giant: two attribute levels, no price for level 1
    // Dropped so that MakeSave builds the data again from the changed spec. The role is looked up
    // only afterwards.
    data.reset();
    MakeSave();
    save->AddCurrency(CurrencyType::Gold, 1000, false);
    save->GetRoleSaveData("giant")->isUnLocked = true;
    const Role& giant = RoleOf("giant");
    // The shorter of the two lists decides: the attributes would allow level 2, but without a
    // price the giant is at its top and 1000 gold stay unspent.
    EXPECT_TRUE(Model().IsTopLevel(giant));
    EXPECT_FALSE(Model().UpgradeCost(giant));
    EXPECT_EQ(Model().Upgrade(giant), TrainModel::UpgradeResult::TopLevel);
    EXPECT_EQ(Gold(), 1000);
    // The attributes of the level stay shown.
    ASSERT_NE(Model().CurrentAttribute(giant), nullptr);
    EXPECT_EQ(Model().CurrentAttribute(giant)->Level, 1);
}

TEST_F(TrainModelTest, TheCannonUpgradesOnceItsGateIsReached) {
    // Exactly one upgrade's worth. The refusal at 14 must cost nothing, or the upgrade at 15 could
    // not be paid.
    save->AddCurrency(CurrencyType::Gold, 100, false);
    const Role& cannon = RoleOf("canon");
    Frontier(14);
    EXPECT_EQ(Model().Upgrade(cannon), TrainModel::UpgradeResult::Locked);
    Frontier(15);
    EXPECT_EQ(Model().UpgradeCost(cannon), 100);
    EXPECT_EQ(Model().Upgrade(cannon), TrainModel::UpgradeResult::Upgraded);
    // Cannon and bomb keep their levels in separate records, so the bomb stays at 1.
    EXPECT_EQ(save->Save.CannonSaveData->Level, 2);
    EXPECT_EQ(save->Save.BombSaveData->Level, 1);
    EXPECT_TRUE(Model().IsTopLevel(cannon));
}

// The gate itself counts as open: 12 is locked, 13 is not.
TEST_F(TrainModelTest, ThePetTabOpensAtItsGate) {
    Frontier(12);
    EXPECT_TRUE(Model().IsPetTabLocked());
    Frontier(13);
    EXPECT_FALSE(Model().IsPetTabLocked());
}

TEST_F(TrainModelTest, PetChoicesAreUnlockedPetsWithTheFreeOnesFirst) {
    for (const char* id : {"Goblin", "ArcherGoblin", "HeavyGoblin", "Boss2"})
        save->GetMonsterSaveData(id)->isUnLocked = true;
    save->RoleSaveData_AddPet("warrior", "Goblin");
    save->RoleSaveData_AddPet("archer", "HeavyGoblin");
    std::vector<std::string> ids;
    for (const Monster* m : Model().PetChoices()) ids.push_back(m->Id);
    // Free pets come first and each group keeps its own order: ArcherGoblin and Boss2 are free,
    // Goblin and HeavyGoblin are carried.
    EXPECT_EQ(ids, (std::vector<std::string>{"ArcherGoblin", "Boss2", "Goblin", "HeavyGoblin"}));
}

TEST_F(TrainModelTest, EquipAsksBeforeTakingAPetFromAnotherSoldier) {
    using S = TrainModel::EquipStep;
    save->RoleSaveData_AddPet("warrior", "Goblin");
    struct Case {
        const char* role;
        const char* pet;
        S step;
    };
    // All rows meet the same record, with Goblin on the warrior. No choice closes the panel, a
    // free pet is assigned, the soldier's own pet does nothing, another's pet asks, and the cannon
    // takes none.
    for (Case c : {Case{"archer", "", S::ClosePanel}, Case{"archer", "RedGoblin", S::Assign},
                   Case{"warrior", "Goblin", S::Nothing}, Case{"archer", "Goblin", S::Confirm},
                   Case{"canon", "RedGoblin", S::Nothing}}) {
        SCOPED_TRACE(std::string(c.role) + " " + c.pet);
        EXPECT_EQ(Model().Equip(c.role, c.pet), c.step);
    }
    // Stands for the player's yes. Assign empties the warrior's slot as it fills the archer's, so
    // a pet never has two carriers.
    Model().Assign("archer", "Goblin");
    EXPECT_EQ(save->GetRoleSaveData("warrior")->PetId, "");
    EXPECT_EQ(save->GetRoleSaveData("archer")->PetId, "Goblin");
    // A soldier swapping its pet lets the old one go free.
    Model().Assign("archer", "RedGoblin");
    EXPECT_FALSE(Model().IsCarried("Goblin"));
    // True only when a pet was taken off, so the second call and the cannon both give false.
    EXPECT_TRUE(Model().RemovePet("archer"));
    EXPECT_FALSE(Model().RemovePet("archer"));
    EXPECT_FALSE(Model().RemovePet("canon"));
    // Pets change the record in memory; the next save writes them.
    EXPECT_FALSE(Stored());
}

}  // namespace

/*
 * Checks the rules for pets without opening a screen: which monsters are listed, when cards unlock
 * a pet, what an upgrade costs and what bonus a level gives. The fixture replaces the pet rows
 * with round numbers, makes a save over them and collects main-task signals in fired. Tests then
 * edit the save directly, ask a PetModel, and compare the result with the record, the store and
 * the signals. In the case tables a refusal must leave cards or gold as they were, store nothing
 * and fire nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/PetModel.h"
#include "game/JQ/Managers/SaveFixture.h"

using namespace JQ;

namespace {

using Fired = std::vector<std::string>;

// Pets of five rows: level L upgrades for 100*L gold and gives 2*L percent; the row of level 3
// gives no bonus. Monsters unlock at 10 cards, bosses at 20.
class PetModelTest : public JQ::testing::SaveTestBase {
protected:
    void SetUp() override {
        SaveTestBase::SetUp();
        for (PetData& pet : spec.PetDatas) {
            pet.PetBuffDatas.clear();
            for (int level = 1; level <= 5; ++level)
                pet.PetBuffDatas.push_back({level, 100 * level, level == 3 ? 0.0f : 2.0f * level});
        }
        // The save is made after the rows are rewritten, so the tests' numbers are in place before
        // a model reads them.
        MakeSave();
        // Subscribed once per test; Reset replaces the save but only empties fired, so this
        // listener has to go on working across the cases of a table.
        bus->Subscribe<Signal_MainTaskProgress>(
            engine::ListenerKey::Named(this, "main"), [this](const Signal_MainTaskProgress& s) {
                fired.push_back(std::string(engine::EnumName(s.TaskType)));
            });
    }
    // A new model for each call holds no state between calls, so what one call changes must be
    // visible to the next through the save.
    PetModel Model() { return PetModel(data.get(), save.get(), bus.get()); }
    // Empties the store before making the save, so the new record starts blank and Stored() is
    // false until something writes it.
    void Reset() {
        store->DeleteAll();
        MakeSave();
        fired.clear();
    }
    bool Stored() const { return store->HasKey(Manager_Save::SAVE_KEY); }
    int64_t Gold() { return save->GetCurrency(CurrencyType::Gold); }

    std::vector<std::string> fired;
};

// The vectors are compared whole, so order and duplicates count as well as membership.
TEST_F(PetModelTest, EveryMonsterIsListedBossesIncluded) {
    std::vector<std::string> ids;
    for (const Monster* m : Model().Entries()) ids.push_back(m->Id);
    EXPECT_EQ(ids, Const::Monster_Keys);
}

TEST_F(PetModelTest, UnlockNeedsTheCardsOfItsKind) {
    struct Case {
        const char* id;
        CurrencyType cards;
        int64_t owned;
        bool unlocks;
        int64_t left;
    };
    // One card short, exact and one over for each kind: 9, 10 and 11 for a monster, 19, 20 and 21
    // for a boss.
    const Case cases[] = {
        {"Goblin", CurrencyType::Goblin, 9, false, 9}, {"Goblin", CurrencyType::Goblin, 10, true, 0},
        {"Goblin", CurrencyType::Goblin, 11, true, 1}, {"Boss2", CurrencyType::Boss2, 19, false, 19},
        {"Boss2", CurrencyType::Boss2, 20, true, 0},   {"Boss2", CurrencyType::Boss2, 21, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " with " + std::to_string(c.owned));
        Reset();
        // The last argument must keep this from storing the save: the refused cases expect
        // Stored() to be false afterwards.
        save->AddCurrency(c.cards, c.owned, false);
        EXPECT_EQ(Model().CanUnlock(c.id), c.unlocks);
        EXPECT_EQ(Model().CardText(c.id),
                  std::to_string(c.owned) + "/" + (c.cards == CurrencyType::Boss2 ? "20" : "10"));
        EXPECT_EQ(Model().Unlock(c.id),
                  c.unlocks ? PetModel::UnlockResult::Unlocked : PetModel::UnlockResult::NotEnoughCards);
        EXPECT_EQ(save->GetRoleCount(c.id), c.left);
        EXPECT_EQ(Model().IsUnlocked(c.id), c.unlocks);
        EXPECT_EQ(Stored(), c.unlocks);
        EXPECT_EQ(fired, c.unlocks ? Fired{"UnlockPet"} : Fired{});
        if (!c.unlocks) continue;
        EXPECT_EQ(save->GetMonsterSaveData(c.id)->Level, 1);
        // Unlocking gives the pet to nobody; unlocking again is refused.
        EXPECT_EQ(save->GetRoleSaveData_ByMonster(c.id), nullptr);
        // Only 0 or 1 card is left here, so the second try falls short again and must take
        // nothing.
        EXPECT_EQ(Model().Unlock(c.id), PetModel::UnlockResult::NotEnoughCards);
        EXPECT_EQ(save->GetRoleCount(c.id), c.left);
    }
}

TEST_F(PetModelTest, UpgradePaysTheRowOfTheCurrentLevel) {
    using R = PetModel::UpgradeResult;
    struct Case {
        const char* what;
        int64_t gold;
        int level;
        bool unlocked;
        R result;
        int64_t goldLeft;
        int levelAfter;
    };
    // Going from level 4 to 5 costs the level 4 row, 400 gold. The last two cases hold 1000 gold,
    // more than any row costs, so the refusal comes from the level or the lock and not from the
    // price.
    const Case cases[] = {
        {"gold one short", 399, 4, true, R::NotEnoughGold, 399, 4},
        {"gold exact", 400, 4, true, R::Upgraded, 0, 5},
        {"gold one over", 401, 4, true, R::Upgraded, 1, 5},
        {"top level", 1000, 5, true, R::TopLevel, 1000, 5},
        {"locked pet", 1000, 1, false, R::Locked, 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        save->AddCurrency(CurrencyType::Gold, c.gold, false);
        // Points into the live record, so the level that Upgrade writes can be read back through
        // it.
        MonsterSaveData* r = save->GetMonsterSaveData("RedGoblin");
        r->isUnLocked = c.unlocked;
        r->Level = c.level;
        EXPECT_EQ(Model().Upgrade("RedGoblin"), c.result);
        EXPECT_EQ(Gold(), c.goldLeft);
        EXPECT_EQ(r->Level, c.levelAfter);
        const bool paid = c.result == R::Upgraded;
        EXPECT_EQ(Stored(), paid);
        EXPECT_EQ(fired, paid ? Fired{"UpgradePet"} : Fired{});
    }
}

TEST_F(PetModelTest, BonusComesFromTheRowOfTheLevel) {
    MonsterSaveData* r = save->GetMonsterSaveData("Goblin");
    r->isUnLocked = true;
    // Level 3 has a row whose bonus is 0, while level 6 has no row; both must read as 0.
    for (auto [level, bonus] : {std::pair{1, 2.0f}, {3, 0.0f}, {5, 10.0f}, {6, 0.0f}}) {
        r->Level = level;
        EXPECT_EQ(Model().BuffValue("Goblin"), bonus) << level;
    }
    EXPECT_EQ(Model().RowCount("Goblin"), 5);
}

TEST_F(PetModelTest, MissingPetRowsRefuseTheUpgrade) {
    // Goblin has no pet table at all; WizardGoblin lacks the row of level 2.
    std::erase_if(spec.PetDatas, [](const PetData& p) { return p.Id == "Goblin"; });
    for (PetData& pet : spec.PetDatas)
        if (pet.Id == "WizardGoblin")
            std::erase_if(pet.PetBuffDatas, [](const PetBuffData& b) { return b.Level == 2; });
    // Drops the data manager made in SetUp, so that the model works from the trimmed rows.
    data.reset();
    MakeSave();
    save->AddCurrency(CurrencyType::Gold, 1000, false);
    for (const char* id : {"Goblin", "WizardGoblin"}) {
        save->GetMonsterSaveData(id)->isUnLocked = true;
        save->GetMonsterSaveData(id)->Level = 2;
    }
    EXPECT_EQ(Model().RowCount("Goblin"), 0);
    EXPECT_TRUE(Model().IsTopLevel("Goblin"));
    EXPECT_EQ(Model().BuffValue("Goblin"), 0);
    EXPECT_EQ(Model().Upgrade("Goblin"), PetModel::UpgradeResult::TopLevel);

    // A gap is not the top: level 2 has higher rows but none of its own, so the cost is empty and
    // the upgrade is refused. Taking rows by position instead of by level would find the level 3
    // row and charge 300 of the 1000 gold.
    EXPECT_FALSE(Model().IsTopLevel("WizardGoblin"));
    EXPECT_FALSE(Model().UpgradeCost("WizardGoblin"));
    EXPECT_EQ(Model().Upgrade("WizardGoblin"), PetModel::UpgradeResult::NoRow);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(save->GetMonsterSaveData("WizardGoblin")->Level, 2);
    EXPECT_TRUE(fired.empty());
}

}  // namespace

/*
 * Checks the library's rules for paying rewards and for what its cells and detail panel show. An
 * entry's unLockedIndex runs from 0 (unseen) over 1 (met, reward waiting) to 2 (unlocked), and
 * selecting a met unit pays it and moves it to 2. The model remembers the open tab and the
 * selected unit, while entries and gold live in the save passed to each call. Opening a tab
 * selects its first unit, so it can pay too; the tests therefore take care when they read the
 * gold.
 */
#include <gtest/gtest.h>

#include "JQ/Constants/Const.h"
#include "UI/LibraryModel.h"
#include "game/JQ/Managers/SaveFixture.h"

using namespace JQ;

namespace {

class LibraryModelTest : public JQ::testing::SaveTestBase {
protected:
    void SetUp() override {
        SaveTestBase::SetUp();
        MakeSave();
    }
    // Returns a reference into the save, so writes through it change the record itself. The
    // pointer is not checked: the id must have an entry.
    LibraySaveData& Entry(const std::string& id) { return *save->GetLibrarySaveData(id); }
    // Leaving out the kills also clears the count from an earlier row.
    void Set(const std::string& id, int state, int kills = 0) {
        Entry(id).unLockedIndex = state;
        Entry(id).killCount = kills;
    }
    int64_t Gold() { return save->GetCurrency(CurrencyType::Gold); }
    LibraryModel model;
};

TEST_F(LibraryModelTest, SelectingAMetUnitPaysItsUnlockRewardOnce) {
    struct Case {
        int state;
        bool pays;
        int after;
    };
    for (Case c : {Case{0, false, 0}, Case{1, true, 2}, Case{2, false, 2}}) {
        SCOPED_TRACE(c.state);
        Set("archer", c.state);
        // A new model forgets the selection of the row before.
        model = LibraryModel();
        model.SelectTab(*save, LibraryModel::SoldierTab);
        // Read only after the tab is open, because opening it selects the villager, whose own
        // reward would otherwise be counted here. The signals are cleared at this point for the
        // same reason.
        const int64_t before = Gold();
        signals.Clear();
        const int64_t paid = c.pays ? Const::LibraryUnlockRewardOf("archer") : 0;
        LibraryModel::Selection s = model.Select(*save, "archer");
        EXPECT_TRUE(s.changed);
        EXPECT_EQ(s.paid, paid);
        EXPECT_EQ(Gold() - before, paid);
        EXPECT_EQ(Entry("archer").unLockedIndex, c.after);
        EXPECT_EQ(signals.libraryRefresh, c.pays ? 1 : 0);
        // The selected unit again: nothing at all.
        LibraryModel::Selection again = model.Select(*save, "archer");
        EXPECT_FALSE(again.changed);
        EXPECT_EQ(Gold() - before, paid);
    }
}

TEST_F(LibraryModelTest, OpeningATabSelectsItsFirstUnitAndPaysAMetOne) {
    Set("villager", 1);
    Set("Goblin", 1);
    const int64_t before = Gold();
    LibraryModel::Selection s = model.SelectTab(*save, LibraryModel::SoldierTab);
    EXPECT_EQ(model.CurrentId(), "villager");
    EXPECT_EQ(s.paid, Const::LibraryUnlockRewardOf("villager"));
    EXPECT_EQ(Entry("villager").unLockedIndex, 2);
    // The monster tab's dot shows on the soldier tab while a monster can be claimed.
    EXPECT_TRUE(model.MonsterTabPip(*save));
    model.SelectTab(*save, LibraryModel::MonsterTab);
    EXPECT_EQ(model.CurrentId(), "Goblin");
    EXPECT_FALSE(model.MonsterTabPip(*save));
    EXPECT_EQ(Gold() - before,
              Const::LibraryUnlockRewardOf("villager") + Const::LibraryUnlockRewardOf("Goblin"));
    // Reopening the tab selects its first unit anew, even the one already selected.
    EXPECT_TRUE(model.SelectTab(*save, LibraryModel::MonsterTab).changed);
}

TEST_F(LibraryModelTest, EveryHundredKillsPayOnceAndTheRestWaits) {
    Set("RedGoblin", 2, 230);
    model.SelectTab(*save, LibraryModel::MonsterTab);
    model.Select(*save, "RedGoblin");
    // The dot is looked at from the soldier tab. Coming back to the monster tab selects Goblin, so
    // RedGoblin has to be selected again or the claims below would go to the wrong monster.
    model.SelectTab(*save, LibraryModel::SoldierTab);
    EXPECT_TRUE(model.MonsterTabPip(*save));
    model.SelectTab(*save, LibraryModel::MonsterTab);
    model.Select(*save, "RedGoblin");
    struct Step {
        LibraryModel::KillClaim::Result result;
        int missing;
        int left;
        bool pips;  // before the claim
    };
    const int64_t before = Gold();
    // One claim takes one hundred, however many are waiting: 230 leaves 130, then 30. The third
    // claim pays nothing, keeps the 30 and reports 100 - 30 = 70 missing.
    for (Step s : {Step{LibraryModel::KillClaim::Result::Paid, 0, 130, true},
                   Step{LibraryModel::KillClaim::Result::Paid, 0, 30, true},
                   Step{LibraryModel::KillClaim::Result::TooFew, 70, 30, false}}) {
        SCOPED_TRACE(s.left);
        EXPECT_EQ(model.Detail(data.get(), *save).progressPip, s.pips);
        EXPECT_EQ(LibraryModel::Cell(data.get(), 1, "RedGoblin", &Entry("RedGoblin")).pip, s.pips);
        LibraryModel::KillClaim c = model.ClaimKillReward(*save);
        EXPECT_EQ(c.result, s.result);
        EXPECT_EQ(c.missing, s.missing);
        EXPECT_EQ(Entry("RedGoblin").killCount, s.left);
    }
    EXPECT_EQ(Gold() - before, 2 * Const::LibraryKillReward);
    LibraryDetailLook look = model.Detail(data.get(), *save);
    EXPECT_EQ(look.progressText, "30/100");
    EXPECT_FLOAT_EQ(look.fill, 0.3f);
    model.SelectTab(*save, LibraryModel::SoldierTab);
    EXPECT_FALSE(model.MonsterTabPip(*save));
}

TEST_F(LibraryModelTest, AKillClaimNeedsAnUnlockedMonster) {
    struct Case {
        int state, kills;
        LibraryModel::KillClaim::Result result;
        int missing;
    };
    // Exactly 100 kills are enough. The unseen monster has 150, yet gets Nothing with no missing
    // count, so the entry's state is checked before the kills.
    for (Case c : {Case{2, 40, LibraryModel::KillClaim::Result::TooFew, 60},
                   Case{2, 99, LibraryModel::KillClaim::Result::TooFew, 1},
                   Case{2, 100, LibraryModel::KillClaim::Result::Paid, 0},
                   Case{0, 150, LibraryModel::KillClaim::Result::Nothing, 0}}) {
        SCOPED_TRACE(std::to_string(c.state) + "/" + std::to_string(c.kills));
        Set("Boss1", c.state, c.kills);
        model.SelectTab(*save, LibraryModel::MonsterTab);
        model.Select(*save, "Boss1");
        const int64_t before = Gold();
        LibraryModel::KillClaim claim = model.ClaimKillReward(*save);
        EXPECT_EQ(claim.result, c.result);
        EXPECT_EQ(claim.missing, c.missing);
        EXPECT_EQ(Gold() - before, claim.paid);
    }
}

TEST_F(LibraryModelTest, CellsAndDetailFollowTheEntryState) {
    struct Case {
        int tab;
        std::string id;
        int state;
        int bg;
        std::string icon;
        bool name, lock, reward, black;
    };
    // The icon stays grey until state 2, the reward shows only in state 1 and the lock only in
    // state 0. Background 0 is the locked one, 1 a soldier's and 2 a monster's.
    for (const Case& c : {Case{0, "giant", 0, 0, "Giant_Gray", false, true, false, true},
                          Case{0, "giant", 1, 1, "Giant_Gray", false, false, true, false},
                          Case{0, "giant", 2, 1, "Giant", true, false, false, false},
                          Case{1, "WizardGoblin", 1, 2, "WizardGoblin_Gray", false, false, true, false},
                          Case{1, "WizardGoblin", 2, 2, "WizardGoblin", true, false, false, false}}) {
        SCOPED_TRACE(c.id + " " + std::to_string(c.state));
        Set(c.id, c.state);
        // The cell is taken before the selection below, which turns state 1 into 2 and would hide
        // the reward and the grey icon expected here.
        LibraryCellLook cell = LibraryModel::Cell(data.get(), c.tab, c.id, &Entry(c.id));
        EXPECT_EQ(cell.bg, c.bg);
        EXPECT_EQ(cell.icon, c.icon);
        EXPECT_EQ(cell.iconBgUnlocked, c.state == 2);
        EXPECT_EQ(cell.nameShown, c.name);
        EXPECT_EQ(cell.lockShown, c.lock);
        EXPECT_EQ(cell.rewardShown, c.reward);
        EXPECT_EQ(cell.reward, c.reward ? Const::LibraryUnlockRewardOf(c.id) : 0);

        // Selecting an unseen unit pays nothing and shows it black; a met one is unlocked at once.
        model.SelectTab(*save, c.tab);
        // Opening the tab has selected its first unit, so the one under test must be chosen by id
        // before Detail is read.
        model.Select(*save, c.id);
        LibraryDetailLook look = model.Detail(data.get(), *save);
        EXPECT_EQ(look.icon, LibraryModel::SpriteName(c.id) + "_Big");
        EXPECT_EQ(look.black, c.black);
        EXPECT_EQ(look.unlockShown, !c.black);
        EXPECT_EQ(look.monster, c.tab == 1);
        EXPECT_FALSE(look.nameKey.empty());
    }
}

}  // namespace

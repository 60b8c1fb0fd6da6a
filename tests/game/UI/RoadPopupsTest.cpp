/*
 * Walks the way into a battle, from the chapter map through the level preview to the squad choice,
 * the fight or the sweep. Tests set progress, stars, squad or energy in the save, open the popups
 * mainly through the fixture's helpers, act by button or pointer, and compare what is shown with
 * what the record holds. Chapters and levels count from 1, but the lists of cells, stars and slots
 * count from 0, so level 5 is levelItems[4]. Progress is set before the map opens, and listeners
 * that write to a test's own variables are removed before it ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Signal.h"
#include "UI/LevelPreviewModel.h"
#include "UI/Popup_Level.h"
#include "UI/Popup_LevelReady.h"
#include "UI/Popup_SoilderSelect.h"
#include "engine/core/Log.h"
#include "game/UI/RoadWorld.h"

using namespace JQ;

namespace {

class RoadPopupsTest : public JQ::testing::RoadWorld {
protected:
    // Enters the home screen only if the test has not done so, then opens the map by its button.
    // The closing Show is there to get the typed pointer of a popup that is already up.
    Popup_Level* OpenMap() {
        if (!home) EnterHome();
        // A feature reached for the first time blocks the screen while it unlocks.
        EXPECT_TRUE(WaitUntil([&] { return !home->blockObj->ActiveSelf(); }, 3));
        EXPECT_TRUE(Press("Btn_Play"));
        EXPECT_TRUE(WaitShown(PopupKey::Popup_Level));
        return popups->Show<Popup_Level>(PopupKey::Popup_Level);
    }
    Popup_LevelReady* OpenPreview(int chapter, int level) {
        // The map opens on the chapter in the record, and the cell's name carries only the level.
        // With the frontier at 2-1, asking for 1-2 would otherwise press level 2 on whichever
        // chapter page came up.
        Record().CurrentChapterIndex = chapter;
        OpenMap();
        EXPECT_TRUE(Press("Level_" + std::to_string(level)));
        EXPECT_TRUE(WaitShown(PopupKey::Popup_LevelReady));
        return popups->Show<Popup_LevelReady>(PopupKey::Popup_LevelReady);
    }
    void Stars(int chapter, int level, int stars) { save->GetLevelSaveData(chapter, level).Star = stars; }
    // Rows are kept and hidden for reuse, so the size of the list says nothing about what the
    // player sees. Null entries and hidden rows count as 0.
    static int ShownRows(const auto& rows) {
        int n = 0;
        for (const auto& r : rows) n += r && r->GetSceneObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
    // Holds the pointer on one object, then drags it onto another and lets go there.
    void LongDrag(const std::string& from, engine::Vector2 to) {
        engine::Vector2 start = engine::ScriptedInput::ScreenCentre(Find(from));
        Input().Press(start);
        // Time passes with the pointer still before the first move, which makes this a hold and
        // not the short tap that the soldier list ignores.
        Seconds(0.2);
        // Six moves at 1/6, 2/6 and so on up to 6/6, each followed by a step so the drag is
        // handled along the way. The last one lands exactly on the target, where the pointer is
        // then released.
        for (int i = 1; i <= 6; ++i) {
            Input().MoveTo(engine::Vector2::Lerp(start, to, i / 6.0f));
            Input().Step();
        }
        Input().Release(to);
        Input().Step(2);
    }
    void Unlock(const std::string& roleId) { save->GetRoleSaveData(roleId)->isUnLocked = true; }
};

// The frontier 3-5 means chapters 1 and 2 are done, and in chapter 3 levels 1 to 4 are done and
// level 5 is playable.
TEST_F(RoadPopupsTest, MapPagesBetweenReachedChaptersAndOpensOnlyPlayableLevels) {
    Frontier(3, 5);
    Record().CurrentChapterIndex = 3;
    Record().CurrentLevelIndex = 2;
    Popup_Level* map = OpenMap();
    EXPECT_EQ(map->currentChapter, 3);
    EXPECT_EQ(map->chapterTxt->GetText(), "- Chapter 3 -");
    EXPECT_TRUE(map->rightDis->ActiveSelf());
    // Level 5 lies in the first stage, so both later stages are still masked and the second boss
    // shows its disabled picture.
    EXPECT_TRUE(map->stageMask2->ActiveSelf() && map->boss2Dis->ActiveSelf() && !map->boss2Ena->ActiveSelf());
    EXPECT_TRUE(map->stageMask3->ActiveSelf());
    ASSERT_EQ(map->levelItems.size(), 23u);
    // Cells 0 to 3 are the completed levels 1 to 4; the marker stands on cell 1 because the
    // record's current level is 2, not on the frontier.
    for (int i = 0; i < 23; ++i) {
        LevelItem* cell = map->levelItems[i].Get();
        EXPECT_EQ(cell->completedObj->ActiveSelf(), i < 4) << i;
        EXPECT_EQ(cell->here->GetSceneObject()->ActiveSelf(), i == 1) << i;
    }
    EXPECT_EQ(map->levelItems[1]->here->AnchoredPosition().y, 93);

    // Press succeeds as long as the button can be pressed, so the refusal shows only in the
    // chapter staying the same.
    ASSERT_TRUE(Press("Btn_Right"));  // disabled: nothing
    EXPECT_EQ(map->currentChapter, 3);
    ASSERT_TRUE(Press("Btn_Left"));
    ASSERT_TRUE(Press("Btn_Left"));
    EXPECT_EQ(map->currentChapter, 1);
    EXPECT_TRUE(map->leftDis->ActiveSelf());
    EXPECT_FALSE(map->stageMask2->ActiveSelf() || map->stageMask3->ActiveSelf());
    // Cell 22 is level 23, the last of a chapter that is wholly behind the player.
    EXPECT_TRUE(map->levelItems[22]->completedObj->ActiveSelf());
    ASSERT_TRUE(Press("Btn_Left"));
    EXPECT_EQ(map->currentChapter, 1);
    ASSERT_TRUE(Press("Btn_Right"));
    ASSERT_TRUE(Press("Btn_Right"));
    EXPECT_EQ(map->currentChapter, 3);

    // A level past the frontier answers with nothing but the sound; the frontier opens its preview.
    map->levelItems[5]->OnClick();
    // One step gives a wrongly opened preview the chance to appear before the check that none did.
    Input().Step();
    EXPECT_FALSE(Shown(PopupKey::Popup_LevelReady));
    map->levelItems[4]->OnClick();
    Input().Step();
    ASSERT_TRUE(Shown(PopupKey::Popup_LevelReady));
    EXPECT_EQ(popups->Show<Popup_LevelReady>(PopupKey::Popup_LevelReady)->levelTxt->GetText(), "3-5");
}

// The cases stand on both sides of each border: at 8 both masks are up, at 9 the second stage
// opens, at 16 the third is still shut, and at 17 it opens too.
TEST_F(RoadPopupsTest, StagesOpenAtLevelsNineAndSeventeen) {
    struct Case {
        int level;
        bool mask2, mask3;
    };
    for (Case c :
         {Case{8, true, true}, Case{9, false, true}, Case{16, false, true}, Case{17, false, false}}) {
        Frontier(1, c.level);
        Record().CurrentChapterIndex = 1;
        auto* map = popups->Show<Popup_Level>(PopupKey::Popup_Level);
        EXPECT_EQ(map->stageMask2->ActiveSelf(), c.mask2) << c.level;
        EXPECT_EQ(map->boss2Ena->ActiveSelf(), !c.mask2) << c.level;
        EXPECT_EQ(map->stageMask3->ActiveSelf(), c.mask3) << c.level;
        EXPECT_EQ(map->boss3Dis->ActiveSelf(), c.mask3) << c.level;
        popups->Hide(PopupKey::Popup_Level);
        // Gives the hidden map time to go before the next case shows it with another frontier.
        Seconds(0.5);
    }
}

TEST_F(RoadPopupsTest, PreviewOffersFightOrSweepAndKeepsItsRows) {
    Frontier(2, 1);
    // Set after Frontier, so these ratings stand whatever progress it wrote. Chapter 1 is wholly
    // reached, so both levels can be previewed.
    Stars(1, 2, 2);
    Stars(1, 3, 3);
    auto* data = Managers::Get<Manager_Data>();
    Popup_LevelReady* preview = OpenPreview(1, 2);
    EXPECT_EQ(preview->levelTxt->GetText(), "1-2");
    EXPECT_TRUE(preview->fightBtn->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(preview->sweepBtn->GetSceneObject()->ActiveSelf());
    // Two stars light entries 0 and 1 and leave entry 2 dark.
    EXPECT_TRUE(preview->stars[1]->ActiveSelf());
    EXPECT_FALSE(preview->stars[2]->ActiveSelf());
    const int twoStarRows = ShownRows(preview->_rewardItems);
    // The expected number comes from the model over the same data, so a change to the reward
    // tables does not break the test; only a popup that disagrees with the model does.
    EXPECT_EQ(twoStarRows, static_cast<int>(LevelPreviewModel::RewardLines(*data, 1, 2, 2).size()));
    EXPECT_EQ(ShownRows(preview->_monsterUIItems),
              static_cast<int>(LevelPreviewModel::MonsterTypes(data->GetLevelData(1, 2)).size()));

    // Three stars: sweep only, and only the level rewards; the extra rows stay, hidden.
    const size_t made = preview->_rewardItems.size();
    // Init runs again on the same popup, without closing it, to test the reuse of rows. If 5 rows
    // had been made and 2 were now needed, 2 would show and the list would still hold 5.
    preview->Init(1, 3);
    EXPECT_FALSE(preview->fightBtn->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(preview->sweepBtn->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(ShownRows(preview->_rewardItems),
              static_cast<int>(LevelPreviewModel::RewardLines(*data, 1, 3, 3).size()));
    EXPECT_EQ(preview->_rewardItems.size(), made);
    EXPECT_FALSE(preview->sweepPanel->ActiveSelf());
}

TEST_F(RoadPopupsTest, FightRefusesASquadOfTheVillagerAloneAndShortEnergy) {
    Frontier(1, 3);
    // The villager does not count as a choice of the player's, so he alone fails the squad rule.
    // That refusal must spend nothing and bring up the squad popup.
    Record().SelectedRoleIds = {"villager"};
    OpenPreview(1, 1);
    const int64_t energy = Energy();
    ASSERT_TRUE(Press("Btn_Fight"));
    EXPECT_EQ(FloatText(), "Choose at least 2 soldiers");
    EXPECT_TRUE(WaitShown(PopupKey::Popup_SoilderSelect));
    EXPECT_EQ(Energy(), energy);

    // The squad popup has to be out of the way before Fight is pressed a second time.
    popups->Hide(PopupKey::Popup_SoilderSelect);
    Seconds(0.5);
    Record().SelectedRoleIds = {"villager", "warrior"};
    // Spends all but 4, one less than the entry to this level costs. With a valid squad now
    // chosen, energy is the only reason left to refuse.
    save->UseCurrency(CurrencyType::Energy, Energy() - 4);
    ASSERT_TRUE(Press("Btn_Fight"));
    EXPECT_EQ(FloatText(), "Not enough energy");
    EXPECT_EQ(Energy(), 4);
    EXPECT_EQ(rt().ActiveSceneName(), Content::MainScene);
}

TEST_F(RoadPopupsTest, FightSpendsTheEntryAndLoadsTheBattle) {
    Frontier(1, 3);
    Popup_LevelReady* preview = OpenPreview(1, 2);
    // Read with the preview open and before the press, since pressing Fight takes the entry at
    // once.
    const int64_t energy = Energy();
    ASSERT_TRUE(Press("Btn_Fight"));
    EXPECT_EQ(Energy(), energy - preview->EnterGameCost());
    EXPECT_EQ(Record().CurrentChapterIndex, 1);
    EXPECT_EQ(Record().CurrentLevelIndex, 2);
    EXPECT_TRUE(Shown(PopupKey::Popup_Loading));
    EXPECT_FALSE(Shown(PopupKey::Popup_Level) || Shown(PopupKey::Popup_LevelReady));
    // The spend, the chosen level and the popups are checked right after the press; the battle
    // scene is required only after two more steps.
    Input().Step(2);
    EXPECT_EQ(rt().ActiveSceneName(), Content::GameScene);
}

TEST_F(RoadPopupsTest, SweepPaysTheGoldOfEachEntryAndAdvancesTheTasksOnce) {
    Frontier(1, 5);
    Stars(1, 1, 3);
    std::vector<std::string> tasks;
    auto* bus = Managers::Get<Manager_Signal>();
    // Both listeners write to the same local list, so its order shows which signal came first.
    // They hold a reference to that list and so must be unsubscribed before the test returns.
    bus->Subscribe<Signal_TaskProgress>(
        engine::ListenerKey::Named(this, "1"), [&](const Signal_TaskProgress& s) {
            tasks.push_back("daily " + std::to_string(static_cast<int>(s.TaskType)));
        });
    bus->Subscribe<Signal_MainTaskProgress>(
        engine::ListenerKey::Named(this, "2"), [&](const Signal_MainTaskProgress& s) {
            tasks.push_back("main " + std::to_string(static_cast<int>(s.TaskType)));
        });
    Popup_LevelReady* preview = OpenPreview(1, 1);
    const int64_t cost = preview->EnterGameCost();
    // The gold of one entry is taken from the model for a count of 1, with the three-star rewards
    // that a sweep pays.
    const int64_t levelGold =
        LevelPreviewModel::SweepGold(LevelPreviewModel::RewardLines(*Managers::Get<Manager_Data>(), 1, 1, 3),
                                     1)[0]
            .Amount;
    ASSERT_TRUE(Press("Btn_SweepPanel"));
    EXPECT_TRUE(preview->sweepPanel->ActiveSelf());
    EXPECT_EQ(preview->countTxt->GetText(), "1");
    // The panel starts at 1, so three presses give 4; at 5 energy an entry the cost reads -20.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press("Btn_Add"));
    EXPECT_EQ(preview->countTxt->GetText(), "4");
    EXPECT_EQ(preview->costTxt->GetText(), "-" + std::to_string(4 * cost));
    const int64_t energy = Energy(), gold = Gold();
    ASSERT_TRUE(Press("Btn_Sweep"));
    EXPECT_EQ(Energy(), energy - 4 * cost);
    EXPECT_EQ(Gold(), gold + 4 * levelGold);
    // Four entries swept at once still send one daily and one main signal, the daily one first.
    EXPECT_EQ(tasks, (std::vector<std::string>{"daily 5", "main 5"}));
    EXPECT_EQ(preview->countTxt->GetText(), "1");
    EXPECT_TRUE(Shown(PopupKey::Popup_Reward));
    bus->Unsubscribe<Signal_TaskProgress>(engine::ListenerKey::Named(this, "1"));
    bus->Unsubscribe<Signal_MainTaskProgress>(engine::ListenerKey::Named(this, "2"));
}

TEST_F(RoadPopupsTest, ASweepOfNothingIsRefused) {
    Frontier(1, 5);
    Stars(1, 1, 3);
    int tasks = 0;
    auto* bus = Managers::Get<Manager_Signal>();
    bus->Subscribe<Signal_TaskProgress>(engine::ListenerKey::Named(this, "3"),
                                        [&](const Signal_TaskProgress&) { ++tasks; });
    Popup_LevelReady* preview = OpenPreview(1, 1);
    save->UseCurrency(CurrencyType::Energy, Energy() - 3);  // energy 3, an entry costs 5
    ASSERT_TRUE(Press("Btn_SweepPanel"));
    EXPECT_FALSE(preview->sweepPanelBtn->ActiveSelf());
    EXPECT_TRUE(preview->sweepPanelBtn_Dis->ActiveSelf());
    // With 3 energy and a price of 5 not one entry can be paid, so the maximum is 0 and not the
    // usual starting count of 1.
    ASSERT_TRUE(Press("Btn_Max"));
    EXPECT_EQ(preview->countTxt->GetText(), "0");
    const int64_t gold = Gold();
    // Called directly because the active sweep button is hidden. The handler itself has to refuse
    // a count of 0, without touching energy, gold or tasks.
    preview->OnClick_Sweep();
    Input().Step();
    EXPECT_EQ(FloatText(), "Not enough energy");
    EXPECT_EQ(Energy(), 3);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(tasks, 0);
    EXPECT_FALSE(Shown(PopupKey::Popup_Reward));
    ASSERT_TRUE(Press("Btn_SweepDis"));
    EXPECT_EQ(FloatText(), "Not enough energy");
    ASSERT_TRUE(Press("Btn_CloseSweep"));
    EXPECT_FALSE(preview->sweepPanel->ActiveSelf());
    bus->Unsubscribe<Signal_TaskProgress>(engine::ListenerKey::Named(this, "3"));
}

TEST_F(RoadPopupsTest, SquadSlotsByTapAndDrag) {
    Unlock("archer");
    Unlock("giant");
    Record().SelectedRoleIds = {"villager", "archer", "giant"};
    // The giant stays in the saved squad while locked, so the popup has to filter him out when it
    // opens. The villager is not shown in a slot either, which leaves the archer alone.
    save->GetRoleSaveData("giant")->isUnLocked = false;  // a locked soldier is left out
    Unlock("defender");
    Frontier(1, 2);
    OpenPreview(1, 1);
    ASSERT_TRUE(Press("Btn_Troop"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_SoilderSelect));
    auto* squad = popups->Show<Popup_SoilderSelect>(PopupKey::Popup_SoilderSelect);
    using Ids = std::vector<std::string>;
    EXPECT_EQ(squad->selectedRoles, (Ids{"archer"}));
    EXPECT_EQ(squad->UIItems[0]->Id(), "archer");
    EXPECT_EQ(squad->UIItems[1]->Id(), "");
    EXPECT_EQ(ShownRows(squad->soilderUiItems), 3);  // warrior, archer, defender

    // Dragging the defender onto slot 3 leaves a gap; a short tap does nothing.
    auto cellOf = [&](const std::string& id) -> engine::SceneObject* {
        for (auto& c : squad->soilderUiItems)
            if (c && c->GetRole().Id == id) return c->GetSceneObject();
        return nullptr;
    };
    // LongDrag finds its object by name, so each cell gets a name of its own first.
    cellOf("defender")->name = "Cell_defender";
    cellOf("warrior")->name = "Cell_warrior";
    cellOf("archer")->name = "Cell_archer";
    auto slotCentre = [&](int i) {
        return engine::ScriptedInput::ScreenCentre(squad->UIItems[i]->GetSceneObject());
    };
    Input().Tap(engine::ScriptedInput::ScreenCentre(cellOf("defender")));
    Input().Step();
    EXPECT_EQ(squad->selectedRoles, (Ids{"archer"}));
    // Slots count from 0, so slot 3 is the fourth and the list grows to four entries, with empty
    // ids for slots 1 and 2.
    LongDrag("Cell_defender", slotCentre(3));
    EXPECT_EQ(squad->selectedRoles, (Ids{"archer", "", "", "defender"}));
    EXPECT_TRUE(cellOf("defender")->GetComponent<SoilderUiItem>()->selectObj->ActiveSelf());
    // A soldier already in the squad cannot be dragged from the list.
    LongDrag("Cell_archer", slotCentre(1));
    EXPECT_EQ(squad->selectedRoles, (Ids{"archer", "", "", "defender"}));
    // Dropped on a filled slot, the warrior replaces the archer; let go over no slot: nothing.
    LongDrag("Cell_warrior", slotCentre(0));
    EXPECT_EQ(squad->selectedRoles, (Ids{"warrior", "", "", "defender"}));
    EXPECT_FALSE(cellOf("archer")->GetComponent<SoilderUiItem>()->selectObj->ActiveSelf());
    // This point lies over no slot, so the drag ends without a change.
    LongDrag("Cell_archer", {40, 40});
    EXPECT_EQ(squad->selectedRoles, (Ids{"warrior", "", "", "defender"}));
    // Tapping a filled slot empties it.
    Input().Tap(slotCentre(0));
    Input().Step();
    EXPECT_EQ(squad->selectedRoles, (Ids{"", "", "", "defender"}));

    ASSERT_TRUE(Press("Btn_Ok"));
    // Saving drops the empty slots and puts the villager back in front: three gaps and the
    // defender become villager, defender.
    EXPECT_EQ(Record().SelectedRoleIds, (Ids{"villager", "defender"}));
    EXPECT_TRUE(WaitHidden(PopupKey::Popup_SoilderSelect));
    EXPECT_TRUE(Shown(PopupKey::Popup_LevelReady));
}

TEST_F(RoadPopupsTest, ClosingTheSquadAnotherWayKeepsTheSavedSquad) {
    Frontier(1, 2);
    OpenPreview(1, 1);
    ASSERT_TRUE(Press("Btn_Troop"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_SoilderSelect));
    auto* squad = popups->Show<Popup_SoilderSelect>(PopupKey::Popup_SoilderSelect);
    // Empties the warrior's slot in the popup's own list only. Leaving by the close button must
    // not carry that into the record, which still holds both soldiers.
    squad->OnClickUIItem(0);
    ASSERT_TRUE(Press("Btn_CloseSquad"));
    EXPECT_EQ(Record().SelectedRoleIds, (std::vector<std::string>{"villager", "warrior"}));
}

}  // namespace

/*
 * Plays the training and pet popups through the home screen: buttons are pressed by name, then the
 * texts, the visible objects and the save record are compared. Each test prepares the record first
 * and opens a popup after that. The presses within a test form one story, so later checks rest on
 * the gold, the choice and the open panels that earlier steps left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Data.h"
#include "UI/HomeModel.h"
#include "UI/Popup_Pet.h"
#include "UI/Popup_Train.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/RoadWorld.h"

using namespace JQ;

namespace {

// Adds to the road world a player far enough along for pets, a way to open either popup from home,
// and short checks on visibility and soldier records.
class TrainPopupsTest : public JQ::testing::RoadWorld {
protected:
    // Pets open at total level 13; their unlock animation has played already.
    void Player(int frontier = 14) {
        // The default of 14 is one past the pets' gate. Call this before Open, which is where the
        // home screen is entered.
        Frontier(1, frontier);
        // True goes with a feature that is already open and whose unlock has been played, whatever
        // the names suggest.
        Record().IsDailyTaskLocked = Record().IsIdleLocked = Record().IsPetLocked = true;
    }
    template <class P>
    P* Open(const char* button, PopupKey key) {
        // Home is entered once per test, so a second popup opens from the same screen.
        if (!home) EnterHome();
        // The press has to wait until the home screen's blocker is gone. These are EXPECTs because
        // a gtest ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(WaitUntil([&] { return !home->blockObj->ActiveSelf(); }, 3));
        EXPECT_TRUE(Press(button));
        EXPECT_TRUE(WaitShown(key));
        return popups->Show<P>(key);
    }
    Popup_Train* OpenTrain() { return Open<Popup_Train>("Btn_Train", PopupKey::Popup_Train); }
    Popup_Pet* OpenPet() { return Open<Popup_Pet>("Btn_Pet", PopupKey::Popup_Pet); }
    // Drags a list to its far end.
    void ScrollToEnd(engine::ScrollRect* list) {
        // The offset is the view's width less the content's: a 600 wide view over 1000 wide
        // content gives -400, which brings the last entry to the right edge.
        const float view = engine::GetRectTransform(list->GetSceneObject())->GetRect().width;
        list->content->SetAnchoredPosition({view - list->content->GetRect().width, 0});
        // One frame passes before the next press, so that it meets the entries where they now are.
        Input().Step(1);
    }
    // Parents count too: an object inside a hidden panel is not active. An unset reference also
    // gives false.
    bool Active(const engine::Ref<engine::SceneObject>& o) const { return o && o->ActiveInHierarchy(); }
    // For references to components, judged by the object they sit on. References to scene objects
    // still pick the plain overload above.
    template <class C>
    bool Active(const engine::Ref<C>& c) const {
        return c && c->GetSceneObject()->ActiveInHierarchy();
    }
    // A reference into the live record, so a test can also write through it. The id must have a
    // record, as the pointer is not checked.
    RoleSaveData& Soldier(const std::string& id) { return *save->GetRoleSaveData(id); }
};

TEST_F(TrainPopupsTest, HomeButtonsOpenTrainingAndPetsAtTheirFirstEntry) {
    Player();
    Popup_Train* train = OpenTrain();
    // Asserted because the lines below index the first item.
    ASSERT_FALSE(train->roleUIItems.empty());
    EXPECT_EQ(train->CurrentRole()->Id, "warrior");
    EXPECT_TRUE(Active(train->roleUIItems[0]->bgSelect));
    EXPECT_EQ(train->Name->GetText(), Expansion::TermText("Role_Name_Warrior"));
    EXPECT_EQ(train->level->GetText(), "LEVEL1");
    EXPECT_TRUE(Active(train->attributeObj));

    // Whatever was chosen before, a new showing starts at the first entry.
    ASSERT_TRUE(Press("Role_archer"));
    EXPECT_EQ(train->CurrentRole()->Id, "archer");
    EXPECT_FALSE(Active(train->roleUIItems[0]->bgSelect));
    ASSERT_TRUE(Press("Btn_CloseTrain"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_Train));
    train = OpenTrain();
    EXPECT_EQ(train->CurrentRole()->Id, "warrior");
    ASSERT_TRUE(Press("Btn_CloseTrain"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_Train));

    // Opened from the same home screen, and it too starts at its first entry, a locked pet with no
    // cards yet.
    Popup_Pet* pets = OpenPet();
    ASSERT_EQ(pets->petUIItems.size(), 9u);
    EXPECT_EQ(pets->CurrentMonster()->Id, "Goblin");
    EXPECT_TRUE(Active(pets->rLockObj));
    EXPECT_EQ(pets->lockProgress->GetText(), "0/10");
}

TEST_F(TrainPopupsTest, ASoldierUnlocksWithItsCardsAndUpgradesWithGold) {
    Player();
    // Exactly the giant's price, given before the popup opens so that its first drawing already
    // shows the giant as ready.
    save->AddCurrency(CurrencyType::Giant, 10, false);
    Popup_Train* train = OpenTrain();
    ASSERT_TRUE(Press("Role_giant"));
    EXPECT_TRUE(Active(train->rLockObj));
    EXPECT_FALSE(Active(train->rObj));
    EXPECT_EQ(train->lockProgress->GetText(), "10/10");
    // This mark means ready to unlock, not chosen: it goes out after the unlock although the giant
    // is still the current role. The choice itself is shown by bgSelect.
    EXPECT_TRUE(Active(train->roleUIItems[1]->selectObj));

    // The training building shows a soldier ready to unlock, until it is.
    auto trainClip = [this] {
        // The track may have no entry, which then reads as an empty name.
        auto entry = home->trainSkeleton->GetCurrent(0);
        return entry ? entry->AnimationName() : "";
    };
    EXPECT_EQ(trainClip(), HomeModel::ClaimClip(HomeModel::TrainPrefix, true));
    ASSERT_TRUE(Press("Btn_Unlock"));
    // The building behind the popup changes with the unlock itself. Home is not entered again in
    // between.
    EXPECT_EQ(trainClip(), HomeModel::ClaimClip(HomeModel::TrainPrefix, false));
    EXPECT_TRUE(Soldier("giant").isUnLocked);
    EXPECT_EQ(save->GetRoleCount("giant"), 0);
    EXPECT_TRUE(store->HasKey(Manager_Save::SAVE_KEY));
    EXPECT_TRUE(Active(train->rObj));
    EXPECT_FALSE(Active(train->roleUIItems[1]->selectObj));
    EXPECT_EQ(train->level->GetText(), "LEVEL1");

    const JQ::Role* giant = train->CurrentRole();
    // Prices are indexed by the current level, so entry 1 is what the step from level 1 to 2
    // costs.
    const int64_t cost = giant->LevelCost[1];
    EXPECT_EQ(train->upgrade->GetText(), Expansion::FormatNumber(cost));
    // Brings the gold to one below the price whatever the player holds: with a price of 100 and 30
    // in hand it adds 69. The single coin added later makes it exact, so the upgrade ends at 0.
    save->AddCurrency(CurrencyType::Gold, cost - 1 - Gold(), false);
    ASSERT_TRUE(Press("Btn_Upgrade"));
    EXPECT_EQ(FloatText(), Expansion::TermText("Window_Text_08"));
    EXPECT_EQ(Soldier("giant").Level, 1);
    save->AddCurrency(CurrencyType::Gold, 1, false);
    ASSERT_TRUE(Press("Btn_Upgrade"));
    EXPECT_EQ(Soldier("giant").Level, 2);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(train->level->GetText(), "LEVEL2");
    EXPECT_TRUE(Active(train->upgradeSkeleton));

    // At the top level the upgrade and its cost are gone.
    Soldier("giant").Level = static_cast<int>(giant->Attributes.size());
    // Writing to the record does not redraw the popup. Choosing another soldier and coming back
    // does.
    ASSERT_TRUE(Press("Role_warrior"));
    ASSERT_TRUE(Press("Role_giant"));
    EXPECT_FALSE(Active(train->upgradeButton));
    // The cost's parent is the object switched off, so that one is checked rather than the text.
    EXPECT_FALSE(train->upgrade->GetSceneObject()->Parent()->ActiveSelf());

    // Too few cards.
    ASSERT_TRUE(Press("Role_defender"));
    // The button can be pressed without enough cards. The refusal is a floating text and the
    // record stays as it was.
    ASSERT_TRUE(Press("Btn_Unlock"));
    EXPECT_EQ(FloatText(), Expansion::TermText("Window_Text_04"));
    EXPECT_FALSE(Soldier("defender").isUnLocked);
}

TEST_F(TrainPopupsTest, ThePetTabIsRefusedUntilPetsOpen) {
    // One level below the gate. The message names chapter 1, level 13, and the attribute tab stays
    // open.
    Player(12);
    Popup_Train* train = OpenTrain();
    ASSERT_TRUE(Press("Tab_Pet"));
    EXPECT_EQ(FloatText(), Expansion::TermText("Window_Text_13", 1, 13));
    EXPECT_TRUE(Active(train->attributeObj));
    EXPECT_FALSE(Active(train->petObj));
}

TEST_F(TrainPopupsTest, MovingAPetFromAnotherSoldierAsksFirst) {
    Player(16);  // the cannon too
    save->GetMonsterSaveData("Goblin")->isUnLocked = true;
    save->GetMonsterSaveData("RedGoblin")->isUnLocked = true;
    Soldier("archer").isUnLocked = true;
    save->RoleSaveData_AddPet("warrior", "Goblin");
    Popup_Train* train = OpenTrain();
    ASSERT_TRUE(Press("Tab_Pet"));
    EXPECT_TRUE(Active(train->petUnlockObj));
    EXPECT_EQ(train->petName->GetText(), Expansion::TermText("Monster_Name_Goblin"));

    // The pet it already carries: equip does nothing and the panel stays.
    ASSERT_TRUE(Press("Btn_ChangePet"));
    // Only unlocked pets are offered, hence two.
    ASSERT_EQ(train->petItems.size(), 2u);
    EXPECT_EQ(train->petItems[0]->Monster().Id, "RedGoblin");  // the free one first
    ASSERT_TRUE(Press("PetChoice_Goblin"));
    ASSERT_TRUE(Press("Btn_Equip"));
    EXPECT_TRUE(Active(train->selectPetPopup));
    EXPECT_FALSE(Shown(PopupKey::Popup_Common));
    ASSERT_TRUE(Press("Btn_CloseSelectPet"));

    ASSERT_TRUE(Press("Role_archer"));
    EXPECT_TRUE(Active(train->petLockObj));
    ASSERT_TRUE(Press("Btn_AddPet"));
    ASSERT_TRUE(Press("PetChoice_Goblin"));
    EXPECT_TRUE(Active(train->petAttributes[0]));
    ASSERT_TRUE(Press("Btn_Equip"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Common));
    // Saying no changes neither soldier and leaves the panel open with Goblin still chosen, so the
    // next equip asks again without a new choice.
    ASSERT_TRUE(Press("Btn_No"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_Common));
    EXPECT_EQ(Soldier("warrior").PetId, "Goblin");
    EXPECT_EQ(Soldier("archer").PetId, "");

    ASSERT_TRUE(Press("Btn_Equip"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Common));
    ASSERT_TRUE(Press("Btn_Yes"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_Common));
    // Yes moves the pet in one go: the warrior's slot empties, the archer's fills and the panel
    // closes.
    EXPECT_EQ(Soldier("warrior").PetId, "");
    EXPECT_EQ(Soldier("archer").PetId, "Goblin");
    EXPECT_FALSE(Active(train->selectPetPopup));
    EXPECT_TRUE(Active(train->petUnlockObj));

    // A free pet is given at once; removing it empties the slot.
    ASSERT_TRUE(Press("Btn_ChangePet"));
    ASSERT_TRUE(Press("PetChoice_RedGoblin"));
    ASSERT_TRUE(Press("Btn_Equip"));
    EXPECT_FALSE(Shown(PopupKey::Popup_Common));
    // Swapping needs no question, because RedGoblin has no carrier.
    EXPECT_EQ(Soldier("archer").PetId, "RedGoblin");
    ASSERT_TRUE(Press("Btn_RemovePet"));
    EXPECT_EQ(Soldier("archer").PetId, "");
    EXPECT_TRUE(Active(train->petLockObj));

    // The cannon carries none: its own locked look and no remove button.
    ScrollToEnd(train->roleSRect.Get());
    ASSERT_TRUE(Press("Role_canon"));
    EXPECT_TRUE(Active(train->petLockObj_canon));
    EXPECT_FALSE(Active(train->petButton));
}

TEST_F(TrainPopupsTest, APetIsMadeFromItsCardsAndUpgradedWithGold) {
    Player();
    // One card short of this pet's price of 20.
    save->AddCurrency(CurrencyType::Boss1, 19, false);
    Popup_Pet* pets = OpenPet();
    ScrollToEnd(pets->petSRect.Get());
    ASSERT_TRUE(Press("Pet_Boss1"));
    EXPECT_EQ(pets->lockProgress->GetText(), "19/20");
    EXPECT_FALSE(Active(pets->upgradeButton));
    ASSERT_TRUE(Press("Btn_Unlock"));
    EXPECT_EQ(FloatText(), Expansion::TermText("Window_Text_04"));
    EXPECT_FALSE(save->GetMonsterSaveData("Boss1")->isUnLocked);

    save->AddCurrency(CurrencyType::Boss1, 1, false);
    ASSERT_TRUE(Press("Btn_Unlock"));
    EXPECT_TRUE(save->GetMonsterSaveData("Boss1")->isUnLocked);
    EXPECT_EQ(save->GetRoleCount("Boss1"), 0);
    // A new pet belongs to no soldier until it is equipped.
    EXPECT_EQ(save->GetRoleSaveData_ByMonster("Boss1"), nullptr);
    EXPECT_EQ(pets->level->GetText(), "Lv.1");
    // The first boss gives two bonus lines.
    EXPECT_TRUE(Active(pets->attributeTexts[0]) && Active(pets->attributeTexts[1]));

    // Pet prices start at index 0 for level 1, unlike the soldiers' LevelCost, where level 1 reads
    // index 1.
    const int64_t cost = Managers::Get<Manager_Data>()->GetPetData("Boss1")->PetBuffDatas[0].Cost;
    EXPECT_EQ(pets->upgrade->GetText(), Expansion::FormatNumber(cost));
    // Sets the gold to one below the price, so the first press is refused and one more coin pays
    // it exactly.
    save->AddCurrency(CurrencyType::Gold, cost - 1 - Gold(), false);
    ASSERT_TRUE(Press("Btn_Upgrade"));
    EXPECT_EQ(FloatText(), Expansion::TermText("Window_Text_08"));
    save->AddCurrency(CurrencyType::Gold, 1, false);
    ASSERT_TRUE(Press("Btn_Upgrade"));
    EXPECT_EQ(save->GetMonsterSaveData("Boss1")->Level, 2);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(pets->level->GetText(), "Lv.2");
}

}  // namespace

// The training and pets screens as the player sees them, in every screenshot language: every text
// fits its rectangle, no two texts overlap, no sprite is missing, and the pictures are kept for a
// look with CASTLE_KEEP_SCREENSHOT=1.
#include <gtest/gtest.h>

#include <string>

#include "UI/Popup_Pet.h"
#include "UI/Popup_Train.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/ScreenshotWorld.h"

using namespace JQ;

namespace {

class TrainScreenshotTest : public JQ::testing::ScreenshotWorld {
protected:
    TrainScreenshotTest() : ScreenshotWorld("castle-train") {}
};

TEST_P(TrainScreenshotTest, TrainingAndPetsAreLegible) {
    engine::LogCapture log;
    // Far enough for pets and the cannon; a few soldiers and pets made, one soldier nearly ready.
    Frontier(1, 16);
    Record().IsDailyTaskLocked = Record().IsIdleLocked = Record().IsPetLocked = true;
    save->AddCurrency(CurrencyType::Gold, 12345, false);
    save->AddCurrency(CurrencyType::Giant, 7, false);
    save->AddCurrency(CurrencyType::Defender, 10, false);
    save->AddCurrency(CurrencyType::ArcherGoblin, 4, false);
    save->GetRoleSaveData("warrior")->Level = 4;
    save->GetRoleSaveData("archer")->isUnLocked = true;
    for (const char* pet : {"Goblin", "HeavyGoblin", "Boss1"})
        save->GetMonsterSaveData(pet)->isUnLocked = true;
    save->GetMonsterSaveData("Boss1")->Level = 3;
    save->RoleSaveData_AddPet("archer", "Boss1");
    ASSERT_TRUE(EnterHome());

    Open("Btn_Train", PopupKey::Popup_Train);
    auto* train = popups->Show<Popup_Train>(PopupKey::Popup_Train);
    Check(Top(PopupKey::Popup_Train));
    Shoot("train");

    ASSERT_TRUE(Press("Role_giant"));
    Check(Top(PopupKey::Popup_Train));
    Shoot("train_locked");

    ASSERT_TRUE(Press("Role_archer"));
    ASSERT_TRUE(Press("Tab_Pet"));
    Check(Top(PopupKey::Popup_Train));
    Shoot("train_pet");

    ASSERT_TRUE(Press("Btn_ChangePet"));
    ASSERT_TRUE(Press("PetChoice_Goblin"));
    ASSERT_TRUE(train->selectPetPopup->ActiveSelf());
    // The panel covers the screen under it.
    Check(train->selectPetPopup.Get());
    Shoot("train_select_pet");
    ASSERT_TRUE(Press("Btn_CloseSelectPet"));

    // The warrior asks for the archer's pet.
    ASSERT_TRUE(Press("Role_warrior"));
    ASSERT_TRUE(Press("Btn_AddPet"));
    ASSERT_TRUE(Press("PetChoice_Boss1"));
    ASSERT_TRUE(Press("Btn_Equip"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Common));
    Check(Top(PopupKey::Popup_Common));
    Shoot("train_move_pet");
    ASSERT_TRUE(Press("Btn_No"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_Common));
    ASSERT_TRUE(Press("Btn_CloseSelectPet"));

    // The cannon, at the end of the list, carries none.
    engine::ScrollRect* list = train->roleSRect.Get();
    list->content->SetAnchoredPosition(
        {engine::GetRectTransform(list->GetSceneObject())->GetRect().width - list->content->GetRect().width,
         0});
    Seconds(0.05);
    ASSERT_TRUE(Press("Role_canon"));
    Check(Top(PopupKey::Popup_Train));
    Shoot("train_canon_pet");
    ASSERT_TRUE(Press("Btn_CloseTrain"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_Train));

    Open("Btn_Pet", PopupKey::Popup_Pet);
    Check(Top(PopupKey::Popup_Pet));
    Shoot("pet");
    ASSERT_TRUE(Press("Pet_ArcherGoblin"));
    Check(Top(PopupKey::Popup_Pet));
    Shoot("pet_locked");

    // A sprite the atlas lacks, or anything else amiss, would be in the log.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.message;
}

INSTANTIATE_TEST_SUITE_P(Languages, TrainScreenshotTest, JQ::testing::ScreenshotLanguages(),
                         JQ::testing::LanguageTestName);

}  // namespace

// The library and the prize wheel as the player sees them, in every screenshot language: every text
// fits its rectangle, no two texts of a popup overlap, no sprite is missing, and the pictures are
// kept for a look with CASTLE_KEEP_SCREENSHOT=1.
#include <gtest/gtest.h>

#include <string>

#include "UI/Popup_Library.h"
#include "UI/Popup_Wheel.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "game/UI/ScreenshotWorld.h"

using namespace JQ;

namespace {

class LibraryScreenshotTest : public JQ::testing::ScreenshotWorld {
protected:
    LibraryScreenshotTest() : ScreenshotWorld("castle-library") {}
};

TEST_P(LibraryScreenshotTest, LibraryAndWheelAreLegible) {
    engine::LogCapture log;
    // Some way in: a few soldiers trained, monsters met, one with kills to claim.
    Frontier(1, 14);
    for (const char* id : {"warrior", "archer"}) save->GetLibrarySaveData(id)->unLockedIndex = 2;
    save->GetLibrarySaveData("giant")->unLockedIndex = 1;
    *save->GetLibrarySaveData("Goblin") = {"Goblin", 2, 40};
    *save->GetLibrarySaveData("RedGoblin") = {"RedGoblin", 2, 130};
    *save->GetLibrarySaveData("ArcherGoblin") = {"ArcherGoblin", 1, 0};
    ASSERT_TRUE(EnterHome());
    ASSERT_TRUE(WaitUntil([&] { return !home->blockObj->ActiveSelf(); }, 3));

    ASSERT_TRUE(Press("Btn_Library"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Library));
    ASSERT_TRUE(Press("Cell_archer"));
    Seconds(1);  // the gold of the villager's unlock has landed
    Check(Top(PopupKey::Popup_Library));
    Shoot("library_soldiers");

    ASSERT_TRUE(Press("Btn_TabMonster"));
    ASSERT_TRUE(Press("Cell_RedGoblin"));
    Seconds(0.3);
    Check(Top(PopupKey::Popup_Library));
    Shoot("library_monsters");
    ASSERT_TRUE(Press("Btn_CloseLibrary"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_Library));

    Record().WheelCount = 1;
    ASSERT_TRUE(Press("Btn_Wheel"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Wheel));
    Check(Top(PopupKey::Popup_Wheel));
    Shoot("wheel");

    ASSERT_TRUE(Press("Btn_Spin"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Reward));
    Seconds(1);
    Check(Top(PopupKey::Popup_Reward));
    Shoot("wheel_prize");

    for (const auto& e : log.Entries()) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.message;
}

INSTANTIATE_TEST_SUITE_P(Languages, LibraryScreenshotTest, JQ::testing::ScreenshotLanguages(),
                         JQ::testing::LanguageTestName);

}  // namespace

// The home screen, the settings and the language list in every screenshot language: every text
// fits its rectangle, none overlaps another, nothing is drawn as an empty box, and the pictures are
// kept for a look with CASTLE_KEEP_SCREENSHOT=1.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "game/UI/ScreenshotWorld.h"

using namespace JQ;

namespace {

class LanguageScreenshotTest : public JQ::testing::ScreenshotWorld {
protected:
    LanguageScreenshotTest() : ScreenshotWorld("castle-language") {}
};

TEST_P(LanguageScreenshotTest, HomeSettingsAndLanguageListAreLegible) {
    engine::LogCapture log;
    Frontier(1, 14);
    Record().CurrentLevelIndex = 13;
    Record().IsDailyTaskLocked = Record().IsIdleLocked = Record().IsPetLocked = true;
    ASSERT_TRUE(EnterHome());
    Seconds(1);
    Check(home->GetSceneObject());
    Shoot("home");

    ASSERT_TRUE(Press("Btn_Setting"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Setting));
    Check(Top(PopupKey::Popup_Setting));
    Shoot("settings");

    ASSERT_TRUE(Press("Btn_Language"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Language));
    Check(Top(PopupKey::Popup_Language));
    Shoot("language_list");

    for (const auto& e : log.Entries()) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.message;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreenshotTest, JQ::testing::ScreenshotLanguages(),
                         JQ::testing::LanguageTestName);

}  // namespace

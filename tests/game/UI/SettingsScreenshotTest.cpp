// The idle reward, the top-up, the settings and the language list as the player sees them, in every
// screenshot language: every text fits its rectangle, no two texts overlap, no sprite is missing,
// and the pictures are kept for a look with CASTLE_KEEP_SCREENSHOT=1.
#include <gtest/gtest.h>

#include <string>

#include "JQ/Managers/Manager_Time.h"
#include "UI/Popup_CurrencyAdd.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "game/UI/ScreenshotWorld.h"

using namespace JQ;

namespace {

class SettingsScreenshotTest : public JQ::testing::ScreenshotWorld {
protected:
    SettingsScreenshotTest() : ScreenshotWorld("castle-settings") {}
};

TEST_P(SettingsScreenshotTest, IdleTopUpSettingsAndLanguagesAreLegible) {
    engine::LogCapture log;
    Frontier(1, 12);
    Record().IsDailyTaskLocked = Record().IsIdleLocked = Record().IsPetLocked = true;
    save->AddCurrency(CurrencyType::Gold, 23456, false);
    ASSERT_TRUE(EnterHome());
    // 47 minutes 12 seconds away.
    Record().IdleStartTime = JQ::Manager_Time::Now().AddSeconds(-(47 * 60 + 12));

    Open("Btn_Idle", PopupKey::Popup_Idle);
    Check(Top(PopupKey::Popup_Idle));
    Shoot("idle");
    ASSERT_TRUE(Press("Btn_CloseIdle"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_Idle));

    Open("Btn_Add_Gold", PopupKey::Popup_CurrencyAdd);
    Check(Top(PopupKey::Popup_CurrencyAdd));
    Shoot("topup_gold");
    // The energy allowance used up: the countdown to 05:00 in place of the advert.
    Record().EnergyAdCount = 3;
    popups->Show<Popup_CurrencyAdd>(PopupKey::Popup_CurrencyAdd)->Init(CurrencyType::Energy);
    Check(Top(PopupKey::Popup_CurrencyAdd));
    Shoot("topup_energy_used_up");
    ASSERT_TRUE(Press("Btn_CloseCurrencyAdd"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_CurrencyAdd));

    Record().SoundOn = false;
    Open("Btn_Setting", PopupKey::Popup_Setting);
    Check(Top(PopupKey::Popup_Setting));
    Shoot("settings");
    ASSERT_TRUE(Press("Btn_Language"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Language));
    Check(Top(PopupKey::Popup_Language));
    Shoot("language");

    for (const auto& e : log.Entries()) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.message;
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsScreenshotTest, JQ::testing::ScreenshotLanguages(),
                         JQ::testing::LanguageTestName);

}  // namespace

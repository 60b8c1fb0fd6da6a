// A player on the home screen opens the idle reward, the top-up and the settings by their
// buttons, claims the idle gold, tops up energy and switches to Chinese; the next run over the same
// store starts in Chinese with the gold kept.
#include <gtest/gtest.h>

#include <memory>

#include "Content/GameScenes.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/SpecData/MakeMoney.h"
#include "UI/UIMain.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/TestWorld.h"
#include "tests/game/GameTestWorld.h"

using namespace JQ;
using game::test::GameTestWorld;

namespace {

// Waits until the home screen has set itself up and nothing blocks it.
bool AtHome(GameTestWorld& world) {
    return world.WaitUntil(
        [&] {
            auto* home = world.Runtime().FindComponent<UIMain>();
            return home && home->blockObj && !home->blockObj->ActiveSelf() &&
                   world.Runtime().ActiveSceneName() == Content::MainScene &&
                   engine::ScriptedInput::FindActive(world.Runtime(), "Btn_Idle");
        },
        "the home screen");
}

// Claims the reward dialog and waits until the popup underneath has it back.
void ClaimReward(GameTestWorld& world) {
    ASSERT_TRUE(world.WaitUntilShown(PopupKey::Popup_Reward));
    ASSERT_TRUE(world.PressButton("ClaimBtn"));
    ASSERT_TRUE(world.WaitUntilHidden(PopupKey::Popup_Reward));
    world.Seconds(1.5);  // the icons fly to the bar
}

TEST(SettingsScriptedPlayer, IdleGoldTopUpAndALanguageThatOutlivesTheRun) {
    std::map<std::string, std::string, std::less<>> stored;
    int64_t gold = 0;
    {
        GameTestWorld world;
        ASSERT_TRUE(world.BootToHome());
        // Some way in: the idle reward reached and seen, so entering home starts its timer.
        Save& save = world.Manager<Manager_Save>().Save;
        save.LastLevelIndex = 8;
        save.IsIdleLocked = save.IsDailyTaskLocked = true;
        world.Runtime().LoadScene(Content::MainScene);
        world.Frames(1);  // the scene changes at the end of the frame
        ASSERT_TRUE(AtHome(world));
        const int64_t rate = world.Manager<Manager_Data>().GetMakeMoney(1, 8)->IdleReward;

        world.AdvanceClock(20 * 60);
        const int64_t before = world.Manager<Manager_Save>().GetCurrency(CurrencyType::Gold);
        ASSERT_TRUE(world.PressButton("Btn_Idle"));
        ASSERT_TRUE(world.WaitUntilShown(PopupKey::Popup_Idle));
        ASSERT_TRUE(world.PressButton("Btn_IdleClaim"));
        ClaimReward(world);
        gold = world.Manager<Manager_Save>().GetCurrency(CurrencyType::Gold);
        EXPECT_GE(gold - before, 20 * rate);
        EXPECT_LT(gold - before, 21 * rate);
        ASSERT_TRUE(world.PressButton("Btn_CloseIdle"));
        ASSERT_TRUE(world.WaitUntilHidden(PopupKey::Popup_Idle));

        const int64_t energy = world.Manager<Manager_Save>().GetCurrency(CurrencyType::Energy);
        ASSERT_TRUE(world.PressButton("Btn_Add_Energy"));
        ASSERT_TRUE(world.WaitUntilShown(PopupKey::Popup_CurrencyAdd));
        ASSERT_TRUE(world.PressButton("Btn_AdWatch"));
        ClaimReward(world);
        EXPECT_EQ(world.Manager<Manager_Save>().GetCurrency(CurrencyType::Energy), energy + 5);
        EXPECT_EQ(world.Ads().Requests(), 1);
        ASSERT_TRUE(world.PressButton("Btn_CloseCurrencyAdd"));
        ASSERT_TRUE(world.WaitUntilHidden(PopupKey::Popup_CurrencyAdd));

        ASSERT_TRUE(world.PressButton("Btn_Setting"));
        ASSERT_TRUE(world.WaitUntilShown(PopupKey::Popup_Setting));
        ASSERT_TRUE(world.PressButton("Btn_Language"));
        ASSERT_TRUE(world.WaitUntilShown(PopupKey::Popup_Language));
        ASSERT_TRUE(world.ScrollIntoView("Language_Chinese(Simplified)"));
        ASSERT_TRUE(world.PressButton("Language_Chinese(Simplified)"));
        EXPECT_EQ(engine::Localization::Get().CurrentLanguageCode(), "zh-Hans");
        ASSERT_TRUE(world.PressButton("Btn_CloseLanguage"));
        ASSERT_TRUE(world.WaitUntilHidden(PopupKey::Popup_Language));
        ASSERT_TRUE(world.PressButton("Btn_CloseSetting"));
        ASSERT_TRUE(world.WaitUntilHidden(PopupKey::Popup_Setting));

        // The player closes the game.
        world.Runtime().Quit();
        stored = world.Store().Entries();
    }
    engine::test::ResetWorld();
    EXPECT_EQ(engine::Localization::Get().CurrentLanguageCode(), "en");

    GameTestWorld next({.storeEntries = stored});
    ASSERT_TRUE(next.BootToHome());
    ASSERT_TRUE(AtHome(next));
    EXPECT_EQ(engine::Localization::Get().CurrentLanguageCode(), "zh-Hans");
    auto* play = engine::ScriptedInput::FindActive(next.Runtime(), "Btn_Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->Find("Text")->GetComponent<engine::Text>()->GetText(),
              engine::Localization::Get().Terms("zh-Hans")->at("Main_Button_Play"));
    EXPECT_EQ(next.Manager<Manager_Save>().GetCurrency(CurrencyType::Gold), gold);
}

}  // namespace

// A player some levels in looks through the library, then spins the wheel once.
#include <gtest/gtest.h>

#include "Content/GameScenes.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/SpecData/SpecData.h"
#include "UI/Popup_Wheel.h"
#include "UI/UIMain.h"
#include "tests/game/GameTestWorld.h"

using game::test::GameTestWorld;
using namespace JQ;

namespace {

// The spin's result is left to the game, so the expected energy is worked out from the sector that
// won, not from a fixed prize.
TEST(LibraryWheelScenario, FromTheHomeScreenThroughTheLibraryToOneSpin) {
    GameTestWorld world;
    ASSERT_TRUE(world.BootToHome());
    Manager_Save& save = world.Manager<Manager_Save>();
    // Back from the battles that reached level 12: the home screen is built anew.
    save.Save.LastLevelIndex = 12;
    // Holds the old screen so the wait can tell it from the new one. Without the test for an empty
    // reference, the old UIMain, already unblocked, could end the wait at once and the presses
    // would go to a screen about to vanish.
    engine::Ref<UIMain> before(world.Runtime().FindComponent<UIMain>());
    world.Runtime().LoadScene(Content::MainScene);
    ASSERT_TRUE(world.WaitUntil(
        [&] {
            auto* home = world.Runtime().FindComponent<UIMain>();
            return !before && home && !home->blockObj->ActiveSelf();
        },
        "the home screen"));

    ASSERT_TRUE(world.PressButton("Btn_Library"));
    ASSERT_TRUE(world.WaitUntilShown(PopupKey::Popup_Library));
    ASSERT_TRUE(world.PressButton("Btn_TabMonster"));
    ASSERT_TRUE(world.PressButton("Cell_Boss3"));
    ASSERT_TRUE(world.PressButton("Btn_CloseLibrary"));
    ASSERT_TRUE(world.WaitUntilHidden(PopupKey::Popup_Library));

    // Read before the wheel opens, so the later difference covers both the price of the spin and
    // its prize.
    const int64_t energy = save.GetCurrency(CurrencyType::Energy);
    ASSERT_TRUE(world.PressButton("Btn_Wheel"));
    ASSERT_TRUE(world.WaitUntilShown(PopupKey::Popup_Wheel));
    ASSERT_TRUE(world.PressButton("Btn_Spin"));
    ASSERT_TRUE(world.WaitUntilShown(PopupKey::Popup_Reward));
    // The winning sector is read while the reward dialog is still open, and its energy lines are
    // summed, since the prize may itself be energy.
    auto* wheel = world.Popup<Popup_Wheel>(PopupKey::Popup_Wheel);
    ASSERT_TRUE(wheel && wheel->WinSector());
    int64_t energyPrize = 0;
    for (const RewardData& line : wheel->WinSector()->GetRewardData())
        if (line.Currency == CurrencyType::Energy) energyPrize += line.Amount;
    ASSERT_TRUE(world.PressButton("ClaimBtn"));
    ASSERT_TRUE(world.WaitUntilHidden(PopupKey::Popup_Reward));

    EXPECT_EQ(save.Save.WheelCount, 1);
    // From 30 energy, a prize of 5 energy leaves 30 - 3 + 5 = 32; a prize without energy leaves
    // 27.
    EXPECT_EQ(save.GetCurrency(CurrencyType::Energy), energy - 3 + energyPrize);
    // The spin counts for the day's wheel task.
    const SpecData* spec = world.Manager<Manager_Data>().Data();
    ASSERT_TRUE(spec && spec->DailyTask);
    for (const DailyTaskMessage& task : spec->DailyTask->TaskMessages)
        if (task.Type == DailyTaskType::Wheel) {
            EXPECT_EQ(save.GetDailyTaskSaveData(task.Id)->Value, 1) << task.Id;
        }
    ASSERT_TRUE(world.PressButton("Btn_CloseWheel"));
    ASSERT_TRUE(world.WaitUntilHidden(PopupKey::Popup_Wheel));
}

}  // namespace

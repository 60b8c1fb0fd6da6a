// The home screen, the level map, the preview and the squad choice as the player sees them, in
// every screenshot language: every text fits its rectangle, no two texts of a screen overlap, no
// sprite is missing, and the pictures are kept for a look with CASTLE_KEEP_SCREENSHOT=1.
#include <gtest/gtest.h>

#include <string>

#include "JQ/Managers/Manager_Atlas.h"
#include "UI/Popup_Level.h"
#include "UI/Popup_LevelReady.h"
#include "UI/Popup_SoilderSelect.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "game/UI/ScreenshotWorld.h"

using namespace JQ;

namespace {

class RoadScreenshotTest : public JQ::testing::ScreenshotWorld {
protected:
    RoadScreenshotTest() : ScreenshotWorld("castle-road") {}
};

TEST_P(RoadScreenshotTest, FourScreensAreLegible) {
    engine::LogCapture log;
    // A player some way in: features open, a few levels won, a soldier more to choose.
    Frontier(1, 14);
    Record().CurrentLevelIndex = 13;
    Record().IsDailyTaskLocked = Record().IsIdleLocked = Record().IsPetLocked = true;
    for (int level = 1; level < 14; ++level) save->GetLevelSaveData(1, level).Star = level % 3 + 1;
    save->GetRoleSaveData("archer")->isUnLocked = true;
    save->GetRoleSaveData("giant")->isUnLocked = true;
    Record().SelectedRoleIds = {"villager", "warrior", "archer"};
    ASSERT_TRUE(EnterHome());
    Seconds(1);
    Check(home->GetSceneObject());
    Shoot("home");

    ASSERT_TRUE(Press("Btn_Play"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Level));
    Check(Top(PopupKey::Popup_Level));
    Shoot("level_map");

    ASSERT_TRUE(Press("Level_12"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_LevelReady));
    Check(Top(PopupKey::Popup_LevelReady));
    Shoot("level_preview");

    ASSERT_TRUE(Press("Btn_Troop"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_SoilderSelect));
    Seconds(0.2);
    Check(Top(PopupKey::Popup_SoilderSelect));
    Shoot("squad");

    // A sprite the atlas lacks, or anything else amiss, would be in the log.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.message;
}

INSTANTIATE_TEST_SUITE_P(Languages, RoadScreenshotTest, JQ::testing::ScreenshotLanguages(),
                         JQ::testing::LanguageTestName);

}  // namespace

// The task board's two tabs and the seven-day calendar as the player sees them, in every screenshot
// language: every text fits its rectangle, no two texts overlap, no sprite is missing, and the
// pictures are kept for a look with CASTLE_KEEP_SCREENSHOT=1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Popup_DailyTask.h"
#include "UI/Popup_SevenDay.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "game/UI/ScreenshotWorld.h"

using namespace JQ;

namespace {

class TaskScreenshotTest : public JQ::testing::ScreenshotWorld {
protected:
    TaskScreenshotTest() : ScreenshotWorld("castle-task") {}
};

TEST_P(TaskScreenshotTest, BoardAndCalendarAreLegible) {
    engine::LogCapture log;
    // A player some way in: a few tasks under way, one claimed, chests in reach, day 4 of 7.
    Frontier(1, 9);
    Record().IsDailyTaskLocked = Record().IsIdleLocked = true;
    Record().MainTaskIndex = 6;
    Record().MainTaskSaveData = MainTaskSaveData{"Main007", 8};
    for (auto& r : Record().DailyTaskSaveDatas) {
        if (r.Id == "Daily01") r.isCompleted = true;
        if (r.Id == "Daily02") r.Value = 3;
        if (r.Id == "Daily03") r.Value = 64;
    }
    Record().DailyTaskPoint = 45;
    Record().DailyTaskPointClaimed = {true, false, false, false};
    const engine::DateTime today = engine::DateTime::Now().Date();
    Record().SevenDayFirstTime = today.AddDays(-3);
    Record().LastDailyResetTime = today;
    Record().NewDay = 3;
    Record().ClaimDays = std::vector<bool>{true, false, true, false, false, false, false};
    Record().ClaimDaysDouble = std::vector<bool>{true, false, false, false, false, false, false};
    ASSERT_TRUE(EnterHome());
    ASSERT_TRUE(WaitUntil([&] { return !home->blockObj->ActiveSelf(); }, 3));

    ASSERT_TRUE(Press("Btn_DailyTask"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_DailyTask));
    Seconds(0.5);
    Check(Top(PopupKey::Popup_DailyTask));
    Shoot("task_daily");

    ASSERT_TRUE(Press("Tab_Main"));
    Seconds(0.3);
    Check(Top(PopupKey::Popup_DailyTask));
    Shoot("task_main");
    ASSERT_TRUE(Press("Btn_CloseTask"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_DailyTask));

    ASSERT_TRUE(Press("Btn_SevenDay"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_SevenDay));
    Seconds(1.2);  // the cards' icons pop in
    Check(Top(PopupKey::Popup_SevenDay));
    Shoot("seven_day");

    for (const auto& e : log.Entries()) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.message;
}

INSTANTIATE_TEST_SUITE_P(Languages, TaskScreenshotTest, JQ::testing::ScreenshotLanguages(),
                         JQ::testing::LanguageTestName);

}  // namespace

/*
 * Checks what the hub does each frame: energy regeneration, the 05:00 advert-count reset, the
 * midnight reset and idle time, and beside these screen scaling, advert answers and text lookup.
 * The clock tests set fields in the save, move a manual clock, call Update by hand and read the
 * result from the save, the store and the signals recorded in hub. Update works from stored times
 * and the clock, so a test can jump hours or days between two calls. The translation tests load
 * text tables, and the last test boots a whole game world.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Managers/Ads/ScriptedAdProvider.h"
#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/RectTransform.h"
#include "game/JQ/Managers/HubFixture.h"
#include "tests/game/GameTestWorld.h"

using namespace JQ;
using namespace JQ::testing;
using engine::DateTime;
using engine::TimeSpan;

namespace {

// The live save and the stored record are separate: a field set directly on save->Save does not
// reach the store until the code under test writes it. That is what lets Stored show whether an
// Update saved.
class HubClockTest : public HubTestBase {
protected:
    int64_t Energy() { return save->GetCurrency(CurrencyType::Energy); }
    void SetEnergy(int64_t v) { save->Save.Currencies[CurrencyType::Energy] = v; }
    // Empties the stored record so the next write can be seen.
    void ForgetStored() { store->DeleteKey(Manager_Save::SAVE_KEY); }
    bool Stored() const { return store->TryGetString(Manager_Save::SAVE_KEY).has_value(); }
};

TEST_F(HubClockTest, ScreenMetricsComeFromTheCanvas) {
    MakeHub();
    const engine::Vector2 size = engine::GetRectTransform(canvas)->Size();
    EXPECT_EQ(ui->RealScreenResolution, size);
    EXPECT_EQ(ui->CenterResolution, size * 0.5f);
    EXPECT_FLOAT_EQ(ui->RealScreenResolutionRatio.x, size.x / 1334.0f);
    EXPECT_FLOAT_EQ(ui->RealScreenResolutionRatio.y, size.y / 750.0f);
    EXPECT_EQ(ui->SaveMgr, save.get());
    EXPECT_EQ(ui->PoolMg.Get(), pool);

    // A screen wider than the design scales a UI root up by the ratio of the aspect ratios.
    ui->RealScreenResolution = {1600, 720};
    engine::Transform& t = rt->CreateObject("Root")->GetTransform();
    ui->ApplyAspectRatioScaling(&t);
    // 1600/720 is about 2.222 and 1334/750 about 1.779, so the root is scaled by about 1.249 in x
    // and y while z stays 1.
    const float s = (1600.0f / 720.0f) / (1334.0f / 750.0f);
    EXPECT_FLOAT_EQ(t.localScale.x, s);
    EXPECT_FLOAT_EQ(t.localScale.y, s);
    EXPECT_FLOAT_EQ(t.localScale.z, 1);
    // A null root is accepted and nothing happens.
    ui->ApplyAspectRatioScaling(nullptr);
}

TEST_F(HubClockTest, EnergyCountsDownThenAddsOnePointAndRestartsThePeriod) {
    MakeHub();
    SetEnergy(12);
    const DateTime start = Now();
    save->Save.EnergyRefreshTime = start;

    ui->Update();
    ASSERT_EQ(hub.energyTimes.size(), 1u);
    EXPECT_EQ(hub.energyTimes.back(), "05:00");
    // 300 - 61.5 leaves 238.5 s, shown as 03:58 because the half second is cut off.
    clock->AdvanceSeconds(61.5);
    ui->Update();
    EXPECT_EQ(hub.energyTimes.back(), "03:58");
    EXPECT_EQ(Energy(), 12);
    EXPECT_TRUE(hub.refreshed.empty());

    ForgetStored();
    // Brings the total to exactly 300 s, so this also fixes the boundary: a period counts as
    // complete at its full length, not just after it.
    clock->AdvanceSeconds(300 - 61.5);
    ui->Update();
    EXPECT_EQ(hub.energyTimes.back(), "");  // due this frame
    EXPECT_EQ(Energy(), 13);
    EXPECT_EQ(save->Save.EnergyRefreshTime, Now());
    EXPECT_TRUE(Stored());
    // One from crediting, one more from the hub.
    EXPECT_EQ(hub.refreshed, (std::vector<CurrencyType>{CurrencyType::Energy, CurrencyType::Energy}));

    // No time passes between the two calls. The empty text lasts for the crediting frame alone,
    // and the new period then shows in full.
    ui->Update();
    EXPECT_EQ(hub.energyTimes.back(), "05:00");
}

TEST_F(HubClockTest, ALongAbsenceCreditsEveryFullPeriodUpToTheCapAndKeepsTheRest) {
    struct Case {
        int64_t energy;
        double absentSeconds;
        int64_t energyAfter;
        const char* timeNextFrame;
    };
    // With a period of 300 s, 1000 s hold three full periods and 100 s of rest, so 5 becomes 8 and
    // 200 s remain, shown as 03:20. Starting from 28 the same absence would reach 31 and is held
    // at 30. The last case spans more than 33000 periods and still ends at the cap.
    const Case cases[] = {
        {5, 1000, 8, "03:20"},  // three periods, 100 s of the fourth already run
        {28, 1000, 30, ""},     // stops at the cap with an empty timer
        {5, 300, 6, "05:00"},   // exactly one period
        {5, 299, 5, "00:01"},  {0, 1e7, 30, ""},
    };
    MakeHub();
    for (const Case& c : cases) {
        // The cases share one hub, so energy, period start and stored record are set afresh before
        // the clock moves.
        SetEnergy(c.energy);
        save->Save.EnergyRefreshTime = Now();
        ForgetStored();
        clock->AdvanceSeconds(c.absentSeconds);
        ui->Update();
        EXPECT_EQ(Energy(), c.energyAfter) << c.absentSeconds;
        // A write is expected exactly when the energy changed; at 299 s nothing is credited and
        // nothing is stored.
        EXPECT_EQ(Stored(), c.energyAfter != c.energy) << c.absentSeconds;
        // The clock has not moved, so this frame must not credit the same absence again. It is
        // also the frame whose timer text the table lists.
        ui->Update();
        EXPECT_EQ(Energy(), c.energyAfter) << c.absentSeconds;
        EXPECT_EQ(hub.energyTimes.back(), c.timeNextFrame) << c.absentSeconds;
    }
}

TEST_F(HubClockTest, FullEnergyReportsNoTimeAndAddsNothing) {
    MakeHub();
    SetEnergy(30);
    // 10000 s would be worth 33 points, but at the cap none are added and the timer text stays
    // empty.
    save->Save.EnergyRefreshTime = Now() - TimeSpan::FromSeconds(10000);
    ui->Update();
    EXPECT_EQ(Energy(), 30);
    EXPECT_EQ(hub.energyTimes, (std::vector<std::string>{""}));
}

TEST_F(HubClockTest, ARefreshTimeAheadOfTheClockRestartsThePeriodNow) {
    MakeHub();
    SetEnergy(5);
    // Waiting for this stored time to pass would hold back the next point for 3900 s. The period
    // starts from the current time instead, so the point arrives after 300 s.
    save->Save.EnergyRefreshTime = Now() + TimeSpan::FromSeconds(3600);
    ui->Update();
    EXPECT_EQ(hub.energyTimes.back(), "05:00");
    clock->AdvanceSeconds(300);
    ui->Update();
    EXPECT_EQ(Energy(), 6);
}

TEST(HubEnergyTimeText, MinutesAndSecondsOnlyTheHourIsDropped) {
    struct Case {
        TimeSpan remaining;
        const char* text;
    };
    // 299.5 s gives 04:59: the fraction is dropped, not rounded up to 05:00.
    const Case cases[] = {
        {TimeSpan(1, 5, 30), "05:30"},
        {TimeSpan::FromSeconds(299.5), "04:59"},
        {TimeSpan::FromSeconds(1), "00:01"},
        {TimeSpan::FromSeconds(59 * 60 + 59), "59:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(Manager_UI::FormatEnergyTime(c.remaining), c.text) << c.text;
}

TEST_F(HubClockTest, AdvertCountsResetOnceAtTheFirstFrameFromFiveOClock) {
    SetLocal(DateTime(2026, 3, 14, 4, 0, 0));
    MakeHub();
    // A returning player whose last reset was yesterday's 05:00.
    save->Save.LastAdCountResetTime = DateTime(2026, 3, 13, 5, 0, 0);
    save->Save.EnergyAdCount = 3;
    save->Save.GoldAdCount = 2;
    // One second before the hour nothing may change, although the last reset is almost a full day
    // old. The hour decides, not the time elapsed since.
    SetLocal(DateTime(2026, 3, 14, 4, 59, 59));
    ui->Update();
    EXPECT_EQ(save->Save.EnergyAdCount, 3);
    EXPECT_TRUE(hub.names.empty());

    ForgetStored();
    SetLocal(DateTime(2026, 3, 14, 5, 0, 0));
    ui->Update();
    EXPECT_EQ(save->Save.EnergyAdCount, 0);
    EXPECT_EQ(save->Save.GoldAdCount, 0);
    EXPECT_EQ(save->Save.LastAdCountResetTime, DateTime(2026, 3, 14, 5, 0, 0));
    EXPECT_TRUE(Stored());
    EXPECT_EQ(hub.names, (std::vector<std::string>{"AdCountReset"}));

    // A new count is put in so that a second reset on the same day would show. At 23:00 the reset
    // recorded at 05:00 still holds.
    save->Save.EnergyAdCount = 1;
    SetLocal(DateTime(2026, 3, 14, 23, 0, 0));
    hub.Clear();
    ui->Update();
    EXPECT_EQ(save->Save.EnergyAdCount, 1);
    EXPECT_TRUE(hub.names.empty());
}

TEST_F(HubClockTest, ANewPlayerAtThreeKeepsTheCountsUntilTomorrowsFiveOClock) {
    SetLocal(DateTime(2026, 3, 14, 3, 0, 0));
    MakeHub();
    save->Save.EnergyAdCount = 2;
    ui->Update();
    // This moment lies after 05:00 on the 14th, when the save already existed, yet the counts
    // stay. A save made at 03:00 treats that day's reset as done and waits for the next day's.
    SetLocal(DateTime(2026, 3, 15, 4, 59, 0));
    ui->Update();
    EXPECT_EQ(save->Save.EnergyAdCount, 2);
    // The jump to the 15th crosses midnight, which fires daily signals of its own, so the advert
    // reset is counted by name instead of expecting an empty list.
    EXPECT_EQ(std::count(hub.names.begin(), hub.names.end(), "AdCountReset"), 0);
    SetLocal(DateTime(2026, 3, 15, 5, 0, 0));
    ui->Update();
    EXPECT_EQ(save->Save.EnergyAdCount, 0);
}

// One start of the seven-day cycle and what midnight should make of it. daysSinceFirst counts back
// from the new day, so a negative value puts the first day in the future; newDay is the day index
// expected after the reset.
struct MidnightCase {
    int daysSinceFirst;
    int newDay;
    bool restarted;
};

class HubMidnightTest : public HubClockTest, public ::testing::WithParamInterface<MidnightCase> {};

TEST_P(HubMidnightTest, MidnightResetsTheDayAndKeepsOrRestartsTheSevenDayCycle) {
    const MidnightCase c = GetParam();
    SetLocal(DateTime(2026, 3, 14, 23, 59, 59));
    MakeHub();
    Save& s = save->Save;
    const DateTime tomorrow(2026, 3, 15);
    // Against 15 March, 6 puts the first day on the 9th and the cycle goes on as day 6. 7 puts it
    // on the 8th and restarts at day 0, and -2 puts it on the 17th, which restarts too.
    s.SevenDayFirstTime = tomorrow.AddDays(-c.daysSinceFirst);
    s.ClaimDays = std::vector<bool>{true, true, false, false, false, false, false};
    s.WheelCount = 4;
    for (auto& t : s.DailyTaskSaveDatas) t.Value = 2;
    // Runs a frame just before midnight and drops its signals, so what is recorded later comes
    // from crossing the day.
    ui->Update();
    hub.Clear();
    EXPECT_EQ(s.WheelCount, 4);  // not yet midnight

    ForgetStored();
    SetLocal(tomorrow);
    ui->Update();
    EXPECT_EQ(s.LastDailyResetTime, tomorrow);
    EXPECT_EQ(s.WheelCount, 0);
    EXPECT_EQ(s.NewDay, c.newDay);
    EXPECT_EQ(s.SevenDayFirstTime, c.restarted ? tomorrow : tomorrow.AddDays(-c.daysSinceFirst));
    ASSERT_EQ(s.ClaimDays->size(), 7u);
    // The first day was marked as claimed above. The mark survives when the cycle goes on and is
    // cleared when a new one starts.
    EXPECT_EQ(s.ClaimDays->at(0), !c.restarted);
    ASSERT_FALSE(s.DailyTaskSaveDatas.empty());
    // Every task was set to 2. The reset brings them to 0 except the login task, which ends at 1
    // because the new day counts as a login.
    for (auto& t : s.DailyTaskSaveDatas) EXPECT_EQ(t.Value, t.Id == "D_Login" ? 1 : 0) << t.Id;
    EXPECT_TRUE(Stored());
    std::vector<std::string> daily;
    // The order of the three daily signals matters here. The advert reset follows its own 05:00
    // schedule and is filtered out.
    for (auto& n : hub.names)
        if (n != "AdCountReset") daily.push_back(n);
    EXPECT_EQ(daily, (std::vector<std::string>{"WheelCountChange", "DailyRefresh", "SevenDayRefresh"}));

    // A second frame at the same instant must stay silent, since the reset has been recorded for
    // this day.
    hub.Clear();
    ui->Update();
    EXPECT_TRUE(hub.names.empty());
}

// Six days in: the cycle goes on; seven: a new cycle; a first day after today (a damaged record)
// also starts a new one.
INSTANTIATE_TEST_SUITE_P(Days, HubMidnightTest,
                         ::testing::Values(MidnightCase{6, 6, false}, MidnightCase{7, 0, true},
                                           MidnightCase{1, 1, false}, MidnightCase{-2, 0, true}));

TEST_F(HubClockTest, ANewPlayerIsNotResetOnTheFirstDay) {
    MakeHub();
    save->Save.WheelCount = 2;
    save->Save.EnergyAdCount = 1;
    // A fresh save must not look overdue for either reset, or the first frame would wipe these
    // counts.
    ui->Update();
    EXPECT_EQ(save->Save.WheelCount, 2);
    EXPECT_EQ(save->Save.EnergyAdCount, 1);
    EXPECT_TRUE(hub.names.empty());
}

TEST_F(HubClockTest, IdleTimeStartsAtUnlockAndIsReportedOnceOpened) {
    SetCommon(spec, "IdleUnlock", 3);
    MakeHub();
    Save& s = save->Save;
    ui->Update();
    EXPECT_EQ(s.IdleStartTime, DateTime::MinValue());  // level 1 of 3

    s.LastLevelIndex = 3;
    const DateTime unlocked = Now();
    ui->Update();
    // The start is stamped in the first frame that sees the required level, so levels reached
    // earlier earn no idle time before it.
    EXPECT_EQ(s.IdleStartTime, unlocked);
    EXPECT_TRUE(hub.idleMinutes.empty());  // the unlock animation has not played

    // Despite its name, this flag being true is what lets idle minutes be reported. 179 s then
    // count as 2 whole minutes.
    s.IsIdleLocked = true;
    clock->AdvanceSeconds(179);
    ui->Update();
    EXPECT_EQ(hub.idleMinutes, (std::vector<int32_t>{2}));
    // A start ahead of the clock reads as no idle time.
    s.IdleStartTime = Now().AddMinutes(10);
    ui->Update();
    EXPECT_EQ(hub.idleMinutes.back(), 0);
}

TEST_F(HubClockTest, ShowAdAnswersAtOnceByDefaultAndWhenTheProviderSays) {
    MakeHub();
    std::vector<bool> answers;
    auto record = [&](bool w) { answers.push_back(w); };
    ui->ShowAd(record);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    ui->ShowAd(nullptr);  // no callback: nothing to call

    auto ads = std::make_shared<ScriptedAdProvider>();
    // The first request uses up the scripted false and is answered at once. The second is held, so
    // answers keeps two entries until Finish(true) delivers the third.
    ads->results = {false};
    ads->hold = false;
    ui->adProvider = ads;
    ui->ShowAd(record);
    ads->hold = true;
    ui->ShowAd(record);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(ads->Finish(true));
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(ads->Requests(), 2);
}

TEST_F(HubClockTest, AttributeRowsListOnlyThePositiveValuesInOrder) {
    AttributeData a;
    a.Health = 120;
    a.MagicResistance = 7;
    auto rows = Manager_UI::ExtractAttributes(a);
    // Attributes left at zero produce no row, which leaves health first and magic resistance
    // second.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].key, "Hp");
    EXPECT_EQ(rows[0].value, "120");
    EXPECT_EQ(rows[1].key, "MD");
    EXPECT_EQ(rows[1].color, Expansion::HexToColor("BB29FF"));
    EXPECT_EQ(Manager_UI::ExtractPetAttributes("Boss1", 3).size(), 2u);
    EXPECT_TRUE(Manager_UI::ExtractPetAttributes("villager", 3).empty());
    EXPECT_EQ(Manager_UI::GetDailyTaskName(DailyTaskType::AdGold), "Daily_Desc_Daily07");
    EXPECT_EQ(Manager_UI::GetDailyTaskName(DailyTaskType::None), "");
}

TEST(HubTaskNames, TheHomeButtonAndTheTaskListNameTheSameLevel) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time from sharing, or deleting, each
    // other's folder.
    const fs::path dir = fs::temp_directory_path() / ("castle-hub-i18n-" + std::to_string(getpid()));
    for (const char* lang : {"en", "zh-Hans"}) {
        fs::create_directories(dir / lang);
        std::ofstream(dir / lang / "t.json")
            << R"({"Quest_Desc_Quest01": "Beat {0}-{1}", "Quest_Desc_Quest06": "Kill {0}"})";
    }
    // Localization is global state. It is reset before loading and again at the end, so these
    // short texts do not leak into other tests.
    engine::Localization::Reset();
    engine::Localization::Get().LoadFromDirectory(dir.string());
    engine::Localization::Get().SetCurrentLanguage("en");
    Manager_UI hubUi;
    // The home button passes the task as the lookup returns it (target raised by one).
    EXPECT_EQ(hubUi.GetMainTaskName({"M", MainTaskType::LevelCompleted, 25}, false), "Beat 2-1");
    // The flag says whether the target is still the raw one: 24 with true and 25 with false must
    // name the same level.
    EXPECT_EQ(hubUi.GetMainTaskName({"M", MainTaskType::LevelCompleted, 24}, true), "Beat 2-1");
    EXPECT_EQ(hubUi.GetMainTaskName({"M", MainTaskType::KillEnermy, 40}, true), "Kill 40");
    EXPECT_EQ(hubUi.GetMainTaskName({"M", MainTaskType::None, 1}, true), "");
    engine::Localization::Reset();
    fs::remove_all(dir);
}

// Every term the hub's text helpers and the refusal floating texts ask for has a text in every
// enabled language of the game's tables.
TEST(HubTerms, EveryTermTheHubUsesIsTranslated) {
    engine::Localization::Reset();
    auto& loc = engine::Localization::Get();
    loc.LoadFromDirectory(std::string(CASTLE_SOURCE_DIR) + "/assets/i18n");
    std::vector<std::string> keys{"Window_Text_04", "Window_Text_07",  "Window_Text_08", "Window_Text_11",
                                  "Window_Text_12", "Window_Text_13",  "Window_Text_14", "Window_Text_15",
                                  "Stats_Desc_ATK", "Stats_Desc_MATK", "Stats_Desc_HP",  "Stats_Desc_PD",
                                  "Stats_Desc_MD"};
    // The format pads to two digits, so the keys run from Skill_Desc_00 to Skill_Desc_11.
    for (int i = 0; i <= 11; ++i) keys.push_back(Expansion::Format("Skill_Desc_{0:00}", i));
    // Walks the enum by value and stops at KillEnermy, so a type placed after it would go
    // unchecked until this bound is moved.
    for (int t = 1; t <= static_cast<int>(DailyTaskType::KillEnermy); ++t)
        keys.push_back(Manager_UI::GetDailyTaskName(static_cast<DailyTaskType>(t)));
    for (int q : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
        keys.push_back(Expansion::Format("Quest_Desc_Quest{0:00}", q));
    for (const auto& lang : engine::Localization::EnabledLanguages()) {
        // A failed switch has to stop the test, or the keys would be looked up in a language other
        // than the one reported.
        ASSERT_TRUE(loc.SetCurrentLanguage(lang.code));
        for (const auto& key : keys) {
            std::string text;
            EXPECT_TRUE(loc.Translate(key, text)) << lang.code << " " << key;
        }
    }
    engine::Localization::Reset();
}

TEST(HubRootTest, TheRealRootWiresTheHubAndTheFloatingTextsAtTheirPositions) {
    // Created before the world so that errors logged during boot are counted as well.
    engine::LogCapture log;
    game::test::GameTestWorld world;
    world.Boot();
    auto* root = world.Runtime().FindComponent<JQ_Inspector>();
    ASSERT_TRUE(root && root->HasManagerList());
    const auto& list = root->GetManagers();
    ASSERT_GE(list.size(), 2u);
    // The position in the list is part of the check: the hub has to be the last manager. The cast
    // makes both sides the same pointer type for the comparison.
    EXPECT_EQ(list.back(), static_cast<IManager*>(Managers::Get<Manager_UI>()));
    auto* hubUi = Managers::Get<Manager_UI>();
    ASSERT_NE(hubUi, nullptr);
    EXPECT_NE(hubUi->FloatTextMg.Get(), nullptr);
    EXPECT_NE(hubUi->SaveMgr.Get(), nullptr);
    EXPECT_TRUE(hubUi->NotificaionMgr.WasSet());
    EXPECT_NE(hubUi->PopupMg.Get(), nullptr);
    EXPECT_GT(hubUi->RealScreenResolution.x, 0);
    world.Seconds(0.1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace

/*
 * Checks how a save record is turned into JSON text and read back: field order, defaults, nulls,
 * times and the errors for unreadable text. Most tests write a record or read a literal text and
 * compare the outcome field by field; the round trip does both. Times depend on the global clock,
 * so the fixture installs one with a fixed moment and an offset of two hours and resets it after
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "JQ/Managers/Save/SaveSerializer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/text/DateTime.h"

namespace JQ {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogCapture;
using engine::LogLevel;

constexpr int64_t Hour = 3600 * engine::TicksPerSecond;

class SaveSerializerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Clock::Set(clock); }
    void TearDown() override { engine::Clock::Reset(); }
    // 07:00 UTC with an offset of two hours, so the local time in these tests is 09:00 on 14 March
    // 2026.
    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(DateTime(2026, 3, 14, 7, 0, 0).Ticks(), 2 * Hour);
};

TEST_F(SaveSerializerTest, NewRecordWritesEveryFieldInOrderWithNullsAndYearOneWithoutOffset) {
    // An ordered JSON value keeps its members in the order they were added. The default nlohmann
    // type sorts them by name, and the comparison of names below would fail.
    nlohmann::ordered_json j = SaveSerializer::ToJsonValue(Save{});
    std::vector<std::string> names;
    for (auto it = j.begin(); it != j.end(); ++it) names.push_back(it.key());
    const std::vector<std::string> expected{"Version",
                                            "MusicOn",
                                            "SoundOn",
                                            "CurrentChapterIndex",
                                            "CurrentLevelIndex",
                                            "LastChapterIndex",
                                            "LastLevelIndex",
                                            "LevelSaveDatas",
                                            "SelectedRoleIds",
                                            "Currencies",
                                            "EnergyRefreshTime",
                                            "EnergyAdCount",
                                            "GoldAdCount",
                                            "LastAdCountResetTime",
                                            "RoleSaveDatas",
                                            "MonsterSaveDatas",
                                            "CannonSaveData",
                                            "BombSaveData",
                                            "WheelCount",
                                            "LastDailyResetTime",
                                            "DailyTaskPoint",
                                            "DailyTaskPointClaimed",
                                            "DailyTaskSaveDatas",
                                            "MainTaskIndex",
                                            "MainTaskSaveData",
                                            "IdleStartTime",
                                            "SevenDayFirstTime",
                                            "NewDay",
                                            "ClaimDays",
                                            "ClaimDaysDouble",
                                            "LibraySaveDatas",
                                            "IsDailyTaskLocked",
                                            "IsIdleLocked",
                                            "IsPetLocked"};
    EXPECT_EQ(names, expected);
    // Fields without a value are written as null and not left out, so a new record still has its
    // full list of names.
    for (const char* field :
         {"CannonSaveData", "BombSaveData", "MainTaskSaveData", "ClaimDays", "ClaimDaysDouble"})
        EXPECT_TRUE(j[field].is_null()) << field;
    // An unset time is written without an offset; read at +02:00, its instant would lie before
    // year one.
    for (const char* field : {"EnergyRefreshTime", "LastAdCountResetTime", "LastDailyResetTime"})
        EXPECT_EQ(j[field], "0001-01-01T00:00:00") << field;
    const std::string text = SaveSerializer::ToJson(Save{});
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.rfind(R"({"Version":"1.0.0","MusicOn":true,"SoundOn":true,"CurrentChapterIndex":1,)", 0),
              0u);
}

TEST_F(SaveSerializerTest, MissingMembersKeepTheirDefaults) {
    // The unknown member Extra is ignored, and only MusicOn differs from a new record afterwards.
    Save s = SaveSerializer::FromJson(R"({"MusicOn":false,"Extra":{"a":1}})");
    EXPECT_FALSE(s.MusicOn);
    EXPECT_EQ(s.Version, "1.0.0");
    EXPECT_FALSE(s.ClaimDays.has_value());
    EXPECT_FALSE(s.CannonSaveData.has_value());
    EXPECT_EQ(s.LastChapterIndex, 1);
    EXPECT_EQ(s.EnergyRefreshTime, DateTime::MinValue());
}

TEST_F(SaveSerializerTest, RoundTripKeepsEveryFieldAndLocalWallClockTime) {
    Save s;
    s.Version = "1.0.0";
    s.MusicOn = false;
    s.CurrentChapterIndex = 2;
    s.LastLevelIndex = 7;
    s.LevelSaveDatas = {{1, 1, 3}, {1, 2, 0}};
    s.SelectedRoleIds = {"villager", "archer"};
    s.Currencies[CurrencyType::Energy] = 12;
    // Larger than a 32-bit number can hold, so the amount has to pass through both directions as
    // 64 bits.
    s.Currencies[CurrencyType::Gold] = 9'000'000'000LL;
    s.Currencies[CurrencyType::Boss3] = 0;
    s.EnergyRefreshTime = DateTime::Now().AddTicks(1234567);  // fraction digits survive
    // Midnight of the local day plus five hours, which gives the 05:00:00+02:00 looked for in the
    // text below.
    s.LastAdCountResetTime = DateTime::Now().Date().AddHours(5);
    s.RoleSaveDatas = {{"villager", true, 4, "Goblin"}};
    s.MonsterSaveDatas = {{"Boss1", true, 2}};
    s.CannonSaveData = RoleSaveData{"canon", true, 3, ""};
    s.DailyTaskPointClaimed = {true, false};
    s.DailyTaskSaveDatas = {{"D1", 1, true}};
    s.MainTaskIndex = 4;
    s.MainTaskSaveData = MainTaskSaveData{"M5", 9};
    s.ClaimDays = std::vector<bool>{true, false, false, false, false, false, false};
    // Present but empty, which must stay distinct from a missing list: it is written as [] and not
    // as null.
    s.ClaimDaysDouble = std::vector<bool>{};
    s.LibraySaveDatas = {{"warrior", 2, 130}};
    s.IsPetLocked = true;

    const std::string text = SaveSerializer::ToJson(s);
    Save back = SaveSerializer::FromJson(text);
    EXPECT_EQ(back, s);
    // Writing the record that was read gives the same text again, so repeated loading and saving
    // does not change it.
    EXPECT_EQ(SaveSerializer::ToJson(back), text);
    EXPECT_EQ(back.EnergyRefreshTime.Kind(), DateTimeKind::Local);
    EXPECT_NE(text.find(R"("Currencies":{"Energy":12,"Gold":9000000000,"Boss3":0})"), std::string::npos);
    EXPECT_NE(text.find(R"("LastAdCountResetTime":"2026-03-14T05:00:00+02:00")"), std::string::npos);
    EXPECT_NE(text.find(R"("ClaimDaysDouble":[])"), std::string::npos);
}

TEST_F(SaveSerializerTest, TimeWrittenUnderAnotherOffsetReadsAsTheSameInstantInLocalTime) {
    Save s = SaveSerializer::FromJson(R"({"IdleStartTime":"2026-03-14T12:30:00+05:00",)"
                                      R"("SevenDayFirstTime":"2026-03-14T07:30:00Z"})");
    // 12:30 at +05:00 and 07:30 UTC are both 09:30 here (+02:00).
    EXPECT_EQ(s.IdleStartTime, DateTime(2026, 3, 14, 9, 30, 0));
    EXPECT_EQ(s.SevenDayFirstTime, DateTime(2026, 3, 14, 9, 30, 0));
    // The offset is the local one of two hours and not the five hours in the text: the instant is
    // kept, the offset it was written with is not.
    EXPECT_EQ(s.IdleStartTime.Offset().Ticks(), 2 * Hour);
}

TEST_F(SaveSerializerTest, UnreadableRecordsFailWithoutQuotingTheirContent) {
    // "{}" is refused although a record with a single known member is read, so an empty object
    // does not pass for a new game. 3000000000 lies above the 32-bit limit of 2147483647, and
    // 7E1111000 is too large even for a double.
    const std::vector<std::string> bad{
        "",
        "null",
        "{}",
        "[]",
        "\"secret-text\"",
        "{\"Version\":\"1\" secret-text",
        R"({"WheelCount":"secret-text"})",
        R"({"WheelCount":3000000000})",
        R"({"WheelCount":7E1111000})",
        R"({"Currencies":{"Gold":1.5}})",
        R"({"LevelSaveDatas":{"Chapter":1}})",
        R"({"RoleSaveDatas":[{"Id":7}]})",
        R"({"EnergyRefreshTime":"secret-text"})",
        R"({"ClaimDays":[true,"secret-text"]})",
    };
    for (const auto& text : bad) {
        try {
            // Only a FormatError is caught below; an exception of another type would leave the
            // loop and fail the test.
            SaveSerializer::FromJson(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const SaveSerializer::FormatError& e) {
            // The bad texts carry the word "secret" where a parser might quote its input, so
            // finding it in the message means that save content leaked into the error.
            EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
        }
    }
}

TEST_F(SaveSerializerTest, UnknownCurrencyIsSkippedAndNullCountsAsMissing) {
    LogCapture log;
    Save s = SaveSerializer::FromJson(
        R"({"Currencies":{"Gold":5,"Gems":9,"Energy":null},"WheelCount":null,"MusicOn":null,)"
        R"("ClaimDays":null,"SelectedRoleIds":["villager",null],"LevelSaveDatas":[null,{"Chapter":1,"Level":2,"Star":3}],)"
        R"("DailyTaskPointClaimed":[true,null,true],"CannonSaveData":null})");
    // Of three members only Gold is left: Gems is not a known currency, and Energy is null, which
    // leaves no entry rather than a zero.
    ASSERT_EQ(s.Currencies.size(), 1u);
    EXPECT_EQ(s.Currencies.at(CurrencyType::Gold), 5);
    // Where and how long, never the stored name itself.
    EXPECT_TRUE(
        log.ContainsSubstring(LogLevel::Warning, "Unknown currency (member 2 of Currencies, 4 bytes)"));
    for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find("Gems"), std::string::npos) << e.message;
    EXPECT_EQ(s.WheelCount, 0);
    // True is the default, so null did not turn the setting off.
    EXPECT_TRUE(s.MusicOn);
    EXPECT_FALSE(s.ClaimDays);
    EXPECT_FALSE(s.CannonSaveData);
    // A null in a list of ids or levels is dropped, and the list gets shorter.
    EXPECT_EQ(s.SelectedRoleIds, std::vector<std::string>{"villager"});
    EXPECT_EQ(s.LevelSaveDatas, (std::vector<LevelSaveData>{{1, 2, 3}}));
    // In a list of flags the position has a meaning, so null becomes false and the third flag
    // stays third.
    EXPECT_EQ(s.DailyTaskPointClaimed, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace JQ

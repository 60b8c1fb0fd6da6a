/*
 * Checks configuration lookups against small hand-built specs, then against the shipped document.
 * In most tests a spec from MakeValidSpec is edited, written out by Load and read back by the
 * Manager_Data constructor, so parsing is exercised along with the lookup. Most level-based
 * lookups rest on one number, the total level t = (chapter - 1) * 23 + level, and differ in what
 * they do when t lies past their table. A LogCapture is created before the manager wherever load
 * messages matter, because problems are reported while the document is being read.
 */
#include <gtest/gtest.h>

#include <climits>

#include "../SpecData/SpecFixture.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/SpecData/SpecDataJson.h"
#include "engine/core/Log.h"

namespace JQ {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Edits to the spec must come before this call, since the manager works on the document read back
// from the written form and not on the caller's object.
Manager_Data Load(const SpecData& spec) {
    return Manager_Data(WriteSpecData(spec));
}

// Both directions are checked from the same rows. For chapter 6, level 1 the total is 5 * 23 + 1 =
// 116. Totals 23 and 46 are the edge cases, as they must map back to level 23 of their chapter and
// not to level 0 of the next one.
TEST(Manager_Data, TotalLevelArithmetic) {
    struct Case {
        int chapter, level, total;
    } cases[] = {{1, 1, 1}, {1, 23, 23}, {2, 1, 24}, {2, 23, 46}, {3, 1, 47}, {6, 1, 116}};
    for (const auto& c : cases) {
        EXPECT_EQ(Manager_Data::GetToalLevel(c.chapter, c.level), c.total);
        EXPECT_EQ(Manager_Data::GetChapterAndLevel(c.total), (ChapterAndLevel{c.chapter, c.level}))
            << c.total;
    }
    // Total 0 lies before the first level and comes back as chapter 1, level 0 instead of a
    // negative chapter.
    EXPECT_EQ(Manager_Data::GetChapterAndLevel(0), (ChapterAndLevel{1, 0}));
}

TEST(Manager_Data, GatesCompareTheFrontierWithTheirValue) {
    SpecData spec = testing::MakeValidSpec(2);
    // 24 is the total level of chapter 2, level 1, so the gate opens exactly at a chapter border.
    for (auto& c : spec.CommonDatas)
        if (c.Id == "PetUnlock") c.ValueInt = 24;
    LogCapture log;
    auto data = Load(spec);
    EXPECT_EQ(data.GetCommonData("PetUnlock")->ValueInt, 24);
    // Chapter 1, level 23 gives 23, one short of 24. The next level gives 24, and reaching the
    // value is enough to unlock.
    EXPECT_FALSE(data.IsUnlocked("PetUnlock", 1, 23));
    EXPECT_TRUE(data.IsUnlocked("PetUnlock", 2, 1));
    EXPECT_EQ(data.GetMaxChapter(), 2);
    EXPECT_EQ(data.GetMaxLevel(), 23);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(Manager_Data, MissingNamedValueAnswersZeroAndLogsOnce) {
    SpecData spec = testing::MakeValidSpec();
    // Relies on MaxEnergy being the first entry of the valid spec. If the fixture were reordered,
    // another value would vanish and the lookups below would still find MaxEnergy.
    spec.CommonDatas.erase(spec.CommonDatas.begin());  // MaxEnergy
    LogCapture log;
    auto data = Load(spec);
    // Drops whatever loading has logged about the absent value, so that the count of one below
    // covers the lookups alone.
    log.Clear();
    EXPECT_EQ(data.GetCommonData("MaxEnergy"), nullptr);
    EXPECT_EQ(data.GetCommonValue("MaxEnergy"), 0);
    EXPECT_EQ(data.GetCommonValue("MaxEnergy"), 0);  // read every frame: one line, not one per frame
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Manager_Data] 缺少配置值 \"MaxEnergy\""));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Row t sits at index t - 1 in the tables indexed by position. The expected values are addresses
// inside the loaded document, which shows that those lookups hand out pointers to its rows and not
// copies.
TEST(Manager_Data, RowsByTotalLevel) {
    SpecData spec = testing::MakeValidSpec(2);
    spec.MakeMoneys.resize(30);
    spec.LevelRewardDatas.resize(30);
    // Each row carries its own index as the amount, so a result tells which row it came from.
    for (int i = 0; i < 30; ++i) spec.LevelRewardDatas[i].Rewards = {RewardData{CurrencyType::Gold, i}};
    spec.SoilderRewardDatas.resize(30);
    // Monster rewards are matched by the total level stored in the row, not by position. 27 is
    // chapter 2, level 4 (23 + 4), and the neighbouring level finds no row.
    spec.MonsterRewardDatas.push_back(MonsterRewardData{27, {RewardData{CurrencyType::Goblin, 10}}});
    LogCapture log;
    auto data = Load(spec);
    const auto& d = *data.Data();

    EXPECT_EQ(data.GetMakeMoney(1, 5), &d.MakeMoneys[4]);
    EXPECT_EQ(data.GetMakeMoney(2, 7), &d.MakeMoneys[29]);  // t = 30
    EXPECT_EQ(data.GetMakeMoney(2, 8), &d.MakeMoneys[29]);  // t = 31: the last row
    EXPECT_EQ(data.GetMakeMoney(1, 0), nullptr);
    // Here t = 8 * 23 + 9 = 193, far past 30 rows, so the last row answers with its amount 29.
    EXPECT_EQ(data.GetLevelRewardData(9, 9)->Rewards[0].Amount, 29);
    EXPECT_EQ(data.GetSoilderRewardData(2, 7), &d.SoilderRewardDatas[29]);
    EXPECT_EQ(data.GetSoilderRewardData(2, 8), nullptr);  // beyond the table
    EXPECT_EQ(data.GetMonsterRewardData(2, 4), &d.MonsterRewardDatas[0]);
    EXPECT_EQ(data.GetMonsterRewardData(2, 5), nullptr);
}

// With five chapters, t up to 115 is configured. Beyond that the index is (t - 116) mod 69,
// counted from chapter 3, level 1, because three chapters of 23 levels make 69.
TEST(Manager_Data, EndlessModeCyclesTheLastThreeChapters) {
    LogCapture log;
    auto data = Load(testing::MakeValidSpec(5));
    // Reduces a record to its own coordinates, which differ from the requested ones once the cycle
    // starts. A null record becomes a default ChapterAndLevel, so a failed lookup shows up as a
    // mismatch and not as a crash.
    auto at = [&](int chapter, int level) {
        const LevelData* l = data.GetLevelData(chapter, level);
        return l ? ChapterAndLevel{l->Chapter, l->Level} : ChapterAndLevel{};
    };
    EXPECT_EQ(at(4, 10), (ChapterAndLevel{4, 10}));
    EXPECT_EQ(at(6, 1), (ChapterAndLevel{3, 1}));  // t = 116: index 0
    EXPECT_EQ(at(8, 1), (ChapterAndLevel{5, 1}));  // t = 162: index 46
    EXPECT_EQ(at(9, 1), (ChapterAndLevel{3, 1}));  // t = 185: index 69 mod 69
    EXPECT_EQ(data.GetLevelData(1, 24), nullptr);  // not configured, t within the configured range
    // Whole chapters cycle in the same way: 6, 7 and 8 stand for 3, 4 and 5.
    EXPECT_EQ(data.GetLevelDatas(7), data.GetLevelDatas(4));
    EXPECT_EQ(data.GetLevelDatas(0), nullptr);

    // With fewer than three chapters the cycle covers what there is. For chapter 3, level 23 the
    // total is 69, the index 69 - 24 = 45, and 45 mod 23 = 22, which is level 23 again.
    auto single = Load(testing::MakeValidSpec(1));
    EXPECT_EQ(single.GetLevelData(2, 5)->Level, 5);
    EXPECT_EQ(single.GetLevelData(3, 23)->Level, 23);
    EXPECT_EQ(single.GetLevelDatas(4), single.GetLevelDatas(1));
}

TEST(Manager_Data, UnitsTasksAndPets) {
    SpecData spec = testing::MakeValidSpec();
    // Unlock levels follow from these rows: indexes 2 and 6 stand for total levels 3 and 7. In the
    // second one Archer is not the first reward, so the search must look at the whole list.
    spec.SoilderRewardDatas.resize(8);
    spec.SoilderRewardDatas[2].Rewards = {RewardData{CurrencyType::Archer, 10}};
    spec.SoilderRewardDatas[6].Rewards = {RewardData{CurrencyType::None, 0},
                                          RewardData{CurrencyType::Archer, 5}};
    // The rows are deliberately out of level order, 9 before 4, so that "the last row wins" and
    // "the highest level wins" give different answers.
    spec.MonsterRewardDatas.push_back(MonsterRewardData{9, {RewardData{CurrencyType::Boss1, 20}}});
    spec.MonsterRewardDatas.push_back(MonsterRewardData{4, {RewardData{CurrencyType::Boss1, 20}}});
    spec.DailyTask->TaskMessages.push_back({"D2", DailyTaskType::Battle, 3, 20});
    spec.DailyTask->TaskMessages.push_back({"D3", DailyTaskType::Login, 2, 5});
    spec.MainTaskMessages.push_back({"M2", MainTaskType::KillEnermy, 50});
    LogCapture log;
    auto data = Load(spec);

    EXPECT_EQ(data.GetRole("giant")->Id, "giant");
    EXPECT_EQ(data.GetRole("Giant")->Id, "paladin");  // unknown (case matters): the last soldier
    // An unknown monster also falls back to a record instead of null, so callers cannot use the
    // result to test whether an id exists.
    EXPECT_EQ(data.GetMonster("nobody")->Id, "Boss3");
    EXPECT_EQ(Manager_Data::GetAttribute(data.GetRole("giant")->Attributes, 2)->Level, 2);
    EXPECT_EQ(Manager_Data::GetAttribute(data.GetRole("giant")->Attributes, 3), nullptr);

    EXPECT_EQ(data.GetSoilderUnlockLevel(CurrencyType::Archer), 7);  // the last row naming it
    EXPECT_EQ(data.GetSoilderUnlockLevel(CurrencyType::Gunner), INT_MAX);
    // None does occur in row 6 above, yet it never counts as a unit to unlock.
    EXPECT_EQ(data.GetSoilderUnlockLevel(CurrencyType::None), INT_MAX);
    EXPECT_EQ(data.GetMonsterUnlockLevel(CurrencyType::Boss1), 4);  // later rows win

    // Tasks of one type keep their order in the document, although D2 of another type stands
    // between them.
    auto logins = data.GetDailyTaskMessages(DailyTaskType::Login);
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[0]->Id, "D1");
    EXPECT_EQ(logins[1]->Id, "D3");
    EXPECT_TRUE(data.GetDailyTaskMessages(DailyTaskType::Wheel).empty());
    EXPECT_EQ(data.GetDailyTaskMessage("D2")->Value, 3);
    EXPECT_EQ(data.GetDailyTaskMessage("D9"), nullptr);

    // A level task comes back one higher, as a copy; the configured record keeps its value.
    EXPECT_EQ(data.GetMainTaskMessage("M1")->Value, 6);
    // Asking again gives 6 and not 7, because the increase is applied to the returned copy.
    EXPECT_EQ(data.GetMainTaskMessage("M1")->Value, 6);
    EXPECT_EQ(data.Data()->MainTaskMessages[0].Value, 5);
    EXPECT_EQ(data.GetMainTaskMessage("M2")->Value, 50);
    EXPECT_FALSE(data.GetMainTaskMessage("M9").has_value());

    EXPECT_EQ(data.GetPetData("Boss2")->Id, "Boss2");
    EXPECT_EQ(data.GetPetData("boss2"), nullptr);
}

// The fallbacks for unknown roles and monsters need a document too: without one they return null.
// Numeric lookups give 0 or INT_MAX, and lists come back empty.
TEST(Manager_Data, WithoutADocumentEveryLookupAnswersNothing) {
    LogCapture log;
    Manager_Data data(std::nullopt);
    EXPECT_EQ(log.Entries().size(), 0u);  // no asset: silent
    EXPECT_EQ(data.Data(), nullptr);
    EXPECT_EQ(data.GetCommonData("MaxEnergy"), nullptr);
    EXPECT_EQ(data.GetLevelData(1, 1), nullptr);
    EXPECT_EQ(data.GetLevelDatas(1), nullptr);
    EXPECT_EQ(data.GetMaxChapter(), 0);
    EXPECT_EQ(data.GetMakeMoney(1, 1), nullptr);
    EXPECT_EQ(data.GetLevelRewardData(1, 1), nullptr);
    EXPECT_EQ(data.GetSoilderRewardData(1, 1), nullptr);
    EXPECT_EQ(data.GetMonsterRewardData(1, 1), nullptr);
    EXPECT_EQ(data.GetRole("warrior"), nullptr);
    EXPECT_EQ(data.GetMonster("Goblin"), nullptr);
    EXPECT_EQ(data.GetSoilderUnlockLevel(CurrencyType::Archer), INT_MAX);
    EXPECT_TRUE(data.GetDailyTaskMessages(DailyTaskType::Login).empty());
    EXPECT_FALSE(data.GetMainTaskMessage("M1").has_value());
    EXPECT_EQ(data.GetPetData("Goblin"), nullptr);
}

// Each block is a different failure. Text that cannot be parsed, a wrong type and a throwing
// loader leave no document at all, while a duplicate only adds a problem.
TEST(Manager_Data, BadDocumentsAreLoggedAndLeaveASoundState) {
    {
        LogCapture log;
        Manager_Data data(std::string("{\"CommonDatas\": ["));
        EXPECT_EQ(data.Data(), nullptr);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "[Manager_Data] [json.exception.parse_error"));
    }
    {
        LogCapture log;
        // Valid JSON with a string where a number belongs. The message must name the path down to
        // the array element.
        Manager_Data data(std::string(R"({"Roles": [{"Id": "warrior", "GameCost": ["ten"]}]})"));
        EXPECT_EQ(data.Data(), nullptr);
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "[Manager_Data] Roles[0].GameCost[0]: expected an integer"));
    }
    {
        // A repeated named value keeps the first and the rest of the document still loads.
        SpecData spec = testing::MakeValidSpec();
        // 999 differs from the 1 in the valid spec, so the value read back shows which of the two
        // entries was kept.
        spec.CommonDatas.push_back({"MaxEnergy", "", 999, 0});
        LogCapture log;
        auto data = Load(spec);
        EXPECT_EQ(data.GetCommonValue("MaxEnergy"), 1);
        EXPECT_NE(data.GetLevelData(1, 23), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[Manager_Data] CommonData \"MaxEnergy\" occurs 2 times"));
        EXPECT_EQ(data.Problems().size(), 1u);
    }
    {
        // An exception from the loader must not leave the constructor. It ends as a log line
        // holding the exception's text.
        LogCapture log;
        Manager_Data data(Manager_Data::TextLoader(
            []() -> std::optional<std::string> { throw std::runtime_error("disk"); }));
        EXPECT_EQ(data.Data(), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[Manager_Data] disk"));
    }
}

// Guards the real data file against edits that break a rule. The role at index i of Role_Keys
// corresponds to the currency 3 + i, and INT_MAX would mean that no reward row ever grants it.
TEST(Manager_Data, LoadsTheShippedConfigurationCleanly) {
    LogCapture log;
    Manager_Data data(
        Manager_Data::ReadTextFile(std::string(CASTLE_SOURCE_DIR) + "/assets/data/SpecData.json"));
    ASSERT_NE(data.Data(), nullptr);
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_GE(data.GetMaxChapter(), 5);
    // The required ids come from the validator, so an id added there is covered here without
    // further work.
    for (const auto& id : SpecDataValidator::RequiredCommonIds())
        EXPECT_NE(data.GetCommonData(id), nullptr) << id;
    // Every soldier but the starting two becomes available at some total level.
    for (size_t i = 2; i < Const::Role_Keys.size(); ++i)
        EXPECT_LT(data.GetSoilderUnlockLevel(static_cast<CurrencyType>(3 + i)), INT_MAX)
            << Const::Role_Keys[i];
}

// The registry has to exist first, because Manager_Data takes its text from it. Only messages with
// the manager's own prefix count, so other log lines do not fail the test.
TEST(Manager_Data, ReadsTheTextAssetOfTheResourceRegistry) {
    LogCapture log;
    Manager_ResourceAsset resources;
    Manager_Data data(&resources);
    ASSERT_NE(data.Data(), nullptr);
    EXPECT_FALSE(log.ContainsSubstring(LogLevel::Error, "[Manager_Data]"));
    // The cast picks the constructor that takes a registry. A null registry means no document.
    EXPECT_EQ(Manager_Data(static_cast<const Manager_ResourceAsset*>(nullptr)).Data(), nullptr);
}

}  // namespace
}  // namespace JQ

/*
 * Checks that the configuration validator accepts sound data and names each fault in a message a
 * data editor can act on. Most tests take the fixture's valid document, break one thing and look
 * for the expected line in the joined output. Others bound the number of lines for extreme level
 * rows, or confirm that a faulty configuration still loads with an error in the log. The last two
 * run on the shipped files, so editing those assets can fail them without any change in code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "JQ/Managers/Manager_Data.h"
#include "JQ/SpecData/SpecDataJson.h"
#include "JQ/SpecData/SpecDataValidator.h"
#include "SpecFixture.h"
#include "engine/core/Log.h"

namespace JQ {
namespace {

// Ends every line with a newline, the last one too. An empty list therefore gives "", and counting
// newlines in the result counts the messages.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// Finds a row by id and returns a reference into the list, so edits change the document itself.
// The id must exist: a miss would dereference end(). The reference must not be kept across a
// change in the list's size.
template <class T>
T& ById(SpecList<T>& list, const std::string& id) {
    return *std::find_if(list.begin(), list.end(), [&](const T& e) { return e.Id == id; });
}

TEST(SpecDataValidator, AcceptsTheSmallestSoundDocument) {
    // Comparing the joined text with "" instead of testing for an empty list makes a failure print
    // the messages themselves.
    EXPECT_EQ(Join(SpecDataValidator::Validate(testing::MakeValidSpec(2))), "");
}

TEST(SpecDataValidator, BadLevelRowsAreReportedOnceEachInBoundedTime) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> levels;  // chapter, level
        const char* expected;
        size_t maxLines;
    };
    // Chapter 0 is below the valid range, so its row counts as no level at all. 2147483647 is the
    // largest int: a loop over chapters with an int counter could overflow there, and one line per
    // gap would mean over two billion messages, so missing chapters must be told as one range. In
    // chapter 100000 only level 5 exists, so the list of lacking levels jumps from 4 to 6.
    const Case cases[] = {
        {"no valid row", {{0, 1}}, "LevelDatas has no valid level", 4},
        {"the largest chapter", {{2147483647, 1}}, "chapters 1 to 2147483646 are missing", 6},
        {"a chapter far away", {{100000, 5}}, "chapter 100000 lacks levels 1, 2, 3, 4, 6", 6},
        {"one chapter missing", {{3, 1}}, "chapters 1 to 2 are missing", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpecData d = testing::MakeValidSpec(1);
        // Drops the fixture's levels so that the rows of the case are the only ones.
        d.LevelDatas.clear();
        for (auto [chapter, level] : c.levels) {
            LevelData l;
            l.Chapter = chapter;
            l.Level = level;
            d.LevelDatas.push_back(l);
        }
        const std::vector<std::string> lines = SpecDataValidator::Validate(d);
        EXPECT_NE(Join(lines).find(c.expected), std::string::npos) << Join(lines);
        // For the largest chapter this allows 6 + 30 = 36 lines.
        EXPECT_LE(lines.size(), c.maxLines + 30) << Join(lines);  // the other tables' own lines
    }
}

TEST(SpecDataValidator, AConfigurationWithNoValidLevelStillLoads) {
    engine::LogCapture log;
    // The constructor takes the configuration text directly. It must log the fault and finish,
    // after which a lookup of a level that does not exist gives null.
    Manager_Data data(std::optional<std::string>(R"({"LevelDatas":[{"Chapter":0,"Level":1}]})"));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "LevelDatas has no valid level"));
    EXPECT_EQ(data.GetLevelData(1, 1), nullptr);
}

TEST(SpecDataValidator, ReportsEachKindOfFault) {
    // breakIt edits a fresh valid document in place, and expected is a part of the output and not
    // the whole of it, since one edit can cause several messages. Renaming the last role to
    // "knight", for example, yields both an unknown id and a missing "paladin", which two cases
    // check separately.
    struct Case {
        const char* name;
        std::function<void(SpecData&)> breakIt;
        const char* expected;
    };
    const Case cases[] = {
        {"named value missing", [](SpecData& d) { d.CommonDatas.erase(d.CommonDatas.begin()); },
         "CommonData \"MaxEnergy\" is missing"},
        {"named value twice",
         [](SpecData& d) {
             CommonData copy = d.CommonDatas[3];
             d.CommonDatas.push_back(copy);
         },
         "CommonData \"MonsterUnLockCount\" occurs 2 times"},
        {"wave count disagrees", [](SpecData& d) { d.LevelDatas[4].Wave = 2; },
         "LevelData 1-5: Wave is 2 but it has 1 waves"},
        {"level missing from a chapter", [](SpecData& d) { d.LevelDatas.erase(d.LevelDatas.begin() + 6); },
         "chapter 1 lacks level 7"},
        {"level outside a chapter", [](SpecData& d) { d.LevelDatas[0].Level = 24; },
         "LevelData 1-24 is out of range"},
        {"unknown group type",
         [](SpecData& d) {
             // The cast makes an enum object whose number matches no enumerator, the same state
             // that the reader leaves behind for an unknown integer.
             d.LevelDatas[0].WaveDatas[0].WaveMonsterDatas[0].Monster = static_cast<MonsterGroupType>(42);
         },
         "names unknown group type 42"},
        {"monster level a wave uses not configured",
         [](SpecData& d) { d.LevelDatas[2].WaveDatas[0].WaveMonsterDatas[0].Level = 2; },
         "Monster \"Goblin\" has no attributes for level 2, which a wave uses"},
        {"summoned goblins lack the summoner's level",
         [](SpecData& d) {
             auto& wizard = ById(d.Monsters, "WizardGoblin");
             wizard.SkillData = SkillData{SkillType::Summon, 10, 0, 0};
             // The wizard gets its own level 2 row, so the wave's use of it at level 2 is sound.
             // What remains is the indirect need: goblins are summoned at the summoner's level,
             // and Goblin has no row for level 2.
             wizard.Attributes.push_back(testing::MakeAttribute(2));
             d.LevelDatas[0].WaveDatas[0].WaveMonsterDatas[0] = {2, MonsterGroupType::WizardGoblin};
         },
         "Monster \"Goblin\" has no attributes for level 2"},
        {"skill every frame",
         [](SpecData& d) {
             // The first number after the type is the skill's period, and 0 would make the skill
             // due on every frame.
             ById(d.Monsters, "Boss2").SkillData = SkillData{SkillType::Boss2Skill, 0, 0, 0};
         },
         "Monster \"Boss2\" has a skill period of 0"},
        {"option values too short", [](SpecData& d) { d.SkillOptions[4].Values.pop_back(); },
         "SkillOption \"SkillOption_UseUp\" has 2 Values, needs 3"},
        {"second values missing",
         [](SpecData& d) { ById(d.SkillOptions, "SkillOption_Heavy").Values2.clear(); },
         "SkillOption \"SkillOption_Heavy\" has 0 Values2, needs 3"},
        {"granted skill ids missing",
         [](SpecData& d) { ById(d.SkillOptions, "SkillOption_Smash").ValueStrings = {"Skill_A"}; },
         "SkillOption \"SkillOption_Smash\" has 1 ValueStrings, needs 3"},
        {"option missing", [](SpecData& d) { d.SkillOptions.pop_back(); },
         "SkillOption \"SkillOption_LifeRate\" is missing"},
        {"gold card missing", [](SpecData& d) { d.DefaultSkillOption.reset(); },
         "DefaultSkillOption is missing"},
        {"no main task", [](SpecData& d) { d.MainTaskMessages.clear(); }, "MainTaskMessages is empty"},
        {"six login days", [](SpecData& d) { d.SevenDayDatas.pop_back(); },
         "SevenDayDatas has 6 rows, expected 7"},
        {"login day out of order", [](SpecData& d) { d.SevenDayDatas[2].Day = 4; },
         "SevenDayDatas[2] has Day 4, expected 3"},
        {"soldier level rows out of order", [](SpecData& d) { d.Roles[1].Attributes[1].Level = 3; },
         "Role \"warrior\" attribute row 1 has level 3, expected 2"},
        {"upgrade price missing", [](SpecData& d) { d.Roles[2].LevelCost.pop_back(); },
         "Role \"giant\" has 1 level costs for 2 levels"},
        {"no squad price", [](SpecData& d) { d.Roles[3].GameCost.clear(); },
         "Role \"defender\" has no GameCost"},
        {"unknown soldier id", [](SpecData& d) { d.Roles.back().Id = "knight"; },
         "Role \"knight\" is not a soldier kind"},
        {"soldier missing", [](SpecData& d) { d.Roles.back().Id = "knight"; }, "Role \"paladin\" is missing"},
        {"cannon missing", [](SpecData& d) { d.Cannon.reset(); }, "Cannon is missing"},
        {"bomb without damage", [](SpecData& d) { d.Bomb->Attributes[1].Data->Danage = 0; },
         "Bomb \"bomb\" level 2 deals no damage"},
        {"pet missing", [](SpecData& d) { d.PetDatas.pop_back(); }, "PetData \"Boss3\" is missing"},
        {"unknown pet", [](SpecData& d) { d.PetDatas[0].Id = "Dragon"; },
         "PetData \"Dragon\" is not a monster kind"},
        {"unknown currency",
         [](SpecData& d) { d.LevelRewardDatas[0].Rewards[0].Currency = static_cast<CurrencyType>(99); },
         "LevelRewardDatas[0] names unknown currency 99"},
        {"wrong card kind",
         [](SpecData& d) {
             // The currency itself is valid, but it is a monster card in a table that pays soldier
             // cards, so a check of the enum range alone would not find it.
             d.SoilderRewardDatas.push_back(SoilderRewardData{{RewardData{CurrencyType::Goblin, 5}}});
         },
         "SoilderRewardDatas[0] pays Goblin, which is not a card of its kind"},
        {"reward table too short", [](SpecData& d) { d.LevelRewardDatas.pop_back(); },
         "LevelRewardDatas has 22 rows for 23 total levels"},
        {"income table too short", [](SpecData& d) { d.MakeMoneys.clear(); },
         "MakeMoneys has 0 rows for 23 total levels"},
        {"daily thresholds not rising",
         [](SpecData& d) {
             // Thresholds must rise strictly: the second 20 equals the first, so the fault is
             // reported at index 1.
             d.DailyTask->Points = {20, 20};
         },
         "DailyTask point thresholds must rise from above 0 (index 1)"},
        {"daily task without type",
         [](SpecData& d) { d.DailyTask->TaskMessages[0].Type = DailyTaskType::None; },
         "DailyTask \"D1\" has no valid type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new document, so one case's damage cannot hide or cause
        // another's message.
        SpecData d = testing::MakeValidSpec();
        c.breakIt(d);
        std::string problems = Join(SpecDataValidator::Validate(d));
        EXPECT_NE(problems.find(c.expected), std::string::npos) << problems;
    }
}

// The reader keeps integers that name no enum value; every enum field, however deep, is
// reported with the row it sits in and the rest of its path.
TEST(SpecDataValidator, ReportsEveryUnknownEnumValueWithItsPath) {
    SpecData d = testing::MakeValidSpec();
    // Appended after the one unit type the role already has, hence UnitTypes[1] in the expected
    // path.
    d.Roles[0].UnitTypes.push_back(static_cast<UnitType>(70));
    d.DefaultSkillOption->SkillRarity = static_cast<SkillRarity>(7);
    d.MainTaskMessages[0].Type = static_cast<MainTaskType>(55);
    ById(d.Monsters, "Boss1").SkillData = SkillData{static_cast<SkillType>(9), 5, 0, 0};
    std::string problems = Join(SpecDataValidator::Validate(d));
    // The closing newline in each expected text pins the end of the message, so extra words after
    // the path would fail. The boss entry starts at "names" because ById finds the monster by id
    // and its row number is not known here.
    for (const char* expected : {"Roles[0] names unknown unit type 70 in UnitTypes[1]\n",
                                 "DefaultSkillOption names unknown rarity 7 in SkillRarity\n",
                                 "MainTaskMessages[0] names unknown main task type 55 in Type\n",
                                 "names unknown skill type 9 in SkillData.Type\n"})
        EXPECT_NE(problems.find(expected), std::string::npos) << expected << " not in\n" << problems;
    // Each fault is told once.
    EXPECT_EQ(std::count(problems.begin(), problems.end(), '\n'), 4) << problems;
}

TEST(SpecDataValidator, ShippedConfigurationIsSound) {
    // CASTLE_SOURCE_DIR is set at build time, so the shipped file is found whatever directory the
    // test is run from.
    auto text = Manager_Data::ReadTextFile(std::string(CASTLE_SOURCE_DIR) + "/assets/data/SpecData.json");
    ASSERT_TRUE(text.has_value());
    SpecData d = ParseSpecData(*text);
    EXPECT_EQ(Join(SpecDataValidator::Validate(d)), "");
    // Enough content for the game's progression: five full chapters, bosses in every chapter.
    EXPECT_GE(d.LevelDatas.size(), 5u * Const::MaxLevel);
    for (const auto& l : d.LevelDatas) {
        // Only levels 8, 16 and 23 of a chapter must hold a boss; the others are skipped.
        if (l.Level != 8 && l.Level != 16 && l.Level != 23) continue;
        // Set by any single wave entry of the level. The test below treats every group from Boss1
        // upwards as a boss, so it relies on the enum keeping the boss groups after all the
        // others.
        bool boss = false;
        for (const auto& w : l.WaveDatas)
            for (const auto& e : w.WaveMonsterDatas) boss = boss || e.Monster >= MonsterGroupType::Boss1;
        EXPECT_TRUE(boss) << "no boss in " << l.Chapter << "-" << l.Level;
    }
}

TEST(SpecDataValidator, ShippedTermsCoverEveryConfiguredNameInEveryLanguage) {
    auto text = Manager_Data::ReadTextFile(std::string(CASTLE_SOURCE_DIR) + "/assets/data/SpecData.json");
    ASSERT_TRUE(text.has_value());
    SpecData d = ParseSpecData(*text);
    std::vector<std::string> keys;
    // Collects the text keys that the configuration refers to, starting with the two single
    // records. Both must be present, since the optionals are dereferenced without a check.
    for (const auto* r : {&*d.Cannon, &*d.Bomb}) keys.insert(keys.end(), {r->Name, r->Desc});
    for (const auto& r : d.Roles) keys.insert(keys.end(), {r.Name, r.Desc});
    for (const auto& m : d.Monsters) keys.insert(keys.end(), {m.Name, m.Desc});
    // Works on a copy, so the default option can join the list without changing the document.
    auto options = d.SkillOptions;
    options.push_back(*d.DefaultSkillOption);
    for (const auto& o : options) {
        // An option with three ValueStrings also needs the keys Desc_1, Desc_2 and Desc_3, as the
        // numbering starts at 1.
        keys.insert(keys.end(), {o.Name, o.Desc});
        // Options that grant a skill describe each level under "{Desc}_{level}".
        for (size_t i = 0; i < o.ValueStrings.size(); ++i)
            keys.push_back(o.Desc + "_" + std::to_string(i + 1));
    }
    // Each language has its own file and must hold every key by itself, so a term present in only
    // one of them fails under the other's trace.
    for (const char* language : {"en", "zh-Hans"}) {
        SCOPED_TRACE(language);
        auto terms = Manager_Data::ReadTextFile(std::string(CASTLE_SOURCE_DIR) + "/assets/i18n/" + language +
                                                "/specdata.json");
        ASSERT_TRUE(terms.has_value());
        auto table = nlohmann::json::parse(*terms);
        for (const auto& key : keys) {
            // Stops at a missing key because operator[] on a non-const json object would insert a
            // null for it, and reading that null as a string would throw.
            ASSERT_TRUE(table.contains(key)) << key;
            EXPECT_FALSE(table[key].get<std::string>().empty()) << key;
        }
    }
}

}  // namespace
}  // namespace JQ

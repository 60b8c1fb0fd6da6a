/*
 * Checks the JSON reader and writer for the game's configuration records. Writing is tested by
 * parsing the text again, both with the reader and as plain JSON, so that a mistake made alike in
 * both directions still shows. Reading is tested with hand-written text that is incomplete, out of
 * order or of the wrong form. Null and empty lists are distinct states throughout, and both
 * directions must keep them apart.
 */
#include <gtest/gtest.h>

#include "JQ/SpecData/SpecDataJson.h"
#include "SpecFixture.h"

namespace JQ {
namespace {

using Json = nlohmann::ordered_json;

TEST(SpecDataJson, RoundTripKeepsEveryRecordAndTheMemberOrder) {
    SpecData spec = testing::MakeValidSpec();
    // The edits below put values into optional records, nested lists and floats, so that the round
    // trip passes through these forms as well.
    spec.Monsters[6].SkillData = SkillData{SkillType::Boss1Skill, 5, 6, 7};
    spec.Roles[0].Attributes[0].Data->AttackSpeed = 1.2f;
    spec.Roles[0].Attributes[0].Data->DetectionRadius = 3.5f;
    spec.SoilderRewardDatas.push_back(SoilderRewardData{{RewardData{CurrencyType::Archer, 10}}});
    spec.MonsterRewardDatas.push_back(MonsterRewardData{12, {RewardData{CurrencyType::Boss2, 20}}});

    std::string first = WriteSpecData(spec, 1);
    SpecData back = ParseSpecData(first);
    // Comparing the two texts covers every written member at once. A member that the writer leaves
    // out would not show here, hence the separate checks of single values below.
    EXPECT_EQ(WriteSpecData(back, 1), first);

    EXPECT_EQ(back.LevelDatas.size(), 23u);
    EXPECT_EQ(back.Monsters[6].SkillData->Value3, 7);
    EXPECT_FLOAT_EQ(back.Roles[0].Attributes[0].Data->AttackSpeed, 1.2f);
    EXPECT_EQ(back.MonsterRewardDatas[0].Rewards[0].Currency, CurrencyType::Boss2);
    EXPECT_TRUE(back.MonsterRewardDatas[0].Rewards[0].Amount == 20);

    // Members come out in declaration order, enums as integers, floats in their short form.
    Json j = Json::parse(first);
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"CommonDatas", "LevelDatas", "LevelRewardDatas", "SoilderRewardDatas",
                                        "MonsterRewardDatas", "MakeMoneys", "Cannon", "Bomb", "Monsters",
                                        "Roles", "SkillOptions", "DefaultSkillOption", "DailyTask",
                                        "MainTaskMessages", "PetDatas", "SevenDayDatas"}));
    EXPECT_EQ(j["LevelDatas"][0]["WaveDatas"][0]["WaveMonsterDatas"][0].dump(), R"({"Level":1,"Monster":1})");
    // 1.2f is not exact in binary and widens to about 1.2000000477 as a double, so a plain
    // conversion would write the long form.
    EXPECT_EQ(j["Roles"][0]["Attributes"][0]["Data"]["AttackSpeed"].dump(), "1.2");
    // The space after the colon belongs to the indented form asked for by the second argument; the
    // compact dump() above has none.
    EXPECT_NE(first.find("\"SoilderRewardDatas\": ["), std::string::npos);
}

TEST(SpecDataJson, NullRecordsAndNullListsAreWrittenAsNull) {
    SpecData spec;  // nothing set: every record and list is null
    spec.Roles.push_back(Role{});
    // Clears the null mark without adding an element, which gives the third state beside null and
    // filled: it must be written as [] and not as null.
    spec.Roles[0].GameCost.isNull = false;  // present but empty

    Json j = Json::parse(WriteSpecData(spec));
    EXPECT_TRUE(j["Cannon"].is_null());
    EXPECT_TRUE(j["DailyTask"].is_null());
    EXPECT_TRUE(j["LevelDatas"].is_null());
    EXPECT_TRUE(j["Roles"][0]["Attributes"].is_null());
    EXPECT_EQ(j["Roles"][0]["GameCost"].dump(), "[]");
    // A string has no null form here, so an unset Id is written as an empty string.
    EXPECT_EQ(j["Roles"][0]["Id"], "");

    SpecData back = ParseSpecData(j.dump());
    EXPECT_FALSE(back.Cannon.has_value());
    EXPECT_TRUE(back.LevelDatas.IsNull());
    EXPECT_FALSE(back.Roles[0].GameCost.IsNull());
}

TEST(SpecDataJson, ReaderIgnoresOrderAndUnknownMembersAndZeroesMissingOnes) {
    // Id comes after Attributes and Level after Data, so a reader bound to declaration order would
    // fail. Name, GameCost and Health are left out on purpose: they must read as an empty string,
    // a null list and 0.
    const char* text = R"({
        "Extra": {"anything": [1, 2]},
        "Roles": [{"Attributes": [{"Data": {"Speed": 1.5}, "Level": 2}], "Id": "giant", "Nickname": "x"}],
        "SevenDayDatas": [{"Rewards": [{"Amount": 5, "Currency": 1}, {"Currency": "Gold"}, null], "Day": 3}],
        "Cannon": null
    })";
    SpecData d = ParseSpecData(text);
    // Stops the test on a wrong size, since the lines below index Roles[0].
    ASSERT_EQ(d.Roles.size(), 1u);
    EXPECT_EQ(d.Roles[0].Id, "giant");
    EXPECT_EQ(d.Roles[0].Name, "");
    EXPECT_TRUE(d.Roles[0].GameCost.IsNull());
    EXPECT_EQ(d.Roles[0].Attributes[0].Level, 2);
    EXPECT_FLOAT_EQ(d.Roles[0].Attributes[0].Data->Speed, 1.5f);
    EXPECT_EQ(d.Roles[0].Attributes[0].Data->Health, 0);
    EXPECT_FALSE(d.Cannon.has_value());
    EXPECT_TRUE(d.LevelDatas.IsNull());

    // The number 1 and the name "Gold" both give Gold; a null line reads as an empty (None) line.
    const auto& rewards = d.SevenDayDatas[0].Rewards;
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].Currency, CurrencyType::Gold);
    EXPECT_EQ(rewards[0].Amount, 5);
    EXPECT_EQ(rewards[1].Currency, CurrencyType::Gold);
    EXPECT_EQ(rewards[1].Amount, 0);
    EXPECT_EQ(rewards[2].Currency, CurrencyType::None);
}

TEST(SpecDataJson, MembersOfTheWrongFormNameTheirPath) {
    // Each message starts with the path to the faulty value, with dots between members and indexes
    // for rows. A fault in the root itself has no path, so "[1, 2]" gives the bare message. The
    // value 3000000000 is an integer but exceeds the 32-bit limit of 2147483647, so it must be
    // refused and not wrapped.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"LevelDatas": [{"Chapter": 1, "Wave": 1.5}]})", "LevelDatas[0].Wave: expected an integer"},
        {R"({"LevelDatas": [{"WaveDatas": [{"WaveMonsterDatas": [{"Monster": "Orc"}]}]}]})",
         "LevelDatas[0].WaveDatas[0].WaveMonsterDatas[0].Monster: unknown value name \"Orc\""},
        {R"({"CommonDatas": [{"ValueInt": 3000000000}]})", "CommonDatas[0].ValueInt: integer out of range"},
        {R"({"Roles": {"Id": "giant"}})", "Roles: expected an array"},
        {R"({"Cannon": [1]})", "Cannon: expected an object"},
        {R"({"Monsters": [{"Id": 7}]})", "Monsters[0].Id: expected a string"},
        {R"([1, 2])", "expected an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseSpecData(c.text);
            ADD_FAILURE() << "no error";
        } catch (const SpecJsonError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Text that is not JSON at all fails in the parser, so it surfaces as the library's own
    // exception with no record path.
    EXPECT_THROW(ParseSpecData("{\"Roles\": [}"), nlohmann::json::parse_error);
}

}  // namespace
}  // namespace JQ

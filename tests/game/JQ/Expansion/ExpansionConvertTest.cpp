/*
 * Checks conversions between text and typed values: joining and splitting lists, matching a name
 * against a pattern with an optional number, and reading a vector. Null and empty input give empty
 * results, while parts that cannot be read must throw.
 */
#include <gtest/gtest.h>

#include <regex>

#include "JQ/Constants/GameEnums.h"
#include "JQ/Expansion/Expansion_Convert.h"
#include "engine/text/FormatError.h"

using namespace JQ;

namespace {

TEST(ExpansionConvert, ListsToTextAndBack) {
    EXPECT_EQ(Expansion::ListToString(std::vector<int32_t>{1, 2, 3}, ';'), "1;2;3");
    EXPECT_EQ(Expansion::StringToList<int32_t>("1;2;3", ';'), (std::vector<int32_t>{1, 2, 3}));
    // Two separators make three empty parts. An empty part is no integer, so this throws, while
    // the string version on the next line keeps all three.
    EXPECT_THROW(Expansion::StringToList<int32_t>(";;", ';'), engine::FormatError);
    EXPECT_EQ(Expansion::StringToArray<std::string>(";;", ';'), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(Expansion::StringToArray<int32_t>("", ',').empty());
    // The blank after the comma must not stop the second number from being read.
    EXPECT_EQ(Expansion::StringToArray<float>("1.5, -2", ','), (std::vector<float>{1.5f, -2.0f}));
    EXPECT_EQ(Expansion::StringToArray<bool>("True,false", ','), (std::vector<bool>{true, false}));

    const std::vector<int>* missing = nullptr;
    EXPECT_EQ(Expansion::ListToString(missing, ','), "");
    EXPECT_EQ(Expansion::ListToString(std::vector<std::string>{}, ','), "");
    EXPECT_EQ(Expansion::ListToString(std::vector<double>{0.5, 2}, '|'), "0.5|2");
    EXPECT_EQ(
        Expansion::ListToString(std::vector<CurrencyType>{CurrencyType::Gold, CurrencyType::Energy}, ','),
        "Gold,Energy");
}

TEST(ExpansionConvert, IsStartWithTakesAnUnderscoreAndDigitsAfterThePattern) {
    struct Case {
        const char* text;
        const char* pattern;
        bool expected;
    };
    // The pattern must match from the start, and after it come at most one underscore and then
    // digits up to the end. An underscore needs a digit behind it, so "Skill_" fails while plain
    // "Skill" passes. "B.ss" matches "Boss" because the pattern is a regular expression.
    const Case cases[] = {
        {"Skill_12", "Skill", true},  {"Skill12", "Skill", true}, {"Skill", "Skill", true},
        {"Skill_1a", "Skill", false}, {"Boss", "Skill", false},   {"Skill_", "Skill", false},
        {"Skill__1", "Skill", false}, {"Boss_3", "B.ss", true},   {"xSkill_2", "Skill", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Expansion::IsStartWith(c.text, c.pattern), c.expected) << c.text;
    EXPECT_THROW(Expansion::IsStartWith("a", "("), std::regex_error);
}

TEST(ExpansionConvert, ToVector3ReadsThreeParts) {
    EXPECT_EQ(Expansion::ToVector3("(1.5, 2, -3)"), engine::Vector3(1.5f, 2, -3));
    // Brackets are optional and parts after the third are ignored. Fewer than three parts give
    // invalid_argument, a part that is no number gives FormatError.
    EXPECT_EQ(Expansion::ToVector3("1,2,3,4"), engine::Vector3(1, 2, 3));
    EXPECT_THROW(Expansion::ToVector3("(1, 2)"), std::invalid_argument);
    EXPECT_THROW(Expansion::ToVector3("(1, x, 2)"), engine::FormatError);
}

}  // namespace

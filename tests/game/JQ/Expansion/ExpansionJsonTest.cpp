/*
 * Checks writing records to JSON and reading them back from files. Item and Bag supply the
 * conversion functions that nlohmann finds by argument type, and their reading side goes through
 * JsonMember, which decides what happens to absent, null or wrong members. DeserializeJson logs
 * such errors and keeps going, while a plain nlohmann read of the same types throws.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "JQ/Expansion/Expansion_Json.h"
#include "engine/core/Log.h"

using namespace JQ;
using engine::LogLevel;

namespace {

// The defaults differ from what an empty string or zero would give, so a member that kept its
// default can be told from one that was cleared.
struct Item {
    std::string Name = "none";
    int64_t Count = 1;
};
struct Bag {
    int32_t Size = 3;
    float Weight = 0.5f;
    std::vector<Item> Items;
    Item Best;
};

void to_json(nlohmann::ordered_json& j, const Item& r) {
    j = {{"Name", r.Name}, {"Count", r.Count}};
}
void from_json(const nlohmann::ordered_json& j, Item& r) {
    Expansion::JsonMember(j, "Name", r.Name);
    Expansion::JsonMember(j, "Count", r.Count);
}
// The ordered JSON type keeps members in the order written here, which lets a test compare the
// whole text. Items and Best are converted through the functions for Item.
void to_json(nlohmann::ordered_json& j, const Bag& r) {
    j = {{"Size", r.Size}, {"Weight", r.Weight}, {"Items", r.Items}, {"Best", r.Best}};
}
void from_json(const nlohmann::ordered_json& j, Bag& r) {
    Expansion::JsonMember(j, "Size", r.Size);
    Expansion::JsonMember(j, "Weight", r.Weight);
    Expansion::JsonMember(j, "Items", r.Items);
    Expansion::JsonMember(j, "Best", r.Best);
}

class ExpansionJson : public ::testing::Test {
protected:
    // Removing a folder that was never made is no error, so tests that write no file need no
    // special case.
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& text) {
        std::filesystem::create_directories(dir);
        auto path = (dir / "record.json").string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("json_test_" + std::to_string(::getpid()));
};

TEST_F(ExpansionJson, SerializeAndDeepCopyShareNothing) {
    Bag bag{5, 1.25f, {{"a", 2}, {"b", 3}}, {"gem", 9}};
    EXPECT_EQ(Expansion::SerializeJson(bag),
              R"({"Size":5,"Weight":1.25,"Items":[{"Name":"a","Count":2},{"Name":"b","Count":3}],)"
              R"("Best":{"Name":"gem","Count":9}})");
    Bag copy = Expansion::DeepCopy(bag);
    ASSERT_EQ(copy.Items.size(), 2u);
    EXPECT_NE(copy.Items.data(), bag.Items.data());
    EXPECT_EQ(copy.Items[1].Name, "b");
    EXPECT_EQ(copy.Best.Count, 9);
    copy.Items[0].Name = "changed";
    EXPECT_EQ(bag.Items[0].Name, "a");
    // Outside DeserializeJson a wrong member is an error, as nlohmann reads it.
    EXPECT_THROW(nlohmann::ordered_json::parse(R"({"Size":"big"})").get<Bag>(), nlohmann::json::type_error);
}

TEST_F(ExpansionJson, DeserializeKeepsDefaultsForNullsAndGoesOnPastBadMembers) {
    engine::LogCapture log;
    // The text opens with a UTF-8 byte order mark, which must be skipped before parsing.
    auto path = Write(
        "\xEF\xBB\xBF"
        R"({"Size":null,"Weight":"heavy","Items":[{"Name":"a","Count":"two"},{"Count":4}],)"
        R"("Best":{"Name":7,"Count":8},"Extra":true})");
    Bag bag = Expansion::DeserializeJson<Bag>(path);
    EXPECT_EQ(bag.Size, 3);
    EXPECT_EQ(bag.Weight, 0.5f);
    ASSERT_EQ(bag.Items.size(), 2u);
    EXPECT_EQ(bag.Items[0].Name, "a");
    EXPECT_EQ(bag.Items[0].Count, 1);
    EXPECT_EQ(bag.Items[1].Name, "none");
    EXPECT_EQ(bag.Items[1].Count, 4);
    EXPECT_EQ(bag.Best.Name, "none");
    EXPECT_EQ(bag.Best.Count, 8);
    // The three errors are the text in Weight, the text in the first item's Count and the number
    // in Best's Name. The null Size, the absent members and the unknown Extra log nothing, and
    // members after a bad one are still read, as Best.Count shows.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "[JQ] JSON member \"Weight\""));
    // The record's text itself is never written to the log.
    EXPECT_FALSE(log.ContainsSubstring(LogLevel::Error, "heavy"));
}

TEST_F(ExpansionJson, WholeDocumentsThatDoNotReadGiveDefaults) {
    engine::LogCapture log;
    // A document that is just null counts as no data and not as a fault, so it gives the defaults
    // without an error.
    EXPECT_EQ(Expansion::DeserializeJson<Bag>(Write("null")).Size, 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Broken syntax, a list where an object is needed, and an empty file each give a default
    // record and exactly one error.
    for (const char* text : {"{not json", "[1,2]", ""}) {
        log.Clear();
        Bag bag = Expansion::DeserializeJson<Bag>(Write(text));
        EXPECT_EQ(bag.Size, 3) << text;
        EXPECT_TRUE(bag.Items.empty()) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
    }
    // A path that cannot be read as a file is treated differently from bad content: a missing file
    // and a folder both throw, so the caller can tell them from a record full of defaults.
    EXPECT_THROW(Expansion::DeserializeJson<Bag>((dir / "missing.json").string()),
                 std::filesystem::filesystem_error);
    EXPECT_THROW(Expansion::DeserializeJson<Bag>(dir.string()), std::filesystem::filesystem_error);
}

}  // namespace

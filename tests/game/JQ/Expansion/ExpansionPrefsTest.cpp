/*
 * Checks how single values and lists are kept as text in the process-wide key-value store. Most
 * tests run against an in-memory store that the fixture installs, so they can look at the exact
 * keys and texts, plant damaged entries and count saves. The last test uses an SQLite file instead
 * and opens it a second time to prove that the data reached the disk. A store has to be set before
 * a pref is touched and is reset afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "JQ/Expansion/Expansion_Prefs.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"

using namespace JQ;
using engine::LogLevel;

namespace {

class ExpansionPrefs : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the store installed here starts
    // empty each time.
    void SetUp() override { engine::KeyValueStore::Set(store); }
    void TearDown() override { engine::KeyValueStore::Reset(); }
    std::shared_ptr<engine::MemoryKeyValueStore> store = std::make_shared<engine::MemoryKeyValueStore>();
};

TEST_F(ExpansionPrefs, OneValueUnderItsKeyAndMadeDurable) {
    Expansion::SetPref<int32_t>("Gold", 120);
    // The stored key is the name plus a suffix, and the value is its plain text.
    EXPECT_EQ(store->GetString("Gold_Pref"), "120");
    // One write gives one save, with no separate call needed to make it durable.
    EXPECT_EQ(store->SaveCount(), 1);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(Expansion::GetPref<int32_t>("Gold", 7), 120);

    EXPECT_EQ(Expansion::GetPref<int32_t>("Absent", 7), 7);
    EXPECT_EQ(Expansion::GetPref<std::string>("Absent", "x"), "x");
    Expansion::SetPref<std::string>("Name", " 名字, with \"quotes\" ");
    EXPECT_EQ(Expansion::GetPref<std::string>("Name", ""), " 名字, with \"quotes\" ");
    Expansion::SetPref("Music", false);
    EXPECT_EQ(store->GetString("Music_Pref"), "False");
    EXPECT_FALSE(Expansion::GetPref("Music", true));
    Expansion::SetPref("Volume", 0.7f);
    // Compared exactly, not nearly: the stored text must carry enough digits to give back the same
    // float.
    EXPECT_EQ(Expansion::GetPref("Volume", 1.0f), 0.7f);
}

TEST_F(ExpansionPrefs, ListsReplaceTheirElementsAndDropTheOldTail) {
    EXPECT_TRUE(Expansion::GetPrefs<int32_t>("Gold").empty());
    Expansion::SetPrefs<int32_t>("Gold", {1, 2, 3, 4, 5});
    // A list is spread over several keys, one for its length and one for each index. Gold2_Prefs
    // is therefore the third element, 3.
    EXPECT_EQ(store->GetString("GoldCount_Prefs"), "5");
    EXPECT_EQ(store->GetString("Gold2_Prefs"), "3");
    // Going from five elements to three must remove indexes 3 and 4, or stale entries would stay
    // behind the new end.
    Expansion::SetPrefs<int32_t>("Gold", {7, 8, 9});
    EXPECT_EQ(store->GetString("GoldCount_Prefs"), "3");
    EXPECT_FALSE(store->HasKey("Gold3_Prefs"));
    EXPECT_FALSE(store->HasKey("Gold4_Prefs"));
    EXPECT_EQ(Expansion::GetPrefs<int32_t>("Gold"), (std::vector<int32_t>{7, 8, 9}));
    // Two list writes make two saves, however many elements they hold.
    EXPECT_EQ(store->SaveCount(), 2);

    // An empty string is a real element and must not be confused with an absent one.
    Expansion::SetPrefs<std::string>("Names", {"", "b"});
    EXPECT_EQ(Expansion::GetPrefs<std::string>("Names"), (std::vector<std::string>{"", "b"}));
    Expansion::SetPrefs<std::string>("Names", {});
    EXPECT_EQ(store->GetString("NamesCount_Prefs"), "0");
    EXPECT_FALSE(store->HasKey("Names0_Prefs"));
}

TEST_F(ExpansionPrefs, DamagedEntriesAreLoggedAndReadAsDefaults) {
    engine::LogCapture log;
    store->SetString("Gold_Pref", "lots");
    EXPECT_EQ(Expansion::GetPref<int32_t>("Gold", 7), 7);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "\"Gold_Pref\""));
    store->SetString("Big_Pref", "300");
    // 300 does not fit in a uint8_t, so the default 1 comes back, not the wrapped value 44.
    EXPECT_EQ(Expansion::GetPref<uint8_t>("Big", 1), 1);

    // A list whose element 1 is gone and element 2 is not a number keeps its length.
    store->SetString("ListCount_Prefs", "3");
    store->SetString("List0_Prefs", "4");
    store->SetString("List2_Prefs", "x");
    EXPECT_EQ(Expansion::GetPrefs<int32_t>("List"), (std::vector<int32_t>{4, 0, 0}));
    // Read as strings, "x" is valid, so the missing element alone falls back to its default.
    EXPECT_EQ(Expansion::GetPrefs<std::string>("List"), (std::vector<std::string>{"4", "", "x"}));
    // A length far beyond the entries present reads what is there, at once.
    store->SetString("ListCount_Prefs", "2147483647");
    // Index 2 is the highest one stored, so the result stops there, and the gap at index 1 still
    // reads as 0.
    EXPECT_EQ(Expansion::GetPrefs<int32_t>("List"), (std::vector<int32_t>{4, 0, 0}));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "claims 2147483647 entries but 3 are present"));
    // Clearing the old tail must also work while the stored length is wrong: List2_Prefs goes
    // although the count was 2147483647.
    Expansion::SetPrefs<int32_t>("List", {1});
    EXPECT_FALSE(store->HasKey("List2_Prefs"));
    EXPECT_EQ(Expansion::GetPrefs<int32_t>("List"), (std::vector<int32_t>{1}));
    // A negative length, or one that is not a number, reads as an empty list.
    store->SetString("ListCount_Prefs", "-2");
    EXPECT_TRUE(Expansion::GetPrefs<int32_t>("List").empty());
    store->SetString("ListCount_Prefs", "many");
    EXPECT_TRUE(Expansion::GetPrefs<int32_t>("List").empty());
}

TEST_F(ExpansionPrefs, KindsWithoutATextFormWriteNothing) {
    // Vector2 has no text form here, so reading is refused as well as writing, and the default is
    // not returned.
    EXPECT_THROW(Expansion::SetPref("V", engine::Vector2{1, 2}), ArgumentOutOfRangeError);
    EXPECT_THROW(Expansion::GetPref("V", engine::Vector2{}), ArgumentOutOfRangeError);
    EXPECT_THROW(Expansion::GetPrefs<engine::Vector2>("V"),
                 ArgumentOutOfRangeError);  // even with none stored
    // The first element is valid but 0xD800 is a lone surrogate. The empty store below shows that
    // the first element was not written either, so the whole list is converted before anything is
    // stored.
    EXPECT_THROW(Expansion::SetPrefs<char16_t>("C", {u'a', char16_t(0xD800)}), std::invalid_argument);
    EXPECT_TRUE(store->Entries().empty());
}

TEST(ExpansionPrefsSqlite, KeysAndTextsAreDataNeverStatements) {
    // The process id keeps test runs at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("prefs_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string hostile = "x'); DROP TABLE kv; --";
    {
        engine::KeyValueStore::Set(
            std::make_shared<engine::SqliteKeyValueStore>((dir / "p.sqlite3").string()));
        Expansion::SetPref<std::string>(hostile, hostile);
        Expansion::SetPrefs<std::string>(hostile, {hostile, "b"});
        // Drops the first store, so that the reads below go through a new one opened on the same
        // file.
        engine::KeyValueStore::Reset();
    }
    engine::KeyValueStore::Set(std::make_shared<engine::SqliteKeyValueStore>((dir / "p.sqlite3").string()));
    EXPECT_EQ(Expansion::GetPref<std::string>(hostile, ""), hostile);
    EXPECT_EQ(Expansion::GetPrefs<std::string>(hostile), (std::vector<std::string>{hostile, "b"}));
    engine::KeyValueStore::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace

/*
 * Checks the Localization tables and the language switch. Terms come from the JSON files in one
 * folder per language, read all at once by LoadFromDirectory or language by language after
 * UseDirectory. Translate looks a term up in the current language and fills in its arguments; a
 * switch stores the new code and tells the subscribers. The fixture's tests write small folders of
 * their own and read the log for faults, while the last test loads the tables in assets/i18n.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random number in the name keeps runs side by side from sharing a folder.
        _dir = fs::temp_directory_path() / ("i18n-test-" + std::to_string(std::random_device{}()));
        // A folder per language, as shipped; the tests fill the ones they need.
        for (const auto& lang : Localization::KnownLanguages()) fs::create_directories(_dir / lang.code);
    }
    void TearDown() override { fs::remove_all(_dir); }
    // Takes a path relative to the test's folder. The stream does not make folders, so the
    // language folder must be there already, as SetUp sees to.
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(_dir / rel, std::ios::binary) << text;
    }
    std::string Dir() const { return _dir.string(); }

private:
    fs::path _dir;
};

TEST_F(LocalizationTest, MergesFilesInSortedOrderAndWarnsOnDuplicates) {
    // Written before a_common.json, so that the order of the names, not that of writing, decides
    // which text wins.
    Write("en/b_shop.json", R"({"Shared": "from b", "Shop_Title": "Shop"})");
    Write("en/a_common.json", R"({"Shared": "from a", "Ok": "OK", "Ok": "Okay"})");
    Write("en/c_bad.json", R"({"Broken": )");
    Write("en/d_list.json", R"(["not", "an", "object"])");
    Write("en/e_types.json", R"({"Count": 3, "Nested": {"x": "y"}, "Fine": "yes"})");
    Write("en/notes.txt", R"({"Ignored": "yes"})");
    Write("zh-Hans/common.json", R"({"Shared": "共享"})");

    LogCapture log;
    Localization loc;
    loc.LoadFromDirectory(Dir());

    const auto* en = loc.Terms("en");
    ASSERT_NE(en, nullptr);
    // The first text read is kept, across files and within one file alike: \"Ok\" stays \"OK\".
    EXPECT_EQ(en->at("Shared"), "from a");
    EXPECT_EQ(en->at("Ok"), "OK");
    EXPECT_EQ(en->at("Shop_Title"), "Shop");
    EXPECT_EQ(en->at("Fine"), "yes");
    // None of these may get in: two are not texts, one sits in a file without the .json ending,
    // and one in a file that does not parse.
    EXPECT_EQ(en->count("Count") + en->count("Nested") + en->count("Ignored") + en->count("Broken"), 0u);

    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "[Localization] Duplicate term \"Shared\" in en/b_shop.json; keeping the text from "
                     "en/a_common.json"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "[Localization] Duplicate term \"Ok\" in en/a_common.json; keeping the text from "
                     "en/a_common.json"));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "[Localization] en/c_bad.json: "));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[Localization] en/d_list.json: not a JSON object; file skipped"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[Localization] en/e_types.json: term \"Count\" is not a text; skipped"));
    // Two duplicates and the two terms that are not texts, Count and Nested. The Chinese
    // \"Shared\" is no duplicate, since each language has its own table, and notes.txt is passed
    // over without a word.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// A run reads the language it shows; another is read, with its faults reported, when asked for.
TEST_F(LocalizationTest, UseDirectoryReadsEachLanguageWhenFirstAskedFor) {
    Write("en/common.json", R"({"Hello": "Hello"})");
    // Cut short on purpose: the error it logs shows when the file is read.
    Write("de/common.json", R"({"Hello": )");
    Write("fr/common.json", R"({"Hello": "Bonjour"})");

    LogCapture log;
    Localization loc;
    loc.UseDirectory(Dir());
    std::string text;
    ASSERT_TRUE(loc.Translate("Hello", text));
    EXPECT_EQ(text, "Hello");
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "German was read before anyone asked for it";

    ASSERT_TRUE(loc.SetCurrentLanguage("fr"));
    ASSERT_TRUE(loc.Translate("Hello", text));
    EXPECT_EQ(text, "Bonjour");
    // Asking for the terms triggers the read. A known language whose only file is broken still
    // gives a table, an empty one; an unknown code gives null.
    ASSERT_NE(loc.Terms("de"), nullptr);
    EXPECT_TRUE(loc.Terms("de")->empty());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "[Localization] de/common.json: "));
    EXPECT_EQ(loc.Terms("xx"), nullptr);
}

TEST_F(LocalizationTest, SwitchesLanguagePersistsAndAnnounces) {
    Write("en/common.json", R"({"Hello": "Hello {0}", "Only_En": "here"})");
    Write("zh-Hans/common.json", R"({"Hello": "你好 {0}"})");
    Localization loc;
    loc.LoadFromDirectory(Dir());

    EXPECT_EQ(loc.GetAllLanguages(),
              (std::vector<std::string>{"English", "Portuguese", "Hindi", "Indonesia", "Spanish", "Tagalog",
                                        "Afrikaans", "German", "French", "Chinese(Simplified)",
                                        "Chinese(Traditional)", "Turkish", "Russian", "Vietnamese",
                                        "Japanese", "Korean", "Arabic", "Thai", "Italian"}));
    EXPECT_EQ(loc.CurrentLanguage(), "English");

    std::string stored;
    std::vector<std::string> seen;
    // The first function supplies the stored code and the second takes a new one. An empty stored
    // code leaves the language as it is.
    loc.SetPersistence({[] { return std::string(); }, [&](const std::string& code) { stored = code; }});
    int a = loc.SubscribeLanguageChanged([&] { seen.push_back("a:" + loc.CurrentLanguageCode()); });
    loc.SubscribeLanguageChanged([&] { seen.push_back("b:" + loc.CurrentLanguageCode()); });

    EXPECT_TRUE(loc.SetCurrentLanguage("Chinese(Simplified)"));
    EXPECT_EQ(stored, "zh-Hans");
    // Listeners hear in the order they subscribed, and the new language is already in force when
    // they are called.
    EXPECT_EQ(seen, (std::vector<std::string>{"a:zh-Hans", "b:zh-Hans"}));
    std::string out;
    FormatArg args[] = {FormatArg("世界")};
    ASSERT_TRUE(loc.Translate("Hello", args, out));
    EXPECT_EQ(out, "你好 世界");
    // A term missing from the current language is not taken from English: the call returns false.
    EXPECT_FALSE(loc.Translate("Only_En", out));

    // The same language again changes nothing and tells nobody.
    EXPECT_TRUE(loc.SetCurrentLanguage("zh-Hans"));
    // The switch above named the language in full and this one used its code; both mean the same
    // language, so the count stays at two.
    EXPECT_EQ(seen.size(), 2u);

    loc.UnsubscribeLanguageChanged(a);
    {
        LogCapture log;
        EXPECT_FALSE(loc.SetCurrentLanguage("Klingon"));
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "[Localization] Unknown language \"Klingon\""));
    }
    EXPECT_TRUE(loc.SetCurrentLanguage("en"));
    EXPECT_EQ(seen.back(), "b:en");
    // Only b was left to hear the switch to English, and the refused \"Klingon\" told nobody: 2 +
    // 1 = 3.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(stored, "en");

    // A listener that throws is logged and the others still hear.
    loc.SubscribeLanguageChanged([] { throw std::runtime_error("boom"); });
    int heard = 0;
    loc.SubscribeLanguageChanged([&] { ++heard; });
    LogCapture log;
    loc.SetCurrentLanguage("zh-Hans");
    // The counting listener subscribed after the one that throws, so it is reached only if the
    // round goes on past the exception.
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "boom"));
}

TEST_F(LocalizationTest, StoredLanguageIsTakenUpAndBadArgumentsAreLogged) {
    Write("en/common.json", R"({"Level": "Level {1}"})");
    Localization loc;
    loc.LoadFromDirectory(Dir());
    // The stored code is taken up within this call. The null second function is accepted, as
    // nothing is stored here.
    loc.SetPersistence({[] { return std::string("zh-Hans"); }, nullptr});
    EXPECT_EQ(loc.CurrentLanguageCode(), "zh-Hans");

    // A fresh object, so the refused code below is seen to leave the starting language, English,
    // in place.
    Localization other;
    other.LoadFromDirectory(Dir());
    {
        LogCapture log;
        other.SetPersistence({[] { return std::string("fr-CA"); }, nullptr});
        EXPECT_EQ(other.CurrentLanguageCode(), "en");
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "Stored language \"fr-CA\" is not enabled"));
    }
    LogCapture log;
    std::string out;
    // One argument fills {0} only, while the term asks for {1}. Translate still returns true, with
    // the text left unformatted and a warning in the log.
    FormatArg args[] = {FormatArg(3)};
    ASSERT_TRUE(other.Translate("Level", args, out));
    EXPECT_EQ(out, "Level {1}");
    EXPECT_TRUE(
        log.ContainsSubstring(LogLevel::Warning, "[Localization] Term \"Level\" does not fit its arguments"));
}

// The shipped tables: they load cleanly and every enabled language has every key.
TEST(LocalizationContent, EveryLanguageHasEveryTerm) {
    LogCapture log;
    Localization loc;
    loc.LoadFromDirectory(std::string(CASTLE_SOURCE_DIR) + "/assets/i18n");
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    // Gathers the keys of all enabled languages first, so a term missing from any one of them is
    // found, English included.
    std::set<std::string> all;
    for (const auto& lang : Localization::EnabledLanguages())
        for (const auto& [key, _] : *loc.Terms(lang.code)) all.insert(key);
    // A known key guards against the loops below passing on empty tables.
    EXPECT_TRUE(all.count("Language_Name_00"));
    for (const auto& lang : Localization::EnabledLanguages()) {
        const auto* terms = loc.Terms(lang.code);
        for (const auto& key : all) EXPECT_TRUE(terms->count(key)) << lang.code << " lacks " << key;
        for (const auto& [key, text] : *terms) EXPECT_FALSE(text.empty()) << lang.code << " " << key;
    }
}

}  // namespace

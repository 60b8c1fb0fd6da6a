/*
 * Checks how numbers, ratios, colours, time stamps and translated terms are turned into text.
 * Plain helpers are compared with fixed answers, while the time stamp test swaps in a manual
 * clock. The term tests write small language tables to a temporary assets folder, point the engine
 * there and reset the localization, so each starts from known tables. Widgets bound to a term are
 * kept in a shared map, which a language change walks to set their text again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/i18n/Localization.h"
#include "engine/text/Bidi.h"
#include "engine/text/FormatError.h"
#include "engine/text/Utf8.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;
namespace fs = std::filesystem;

namespace {

// Values below 1000, negative ones included, are printed whole. The unit is chosen before
// rounding, so 999999 becomes 1000K and not 1M. A scaled value below 10 keeps up to two decimals
// and a larger one up to one: 1234 gives 1.23K and 12345 gives 12.3K. Trailing zeros are dropped,
// so 9999, rounded from 9.999, reads 10K.
TEST(ExpansionFormat, FormatNumberTable) {
    struct Case {
        int64_t n;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {-5000, "-5000"},
        {-1500, "-1500"},
        {1000, "1K"},
        {1005, "1.01K"},
        {1234, "1.23K"},
        {1500, "1.5K"},
        {9999, "10K"},
        {10000, "10K"},
        {12345, "12.3K"},
        {999999, "1000K"},
        {1000000, "1M"},
        {1500000, "1.5M"},
        {25000000, "25M"},
        {999999999, "1000M"},
        {1000000000, "1G"},
        {2500000000, "2.5G"},
        {INT64_MAX, "9223372036.9G"},
    };
    for (const auto& c : cases) EXPECT_EQ(Expansion::FormatNumber(c.n), c.expected) << c.n;
    int32_t small = 1234;
    EXPECT_EQ(Expansion::FormatNumber(small), "1.23K");
}

TEST(ExpansionFormat, SmallHelpers) {
    EXPECT_EQ(Expansion::ToUpperFirst(""), "");
    EXPECT_EQ(Expansion::ToUpperFirst("v"), "V");
    EXPECT_EQ(Expansion::ToUpperFirst("villager"), "Villager");
    EXPECT_EQ(Expansion::ToLowerFirst("Gold"), "gold");
    EXPECT_EQ(Expansion::GetPlusString(5), "+5");
    EXPECT_EQ(Expansion::GetPlusString(0), "0");
    EXPECT_EQ(Expansion::GetPlusString(-3), "-3");
    // 15 percent of 200 is 30. The base is added by default, giving 230; passing false returns the
    // share alone.
    EXPECT_EQ(Expansion::GetRatioResult(200, 15), 230);
    EXPECT_EQ(Expansion::GetRatioResult(200, 15, false), 30);
    // 25 percent of 10 is 2.5, so the letter decides the result: "f" rounds down to 2, "c" rounds
    // up to 3 and "r" goes to the nearest even number on a tie. An unknown letter gives -1, which
    // a caller cannot tell from a real result of -1.
    EXPECT_EQ(Expansion::GetRatioResult(10, 25, false, "f"), 2);
    EXPECT_EQ(Expansion::GetRatioResult(10, 25, false, "c"), 3);
    EXPECT_EQ(Expansion::GetRatioResult(10, 25, false, "r"), 2);  // 2.5 to even
    EXPECT_EQ(Expansion::GetRatioResult(10, 35, false, "r"), 4);  // 3.5 to even
    EXPECT_EQ(Expansion::GetRatioResult(10, 25, false, "x"), -1);
    EXPECT_EQ(Expansion::GetSymbol(3), 1);
    EXPECT_EQ(Expansion::GetSymbol(0), -1);
    // The limit for fractions is not zero: 0.5 still gives -1 while 0.6 gives 1.
    EXPECT_EQ(Expansion::GetSymbol(0.5), -1);
    EXPECT_EQ(Expansion::GetSymbol(0.6f), 1);
    // The text is nine bytes in UTF-8, three for each of the two Chinese characters and three for
    // the rest, so it becomes twelve characters without padding.
    EXPECT_EQ(Expansion::Base64Encode("城堡 ok"), "5Z+O5aChIG9r");
    EXPECT_EQ(Expansion::Base64Decode("5Z+O5aChIG9r"), "城堡 ok");
    EXPECT_EQ(Expansion::Base64Decode(Expansion::Base64Encode("ab")), "ab");
    // Broken text must throw and not be decoded in part: the first has a length that is no
    // multiple of four, the second has padding in the middle.
    EXPECT_THROW(Expansion::Base64Decode("abc"), engine::Base64Error);
    EXPECT_THROW(Expansion::Base64Decode("a=bc"), engine::Base64Error);
}

TEST(ExpansionFormat, Colours) {
    engine::Color a = Expansion::HexToColor("005881");
    engine::Color b = Expansion::HexToColor("#005881");
    EXPECT_EQ(a, b);
    EXPECT_FLOAT_EQ(a.g, 0x58 / 255.0f);
    EXPECT_FLOAT_EQ(a.a, 1.0f);
    EXPECT_FLOAT_EQ(Expansion::HexToColor("00588180").a, 0x80 / 255.0f);
    EXPECT_EQ(Expansion::ColorToHex(a), "#005881");
    // Channels are first limited to the range 0 to 1, so 2 becomes FF and -1 becomes 00. Half
    // gives 127.5, which is cut to 127, or 7F, and not rounded up. Alpha is left out of the text.
    EXPECT_EQ(Expansion::ColorToHex({2.0f, -1.0f, 0.5f}), "#FF007F");
    LogCapture log;
    EXPECT_EQ(Expansion::HexToColor("zz"), engine::Color::White());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "Not a colour"));
}

TEST(ExpansionFormat, LogStampsLocalTime) {
    // The clock stands at 03:04:05.678 with an offset of eight hours, so the line must show
    // 11:04:05.678.
    engine::Clock::Set(std::make_shared<engine::ManualClock>(
        engine::DateTime(2026, 1, 2, 3, 4, 5, 678).Ticks(), 8 * engine::TimeSpan::TicksPerHour));
    LogCapture log;
    Expansion::Log("mask on");
    // The clock is shared by the whole program, so it is restored as soon as the line has been
    // logged.
    engine::Clock::Reset();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "2026-01-02 11:04:05.678: mask on"));
}

// Term tables in a temporary assets folder.
class TermTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("term-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(_dir / "i18n/en");
        fs::create_directories(_dir / "i18n/zh-Hans");
        // In this raw string the two backslashes are a JSON escape for one, so the loaded term
        // holds a backslash and the letter n. Turning that pair into a line break is left to
        // TermText, which the "Two" check covers.
        std::ofstream(_dir / "i18n/en/t.json") << R"({"Level": "Level {0}", "Two": "a\\nb", "Bad": "Lv {1}",
            "Empty": "", "Gold": "{0:0.#} gold"})";
        std::ofstream(_dir / "i18n/zh-Hans/t.json") << R"({"Level": "第{0}关"})";
        fs::create_directories(_dir / "i18n/ar");
        std::ofstream(_dir / "i18n/ar/t.json") << R"({"Gold": "اجمع {0} ذهب", "Sum": "{0} ذهب",
            "Lines": "المستوى {0}\\nالفصل {1}", "Ok": "اضغط OK للمتابعة", "Atk": "الهجوم +{0}%",
            "Level": "المستوى {0}"})";
        // Every other known language gets a folder without a table, so each one can be found under
        // the temporary assets.
        for (const auto& lang : engine::Localization::KnownLanguages())
            fs::create_directories(_dir / "i18n" / lang.code);
        _previousAssets = engine::Application::AssetsDir();
        engine::Application::SetAssetsDir(_dir.string());
        // Comes after the tables are written and the folder is switched, so that nothing loaded by
        // an earlier test is used.
        engine::Localization::Reset();
    }
    void TearDown() override {
        engine::Localization::Reset();
        engine::Application::SetAssetsDir(_previousAssets);
        // The map outlives a single test, and the widgets bound in it do not, so old bindings must
        // not reach the next test.
        Expansion::_termTextMap.clear();
        fs::remove_all(_dir);
    }

private:
    fs::path _dir;
    std::string _previousAssets;
};

TEST_F(TermTextTest, TranslatesFormatsAndFallsBack) {
    LogCapture log;
    EXPECT_EQ(Expansion::TermText("Level", 3), "Level 3");
    // Without arguments no formatting takes place and the placeholder stays in the text.
    EXPECT_EQ(Expansion::TermText("Level"), "Level {0}");
    EXPECT_EQ(Expansion::TermText("Two"), "a\nb");
    // The term asks for at most one decimal, so 2.25 is rounded to 2.3.
    EXPECT_EQ(Expansion::TermText("Gold", 2.25), "2.3 gold");
    // Missing or empty: the key itself, arguments ignored, escapes left alone.
    EXPECT_EQ(Expansion::TermText("Missing_Key", 1, 2), "Missing_Key");
    EXPECT_EQ(Expansion::TermText("Missing\\nKey"), "Missing\\nKey");
    EXPECT_EQ(Expansion::TermText("Empty", 1), "Empty");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // The term asks for {1} but a single argument only fills {0}. Formatting fails, so the
    // unformatted text is returned with one warning instead of an error reaching the caller.
    EXPECT_EQ(Expansion::TermText("Bad", 7), "Lv {1}");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No placeholders Lv {1}"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    EXPECT_EQ(Expansion::Format("{0"), "{0");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No placeholders {0"));
}

// Stands in for a text widget: it offers the SetText that TermText calls and counts the calls, so
// a test can tell how often the text was set.
struct FakeText : engine::Object {
    std::string text;
    int sets = 0;
    void SetText(const std::string& t) {
        text = t;
        ++sets;
    }
};

TEST_F(TermTextTest, BoundWidgetsFollowTheLanguage) {
    auto kept = std::make_unique<FakeText>();
    auto dropped = std::make_unique<FakeText>();
    Expansion::TermText(kept.get(), "Level", 4);
    Expansion::TermText(dropped.get(), "Level", 5);
    EXPECT_EQ(kept->text, "Level 4");
    Expansion::TermText(kept.get(), "Level", 6);  // rebinding replaces
    EXPECT_EQ(Expansion::_termTextMap.size(), 2u);
    // The widget is destroyed while its binding is still in the map, so the language change below
    // must skip it and drop the entry.
    dropped.reset();

    engine::Localization::Get().SetCurrentLanguage("zh-Hans");
    Expansion::ChangeLanguage();
    EXPECT_EQ(kept->text, "第6关");
    // Two calls come from the two bindings and one from the language change. A replaced binding
    // that was still active would add a fourth.
    EXPECT_EQ(kept->sets, 3);
    EXPECT_EQ(Expansion::_termTextMap.size(), 1u);
}

// Arabic reads right to left; the numbers and Latin words inside it left to right. The text keeps
// reading order (the renderer shapes each run in its direction): every line opens with a
// right-to-left mark, digits are never reversed, and placeholders survive to be formatted.
TEST_F(TermTextTest, ArabicIsReadiedForRightToLeftWithNumbersKept) {
    ASSERT_TRUE(engine::Localization::Get().PreviewLanguage("ar"));
    const std::string rlm = "\u200F";
    struct Row {
        std::string text;                                 // TermText's result
        std::vector<std::pair<std::string, bool>> drawn;  // runs left to right: text, right to left
    };
    // The runs are listed from left to right as drawn, so in an Arabic line the words read last
    // come first. In "Gold" the number 250 is a run of its own between the two words, and in "Atk"
    // the plus and percent signs stay with their digits.
    const std::vector<Row> rows = {
        {Expansion::TermText("Gold", 250), {{" ذهب", true}, {"250", false}, {"اجمع ", true}}},
        {Expansion::TermText("Sum", "+1500"), {{" ذهب", true}, {"+1500", false}}},
        {Expansion::TermText("Atk", 15), {{"+15%", false}, {"الهجوم ", true}}},
        {Expansion::TermText("Ok"), {{" للمتابعة", true}, {"OK", false}, {"اضغط ", true}}},
    };
    EXPECT_EQ(rows[0].text, rlm + "اجمع 250 ذهب");
    EXPECT_EQ(rows[1].text, rlm + "+1500 ذهب");
    EXPECT_EQ(Expansion::TermText("Level"), rlm + "المستوى {0}");
    for (const auto& row : rows) {
        // Run limits count whole characters, so the UTF-8 text is decoded before it is cut.
        std::u32string line = engine::Utf8::Decode(row.text);
        std::vector<std::pair<std::string, bool>> drawn;
        for (const auto& run : engine::Bidi::VisualRuns(line)) {
            std::u32string part = line.substr(run.begin, run.end - run.begin);
            // The mark is invisible and not part of the expected text. A run that held nothing
            // else is empty after this and is left out.
            std::erase(part, engine::Bidi::RightToLeftMark);
            if (!part.empty()) drawn.emplace_back(engine::Utf8::Encode(part), run.rightToLeft);
        }
        EXPECT_EQ(drawn, row.drawn) << row.text;
    }
    // Every line of a two-line term opens with the mark, whatever its arguments.
    EXPECT_EQ(Expansion::TermText("Lines", 3, 12), rlm + "المستوى 3\n" + rlm + "الفصل 12");
    // Left-to-right languages are left as they are.
    engine::Localization::Get().PreviewLanguage("en");
    EXPECT_EQ(Expansion::TermText("Level", 3), "Level 3");
}

}  // namespace

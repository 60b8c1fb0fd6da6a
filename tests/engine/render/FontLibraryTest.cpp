#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

std::string FaceName(int face) {
    return face < 0 ? "none" : FontLibrary::Faces()[static_cast<size_t>(face)].name;
}

// Each script is drawn with a face made for it; Han characters follow the language.
TEST(FontLibrary, ChoosesAFacePerScript) {
    ASSERT_TRUE(FontLibrary::Available()) << FontLibrary::FontPath() << " (scripts/setup.sh installs it)";
    struct Row {
        const char* text;
        const char* language;
        const char* face;
    };
    const Row rows[] = {
        {"A", "en", "WenQuanYi Micro Hei"},
        {"ộ", "vi", "WenQuanYi Micro Hei"},
        {"Ж", "ru", "WenQuanYi Micro Hei"},
        {"ğ", "tr", "WenQuanYi Micro Hei"},
        {"设", "zh-Hans", "WenQuanYi Micro Hei"},
        {"設", "zh-Hant", "WenQuanYi Micro Hei"},
        {"設", "ja", "VL Gothic"},
        {"あ", "ja", "VL Gothic"},
        {"ア", "zh-Hans", "VL Gothic"},
        {"한", "ko", "WenQuanYi Micro Hei"},
        {"ह", "hi", "Noto Sans Devanagari UI"},
        {"ก", "th", "Noto Sans Thai UI"},
        {"ع", "ar", "Noto Sans Arabic UI"},
        {"ẞ", "de", "DejaVu Sans"},
    };
    for (const auto& row : rows) {
        char32_t c = Utf8::Decode(row.text)[0];
        EXPECT_EQ(FaceName(FontLibrary::FaceFor(c, UnicodeScript::Of(c), row.language)), row.face)
            << row.text << " in " << row.language;
    }
    EXPECT_EQ(FontLibrary::FaceFor(0x10FFFD), -1);  // a private-use character no face has
}

// A line is cut where the script, the face or the direction changes; digits and spaces go with
// the script around them unless its face lacks them.
TEST(FontLibrary, CutsLinesIntoRunsOfOneFaceAndDirection) {
    ASSERT_TRUE(FontLibrary::Available());
    struct Want {
        std::string text;
        const char* face;
        bool rightToLeft;
    };
    struct Row {
        std::string line;
        std::vector<Want> runs;
    };
    const std::vector<Row> rows = {
        {"Level 3", {{"Level 3", "WenQuanYi Micro Hei", false}}},
        {"स्तर 3 पूरा करें", {{"स्तर 3 पूरा करें", "Noto Sans Devanagari UI", false}}},
        {"ชนะ 3 ครั้ง",
         {{"ชนะ ", "Noto Sans Thai UI", false},
          {"3", "WenQuanYi Micro Hei", false},
          {" ครั้ง", "Noto Sans Thai UI", false}}},
        {"\u200Fاجمع 250 ذهب",
         {{" ذهب", "Noto Sans Arabic UI", true},
          {"250", "Noto Sans Arabic UI", false},
          {"اجمع ", "Noto Sans Arabic UI", true}}},
        {"レベル 5", {{"レベル 5", "VL Gothic", false}}},
    };
    for (const auto& row : rows) {
        std::vector<FontRun> runs = FontLibrary::Runs(row.line);
        ASSERT_EQ(runs.size(), row.runs.size()) << row.line;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, row.runs[i].text) << row.line;
            EXPECT_EQ(FaceName(runs[i].face), row.runs[i].face) << row.line << " " << runs[i].text;
            EXPECT_EQ(runs[i].rightToLeft, row.runs[i].rightToLeft) << row.line << " " << runs[i].text;
        }
    }
}

// HarfBuzz shapes: a Devanagari conjunct and joined Arabic letters come out narrower than their
// letters drawn one by one, and a direction can be set on a face.
TEST(FontLibrary, ShapesThroughHarfBuzz) {
    ASSERT_TRUE(FontLibrary::Available());
    int major = 0, minor = 0, patch = 0;
    TTF_GetHarfBuzzVersion(&major, &minor, &patch);
    ASSERT_GT(major, 0) << "SDL_ttf was built without HarfBuzz";
    const float joined = FontLibrary::Width("\u200Fسلام", 32);
    const float apart = FontLibrary::Width("س", 32) + FontLibrary::Width("ل", 32) +
                        FontLibrary::Width("ا", 32) + FontLibrary::Width("م", 32);
    EXPECT_LT(joined, apart);
    const float conjunct = FontLibrary::Width("क्ष", 32);
    EXPECT_LT(conjunct,
              FontLibrary::Width("क", 32) + FontLibrary::Width("्", 32) + FontLibrary::Width("ष", 32));
    FontRun run{"سلام", 4, Script::Arabic, true};
    EXPECT_TRUE(FontLibrary::PrepareForRun(FontLibrary::Get(run.face, 20, 0), run));
}

}  // namespace

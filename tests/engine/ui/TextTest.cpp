/*
 * Checks text measuring, line breaking, best-fit sizing, UTF-8 repair and text direction with the
 * game font. The tests either call TextLayout::Layout with a width built from measured text or the
 * font size, or put a Text component on a canvas and read back what it resolved for its rectangle.
 * The component tests need a UiTestWorld alive first, while the layout tests need just the font.
 */
#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/text/Bidi.h"
#include "engine/text/UnicodeScript.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIPlacement.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

TEST(Text, MeasuresWithTheGameFontHeadless) {
    ASSERT_TRUE(FontLibrary::Available()) << FontLibrary::FontPath();
    float wide = FontLibrary::Width("WWWW", 20);
    float narrow = FontLibrary::Width("iiii", 20);
    EXPECT_GT(wide, narrow);
    EXPECT_NEAR(FontLibrary::Width("设置", 20), 2 * FontLibrary::Width("设", 20), 2);
    EXPECT_GT(FontLibrary::LineHeight(20), 20);
}

TEST(Text, WrapsAtSpacesAndBetweenCjkCharacters) {
    float w = FontLibrary::Width("hello world", 20);
    // One unit more than the measured phrase lets two words share a line but leaves no room for a
    // third, so four words make two lines.
    auto latin = TextLayout::Layout("hello world hello world", 20, 0, w + 1, 1);
    ASSERT_EQ(latin.lines.size(), 2u);
    EXPECT_EQ(latin.lines[0].text, "hello world");
    EXPECT_EQ(latin.lines[1].text, "hello world");

    float cjk = FontLibrary::Width("领取奖励", 20);
    auto zh = TextLayout::Layout("领取奖励领取奖。", 20, 0, cjk + 1, 1);
    ASSERT_EQ(zh.lines.size(), 2u);
    EXPECT_EQ(zh.lines[0].text, "领取奖励");
    EXPECT_EQ(zh.lines[1].text, "领取奖。");  // the full stop never starts a line

    // A width of 0 sets no limit, so the newline alone makes the two lines.
    auto breaks = TextLayout::Layout("one\ntwo", 20, 0, 0, 1);
    EXPECT_EQ(breaks.lines.size(), 2u);
    EXPECT_NEAR(breaks.height, 2 * breaks.lineHeight, 1e-4);
}

TEST(Text, BestFitShrinksUntilTheTextFits) {
    test::UiTestWorld w;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    SceneObject* o = CreateUIObject("Caption", canvas);
    Place(o, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 40}});
    auto* t = o->AddComponent<Text>();
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 8;
    t->resizeTextMaxSize = 40;
    t->SetText("Short");
    int shortSize = t->ResolvedFontSize();
    t->SetText("A much longer caption that must shrink to fit");
    int longSize = t->ResolvedFontSize();
    EXPECT_LT(longSize, shortSize);
    EXPECT_GE(longSize, 8);
    EXPECT_LE(t->Layout().height, 40.01f);
    for (auto& line : t->Layout().lines) EXPECT_LE(line.width, 200.01f);
}

TEST(Text, RepairsBrokenUtf8AndDropsMarkup) {
    test::UiTestWorld w;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    auto* t = CreateUIObject("t", canvas)->AddComponent<Text>();
    // The explicit length 6 covers all the bytes: 0xC3 wants a continuation byte but meets '(',
    // and 0xF0 0x9F starts a four-byte character that is cut off.
    t->SetText(std::string("ok\xC3(\xF0\x9F", 6));
    bool valid = false;
    Utf8::Decode(t->GetText(), &valid);
    EXPECT_TRUE(valid);
    // The last '<' has no closing '>', so it is plain text and must survive.
    EXPECT_EQ(TextLayout::StripRichText("<color=#ff0000>Gold</color> <b>x2</b> <3"), "Gold x2 <3");
}

namespace {
// No separator goes between lines, so a character lost or doubled at a break shows up in the
// comparison.
std::string Joined(const TextLayoutResult& r) {
    std::string all;
    for (auto& l : r.lines) all += l.text;
    return all;
}
}  // namespace

// Lines break where each script allows: Thai between clusters (a consonant with its marks, a
// leading vowel with its consonant), CJK between characters but never before closing marks or
// small kana, Latin and Devanagari only at spaces.
TEST(Text, BreaksLinesWhereEachScriptAllows) {
    ASSERT_TRUE(FontLibrary::Available());
    struct Row {
        std::string text;
        float width;  // in characters of the font size
    };
    const Row rows[] = {
        {"เลือกทหารอย่างน้อยสองคน", 2.5f},
        {"เลือกทหารอย่างน้อยสองคน", 4},
        {"ไม่มีทองเพียงพอ ลองใหม่", 3},
        {"至少选择2名士兵。金币不足！", 3},
        {"「体力」が足りません。ショップへ", 3.2f},
    };
    // Thai vowels written after their consonant, closing CJK punctuation, small kana and the
    // long-vowel mark: each belongs with the character before it.
    const std::u32string noStart = U"\u0E30\u0E32\u0E33\u0E45\u3002\uFF01\u300D\u3063\u30C3\u30FC\u3001";
    // Thai vowels written before their consonant, and the opening bracket, belong with what
    // follows.
    const std::u32string noEnd = U"\u0E40\u0E41\u0E42\u0E43\u0E44\u300C";
    for (const auto& row : rows) {
        auto r = TextLayout::Layout(row.text, 20, 0, row.width * 20, 1);
        EXPECT_GT(r.lines.size(), 1u) << row.text;
        // A break may swallow the space it falls on, so spaces are dropped from both sides before
        // comparing.
        std::string withoutSpaces = row.text;
        std::erase(withoutSpaces, ' ');
        std::string got = Joined(r);
        std::erase(got, ' ');
        EXPECT_EQ(got, withoutSpaces) << "nothing lost or doubled";
        for (size_t i = 1; i < r.lines.size(); ++i) {
            std::u32string prev = Utf8::Decode(r.lines[i - 1].text), line = Utf8::Decode(r.lines[i].text);
            // Guards line[0] below, and prev.back() when this line becomes prev on the next turn.
            ASSERT_FALSE(line.empty());
            EXPECT_FALSE(UnicodeScript::IsMark(line[0]))
                << row.text << " line " << i << " starts with a mark";
            EXPECT_EQ(noStart.find(line[0]), std::u32string::npos) << row.text << " line " << i;
            EXPECT_EQ(noEnd.find(prev.back()), std::u32string::npos) << row.text << " line " << i - 1;
        }
    }
    // Words of spaced scripts stay whole; one wider than the line overflows it rather than being cut.
    auto hi = TextLayout::Layout("कम से कम दो सैनिक चुनें", 20, 0, 20 * 2, 1);
    // The width of 40 is too small for two of these words together, so each line should hold a
    // single word.
    for (auto& l : hi.lines) EXPECT_EQ(l.text.find(' '), std::string::npos) << l.text;
    auto long_ = TextLayout::Layout("Unverwechselbarkeit ist gut", 20, 0, 60, 1);
    ASSERT_EQ(long_.lines.size(), 2u);
    EXPECT_EQ(long_.lines[0].text, "Unverwechselbarkeit");
    EXPECT_GT(long_.lines[0].width, 60);
}

// Best fit takes a size at which every word fits whole, instead of cutting a long one.
TEST(Text, BestFitNeverCutsAWord) {
    test::UiTestWorld w;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    SceneObject* o = CreateUIObject("Caption", canvas);
    Place(o, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 60}});
    auto* t = o->AddComponent<Text>();
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 6;
    t->resizeTextMaxSize = 40;
    t->SetText("Trainingsgelände öffnen");
    ASSERT_FALSE(t->Layout().lines.empty());
    EXPECT_EQ(t->Layout().lines[0].text, "Trainingsgelände");
    for (auto& line : t->Layout().lines) EXPECT_LE(line.width, 120.01f) << line.text;
}

// A right-to-left paragraph keeps its direction on the lines it wraps onto.
TEST(Text, WrappedArabicLinesStayRightToLeft) {
    // The right-to-left mark stands at the start of the input alone, yet each wrapped line is
    // judged from its own text.
    auto r = TextLayout::Layout("\u200Fاختر جنديين على الأقل 2", 20, 0, 20 * 3, 1);
    ASSERT_GT(r.lines.size(), 1u);
    for (auto& l : r.lines) EXPECT_TRUE(Bidi::IsRightToLeft(Utf8::Decode(l.text))) << l.text;
}

#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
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
    auto latin = TextLayout::Layout("hello world hello world", 20, 0, w + 1, 1);
    ASSERT_EQ(latin.lines.size(), 2u);
    EXPECT_EQ(latin.lines[0].text, "hello world");
    EXPECT_EQ(latin.lines[1].text, "hello world");

    float cjk = FontLibrary::Width("领取奖励", 20);
    auto zh = TextLayout::Layout("领取奖励领取奖。", 20, 0, cjk + 1, 1);
    ASSERT_EQ(zh.lines.size(), 2u);
    EXPECT_EQ(zh.lines[0].text, "领取奖励");
    EXPECT_EQ(zh.lines[1].text, "领取奖。");  // the full stop never starts a line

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
    t->SetText(std::string("ok\xC3(\xF0\x9F", 6));
    bool valid = false;
    Utf8::Decode(t->GetText(), &valid);
    EXPECT_TRUE(valid);
    EXPECT_EQ(TextLayout::StripRichText("<color=#ff0000>Gold</color> <b>x2</b> <3"), "Gold x2 <3");
}

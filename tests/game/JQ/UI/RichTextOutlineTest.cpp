/*
 * Tests that RichTextOutline gives a text its own material and keeps the settings within range.
 * Styled prepares a text with a blue outline of 0.3, and the tests change the style and read the
 * material or font style back. The material table is static, so Styled resets it before and after.
 */
#include <gtest/gtest.h>

#include "JQ/UI/RichTextOutline.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace JQ;
using engine::Color;

namespace {

struct Styled {
    engine::test::UiTestWorld w;
    engine::SceneObject* holder = engine::CreateUIObject("holder");
    engine::Text* text;
    RichTextOutline* style;
    Styled(bool bold = false) {
        RichTextOutline::ResetMaterialCounts();
        // Kept inactive until the fields are set, so the style first becomes active with its final
        // settings.
        holder->SetActive(false);
        auto* obj = engine::CreateUIObject("txt", holder);
        text = obj->AddComponent<engine::Text>();
        style = obj->AddComponent<RichTextOutline>();
        style->isBold = bold;
        style->Outline_Color = {0, 0, 1, 1};
        style->Outline_Thickness = 0.3f;
        holder->SetActive(true);
    }
    ~Styled() { RichTextOutline::ResetMaterialCounts(); }
};

TEST(RichTextOutline, GivesTheTextItsOwnMaterialAndClampsTheSettings) {
    Styled s;
    ASSERT_NE(s.text->fontSharedMaterial, nullptr);
    EXPECT_EQ(s.text->fontSharedMaterial, s.style->material);
    EXPECT_EQ(RichTextOutline::instanceMaterialDict.size(), 1u);
    auto& m = *s.style->material;
    EXPECT_TRUE(m.outlineOn);
    EXPECT_FLOAT_EQ(m.outlineWidth, 0.3f);

    // Keep leaves the width at 0.3 and changes only the colour.
    s.style->SetOutline(Color::Black(), RichTextOutline::Keep);
    EXPECT_EQ(m.outlineColor, Color::Black());
    EXPECT_FLOAT_EQ(m.outlineWidth, 0.3f);
    s.style->SetOutline(Color::Black(), 2);
    EXPECT_EQ(m.outlineWidth, 1);
    // The clamped value is written back to the component too.
    EXPECT_EQ(s.style->Outline_Thickness, 1);

    s.style->SetShadow(Color::Black(), 0.2f, 1.5f, -0.5f);
    EXPECT_TRUE(m.underlayOn);
    EXPECT_EQ(m.underlayOffsetX, 1);
    EXPECT_EQ(m.underlayOffsetY, -0.5f);
    // Here Keep turns the shadow off, despite the offsets given.
    s.style->SetShadow(Color::Black(), RichTextOutline::Keep, 0.5f, 0.5f);
    EXPECT_FALSE(m.underlayOn);
    s.style->SetFace(-3);
    EXPECT_EQ(m.faceDilate, -1);

    s.w.runtime.Destroy(s.style);
    s.w.runtime.Step();
    EXPECT_TRUE(RichTextOutline::instanceMaterialDict.empty());
    EXPECT_EQ(s.text->fontSharedMaterial, nullptr);
}

TEST(RichTextOutline, BoldFollowsWhetherAnyEffectIsSet) {
    Styled s(true);
    EXPECT_EQ(s.text->fontStyle, engine::FontStyle::Bold);
    // The outline was the only effect set.
    s.style->SetOutline(Color::White(), 0);
    EXPECT_EQ(s.text->fontStyle, engine::FontStyle::Normal);  // every effect value zero
}

}  // namespace

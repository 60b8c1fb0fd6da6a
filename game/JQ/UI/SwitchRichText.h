/*
 * Holds the selected and unselected values of a rich text's properties as plain data. Each Need
 * flag sits beside the SwitchT pair it covers, except NeedShowOrHide, which has no values. The
 * flags start false, so a default record asks for no change.
 */
#pragma once
#include <cstdint>

#include "JQ/UI/SwitchT.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace JQ {

enum class RichTextGradientMode : int32_t {
    Single = 0,
    HorizontalGradient = 1,
    VerticalGradient = 2,
    FourCornersGradient = 3
};

// enabledGradient belongs to the switched value and is separate from NeedGradient, so one look can
// hold an enabled gradient and the other a disabled one.
struct RichTextGradient {
    bool enabledGradient = false;
    RichTextGradientMode colorMode = RichTextGradientMode::FourCornersGradient;
    engine::Color topLeft = engine::Color::White();
    engine::Color topRight = engine::Color::White();
    engine::Color bottomLeft = engine::Color::White();
    engine::Color bottomRight = engine::Color::White();
};

struct RichTextShadow {
    engine::Color Color{0, 0, 0, 0};
    float Dilate = 0;
    float X = 0;
    float Y = 0;
};

// The look switch of a rich text. Kept as data for the editor; no tab applies it.
struct SwitchRichText {
    engine::Ref<engine::Text> Text;
    bool NeedShowOrHide = false;
    bool NeedTextColor = false;
    SwitchT<engine::Color> TextColor;
    bool NeedTextOutline = false;
    // Two value types select the general SwitchT, so the members here are Select0/Select1 and
    // Unselect0/Unselect1 rather than Select and Unselect.
    SwitchT<engine::Color, float> TextOutline;
    bool NeedTextSize = false;
    SwitchT<int32_t> TextSize;
    bool NeedTextPosition = false;
    SwitchT<engine::Vector2> TextPosition;
    bool NeedSize = false;
    SwitchT<engine::Vector2> Size;
    bool NeedGradient = false;
    SwitchT<RichTextGradient> Gradient;
    bool NeedShadow = false;
    SwitchT<RichTextShadow> Shadow;

    // Clears the flags only; Text and the stored values stay, so setting a flag again brings its
    // old pair back.
    void RestButton() {
        NeedShowOrHide = NeedTextColor = NeedTextOutline = NeedTextSize = NeedTextPosition = NeedSize =
            NeedGradient = NeedShadow = false;
    }
};

}  // namespace JQ

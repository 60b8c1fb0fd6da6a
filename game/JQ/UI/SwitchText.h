/*
 * Holds the selected and unselected values of a plain text's properties, each pair marked for use
 * by its own Need flag.
 */
#pragma once
#include <cstdint>

#include "JQ/UI/SwitchT.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace JQ {

// Which properties of one text a tab's look changes, with both values of each.
struct SwitchText {
    engine::Ref<engine::Text> Text;
    bool NeedShowOrHide = false;
    bool NeedTextColor = false;
    SwitchT<engine::Color> TextColor;
    bool NeedTextOutline = false;
    // A single colour per look, read through Select and Unselect.
    SwitchT<engine::Color> TextOutline;
    bool NeedTextShadow = false;
    SwitchT<engine::Color> TextShadow;
    bool NeedTextSize = false;
    SwitchT<int32_t> TextSize;
    bool NeedTextPosition = false;
    SwitchT<engine::Vector2> TextPosition;
    bool NeedSize = false;
    SwitchT<engine::Vector2> Size;

    // Leaves Text and the value pairs untouched. A newly added Need flag must join this chain, or
    // it would survive the reset.
    void RestButton() {
        NeedShowOrHide = NeedTextColor = NeedTextOutline = NeedTextShadow = NeedTextSize = NeedTextPosition =
            NeedSize = false;
    }
};

}  // namespace JQ

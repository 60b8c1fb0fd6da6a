#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// The distance-field style settings of a text: outline, underlay (drop shadow) and face dilate.
// Texts share their font's material unless one is given to them.
struct TextMaterial {
    bool outlineOn = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
    bool underlayOn = false;
    Color underlayColor{0, 0, 0, 0.5f};
    float underlayOffsetX = 0;
    float underlayOffsetY = 0;
    float underlayDilate = 0;
    float faceDilate = 0;

    // What every font is drawn with unless a text has its own material.
    static const TextMaterial& FontDefault() {
        static const TextMaterial m{};
        return m;
    }
};

}  // namespace engine

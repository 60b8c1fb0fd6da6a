#pragma once
#include <array>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace engine {

// Easing curves of the tween layer: the usual Penner set with the common constants
// (back overshoot 1.70158, elastic period 1/3 and 1/4.5, bounce 7.5625 / 2.75).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

template <>
struct EnumTraits<Ease> {
    static constexpr std::array<std::string_view, 31> names{
        "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce"};
};

// The eased fraction for t in [0, 1]: 0 at t = 0 and exactly 1 at t = 1 for every curve.
// Back and elastic curves leave [0, 1] in between. Single precision throughout.
float Evaluate(Ease ease, float t);

}  // namespace engine

#pragma once
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// HTML colour texts: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case) and
// a few names ("red", "white", ...). Answers false and leaves `out` alone otherwise.
bool TryParseHtmlColor(std::string_view text, Color& out);

}  // namespace engine

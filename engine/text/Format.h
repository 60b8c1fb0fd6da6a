#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/FormatArg.h"
#include "engine/text/FormatError.h"

namespace engine {

// Composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}" for braces.
// A positive alignment pads on the left, a negative one on the right (counted in code
// points). Arguments past the highest index are ignored. A malformed item or an index past
// the arguments throws FormatError.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return FormatArgs(format, list);
}

}  // namespace engine

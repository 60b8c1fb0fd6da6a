#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/text/FormatArg.h"

namespace JQ {
namespace Expansion {

// The short form of counts and prices: plain below 1000, else K, M or G with at most two
// decimals below 10 and one from 10 up (1234 -> 1.23K, 12345 -> 12.3K, 999999 -> 1000K).
std::string FormatNumber(int64_t n);

// Composite formatting that never throws: a text whose placeholders do not fit the
// arguments is logged as "No placeholders <text>" and returned as it is.
std::string FormatArgs(std::string_view text, std::span<const engine::FormatArg> args);
template <class... A>
std::string Format(std::string_view text, const A&... args) {
    const std::array<engine::FormatArg, sizeof...(A)> list{engine::FormatArg(args)...};
    return FormatArgs(text, list);
}

// First character in ASCII upper or lower case ("villager" -> "Villager"); the rest unchanged.
std::string ToUpperFirst(std::string_view text);
std::string ToLowerFirst(std::string_view text);

// "005881" or "#005881" (eight digits add alpha). A text the colour parser refuses is logged
// and gives white.
engine::Color HexToColor(std::string_view text);
// "#RRGGBB", each channel clamped to 0..1, times 255, truncated; alpha is not written.
std::string ColorToHex(engine::Color color);

// An information line stamped with the local time: "yyyy-MM-dd HH:mm:ss.fff: <text>".
void Log(std::string_view text);

// "+5" for 1 and up, else the plain number.
std::string GetPlusString(int32_t v);

// (isResult ? v : 0) + v / 100 * ratio in single precision, then "f" floors, "c" raises and
// "r" rounds halves to even; any other type gives -1.
int32_t GetRatioResult(int32_t value, int32_t ratio, bool isResult = true, std::string_view type = "f");

// 1 when the value, as a whole number (halves to even), is positive; otherwise -1.
double RoundHalfEven(double v);
template <class N>
requires std::is_arithmetic_v<N>
int GetSymbol(N v) {
    if constexpr (std::is_floating_point_v<N>)
        return RoundHalfEven(static_cast<double>(v)) > 0 ? 1 : -1;
    else
        return v > 0 ? 1 : -1;
}

// UTF-8 bytes as standard Base64 and back; a malformed text throws engine::Base64Error.
std::string Base64Encode(std::string_view text);
std::string Base64Decode(std::string_view text);

}  // namespace Expansion
}  // namespace JQ

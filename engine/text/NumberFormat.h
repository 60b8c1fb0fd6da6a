#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Numbers as text under the invariant culture: '.' decimal point, ',' groups of three.
// Standard formats: D, E, F, G, N, P, R, X (with an optional precision, either case);
// anything else is a custom format ("0.##", "#,0", "00.0%", "0;(0);zero"). Halves round away
// from zero. A bad standard specifier throws FormatError.
//
// `bits` is the width of the original integer type: X writes negatives in two's complement
// of that width.
std::string FormatInt64(int64_t value, std::string_view format = {}, int bits = 64);
std::string FormatUInt64(uint64_t value, std::string_view format = {});
std::string FormatDouble(double value, std::string_view format = {});
std::string FormatSingle(float value, std::string_view format = {});

}  // namespace engine

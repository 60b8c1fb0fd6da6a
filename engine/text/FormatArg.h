#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace engine {

// One argument of a composite format: an integer, float, double, bool, text, date-time or
// time span. Each kind formats itself with its own format strings; text and bool ignore them.
class FormatArg {
public:
    enum class Kind { Int, UInt, Float, Double, Bool, String, DateTime, TimeSpan };

    template <std::signed_integral T>
    requires(!std::same_as<T, char>) FormatArg(T v)
        : _value(static_cast<int64_t>(v)), _bits(static_cast<int>(sizeof(T) * 8)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v)
        : _value(static_cast<uint64_t>(v)), _bits(static_cast<int>(sizeof(T) * 8)) {}
    FormatArg(bool v) : _value(v) {}
    FormatArg(char c) : _value(std::string(1, c)) {}
    FormatArg(float v) : _value(v) {}
    FormatArg(double v) : _value(v) {}
    FormatArg(const char* s) : _value(std::string(s ? s : "")) {}
    FormatArg(std::string s) : _value(std::move(s)) {}
    FormatArg(std::string_view s) : _value(std::string(s)) {}
    FormatArg(engine::DateTime t) : _value(t) {}
    FormatArg(engine::TimeSpan t) : _value(t) {}

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    // Throws FormatError when the format does not suit the kind ("D2" on a double).
    std::string ToString(std::string_view format = {}) const;

    bool operator==(const FormatArg&) const = default;

private:
    std::variant<int64_t, uint64_t, float, double, bool, std::string, engine::DateTime, engine::TimeSpan>
        _value;
    int _bits = 64;
};

}  // namespace engine

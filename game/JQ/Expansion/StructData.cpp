/*
 * Turns text into simple values and some values back into text, behind the templates that choose a
 * parser by type. Integers pass through SplitInteger, which yields a sign and a magnitude, and the
 * callers then apply the limits of the target type. Floating texts are tried as special names
 * first, then cleaned and handed to from_chars. Bad syntax ends in a FormatError and an integer
 * outside its limits in an overflow_error, while floating values out of range become infinity or
 * zero.
 */
#include "JQ/Expansion/StructData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/text/FormatError.h"
#include "engine/text/NumberFormat.h"

namespace JQ {
namespace {

// A fixed ASCII set, so the result does not depend on the process locale.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Returns a view into the caller's text, which must outlive it; a text of white space alone gives
// an empty view.
std::string_view Trim(std::string_view t) {
    while (!t.empty() && IsSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsSpace(t.back())) t.remove_suffix(1);
    return t;
}

// Folds only A to Z; other bytes, such as those of UTF-8 sequences, must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

[[noreturn]] void NotInFormat(const char* typeName) {
    throw engine::FormatError(std::string("The input string was not in a correct format for ") + typeName +
                              ".");
}

[[noreturn]] void TooLarge(const char* typeName) {
    throw std::overflow_error(std::string("Value was either too large or too small for ") + typeName + ".");
}

// Sign and digits of an integer text. Digits beyond what uint64 holds set `overflow`.
void SplitInteger(std::string_view text, const char* typeName, bool& negative, uint64_t& magnitude,
                  bool& overflow) {
    // One sign is allowed, directly before the digits: "-" alone and "+-5" are format errors.
    std::string_view t = Trim(text);
    negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) NotInFormat(typeName);
    magnitude = 0;
    overflow = false;
    // The loop goes on after an overflow so that a bad character further along is still reported
    // as a format error. Once overflow is set the magnitude means nothing, so callers test the
    // flag first.
    for (char c : t) {
        if (c < '0' || c > '9') NotInFormat(typeName);
        auto d = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, so the product never wraps. With 1844674407370955161 read so
        // far, a next digit 5 gives exactly UINT64_MAX, while 6 sets overflow.
        if (magnitude > (UINT64_MAX - d) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + d;
    }
}

// The number part of a floating text, made ready for from_chars: the sign kept, a leading '+'
// and group separators in the integer part dropped. Empty when the text is not a number.
std::string CleanFloating(std::string_view t, bool& negative) {
    std::string out;
    negative = false;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        if (negative) out += '-';
        ++i;
    }
    // Demanding a digit or a point here keeps out words such as "inf", which from_chars would
    // accept by itself.
    if (i >= t.size() || !((t[i] >= '0' && t[i] <= '9') || t[i] == '.')) return {};
    bool inInteger = true;
    for (; i < t.size(); ++i) {
        char c = t[i];
        // "1,234.5" becomes "1234.5", and the grouping is not checked, so "1,2,3" reads as 123. A
        // comma after the point or exponent is kept, which makes from_chars stop early and the
        // text fail.
        if (c == ',' && inInteger) continue;
        if (c == '.' || c == 'e' || c == 'E') inInteger = false;
        out += c;
    }
    return out;
}

// NaN and the infinities by name, any case.
bool SpecialFloating(std::string_view t, double& out) {
    if (EqualsIgnoreCase(t, "NaN")) {
        out = std::nan("");
        return true;
    }
    if (EqualsIgnoreCase(t, "Infinity") || EqualsIgnoreCase(t, "+Infinity") || t == "∞") {
        out = HUGE_VAL;
        return true;
    }
    if (EqualsIgnoreCase(t, "-Infinity") || t == "-∞") {
        out = -HUGE_VAL;
        return true;
    }
    return false;
}

template <class F>
F ParseFloating(std::string_view text, const char* typeName) {
    std::string_view t = Trim(text);
    double special = 0;
    // Has to come before CleanFloating, which turns the named values away.
    if (SpecialFloating(t, special)) return static_cast<F>(special);
    bool negative = false;
    std::string clean = CleanFloating(t, negative);
    if (clean.empty()) NotInFormat(typeName);
    F value{};
    const char* first = clean.data();
    const char* last = clean.data() + clean.size();
    // Parses straight into F, so a float is rounded once and not by way of double.
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // Checked before the range, because from_chars reports where the number ended even when it
    // does not fit; trailing text is thus a format error in either case.
    if (end != last || ec == std::errc::invalid_argument) NotInFormat(typeName);
    if (ec == std::errc::result_out_of_range) {
        // Too large reads as an infinity, too small as zero.
        size_t e = clean.find_first_of("eE");
        bool tiny = false;
        // from_chars leaves value unchanged here and does not tell which way it failed, so the
        // text decides. "1e400" has no minus in its exponent and gives infinity, "-1e-400" gives
        // negative zero. Without an exponent, a whole part with no digit from 1 to 9 means tiny.
        if (e != std::string::npos) {
            tiny = e + 1 < clean.size() && clean[e + 1] == '-';
        } else {
            std::string_view whole(clean.data(), std::min(clean.find('.'), clean.size()));
            tiny = whole.find_first_of("123456789") == std::string_view::npos;
        }
        value = tiny ? F(0) : std::numeric_limits<F>::infinity();
        if (negative) value = -value;
    }
    return value;
}

}  // namespace

void StructData::ThrowUnsupported(EType kind) {
    // The message carries name and number, for example "ByteArray (17)".
    std::string name(engine::EnumName(kind));
    throw ArgumentOutOfRangeError("type", name + " (" + std::to_string(static_cast<int32_t>(kind)) + ")");
}

int64_t StructData::ParseSigned(std::string_view text, int64_t min, int64_t max, const char* typeName) {
    bool negative = false, overflow = false;
    uint64_t m = 0;
    SplitInteger(text, typeName, negative, m, overflow);
    if (overflow) TooLarge(typeName);
    if (negative) {
        // Computes the size of min without negating it, which would overflow for the lowest int64:
        // for -128 it is 127 + 1 = 128.
        if (m > static_cast<uint64_t>(-(min + 1)) + 1) TooLarge(typeName);
        // Subtracts one before the cast and again after negating, so a magnitude of 2^63 reaches
        // the lowest int64 without overflow. Zero is split off because m - 1 would wrap.
        return m == 0 ? 0 : -static_cast<int64_t>(m - 1) - 1;
    }
    if (m > static_cast<uint64_t>(max)) TooLarge(typeName);
    return static_cast<int64_t>(m);
}

uint64_t StructData::ParseUnsigned(std::string_view text, uint64_t max, const char* typeName) {
    bool negative = false, overflow = false;
    uint64_t m = 0;
    SplitInteger(text, typeName, negative, m, overflow);
    // "-0" is accepted as 0, while "-1" is well formed but out of range and so gives an
    // overflow_error.
    if (overflow || m > max || (negative && m != 0)) TooLarge(typeName);
    return m;
}

float StructData::ParseSingle(std::string_view text) {
    return ParseFloating<float>(text, "Single");
}

double StructData::ParseDouble(std::string_view text) {
    return ParseFloating<double>(text, "Double");
}

bool StructData::ParseBoolean(std::string_view text) {
    std::string_view t = Trim(text);
    // Only the two words count; "1", "0" and an empty text are format errors.
    if (EqualsIgnoreCase(t, "True")) return true;
    if (EqualsIgnoreCase(t, "False")) return false;
    NotInFormat("Boolean");
}

char16_t StructData::ParseChar(std::string_view text) {
    // Exactly one character of the Basic Multilingual Plane, as UTF-8.
    auto b = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // Tests the index before reading, so a short text is never read past its end.
    auto cont = [&](size_t i) { return i < text.size() && (b(i) & 0xC0) == 0x80; };
    // The text is not trimmed, since a single space is itself a valid character.
    if (text.size() == 1 && b(0) < 0x80) return static_cast<char16_t>(b(0));
    if (text.size() == 2 && (b(0) & 0xE0) == 0xC0 && cont(1)) {
        // "é" is C3 A9: 3 << 6 is C0, and adding 29 gives E9. Results below 80 are longer
        // encodings of ASCII and are refused.
        char32_t c = ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu);
        if (c >= 0x80) return static_cast<char16_t>(c);
    }
    if (text.size() == 3 && (b(0) & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        char32_t c = ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
        // Refuses characters that fit in fewer bytes, and surrogates, which CharText could not
        // write back.
        if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) return static_cast<char16_t>(c);
    }
    throw engine::FormatError("String must be exactly one character long.");
}

engine::DateTime StructData::ParseDateTime(std::string_view text) {
    engine::DateTime out;
    // Turns the false result of TryParse into the exception that the other parsers throw.
    if (!engine::DateTime::TryParse(text, out)) NotInFormat("DateTime");
    return out;
}

engine::TimeSpan StructData::ParseTimeSpan(std::string_view text) {
    engine::TimeSpan out;
    if (!engine::TimeSpan::TryParse(text, out)) NotInFormat("TimeSpan");
    return out;
}

std::string StructData::SingleText(float v) {
    return engine::FormatSingle(v, "R");
}

std::string StructData::DoubleText(double v) {
    return engine::FormatDouble(v, "R");
}

std::string StructData::CharText(char16_t c) {
    // Must precede the encoding, as a surrogate would otherwise fall into the three-byte branch
    // and give bytes that ParseChar rejects.
    if (c >= 0xD800 && c <= 0xDFFF) throw std::invalid_argument("A lone surrogate has no UTF-8 form");
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // For U+20AC the three parts are 2, 02 and 2C, which gives the bytes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace JQ

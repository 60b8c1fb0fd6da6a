/*
 * Writes integers and floating-point values as text under standard or custom formats. The public
 * functions lead to IntegerFormat or FloatingFormat, where ParseStandard decides between a
 * standard specifier and a custom format. Apart from D, X and the plain integer forms, a value
 * then becomes a Digits, is rounded in decimal by RoundAt and is laid out by Fixed, Scientific,
 * General or ApplySection. The layout helpers cut or pad digits but never round, so rounding has
 * to come first. No state is shared between calls.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/text/FormatError.h"

namespace engine {
namespace {

// A decimal number: value = 0.d1d2d3... x 10^scale. Digits carry no trailing zeros; no digits
// is zero. Every format works on this form, so integers and floats round the same way.
struct Digits {
    // May be set on a zero as well; Sign and Custom check for zero before they write a minus.
    bool negative = false;
    std::string d;
    // Places of the decimal point counted from the left of `d`: 123.45 is "12345" with scale 3,
    // and 0.00012 is "12" with scale -3.
    int scale = 0;
    bool IsZero() const { return d.empty(); }
};

// The scale counts from the left, so cutting zeros at the right leaves the value alone: "1200"
// with scale 4 becomes "12" with scale 4. Zero gets scale 0, which gives it a single form.
void Trim(Digits& n) {
    while (!n.d.empty() && n.d.back() == '0') n.d.pop_back();
    if (n.d.empty()) n.scale = 0;
}

// Keeps the first `pos` digits, rounding the rest half away from zero.
void RoundAt(Digits& n, int pos) {
    if (n.d.empty()) return;
    // The value is then less than a tenth of the last place kept, so it can't round up.
    if (pos < 0) {
        n.d.clear();
        n.scale = 0;
        return;
    }
    if (pos >= static_cast<int>(n.d.size())) return;
    // The first dropped digit alone decides, which is what makes halves go away from zero; the
    // sign plays no part.
    bool up = n.d[pos] >= '5';
    n.d.resize(pos);
    if (up) {
        int i = pos - 1;
        while (i >= 0 && n.d[i] == '9') n.d[i--] = '0';
        // The carry ran off the front. 9.99 cut to two digits goes from "99" to "00" to "100"
        // while the scale rises from 1 to 2, and Trim leaves "1", which is 10. A `pos` of 0 also
        // lands here: 0.5 with no digits kept becomes 1.
        if (i < 0) {
            n.d.insert(n.d.begin(), '1');
            n.scale += 1;
        } else {
            ++n.d[i];
        }
    }
    Trim(n);
}

Digits FromUnsigned(uint64_t v, bool negative) {
    Digits n;
    n.negative = negative;
    if (v == 0) return n;
    n.d = std::to_string(v);
    // Taken before Trim, because the scale must count the zeros that Trim removes.
    n.scale = static_cast<int>(n.d.size());
    Trim(n);
    return n;
}

// Parses "d.ddde+XX" (printf or to_chars scientific output) into digits and scale.
Digits FromScientificText(const char* text, size_t len, bool negative) {
    Digits n;
    n.negative = negative;
    size_t i = 0;
    for (; i < len && text[i] != 'e' && text[i] != 'E'; ++i)
        if (text[i] >= '0' && text[i] <= '9') n.d += text[i];
    int exp = 0;
    if (i < len) {
        ++i;
        bool neg = false;
        if (i < len && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
        for (; i < len; ++i) exp = exp * 10 + (text[i] - '0');
        if (neg) exp = -exp;
    }
    // Drop leading zeros (only the value zero has them).
    size_t lead = 0;
    while (lead < n.d.size() && n.d[lead] == '0') ++lead;
    if (lead == n.d.size()) {
        n.d.clear();
        n.scale = 0;
        return n;
    }
    n.d.erase(0, lead);
    // The text has one digit before the point and Digits has none, hence the extra 1: "1.25e+02"
    // gives "125" with scale 3.
    n.scale = exp + 1 - static_cast<int>(lead);
    Trim(n);
    return n;
}

// `sig` significant digits of the exact binary value (printf rounds correctly).
Digits DoubleDigits(double v, int sig) {
    bool negative = std::signbit(v);
    double a = std::fabs(v);
    // Zero is answered here with its sign bit kept, so negative zero stays marked as negative.
    if (a == 0) {
        Digits z;
        z.negative = negative;
        return z;
    }
    // The exact expansion of a double has at most 767 significant digits, so the upper bound loses
    // nothing; the layout helpers fill later places with '0'.
    sig = std::clamp(sig, 1, 800);
    // The extra 32 bytes leave room for the point, the exponent and the terminating null.
    std::vector<char> buf(static_cast<size_t>(sig) + 32);
    int len = std::snprintf(buf.data(), buf.size(), "%.*e", sig - 1, a);
    return FromScientificText(buf.data(), static_cast<size_t>(len), negative);
}

// Enough exact digits that rounding half away from zero at `decimals` places is right; the
// 30 guard digits keep printf's own rounding out of the way.
Digits DoubleFixed(double v, int decimals) {
    // This first pass only finds the magnitude, which sets how many digits the second needs:
    // 1234.5 at two decimals has scale 4, so 4 + 2 + 30 = 36 digits are requested.
    Digits est = DoubleDigits(v, 17);
    Digits n = DoubleDigits(v, std::max(est.scale + decimals, 0) + 30);
    // The position comes from the scale of `n`, not of the estimate, which may have been rounded
    // up to the next power of ten.
    RoundAt(n, n.scale + decimals);
    return n;
}

// Takes the same 30 guard digits, so an exact tie is settled by RoundAt: 2.5 at one digit becomes
// 3, where printf asked for one digit could answer 2.
Digits DoubleSignificant(double v, int sig) {
    Digits n = DoubleDigits(v, sig + 30);
    RoundAt(n, sig);
    return n;
}

// Yields the fewest digits that read back as the same F, so the type matters: 0.1f gives "1" as a
// float, but once widened to double it would give 0.10000000149011612.
template <class F>
Digits Shortest(F v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    return FromScientificText(buf, static_cast<size_t>(res.ptr - buf), std::signbit(v));
}

// Places past the stored digits are zeros that Trim took off. A scale of 0 or less gives an empty
// string, and the callers decide whether a "0" stands in for it.
std::string IntPart(const Digits& n) {
    std::string s;
    for (int i = 0; i < n.scale; ++i) s += i < static_cast<int>(n.d.size()) ? n.d[i] : '0';
    return s;
}

std::string FracPart(const Digits& n, int count) {
    std::string s;
    for (int j = 0; j < count; ++j) {
        // A negative position is a zero between the point and the first digit. 0.05 is "5" with
        // scale -1, so j = 0 gives '0' and j = 1 gives '5'.
        int pos = n.scale + j;
        s += (pos >= 0 && pos < static_cast<int>(n.d.size())) ? n.d[pos] : '0';
    }
    return s;
}

std::string Group(const std::string& digits) {
    std::string out;
    size_t len = digits.size();
    for (size_t i = 0; i < len; ++i) {
        out += digits[i];
        // Counts the digits still to come, so groups are formed from the right: "1234567" gets its
        // commas after the 1 and the 4.
        size_t rem = len - 1 - i;
        if (rem > 0 && rem % 3 == 0) out += ',';
    }
    return out;
}

// Meant for a value that is already rounded: -0.001 under F2 has become zero by then and prints
// "0.00" without a minus.
std::string Sign(const Digits& n) {
    return n.negative && !n.IsZero() ? "-" : "";
}

std::string ExponentText(int exp, int minDigits, bool alwaysSign) {
    std::string s;
    if (exp < 0)
        s += '-';
    else if (alwaysSign)
        s += '+';
    // Widened to 64 bits before negating, so the lowest int can't overflow.
    std::string d = std::to_string(exp < 0 ? -static_cast<int64_t>(exp) : exp);
    if (static_cast<int>(d.size()) < minDigits) s.append(minDigits - d.size(), '0');
    return s + d;
}

// A standard specifier is one letter with up to three digits of precision.
bool ParseStandard(std::string_view f, char& letter, int& precision) {
    // An empty format acts as G. A precision of -1 means that none was given, which differs from
    // an explicit 0.
    if (f.empty()) {
        letter = 'G';
        precision = -1;
        return true;
    }
    char c = f[0];
    // False is no error: it sends the caller to the custom path. "E+0" goes that way too, because
    // '+' is not a digit.
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    for (size_t i = 1; i < f.size(); ++i)
        if (f[i] < '0' || f[i] > '9') return false;
    // Only a letter followed by nothing but digits gets here, so "F1000" throws and is not taken
    // for a custom format. Precision therefore stays at 999 or less.
    if (f.size() > 4) throw FormatError("Format precision out of range in \"" + std::string(f) + "\"");
    letter = c;
    precision = -1;
    if (f.size() > 1) {
        precision = 0;
        for (size_t i = 1; i < f.size(); ++i) precision = precision * 10 + (f[i] - '0');
    }
    return true;
}

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// `n` must already be rounded to `decimals` places, as FracPart simply stops after the last one. A
// value below 1 has no integer digits and gets a "0".
std::string Fixed(Digits n, int decimals, bool grouping) {
    std::string i = IntPart(n);
    if (i.empty()) i = "0";
    std::string out = Sign(n) + (grouping ? Group(i) : i);
    if (decimals > 0) out += "." + FracPart(n, decimals);
    return out;
}

// Expects `n` rounded to `decimals` + 1 digits. 1234.5 under E2 arrives as "123" with scale 4 and
// prints 1.23E+003.
std::string Scientific(const Digits& n, int decimals, bool lower) {
    std::string out = Sign(n);
    out += n.IsZero() ? '0' : n.d[0];
    if (decimals > 0) {
        out += '.';
        for (int j = 1; j <= decimals; ++j) out += j < static_cast<int>(n.d.size()) ? n.d[j] : '0';
    }
    out += lower ? 'e' : 'E';
    return out + ExponentText(n.IsZero() ? 0 : n.scale - 1, 3, true);
}

// General: fixed unless the exponent is at least `limit` or -5 and below; no trailing zeros.
std::string General(const Digits& n, int limit, bool lower) {
    if (n.IsZero()) return "0";
    // The scale puts the point before the first digit and an exponent puts it after, so the
    // exponent is one less.
    int exp = n.scale - 1;
    std::string out = Sign(n);
    if (exp >= limit || exp <= -5) {
        out += n.d[0];
        if (n.d.size() > 1) out += "." + n.d.substr(1);
        out += lower ? 'e' : 'E';
        return out + ExponentText(exp, 2, true);
    }
    std::string i = IntPart(n);
    out += i.empty() ? "0" : i;
    // Zero or negative for whole numbers: 1200 is "12" with scale 4, giving -2, so no point is
    // written.
    int fracCount = static_cast<int>(n.d.size()) - n.scale;
    if (fracCount > 0) out += "." + FracPart(n, fracCount);
    return out;
}

// ---- custom formats ----

std::vector<std::string_view> SplitSections(std::string_view f) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        // Escaped and quoted characters are stepped over, so a ';' among them doesn't end the
        // section. An unclosed quote runs to the end of the format.
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            size_t j = f.find(c, i + 1);
            // Only the first two separators split, so there are at most three sections and a later
            // ';' remains in the third as text.
            i = j == std::string_view::npos ? f.size() : j;
        } else if (c == ';' && out.size() < 2) {
            out.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(f.substr(start));
    return out;
}

constexpr std::string_view PerMille = "\xE2\x80\xB0";

// Length of an exponent marker ("E+00", "e0") at i, or 0 when the E is a plain letter.
size_t MatchExponent(std::string_view s, size_t i, bool& plus, int& zeros) {
    if (s[i] != 'E' && s[i] != 'e') return 0;
    size_t j = i + 1;
    plus = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) plus = s[j++] == '+';
    size_t z = j;
    while (j < s.size() && s[j] == '0') ++j;
    // At least one '0' is required, so the E in "0 EUR" stays a letter. `plus` may have been
    // changed by then, and only a nonzero result makes it meaningful.
    if (j == z) return 0;
    zeros = static_cast<int>(j - z);
    return j - i;
}

// What a section asks for as a whole. It is gathered before any output, because scaling and
// rounding depend on characters that may come after the first digit placeholder.
struct Layout {
    int intPlaceholders = 0;
    // Index of the first '0' among the integer placeholders, or -1. Every place from there to the
    // point must be filled: "#,##0" has four placeholders and a 3 here, so at least one digit
    // shows.
    int firstIntZero = -1;
    int fracPlaceholders = 0;
    // Decimals that are written even when they are zero, counted up to the last '0': 1 of the 3 in
    // "0.0##".
    int fracRequired = 0;
    bool grouping = false;
    // Power of ten applied to the value: +2 for each '%', +3 for each per mille sign, -3 for each
    // scaling comma.
    int scaleShift = 0;
    bool scientific = false;
    bool expPlus = false;
    int expDigits = 0;
};

Layout Scan(std::string_view s) {
    Layout l;
    bool point = false;
    // A comma can't be judged until something follows it. Another integer placeholder turns it
    // into grouping; a point, an exponent or the end of the section makes it divide by 1000. "0,,"
    // shifts by -6 and shows 12345678 as 12.
    int pendingCommas = 0;
    auto resolveScaling = [&] {
        l.scaleShift -= 3 * pendingCommas;
        pendingCommas = 0;
    };
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '0' || c == '#') {
            // These zeros come after the exponent marker and must not be counted as decimals.
            if (l.scientific) continue;
            if (!point) {
                if (pendingCommas > 0) l.grouping = true;
                pendingCommas = 0;
                if (c == '0' && l.firstIntZero < 0) l.firstIntZero = l.intPlaceholders;
                ++l.intPlaceholders;
            } else {
                ++l.fracPlaceholders;
                if (c == '0') l.fracRequired = l.fracPlaceholders;
            }
        } else if (c == ',') {
            if (!point && !l.scientific && l.intPlaceholders > 0) ++pendingCommas;
        } else if (c == '.') {
            if (!point && !l.scientific) {
                resolveScaling();
                point = true;
            }
        } else if (c == '%') {
            l.scaleShift += 2;
        } else if (s.substr(i, PerMille.size()) == PerMille) {
            l.scaleShift += 3;
            // The sign takes several bytes; the loop's own step covers the last one.
            i += PerMille.size() - 1;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            size_t j = s.find(c, i + 1);
            i = j == std::string_view::npos ? s.size() : j;
        } else if (!l.scientific) {
            bool plus = false;
            int zeros = 0;
            size_t len = MatchExponent(s, i, plus, zeros);
            if (len > 0) {
                resolveScaling();
                l.scientific = true;
                l.expPlus = plus;
                l.expDigits = zeros;
                i += len - 1;
            }
        }
    }
    resolveScaling();
    return l;
}

// Formats one section; rounds `n` in place so the caller can see whether it became zero.
std::string ApplySection(std::string_view s, Digits& n) {
    Layout l = Scan(s);
    int exponent = 0;
    // Zero must keep scale 0, or IntPart would invent digits for it.
    if (!n.IsZero()) n.scale += l.scaleShift;
    if (l.scientific) {
        if (!n.IsZero()) {
            // Puts as many digits before the point as there are integer placeholders. 1234 under
            // "0.00E+0" has scale 4 and one placeholder, so the exponent is 3 and the digits read
            // 1.23.
            exponent = n.scale - l.intPlaceholders;
            n.scale = l.intPlaceholders;
        }
        RoundAt(n, l.intPlaceholders + l.fracPlaceholders);
        if (n.IsZero()) {
            exponent = 0;
        } else if (n.scale > l.intPlaceholders) {
            // Rounding carried into a new digit, which moves to the exponent: 9.999 under "0.0E+0"
            // rounds to 10 and is written 1.0E+1.
            exponent += n.scale - l.intPlaceholders;
            n.scale = l.intPlaceholders;
        }
    } else {
        RoundAt(n, n.scale + l.fracPlaceholders);
    }

    std::string ints = IntPart(n);
    // Counts the places from the first '0' to the point: "#00" needs two, so 5 is written 05.
    int minInt = l.firstIntZero < 0 ? 0 : l.intPlaceholders - l.firstIntZero;
    if (static_cast<int>(ints.size()) < minInt) ints.insert(0, minInt - ints.size(), '0');
    // Starts with every decimal place, then drops trailing zeros down to the required count: 1.5
    // under "0.0##" keeps just "5".
    std::string frac = FracPart(n, l.fracPlaceholders);
    while (static_cast<int>(frac.size()) > l.fracRequired && frac.back() == '0') frac.pop_back();

    // L is the number of integer digits there are, P the number of placeholders for them; either
    // can be the larger.
    const int L = static_cast<int>(ints.size());
    const int P = l.intPlaceholders;
    std::string out;
    auto emitDigit = [&](int i) {
        out += ints[i];
        int rem = L - 1 - i;
        if (l.grouping && rem > 0 && rem % 3 == 0) out += ',';
    };
    auto emitAllInts = [&] {
        for (int i = 0; i < L; ++i) emitDigit(i);
    };

    int intIdx = 0;
    size_t fracIdx = 0;
    bool point = false;
    bool expDone = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '0' || c == '#') {
            if (!point) {
                // The first placeholder takes all surplus digits as well as its own. 1234 under
                // "0" has L = 4 and P = 1, so it writes all four.
                if (intIdx == 0 && L > P) {
                    for (int j = 0; j <= L - P; ++j) emitDigit(j);
                } else {
                    // With fewer digits than placeholders the leading ones write nothing: 5 under
                    // "###" gives positions -2, -1 and 0.
                    int pos = L - P + intIdx;
                    if (pos >= 0) emitDigit(pos);
                }
                ++intIdx;
            } else {
                if (fracIdx < frac.size()) out += frac[fracIdx];
                ++fracIdx;
            }
        } else if (c == '.') {
            if (!point) {
                point = true;
                // There was no integer placeholder to write these digits, so they go out just
                // before the point: 12.5 under ".0" is "12.5".
                if (P == 0) emitAllInts();
                // The point goes away with its decimals: 3 under "0.##" is "3".
                if (!frac.empty()) out += '.';
            }
        } else if (c == ',') {
            // Grouping and scaling were settled by the scan.
        } else if (c == '\\') {
            if (i + 1 < s.size()) out += s[++i];
        } else if (c == '\'' || c == '"') {
            size_t j = s.find(c, i + 1);
            if (j == std::string_view::npos) j = s.size();
            out.append(s.substr(i + 1, j - i - 1));
            i = j;
        } else {
            bool plus = false;
            int zeros = 0;
            // Only the first marker is an exponent, just as in Scan; a later one is written as
            // plain text.
            size_t len = (!expDone && l.scientific) ? MatchExponent(s, i, plus, zeros) : 0;
            if (len > 0) {
                expDone = true;
                if (!point && P == 0) emitAllInts();
                point = true;  // placeholders after the exponent belong to it
                out += c;
                out += ExponentText(exponent, zeros, plus);
                i += len - 1;
            } else {
                // Percent and per mille signs are written here like other text, as their scaling
                // is already in the digits.
                out += c;
            }
        }
    }
    return out;
}

std::string Custom(const Digits& value, std::string_view format) {
    auto sections = SplitSections(format);
    size_t idx = 0;
    // An empty section is passed over, and the first one is used in its place.
    if (sections.size() >= 2 && value.negative && !value.IsZero() && !sections[1].empty()) idx = 1;
    if (sections.size() >= 3 && value.IsZero() && !sections[2].empty()) idx = 2;
    // ApplySection scales and rounds its argument, so it works on a copy and `value` keeps the
    // original sign and size for the checks below.
    Digits n = value;
    std::string out = ApplySection(sections[idx], n);
    if (n.IsZero() && !value.IsZero()) {
        // A value that rounds to zero is written as zero, by the zero section when there is one.
        Digits zero;
        if (sections.size() >= 3 && !sections[2].empty()) {
            out = ApplySection(sections[2], zero);
            idx = 2;
        } else if (idx == 1) {
            out = ApplySection(sections[0], zero);
            idx = 0;
        }
    }
    // Only the first section gets an automatic minus; a negative section brings its own marks. -5
    // is "-5" under "0" but "(5)" under "0;(0)".
    if (idx == 0 && value.negative && !n.IsZero()) out.insert(0, "-");
    return out;
}

// The common end of the integer and floating paths. Floating values arrive already rounded to the
// same place, so RoundAt changes nothing for them; integers are rounded here for the first time.
std::string StandardDigits(Digits n, char letter, int precision) {
    bool lower = letter >= 'a';
    switch (Upper(letter)) {
        case 'F': {
            int k = precision < 0 ? 2 : precision;
            RoundAt(n, n.scale + k);
            return Fixed(n, k, false);
        }
        case 'N': {
            int k = precision < 0 ? 2 : precision;
            RoundAt(n, n.scale + k);
            return Fixed(n, k, true);
        }
        case 'P': {
            int k = precision < 0 ? 2 : precision;
            // Moving the point two places multiplies by 100 exactly, and it has to happen before
            // the rounding position is worked out.
            if (!n.IsZero()) n.scale += 2;
            RoundAt(n, n.scale + k);
            return Fixed(n, k, true) + " %";
        }
        case 'E': {
            int k = precision < 0 ? 6 : precision;
            RoundAt(n, k + 1);
            return Scientific(n, k, lower);
        }
        case 'G': {
            // The callers handle a missing or zero precision themselves, so it is at least 1 here.
            // It also serves as the exponent limit: 123456 under G3 is 1.23E+05.
            RoundAt(n, precision);
            return General(n, precision, lower);
        }
    }
    throw FormatError(std::string("Unknown number format specifier '") + letter + "'");
}

std::string FloatingFormat(double v, std::string_view format, bool single) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    char letter = 0;
    int precision = -1;
    // Custom formats see only 15 digits, or 7 for a float, which hides binary residue: 0.1 stays
    // 0.1 however many '#' follow the point.
    if (!ParseStandard(format, letter, precision)) return Custom(DoubleDigits(v, single ? 7 : 15), format);
    const int generalLimit = single ? 7 : 15;
    switch (Upper(letter)) {
        case 'R':
            // Casting back to float undoes the widening in FormatSingle, so the shortest digits
            // are those of the float.
            return General(single ? Shortest(static_cast<float>(v)) : Shortest(v), generalLimit,
                           letter == 'r');
        case 'G':
            if (precision <= 0)
                return General(single ? Shortest(static_cast<float>(v)) : Shortest(v), generalLimit,
                               letter == 'g');
            return StandardDigits(DoubleSignificant(v, precision), letter, precision);
        case 'E': {
            int k = precision < 0 ? 6 : precision;
            return StandardDigits(DoubleSignificant(v, k + 1), letter, precision);
        }
        case 'F':
        case 'N':
            return StandardDigits(DoubleFixed(v, precision < 0 ? 2 : precision), letter, precision);
        case 'P':
            // Two more places are needed because the percent shift comes later: 0.125 under P0 is
            // rounded to 0.13 here and printed as "13 %".
            return StandardDigits(DoubleFixed(v, (precision < 0 ? 2 : precision) + 2), letter, precision);
        case 'D':
        case 'X':
            throw FormatError(std::string("Format specifier '") + letter + "' is for integers only");
    }
    throw FormatError(std::string("Unknown number format specifier '") + letter + "'");
}

// `magnitude` is the absolute value used by the decimal forms; `raw` holds the two's complement
// bits, which only X reads.
std::string IntegerFormat(uint64_t magnitude, bool negative, uint64_t raw, int bits,
                          std::string_view format) {
    char letter = 0;
    int precision = -1;
    if (!ParseStandard(format, letter, precision)) return Custom(FromUnsigned(magnitude, negative), format);
    switch (Upper(letter)) {
        case 'D': {
            std::string d = std::to_string(magnitude);
            if (precision > static_cast<int>(d.size())) d.insert(0, precision - d.size(), '0');
            return (negative ? "-" : "") + d;
        }
        case 'X': {
            // Drops the sign extension above the original width: -1 from a 16-bit type gives FFFF.
            // A width of 64 is kept apart because shifting by 64 is undefined.
            uint64_t v = bits >= 64 ? raw : raw & ((uint64_t{1} << bits) - 1);
            const char* hex = letter == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
            std::string d;
            // Runs at least once, so zero gives "0".
            do {
                d.insert(d.begin(), hex[v & 15]);
                v >>= 4;
            } while (v != 0);
            if (precision > static_cast<int>(d.size())) d.insert(0, precision - d.size(), '0');
            return d;
        }
        case 'G':
            // Written straight from the integer, so all digits show and no exponent appears.
            if (precision <= 0) return (negative && magnitude != 0 ? "-" : "") + std::to_string(magnitude);
            return StandardDigits(FromUnsigned(magnitude, negative), letter, precision);
        case 'F':
        case 'N':
        case 'P':
        case 'E':
            return StandardDigits(FromUnsigned(magnitude, negative), letter, precision);
    }
    throw FormatError(std::string("Unknown integer format specifier '") + letter + "'");
}

}  // namespace

std::string FormatInt64(int64_t value, std::string_view format, int bits) {
    uint64_t raw = static_cast<uint64_t>(value);
    // Negated in unsigned arithmetic, so the lowest int64_t gives 2^63 without overflow.
    uint64_t magnitude = value < 0 ? (~raw + 1) : raw;
    if (format.empty()) return std::to_string(value);
    return IntegerFormat(magnitude, value < 0, raw, bits, format);
}

std::string FormatUInt64(uint64_t value, std::string_view format) {
    if (format.empty()) return std::to_string(value);
    return IntegerFormat(value, false, value, 64, format);
}

std::string FormatDouble(double value, std::string_view format) {
    return FloatingFormat(value, format, false);
}

std::string FormatSingle(float value, std::string_view format) {
    return FloatingFormat(static_cast<double>(value), format, true);
}

}  // namespace engine

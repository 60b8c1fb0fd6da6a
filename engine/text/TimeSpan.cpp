/*
 * Builds, adds, prints and parses durations held as one signed 64-bit count of ticks. Exact
 * arithmetic runs in 128 bits and is narrowed only after a range check; the factories that take a
 * double check the range before their cast. For printing, Split breaks the count into a sign and
 * unsigned parts, which ToString lays out itself or passes to Custom. Parsing goes the other way
 * and reports bad or oversized text by returning false, where the arithmetic throws.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include "engine/text/FormatError.h"

namespace engine {
namespace {

// __extension__ keeps pedantic builds from warning about this non-standard type.
__extension__ typedef __int128 Int128;

TimeSpan FromUnits(double value, double ticksPerUnit) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept NaN");
    double ticks = value * ticksPerUnit;
    // 2^63 is exactly representable; anything at or past it does not fit.
    if (!(ticks < 9223372036854775808.0) || !(ticks >= -9223372036854775808.0))
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    // The cast cuts toward zero, so part of a tick is lost: 1.9 ticks become 1 and -1.9 become -1.
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Callers compute in 128 bits, where their sums and products can't wrap, so this one check is
// enough.
int64_t Checked(Int128 ticks) {
    if (ticks > INT64_MAX || ticks < INT64_MIN)
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    return static_cast<int64_t>(ticks);
}

std::string Pad(uint64_t v, int width) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return s;
}

// The parts of |ticks|, so that the minimum value prints too.
struct Parts {
    bool negative;
    uint64_t days, hours, minutes, seconds, fraction;  // fraction in ticks, 7 digits
};

Parts Split(int64_t ticks) {
    Parts p{};
    p.negative = ticks < 0;
    // Negated as unsigned, because the magnitude of the minimum, 2^63, doesn't fit in int64_t.
    uint64_t t = p.negative ? ~static_cast<uint64_t>(ticks) + 1 : static_cast<uint64_t>(ticks);
    p.days = t / TimeSpan::TicksPerDay;
    // Total hours modulo 24 leaves the hours within the day; minutes and seconds work the same
    // way.
    p.hours = (t / TimeSpan::TicksPerHour) % 24;
    p.minutes = (t / TimeSpan::TicksPerMinute) % 60;
    p.seconds = (t / TimeSpan::TicksPerSecond) % 60;
    p.fraction = t % TimeSpan::TicksPerSecond;
    return p;
}

std::string FractionDigits(uint64_t fraction, int count, bool trim) {
    // Padding to seven digits first keeps leading zeros: 500000 ticks are "0500000", so two digits
    // give "05". Further digits are cut, not rounded.
    std::string s = Pad(fraction, 7).substr(0, count);
    if (trim)
        while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

int RepeatCount(std::string_view f, size_t i) {
    size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

[[noreturn]] void Bad(std::string_view format) {
    throw FormatError("Invalid time span format \"" + std::string(format) + "\"");
}

// The length of a run of one letter sets the minimum width, or the number of digits for a
// fraction. The sign is not written, so a negative span shows its magnitude only.
std::string Custom(const Parts& p, std::string_view f) {
    std::string out;
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        int n = RepeatCount(f, i);
        switch (c) {
            case 'd':
                if (n > 8) Bad(f);
                // The width is a minimum: 12 days under "d" still print as 12.
                out += Pad(p.days, n);
                i += n;
                break;
            case 'h':
            case 'm':
            case 's': {
                if (n > 2) Bad(f);
                uint64_t v = c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds;
                out += Pad(v, n);
                i += n;
                break;
            }
            case 'f':
            case 'F':
                if (n > 7) Bad(f);
                out += FractionDigits(p.fraction, n, c == 'F');
                i += n;
                break;
            case '\'':
            case '"': {
                size_t j = f.find(c, i + 1);
                if (j == std::string_view::npos) Bad(f);
                out.append(f.substr(i + 1, j - i - 1));
                i = j + 1;
                break;
            }
            case '\\':
                if (i + 1 >= f.size()) Bad(f);
                out += f[i + 1];
                i += 2;
                break;
            case '%':
                // "%h" lets a one-letter custom form through.
                if (i + 1 >= f.size() || f[i + 1] == '%') Bad(f);
                // Only the '%' is consumed; the next pass handles the letter after it.
                ++i;
                break;
            default:
                // Separators are not implied, so a ':' has to be quoted or escaped, as in
                // "hh\:mm".
                Bad(f);
        }
    }
    return out;
}

}  // namespace

// The parts needn't stay within their usual ranges: 90 minutes simply count as an hour and a half.
// Widening comes before the multiplication, so int arguments can't overflow on the way.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : _ticks(Checked((static_cast<Int128>(hours) * 3600 + static_cast<Int128>(minutes) * 60 + seconds) *
                     TicksPerSecond)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : _ticks(Checked(((static_cast<Int128>(days) * 86400 + static_cast<Int128>(hours) * 3600 +
                       static_cast<Int128>(minutes) * 60 + seconds) *
                          1000 +
                      milliseconds) *
                     TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromDays(double v) {
    return FromUnits(v, static_cast<double>(TicksPerDay));
}
TimeSpan TimeSpan::FromHours(double v) {
    return FromUnits(v, static_cast<double>(TicksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double v) {
    return FromUnits(v, static_cast<double>(TicksPerMinute));
}
TimeSpan TimeSpan::FromSeconds(double v) {
    return FromUnits(v, static_cast<double>(TicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double v) {
    return FromUnits(v, static_cast<double>(TicksPerMillisecond));
}

TimeSpan TimeSpan::operator+(TimeSpan o) const {
    return TimeSpan(Checked(static_cast<Int128>(_ticks) + o._ticks));
}
TimeSpan TimeSpan::operator-(TimeSpan o) const {
    return TimeSpan(Checked(static_cast<Int128>(_ticks) - o._ticks));
}
TimeSpan TimeSpan::operator-() const {
    // The minimum has no positive counterpart in 64 bits, so negating it throws.
    return TimeSpan(Checked(-static_cast<Int128>(_ticks)));
}

std::string TimeSpan::ToString(std::string_view format) const {
    Parts p = Split(_ticks);
    std::string sign = p.negative ? "-" : "";
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        std::string out = sign;
        // Days and fraction appear only when they are nonzero, but a fraction then has all seven
        // digits: "1.02:03:04.5000000".
        if (p.days > 0) out += std::to_string(p.days) + ".";
        out += Pad(p.hours, 2) + ":" + Pad(p.minutes, 2) + ":" + Pad(p.seconds, 2);
        if (p.fraction > 0) out += "." + Pad(p.fraction, 7);
        return out;
    }
    if (format == "g") {
        std::string out = sign;
        if (p.days > 0) out += std::to_string(p.days) + ":";
        out += std::to_string(p.hours) + ":" + Pad(p.minutes, 2) + ":" + Pad(p.seconds, 2);
        // The short form trims the fraction and leaves the hours unpadded: "1:2:03:04.5" for the
        // same span.
        std::string frac = FractionDigits(p.fraction, 7, true);
        if (!frac.empty()) out += "." + frac;
        return out;
    }
    if (format == "G") {
        return sign + std::to_string(p.days) + ":" + Pad(p.hours, 2) + ":" + Pad(p.minutes, 2) + ":" +
               Pad(p.seconds, 2) + "." + Pad(p.fraction, 7);
    }
    // A single letter is reserved for the standard forms, so "h" is refused while "%h" has two
    // characters and reaches Custom.
    if (format.size() == 1) Bad(format);
    return Custom(p, format);
}

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Reads 1 or more digits at i (at most maxDigits), without overflow.
bool ReadNumber(std::string_view t, size_t& i, uint64_t& out, size_t maxDigits) {
    size_t start = i;
    out = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9' && i - start < maxDigits)
        out = out * 10 + (t[i++] - '0');
    // A digit still waiting means that the number was too long, and it is refused, not split. `i`
    // and `out` have moved even on failure, so callers must give up then.
    return i > start && !(i < t.size() && t[i] >= '0' && t[i] <= '9');
}

}  // namespace

bool TimeSpan::TryParse(std::string_view text, TimeSpan& out) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    size_t i = 0;
    bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    uint64_t first = 0, days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    // Whether this number is days or hours depends on what follows: nothing or a '.' means days, a
    // ':' means hours.
    if (!ReadNumber(text, i, first, 8)) return false;
    if (i == text.size()) {
        days = first;  // days alone
    } else {
        if (text[i] == '.') {
            days = first;
            ++i;
            if (!ReadNumber(text, i, hours, 2)) return false;
        } else {
            hours = first;
        }
        if (i >= text.size() || text[i] != ':') return false;
        ++i;
        if (!ReadNumber(text, i, minutes, 2)) return false;
        if (i < text.size() && text[i] == ':') {
            ++i;
            if (!ReadNumber(text, i, seconds, 2)) return false;
            if (i < text.size() && text[i] == '.') {
                ++i;
                size_t start = i;
                if (!ReadNumber(text, i, fraction, 7)) return false;
                // Scales the fraction to seven places by the digits read: ".5" becomes 5000000 and
                // ".05" becomes 500000.
                for (size_t n = i - start; n < 7; ++n) fraction *= 10;
            }
        }
        // Text left over is refused too, so "1:02:03:04" fails: days must be set off by a '.'.
        if (i != text.size() || hours > 23 || minutes > 59 || seconds > 59) return false;
    }
    Int128 ticks = static_cast<Int128>(days) * TicksPerDay + static_cast<Int128>(hours) * TicksPerHour +
                   static_cast<Int128>(minutes) * TicksPerMinute +
                   static_cast<Int128>(seconds) * TicksPerSecond + static_cast<Int128>(fraction);
    // The sign is applied before the range check, so the text of the minimum value is accepted.
    if (negative) ticks = -ticks;
    if (ticks > INT64_MAX || ticks < INT64_MIN) return false;
    out = TimeSpan(static_cast<int64_t>(ticks));
    return true;
}

}  // namespace engine

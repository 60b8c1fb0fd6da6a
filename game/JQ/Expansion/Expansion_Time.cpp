/*
 * Turns counts of seconds and spans into display text, and converts between date-times, their
 * texts and Unix timestamps. The floating-point overloads pass through ToWholeSeconds first, and
 * the day comparison of two timestamps goes through FromTimestamp, so range errors reach the
 * caller. The display forms use integer division, which truncates; ToTimestamp corrects it to
 * round down.
 */
#include "JQ/Expansion/Expansion_Time.h"

#include <cmath>
#include <stdexcept>

#include "JQ/Expansion/Expansion_Format.h"
#include "engine/text/Format.h"

namespace JQ {
namespace Expansion {

int64_t ToWholeSeconds(double seconds) {
    double r = RoundHalfEven(seconds);
    // The bounds are 2^63 and -2^63, both exact as doubles. The upper one is excluded because
    // int64_t ends one below it, and the cast is undefined outside this range.
    if (std::isnan(r) || r >= 9223372036854775808.0 || r < -9223372036854775808.0)
        throw std::overflow_error("Value was either too large or too small for a 64-bit integer");
    return static_cast<int64_t>(r);
}

std::string DateFormat(engine::TimeSpan span) {
    // A negative span also lands here, as its total hours are below 1.
    if (span.TotalHours() < 1) return engine::Format("{0}M{1}S", span.Minutes(), span.Seconds());
    if (span.TotalHours() < 24)
        return engine::Format("{0}H{1}M", static_cast<int64_t>(span.TotalHours()), span.Minutes());
    return engine::Format("{0}D{1}H", static_cast<int64_t>(span.TotalDays()), span.Hours());
}

std::string FormatTimer(engine::TimeSpan span) {
    return span.ToString("hh\\:mm\\:ss");
}

std::string SecondsToStandTime(int64_t s) {
    if (s <= 0) return "00:00:00";
    // 259'200 s is three days. For 300'000 s, 300000 / 86400 = 3 days and 83 % 24 = 11 hours,
    // giving "3D 11H".
    if (s >= 259'200) return engine::Format("{0}D {1:d2}H", s / 86'400, (s / 3600) % 24);
    // Below three days the hours run on past 24: wrapping them would hide whole days.
    return engine::Format("{0:d2}:{1:d2}:{2:d2}", s / 3600, (s / 60) % 60, s % 60);
}

std::string SecondsToStandTime2(int64_t s) {
    int64_t h = (s % 86'400) / 3600;
    if (s > 86'399) return engine::Format("{0}D {1}H", s / 86'400, h);
    if (s % 86'400 >= 3600) return engine::Format("{0}H {1}M", h, (s % 3600) / 60);
    return engine::Format("{0}M {1}S", (s % 3600) / 60, s % 60);
}

std::string SecondsToStandTime3(int64_t s) {
    return engine::Format("{0:d2}:{1:d2}", s / 60, s % 60);
}

std::string SecondsToStandTime4(int64_t s) {
    if (s <= 0) return "00:00:00";
    // 93'784 s splits into 1 day, 2 hours, 3 minutes and 4 seconds: "01:02:03:04".
    return engine::Format("{0:d2}:{1:d2}:{2:d2}:{3:d2}", s / 86'400, (s % 86'400) / 3600, (s / 60) % 60,
                          s % 60);
}

std::string SecondsToStandTime5(int64_t s) {
    if (s <= 0) return "00:00:00";
    return engine::Format("{0:00}:{1:00}:{2:00}", s / 3600, (s / 60) % 60, s % 60);
}

std::string ToStandardString(const engine::DateTime& t) {
    return t.ToString("yyyy-MM-dd HH:mm:ss");
}

engine::DateTime ToStandardDateTime(std::string_view text) {
    engine::DateTime t;
    if (!engine::DateTime::TryParseExact(text, "yyyy-MM-dd HH:mm:ss", t)) return engine::DateTime::MinValue();
    return t;
}

engine::DateTime ToUTCDateTime(std::string_view text) {
    engine::DateTime t;
    if (!engine::DateTime::TryParseExact(text, "yyyy'-'MM'-'dd'T'HH':'mm':'ssK", t))
        return engine::DateTime::MinValue();
    // Without a zone the ticks stay and only the kind becomes UTC; a conversion could shift the
    // clock reading.
    if (t.Kind() == engine::DateTimeKind::Unspecified)
        return engine::DateTime(t.Ticks(), engine::DateTimeKind::Utc);
    return t.ToUniversalTime();
}

engine::DateTime FromTimestamp(int64_t seconds) {
    int64_t ticks = 0;
    if (__builtin_mul_overflow(seconds, engine::TicksPerSecond, &ticks))
        throw std::out_of_range("Timestamp out of the date-time range");
    return Epoch.AddTicks(ticks);
}

int64_t ToTimestamp(const engine::DateTime& t) {
    int64_t d = t.Ticks() - engine::UnixEpochTicks;
    int64_t q = d / engine::TicksPerSecond;
    // Division truncates toward zero, so one tick before the epoch gives q = 0 with remainder -1,
    // and the step down makes it -1.
    if (d % engine::TicksPerSecond < 0) --q;
    return q;
}

engine::DateTime FromEpochSeconds(std::string_view text) {
    engine::DateTime t;
    if (!engine::DateTime::TryParse(text, t))
        throw engine::FormatError("\"" + std::string(text) + "\" was not recognized as a date-time");
    return t;
}

std::string ToEpochSecondsStr(const engine::DateTime& t) {
    return t.ToString();
}

bool IsSameDay(const engine::DateTime& a, const engine::DateTime& b) {
    return a.Date() == b.Date();
}

bool IsSameDay(int64_t a, int64_t b) {
    return IsSameDay(FromTimestamp(a), FromTimestamp(b));
}

engine::DateTime GetLastWeekDay(const engine::DateTime& t, engine::DayOfWeek w) {
    // Adding 7 keeps the remainder from going negative: with t's day numbered 1 and w numbered 3,
    // (1 - 3 + 7) % 7 = 5 days back. A result of 0 means the same weekday and becomes a full week.
    int d = (static_cast<int>(t.DayOfWeek()) - static_cast<int>(w) + 7) % 7;
    return t.AddDays(-(d == 0 ? 7 : d));
}

engine::DateTime GetNextWeekDay(const engine::DateTime& t, engine::DayOfWeek w) {
    int d = (static_cast<int>(w) - static_cast<int>(t.DayOfWeek()) + 7) % 7;
    return t.AddDays(d == 0 ? 7 : d);
}

}  // namespace Expansion
}  // namespace JQ

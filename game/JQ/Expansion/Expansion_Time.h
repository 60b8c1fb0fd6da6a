#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace JQ {
namespace Expansion {

// 1970-01-01 00:00:00 UTC, the base of every second timestamp.
inline const engine::DateTime Epoch{engine::UnixEpochTicks, engine::DateTimeKind::Utc};

// Whole seconds from a floating count, halves to even; NaN or out of range throws
// std::overflow_error.
int64_t ToWholeSeconds(double seconds);

// "5M7S" under an hour, "3H5M" under a day, else "2D4H".
std::string DateFormat(engine::TimeSpan span);
// hh:mm:ss of the span, days dropped.
std::string FormatTimer(engine::TimeSpan span);

// "00:00:00" for nothing left, "3D 11H" from three days, else hh:mm:ss with the hours counted
// in full ("71:59:59" just under three days).
std::string SecondsToStandTime(int64_t s);
// "1D 2H" past a day, "2H 5M" past an hour, else "5M 7S".
std::string SecondsToStandTime2(int64_t s);
// mm:ss with the minutes not capped ("62:05").
std::string SecondsToStandTime3(int64_t s);
// dd:hh:mm:ss ("00:00:00" for nothing left).
std::string SecondsToStandTime4(int64_t s);
// hh:mm:ss with the hours counted in full ("25:01:01").
std::string SecondsToStandTime5(int64_t s);

template <std::floating_point F>
std::string SecondsToStandTime(F s) {
    return SecondsToStandTime(ToWholeSeconds(s));
}
template <std::floating_point F>
std::string SecondsToStandTime2(F s) {
    return SecondsToStandTime2(ToWholeSeconds(s));
}
template <std::floating_point F>
std::string SecondsToStandTime3(F s) {
    return SecondsToStandTime3(ToWholeSeconds(s));
}
template <std::floating_point F>
std::string SecondsToStandTime4(F s) {
    return SecondsToStandTime4(ToWholeSeconds(s));
}
template <std::floating_point F>
std::string SecondsToStandTime5(F s) {
    return SecondsToStandTime5(ToWholeSeconds(s));
}

// "yyyy-MM-dd HH:mm:ss" and its exact reading (the minimum date-time when it does not read).
std::string ToStandardString(const engine::DateTime& t);
engine::DateTime ToStandardDateTime(std::string_view text);
// "yyyy-MM-ddTHH:mm:ss" with an optional zone, as UTC (no zone is UTC); the minimum date-time
// when it does not read.
engine::DateTime ToUTCDateTime(std::string_view text);

// Epoch plus the seconds, kind UTC. Out of range throws std::out_of_range.
engine::DateTime FromTimestamp(int64_t seconds);
// Whole seconds from Epoch to t, rounded down; the kind of t is not converted.
int64_t ToTimestamp(const engine::DateTime& t);
// A general date text ("12/31/2024 23:59:59"); throws engine::FormatError when it does not read.
engine::DateTime FromEpochSeconds(std::string_view text);
// t in the general form "MM/dd/yyyy HH:mm:ss".
std::string ToEpochSecondsStr(const engine::DateTime& t);

// Same year, month and day, kinds not converted; the timestamp form compares UTC days.
bool IsSameDay(const engine::DateTime& a, const engine::DateTime& b);
bool IsSameDay(int64_t a, int64_t b);

// The nearest earlier (later) day with that weekday, never the same day; same time of day.
engine::DateTime GetLastWeekDay(const engine::DateTime& t, engine::DayOfWeek w = engine::DayOfWeek::Monday);
engine::DateTime GetNextWeekDay(const engine::DateTime& t, engine::DayOfWeek w = engine::DayOfWeek::Monday);

}  // namespace Expansion
}  // namespace JQ

#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time: 100 ns ticks since 0001-01-01 00:00:00 (the wall clock's unit),
// a kind, and for local times the offset from UTC they were taken with, so a saved local time
// reads back to the same instant on any machine. Comparisons look at the ticks only, not the
// kind. Out-of-range results throw std::out_of_range.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // A local kind without an offset takes the clock's offset at that time.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int64_t ticks, DateTimeKind kind, int64_t offsetTicks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    // Local: the offset the time carries; Utc and Unspecified: zero.
    TimeSpan Offset() const { return TimeSpan(_offset); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((_ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((_ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((_ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((_ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    // Fractions are kept to the nearest tick.
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    // The day is clamped to the new month's length.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime ToUniversalTime() const;
    // Utc and Unspecified times take the clock's local offset at that instant.
    DateTime ToLocalTime() const;

    TimeSpan operator-(const DateTime& o) const { return TimeSpan(_ticks - o._ticks); }
    DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
    DateTime operator+(TimeSpan s) const { return AddTicks(s.Ticks()); }
    bool operator==(const DateTime& o) const { return _ticks == o._ticks; }
    auto operator<=>(const DateTime& o) const { return _ticks <=> o._ticks; }

    // Invariant culture. One letter is a standard form: d D f F g G M o r s t T u U Y
    // (empty is G, "MM/dd/yyyy HH:mm:ss"). Longer texts are custom: yyyy MM dd HH hh mm ss,
    // f.. (digits), F.. (digits, trailing zeros dropped, with a '.' just before them), tt, K,
    // zzz, MMM, dddd, 'quoted', \c, %c. A bad standard letter throws FormatError.
    std::string ToString(std::string_view format = {}) const;

    // The form the save keeps: "yyyy-MM-ddTHH:mm:ss[.FFFFFFF]" then "Z" for Utc, "+hh:mm" for
    // Local and nothing for Unspecified (so the minimum value is "0001-01-01T00:00:00").
    std::string ToIso8601() const;
    // Reads exactly that form (1 to 7 fraction digits, optional zone); nothing else passes.
    static bool TryParseIso8601(std::string_view text, DateTime& out);
    // Exact parse against a custom format using yyyy MM dd HH mm ss (two digits), M d H m s
    // (one or two), h hh tt, f.. F.., K, zzz and literal or quoted text. A zone gives Utc ("Z")
    // or Local with the written offset; none gives Unspecified.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& out);
    // A general date text: ISO 8601, "M/d/yyyy[ H:mm[:ss]]" (optionally with AM/PM), or
    // "yyyy-MM-dd[ HH:mm[:ss]]"; surrounding white space is allowed.
    static bool TryParse(std::string_view text, DateTime& out);

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    int64_t _offset = 0;
};

}  // namespace engine

#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time in 100 ns ticks, the unit of the wall clock.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    // Throws std::overflow_error when the parts do not fit.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Fractions are kept to the tick (truncated); NaN or out of range throws.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    constexpr int64_t Ticks() const { return _ticks; }
    // Components carry the sign of the span: -90 s has Minutes -1 and Seconds -30.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((_ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((_ticks / TicksPerMillisecond) % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    // Overflow throws std::overflow_error.
    TimeSpan operator+(TimeSpan o) const;
    TimeSpan operator-(TimeSpan o) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
    TimeSpan Duration() const { return _ticks < 0 ? -*this : *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "c" (also "t", "T" and empty): [-][d.]hh:mm:ss[.fffffff]; "g": [-][d:]h:mm:ss[.FFFFFFF];
    // "G": [-]d:hh:mm:ss.fffffff. Custom: d..dddddddd, h, hh, m, mm, s, ss, f.., F.., 'text',
    // \c; every other character must be quoted or escaped ("mm\:ss"). Custom forms print the
    // parts without a sign. A bad format throws FormatError.
    std::string ToString(std::string_view format = {}) const;
    // Reads what ToString() writes: [-]d, or [-][d.]h:mm[:ss[.f..]] with hours below 24,
    // minutes and seconds below 60 and 1 to 7 fraction digits; white space around is allowed.
    // False for anything else or a value out of range.
    static bool TryParse(std::string_view text, TimeSpan& out);

private:
    int64_t _ticks = 0;
};

}  // namespace engine

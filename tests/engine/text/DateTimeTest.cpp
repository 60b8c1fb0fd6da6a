/*
 * Checks the calendar, clock, formatting and parsing of DateTime, and the arithmetic and formats
 * of TimeSpan. Both count ticks of 100 nanoseconds, which is why fractions have up to seven
 * digits. Tables pair a value with its exact text, and the streamed format or text names the row
 * that failed. Bad dates, overflow and bad formats throw, while the Try parsers report failure by
 * returning false. One test replaces the process-wide clock and relies on a guard to restore it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/text/DateTime.h"
#include "engine/text/FormatError.h"

using namespace engine;

namespace {

constexpr int64_t Hour = TimeSpan::TicksPerHour;

// Restores the clock in its destructor, so later tests get the normal one even if a test leaves
// early.
struct ClockGuard {
    ~ClockGuard() { Clock::Reset(); }
};

TEST(DateTime, CalendarParts) {
    // The last seconds of a leap day make small additions carry into the next minute, day, month
    // and year.
    DateTime t(2024, 2, 29, 23, 59, 58, 765);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 59);
    EXPECT_EQ(t.Second(), 58);
    EXPECT_EQ(t.Millisecond(), 765);
    EXPECT_EQ(t.DayOfWeek(), DayOfWeek::Thursday);
    // 31 days of January plus 29 of February.
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), UnixEpochTicks);
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(t.AddDays(1).ToString("yyyy-MM-dd"), "2024-03-01");
    EXPECT_EQ(t.AddHours(-24).Day(), 28);
    EXPECT_EQ(t.AddMinutes(2).ToString("HH:mm"), "00:01");
    // 765 ms plus 500 ms is 1265 ms; one second carries over and 265 ms remain.
    EXPECT_EQ(t.AddSeconds(0.5).Millisecond(), 265);
    // 2025 has no February 29, so the day is pulled back to the last one of the month and does not
    // spill into March.
    EXPECT_EQ(t.AddMonths(12).ToString("yyyy-MM-dd"), "2025-02-28");
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan(29, 0, 0, 0));
    EXPECT_LT(DateTime(2024, 3, 1), DateTime(2024, 3, 2));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // Stepping past either end of the range throws; the tick count must not wrap.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
}

TEST(DateTime, NowFollowsTheClock) {
    ClockGuard guard;
    // The clock is given UTC ticks and an offset of 8 hours. 21:40:08 on the 29th becomes 05:40:08
    // on the 30th, so a Today that used the UTC date would be caught.
    Clock::Set(std::make_shared<ManualClock>(DateTime(2026, 12, 29, 21, 40, 8).Ticks(), 8 * Hour));
    DateTime now = DateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_EQ(now.ToString("yyyy-MM-dd HH:mm:ss zzz"), "2026-12-30 05:40:08 +08:00");
    EXPECT_EQ(DateTime::UtcNow().ToString("yyyyMMddHHmmss"), "20261229214008");
    EXPECT_EQ(now.ToUniversalTime().Ticks(), DateTime::UtcNow().Ticks());
    EXPECT_EQ(DateTime::UtcNow().ToLocalTime().Ticks(), now.Ticks());
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 30));
}

TEST(DateTime, CustomAndStandardFormats) {
    // Small parts and an afternoon hour tell similar specifiers apart: MM gives 03 and M gives 3,
    // HH gives 15 and h gives 3, fff gives 060 and FFF gives 06.
    DateTime t(2026, 3, 7, 15, 4, 5, 60, DateTimeKind::Utc);
    // A single letter names a standard format, and a leading percent sign makes it a custom one:
    // "d" gives 03/07/2026 but "%d" gives 7.
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2026-03-07 15:04:05"},
        {"yyyyMMddHHmmss", "20260307150405"},
        {"HH:mm", "15:04"},
        {"yyyy-MM-dd HH:mm:ss.fff", "2026-03-07 15:04:05.060"},
        {"h:mm tt", "3:04 PM"},
        {"d/M/yy", "7/3/26"},
        {"ddd, MMM d", "Sat, Mar 7"},
        {"dddd dd MMMM", "Saturday 07 March"},
        {"ss.FFF", "05.06"},
        {"HH:mm:ss.FFFFFFF", "15:04:05.06"},
        {"'T'HH\\h", "T15h"},
        {"%d", "7"},
        {"%K", "Z"},
        {"", "03/07/2026 15:04:05"},
        {"d", "03/07/2026"},
        {"s", "2026-03-07T15:04:05"},
        {"o", "2026-03-07T15:04:05.0600000Z"},
        {"u", "2026-03-07 15:04:05Z"},
        {"r", "Sat, 07 Mar 2026 15:04:05 GMT"},
        {"D", "Saturday, 07 March 2026"},
        {"t", "15:04"},
        {"y", "2026 March"},
    };
    for (const auto& c : cases) EXPECT_EQ(t.ToString(c.format), c.expected) << c.format;
    // With a zero fraction, FFF drops the decimal point along with the digits.
    EXPECT_EQ(DateTime(2026, 3, 7, 15, 4, 5).ToString("ss.FFF"), "05");
    // A lone "H" is looked up as a standard format and there is none. Eight f's ask for more
    // digits than a tick can supply.
    EXPECT_THROW((void)t.ToString("H"), FormatError);
    EXPECT_THROW((void)t.ToString("ffffffff"), FormatError);
}

TEST(DateTime, IsoRoundTrips) {
    // The ticks passed with an offset are local time, so they appear unshifted in the text. Adding
    // 1'234'567 ticks gives .1234567, while 1'000'000 gives .1 because trailing zeros are dropped.
    struct Case {
        DateTime value;
        const char* text;
    } cases[] = {
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
        {DateTime(DateTime(2026, 12, 30, 5, 40, 8).Ticks() + 1'234'567, DateTimeKind::Local, 8 * Hour),
         "2026-12-30T05:40:08.1234567+08:00"},
        {DateTime(DateTime(2026, 12, 30, 5, 40, 8).Ticks() + 1'000'000, DateTimeKind::Local,
                  -(5 * Hour + 30 * 600'000'000LL)),
         "2026-12-30T05:40:08.1-05:30"},
        {DateTime(2026, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc), "2026-01-02T03:04:05Z"},
        {DateTime(2026, 1, 2, 3, 4, 5, 120), "2026-01-02T03:04:05.12"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToIso8601(), c.text);
        DateTime back;
        ASSERT_TRUE(DateTime::TryParseIso8601(c.text, back)) << c.text;
        // Ticks alone do not tell UTC from local or carry the offset, so Kind and Offset are
        // compared separately.
        EXPECT_EQ(back.Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(back.Kind(), c.value.Kind()) << c.text;
        EXPECT_EQ(back.Offset(), c.value.Offset()) << c.text;
        EXPECT_EQ(back.ToIso8601(), c.text);
    }
}

TEST(DateTime, IsoReaderIsStrict) {
    // Each text has one flaw, such as a missing part, too many fraction digits, a one-digit field,
    // an offset out of range, a day that does not exist, or extra characters at either end.
    const char* bad[] = {
        "",
        "2026-12-30",
        "2026-12-30 05:40:08",
        "2026-12-30T05:40",
        "2026-12-30T05:40:08.",
        "2026-12-30T05:40:08.12345678",
        "2026-12-30T05:40:08+8:00",
        "2026-12-30T05:40:08+15:00",
        "2026-12-30T05:40:08+08:60",
        "2026-12-30T05:40:08Zjunk",
        " 2026-12-30T05:40:08",
        "2026-13-30T05:40:08",
        "2026-02-30T05:40:08",
        "2026-12-30T24:00:00",
        "26-12-30T05:40:08",
        "2026-1-30T05:40:08",
    };
    for (const char* text : bad) {
        // Starts from a recognisable date, because a failed parse must leave the caller's value
        // untouched.
        DateTime out(2000, 1, 1);
        EXPECT_FALSE(DateTime::TryParseIso8601(text, out)) << text;
        EXPECT_EQ(out, DateTime(2000, 1, 1)) << text;
    }
}

TEST(DateTime, ExactAndGeneralParsing) {
    DateTime t;
    ASSERT_TRUE(DateTime::TryParseExact("2024-02-29 23:59:58", "yyyy-MM-dd HH:mm:ss", t));
    EXPECT_EQ(t, DateTime(2024, 2, 29, 23, 59, 58));
    // Exact parsing does not trim, so the trailing space fails, and MM demands two digits, so "2"
    // fails on the next line.
    EXPECT_FALSE(DateTime::TryParseExact("2024-02-29 23:59:58 ", "yyyy-MM-dd HH:mm:ss", t));
    EXPECT_FALSE(DateTime::TryParseExact("2024-2-29 23:59:58", "yyyy-MM-dd HH:mm:ss", t));
    ASSERT_TRUE(DateTime::TryParseExact("2024-02-29T23:59:58+02:00", "yyyy'-'MM'-'dd'T'HH':'mm':'ssK", t));
    EXPECT_EQ(t.Kind(), DateTimeKind::Local);
    // 23:59:58 at +02:00 is 21:59:58 in UTC.
    EXPECT_EQ(t.ToUniversalTime(), DateTime(2024, 2, 29, 21, 59, 58));

    // General parsing trims the ends and reads the month first, so 1/2/2024 below is January 2.
    ASSERT_TRUE(DateTime::TryParse(" 12/31/2024 23:59:59 ", t));
    EXPECT_EQ(t, DateTime(2024, 12, 31, 23, 59, 59));
    ASSERT_TRUE(DateTime::TryParse("1/2/2024 1:05:00 PM", t));
    EXPECT_EQ(t, DateTime(2024, 1, 2, 13, 5, 0));
    ASSERT_TRUE(DateTime::TryParse("2024-01-02", t));
    EXPECT_EQ(t, DateTime(2024, 1, 2));
    EXPECT_FALSE(DateTime::TryParse("yesterday", t));
    // 13 cannot be a month, and the parser must not fall back to reading the day first.
    EXPECT_FALSE(DateTime::TryParse("13/1/2024", t));
}

TEST(TimeSpan, PartsAndArithmetic) {
    // Five arguments run from days to milliseconds, three are hours, minutes and seconds, and a
    // single one is ticks.
    TimeSpan s(1, 2, 3, 4, 5);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan(1, 30, 0).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(1.5).TotalSeconds(), 90);
    // The parts of a negative span are negative too: -90 seconds is -1 minute and -30 seconds.
    EXPECT_EQ(TimeSpan::FromSeconds(-90).Minutes(), -1);
    EXPECT_EQ(TimeSpan::FromSeconds(-90).Seconds(), -30);
    // 0.00015 ms is 1.5 ticks, and the half tick is dropped.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00015).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromDays(1) - TimeSpan::FromHours(1), TimeSpan(23, 0, 0));
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
    // The minimum lies one tick further from zero than the maximum, so its negation does not fit.
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
}

TEST(TimeSpan, Formats) {
    // The last part is 50 ms, which shows how fractions are written: "c" pads to .0500000, "g"
    // trims to .05, and fff gives 050.
    TimeSpan s(1, 2, 3, 4, 50);
    // Separators in custom formats have to be escaped or quoted. Custom formats also leave out the
    // sign: minus 125 seconds becomes 02:05, while "c" keeps the minus.
    struct Case {
        TimeSpan span;
        const char* format;
        const char* expected;
    } cases[] = {
        {s, "c", "1.02:03:04.0500000"},
        {s, "", "1.02:03:04.0500000"},
        {TimeSpan(2, 3, 4), "c", "02:03:04"},
        {-TimeSpan(2, 3, 4), "c", "-02:03:04"},
        {s, "g", "1:2:03:04.05"},
        {s, "G", "1:02:03:04.0500000"},
        {s, "hh\\:mm\\:ss", "02:03:04"},
        {TimeSpan::FromSeconds(125), "mm\\:ss", "02:05"},
        {s, "d\\.hh\\:mm\\:ss", "1.02:03:04"},
        {s, "dd'd 'h'h'", "01d 2h"},
        {s, "ss\\.fff", "04.050"},
        {s, "ss\\.FFF", "04.05"},
        {-TimeSpan::FromSeconds(125), "mm\\:ss", "02:05"},
        {TimeSpan::MinValue(), "c", "-10675199.02:48:05.4775808"},
        {s, "%d", "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.format;
    // In order: a bare colon, too many h's, an unknown letter, too many fraction digits, an
    // unclosed quote and a backslash with nothing after it.
    const char* bad[] = {"hh:mm", "hhh", "x", "ffffffff", "'open", "mm\\"};
    for (const char* f : bad) EXPECT_THROW((void)s.ToString(f), FormatError) << f;
}

}  // namespace

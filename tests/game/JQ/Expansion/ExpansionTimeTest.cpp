/*
 * Pins down the exact texts and limits of the time helpers. Durations are turned into several
 * display forms through a table of cases, dates are written and parsed back, and timestamps are
 * converted to and from UTC dates. Day and weekday arithmetic is checked at its boundaries. The
 * failure styles differ between helpers: some parsers answer with DateTime::MinValue, while others
 * throw.
 */
#include <gtest/gtest.h>

#include "JQ/Expansion/Expansion_Time.h"
#include "engine/text/FormatError.h"

using namespace JQ;
using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

namespace {

TEST(ExpansionTime, DurationTexts) {
    EXPECT_EQ(Expansion::DateFormat(TimeSpan(0, 5, 7)), "5M7S");
    EXPECT_EQ(Expansion::DateFormat(TimeSpan(3, 5, 0)), "3H5M");
    EXPECT_EQ(Expansion::DateFormat(TimeSpan(2, 4, 0, 0)), "2D4H");
    // The day is dropped from this form: 1 day 02:03:04 shows as 02:03:04.
    EXPECT_EQ(Expansion::FormatTimer(TimeSpan(1, 2, 3, 4)), "02:03:04");

    // Cases sit at the points where a form changes. 259199 s is one second short of three days and
    // still counts hours, 71:59:59, while 259200 s switches to days and hours.
    struct Case {
        // The pointer type picks the int64_t overload; the floating ones are called directly after
        // the loop.
        std::string (*fn)(int64_t);
        int64_t s;
        const char* expected;
    } cases[] = {
        {Expansion::SecondsToStandTime, 0, "00:00:00"},
        {Expansion::SecondsToStandTime, -5, "00:00:00"},
        {Expansion::SecondsToStandTime, 3725, "01:02:05"},
        {Expansion::SecondsToStandTime, 90000, "25:00:00"},
        {Expansion::SecondsToStandTime, 259199, "71:59:59"},
        {Expansion::SecondsToStandTime, 259200, "3D 00H"},
        {Expansion::SecondsToStandTime, 300000, "3D 11H"},
        {Expansion::SecondsToStandTime2, 0, "0M 0S"},
        {Expansion::SecondsToStandTime2, 3725, "1H 2M"},
        {Expansion::SecondsToStandTime2, 90061, "1D 1H"},
        {Expansion::SecondsToStandTime2, 125, "2M 5S"},
        {Expansion::SecondsToStandTime3, 3725, "62:05"},
        {Expansion::SecondsToStandTime4, 0, "00:00:00"},
        {Expansion::SecondsToStandTime4, 90061, "01:01:01:01"},
        {Expansion::SecondsToStandTime5, 90061, "25:01:01"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(c.s), c.expected) << c.s;
    // Floating counts round halves to even.
    EXPECT_EQ(Expansion::SecondsToStandTime3(2.5), "00:02");
    EXPECT_EQ(Expansion::SecondsToStandTime3(3.5f), "00:04");
    // 1e30 is finite but far beyond int64_t, so the conversion must throw before any text is made.
    EXPECT_THROW(Expansion::SecondsToStandTime(1e30), std::overflow_error);
}

TEST(ExpansionTime, DateTexts) {
    DateTime t(2024, 12, 31, 23, 59, 59);
    EXPECT_EQ(Expansion::ToStandardString(t), "2024-12-31 23:59:59");
    EXPECT_EQ(Expansion::ToStandardDateTime("2024-12-31 23:59:59"), t);
    // Parsing is strict: one leading space is enough to fail, and failure is reported as MinValue.
    EXPECT_EQ(Expansion::ToStandardDateTime(" 2024-12-31 23:59:59"), DateTime::MinValue());
    EXPECT_EQ(Expansion::ToStandardDateTime("garbage"), DateTime::MinValue());

    DateTime u = Expansion::ToUTCDateTime("2024-12-31T23:59:59");
    EXPECT_EQ(u, t);
    EXPECT_EQ(u.Kind(), DateTimeKind::Utc);
    // The offset is taken off: 07:59:59 on 1 January at +08:00 is 23:59:59 UTC on 31 December.
    DateTime z = Expansion::ToUTCDateTime("2025-01-01T07:59:59+08:00");
    EXPECT_EQ(z, t);
    EXPECT_EQ(z.Kind(), DateTimeKind::Utc);
    // This parser wants the T between date and time, so the standard form with a space fails.
    EXPECT_EQ(Expansion::ToUTCDateTime("2024-12-31 23:59:59"), DateTime::MinValue());

    // The text is a month-first date, not a count of seconds, which is why a string of digits is
    // refused below.
    EXPECT_EQ(Expansion::ToEpochSecondsStr(t), "12/31/2024 23:59:59");
    EXPECT_EQ(Expansion::FromEpochSeconds("12/31/2024 23:59:59"), t);
    EXPECT_THROW(Expansion::FromEpochSeconds("1735689599"), engine::FormatError);
}

TEST(ExpansionTime, TimestampsAndDays) {
    EXPECT_EQ(Expansion::FromTimestamp(0), Expansion::Epoch);
    EXPECT_EQ(Expansion::FromTimestamp(1735689599).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Expansion::FromTimestamp(1735689599), DateTime(2024, 12, 31, 23, 59, 59));
    EXPECT_EQ(Expansion::ToTimestamp(DateTime(2024, 12, 31, 23, 59, 59, 999)), 1735689599);
    // Rounds down, not towards zero: one millisecond before the epoch is second -1, not 0.
    EXPECT_EQ(Expansion::ToTimestamp(Expansion::Epoch.AddMilliseconds(-1)), -1);
    EXPECT_THROW(Expansion::FromTimestamp(INT64_MAX), std::out_of_range);
    // Fits easily in int64_t but lies some 12,700 years after 1970, past the last date a DateTime
    // can hold.
    EXPECT_THROW(Expansion::FromTimestamp(400'000'000'000), std::out_of_range);

    EXPECT_TRUE(Expansion::IsSameDay(DateTime(2024, 5, 1, 0, 0, 0), DateTime(2024, 5, 1, 23, 59, 59)));
    // The day number is 1 in both, so the month has to be compared too.
    EXPECT_FALSE(Expansion::IsSameDay(DateTime(2024, 5, 1), DateTime(2024, 6, 1)));
    // Timestamps 86400 to 172799 make up one UTC day; 86399 belongs to the day before.
    EXPECT_TRUE(Expansion::IsSameDay(int64_t{86400}, int64_t{86400 * 2 - 1}));
    EXPECT_FALSE(Expansion::IsSameDay(int64_t{86399}, int64_t{86400}));

    DateTime monday(2024, 5, 6, 10, 30, 0);
    ASSERT_EQ(monday.DayOfWeek(), DayOfWeek::Monday);
    // From a Monday, the next and last Monday are a full week away, never the same day.
    EXPECT_EQ(Expansion::GetNextWeekDay(monday), monday.AddDays(7));
    EXPECT_EQ(Expansion::GetLastWeekDay(monday), monday.AddDays(-7));
    // The time of day is kept: from Monday 6 May 10:30, the Sundays are 12 May and 5 May at 10:30.
    EXPECT_EQ(Expansion::GetNextWeekDay(monday, DayOfWeek::Sunday), DateTime(2024, 5, 12, 10, 30, 0));
    EXPECT_EQ(Expansion::GetLastWeekDay(monday, DayOfWeek::Sunday), DateTime(2024, 5, 5, 10, 30, 0));
}

}  // namespace

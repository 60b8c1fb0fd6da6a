/*
 * Checks that parsing reverses printing for time spans, reads short forms such as plain days or
 * hours and minutes, and refuses text that is malformed, out of range or too large.
 */
#include <gtest/gtest.h>

#include "engine/text/TimeSpan.h"

namespace engine {
namespace {

TEST(TimeSpanParse, ReadsWhatToStringWritesAndRefusesTheRest) {
    const TimeSpan spans[] = {TimeSpan(0),
                              TimeSpan(1),
                              TimeSpan(-90 * TimeSpan::TicksPerSecond),
                              TimeSpan(3, 4, 5, 6, 7),
                              TimeSpan::MaxValue(),
                              TimeSpan(INT64_MIN + 1)};
    for (TimeSpan s : spans) {
        TimeSpan back;
        ASSERT_TRUE(TimeSpan::TryParse(s.ToString(), back)) << s.ToString();
        EXPECT_EQ(back, s) << s.ToString();
    }
    struct Case {
        const char* text;
        int64_t ticks;
    };
    // A tick is 100 ns, so 1.5 seconds come to 15,000,000 ticks.
    const Case ok[] = {{"2", 2 * TimeSpan::TicksPerDay},
                       {" 1:02 ", TimeSpan::TicksPerHour + 2 * TimeSpan::TicksPerMinute},
                       {"00:00:01.5", 15'000'000},
                       {"-1.00:00:00", -TimeSpan::TicksPerDay}};
    for (const auto& c : ok) {
        TimeSpan out;
        ASSERT_TRUE(TimeSpan::TryParse(c.text, out)) << c.text;
        EXPECT_EQ(out.Ticks(), c.ticks) << c.text;
    }
    // The last entry is just past the range: INT64_MAX ticks are about 10675199.1 days, so
    // 10675200 would overflow. Eight fraction digits ask for more than a tick can hold.
    for (const char* bad : {"", "-", "24:00", "1:60", "1:00:60", "1:00:00.12345678", "1.2.3", "1:2:3:4",
                            "abc", "99999999", "10675200"}) {
        TimeSpan out;
        EXPECT_FALSE(TimeSpan::TryParse(bad, out)) << bad;
    }
}

}  // namespace
}  // namespace engine

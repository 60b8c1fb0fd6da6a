/*
 * Checks that Random repeats its sequence for a seed and keeps to its ranges, and that the
 * process-wide Clock can be swapped for a manual one and put back.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(RandomTest, SameSeedSameSequenceAndRangesStayInBounds) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint64_t x = a.NextU64();
        EXPECT_EQ(x, b.NextU64());
        // One difference in a hundred draws is enough, since two sequences may agree at a single
        // place.
        differs |= x != c.NextU64();
    }
    EXPECT_TRUE(differs);
    std::set<int64_t> seen;
    for (int i = 0; i < 1000; ++i) {
        int64_t v = a.Range(5, 9);
        ASSERT_GE(v, 5);
        ASSERT_LT(v, 9);
        seen.insert(v);
        float f = a.NextFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    // The upper bound is left out, so only 5, 6, 7 and 8 can come up, and a thousand draws
    // practically reach them all.
    EXPECT_EQ(seen.size(), 4u);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(3, 3), 3);
    EXPECT_EQ(a.Range(INT64_MIN, INT64_MIN + 1), INT64_MIN);
}

TEST(ClockTest, ManualClockIsInjectableAndSystemClockIsSane) {
    auto manual =
        std::make_shared<ManualClock>(UnixEpochTicks + 3600 * TicksPerSecond, 8 * 3600 * TicksPerSecond);
    Clock::Set(manual);
    EXPECT_EQ(Clock::Get().LocalTicks() - Clock::Get().UtcTicks(), 8 * 3600 * TicksPerSecond);
    manual->AdvanceSeconds(1.5);
    // The start at 3600 s plus 1.5 s makes 3601 s and half a second of ticks.
    EXPECT_EQ(Clock::Get().UtcTicks(), UnixEpochTicks + 3601 * TicksPerSecond + TicksPerSecond / 2);
    Clock::Reset();
    // 2020-01-01 in ticks: the real clock must be past it.
    EXPECT_GT(Clock::Get().UtcTicks(), 637134336000000000LL);
}

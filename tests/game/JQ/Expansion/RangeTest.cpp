/*
 * Tests Range, whose integer draws can return the upper bound although IsInRange excludes it. The
 * first test counts draws and goes to the limits of the integer types; the second covers texts and
 * errors. Bounds are checked at construction and again when drawing, because Min can be changed in
 * between.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "JQ/Expansion/Range.h"

using namespace JQ;

namespace {

TEST(Range, IntDrawsCoverBothBoundsAndNothingElse) {
    Range<int32_t> r(5, 8);
    std::map<int, int> counts;
    // Four values share 2000 draws, about 500 each with a standard deviation near 19, so the floor
    // of 300 below leaves room of some ten deviations.
    for (int i = 0; i < 2000; ++i) ++counts[r.GetRandom()];
    EXPECT_EQ(counts.size(), 4u);
    for (int v = 5; v <= 8; ++v) EXPECT_GT(counts[v], 300) << v;
    EXPECT_TRUE(r.IsInRange(5));
    EXPECT_FALSE(r.IsInRange(8));
    EXPECT_FALSE(r.IsInRange(4));

    // The upper bound is itself a possible draw, so max + 1 would overflow at this limit.
    Range<int32_t> top(INT32_MAX - 1, INT32_MAX);
    for (int i = 0; i < 50; ++i) EXPECT_GE(top.GetRandom(), INT32_MAX - 1);
    for (int i = 0; i < 50; ++i) {
        int64_t v = Range<int64_t>::GenerateRandomLong(INT64_MAX - 2, INT64_MAX);
        EXPECT_GE(v, INT64_MAX - 2);
    }
    (void)Range<int64_t>::GenerateRandomLong(INT64_MIN, INT64_MAX);
    float f = Range<float>(1, 2).GetRandom();
    EXPECT_TRUE(f >= 1 && f <= 2);
    double d = Range<double>(1, 2).GetRandom();
    EXPECT_TRUE(d >= 1 && d < 2);
}

TEST(Range, TextsAndErrors) {
    EXPECT_EQ(Range<int>(5, 8).ToString(), "5~8");
    EXPECT_EQ(Range<int>(5, 8).ToString("Lv", "Lv"), "Lv5~Lv8");
    // Equal ends take precedence over the infinity flag here: the upper end is flagged infinite,
    // yet the text is a plain 3.
    Range<int> same(3, 3, false, true);
    EXPECT_EQ(same.ToString(), "3");
    EXPECT_TRUE(same.IsEqual());
    Range<int> open(0, 9, true, false);
    EXPECT_EQ(open.ToString(), "-∞~9");
    EXPECT_TRUE(open.IsInRange(-1'000'000));
    EXPECT_FALSE(open.IsInRange(9));
    EXPECT_EQ(Range<int>(0, 9, false, true).ToString(), "0~+∞");
    EXPECT_EQ(Range<float>(1, 2).ToString(), "1.00~2.00");

    try {
        (void)open.GetRandom();
        ADD_FAILURE();
    } catch (const NotSupportedError& e) {
        EXPECT_STREQ(e.what(), "Random infinite boundary is not supported.");
    }
    try {
        (void)Range<std::string>("a", "b").GetRandom();
        ADD_FAILURE();
    } catch (const NotSupportedError& e) {
        EXPECT_STREQ(e.what(), "Random generation for type String is not supported.");
    }
    try {
        Range<int> bad(8, 5);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Min must be less than or equal to Max");
    }
    Range<int> changed(5, 8);
    // Breaks the order after the constructor has accepted it, so the draw itself has to notice
    // that 9 is above 8.
    changed.Min = 9;
    EXPECT_THROW((void)changed.GetRandom(), std::invalid_argument);
    EXPECT_THROW(Range<int64_t>::GenerateRandomLong(2, 1), std::invalid_argument);
}

}  // namespace

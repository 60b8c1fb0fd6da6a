/*
 * Tests Range0 by drawing random values, checking membership, formatting ranges and forcing
 * errors, with the two ends independently open, closed or infinite. The draw tests either gather
 * results in sets, which shows both missing and stray values, or pass each draw back to IsInRange,
 * so that generation and membership must agree on the bounds. Type limits, neighbouring floating
 * values and ranges that hold nothing cover the places where adjusting an open bound could
 * overflow or step outside the range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "JQ/Expansion/Range0.h"

using namespace JQ;

namespace {

// Fixes both infinity flags to false, so a test states just the bounds and whether they are
// included. The constructor takes the infinity flags before the inclusion flags; four adjacent
// bools make a swapped pair easy to miss.
template <class T>
Range0<T> Make(T min, T max, bool minIncl, bool maxIncl) {
    return Range0<T>(min, max, false, false, minIncl, maxIncl);
}

TEST(Range0, IntDrawsHonourOpenAndClosedBounds) {
    std::set<int32_t> closed, open, halfOpen;
    // With even draws over three values, the chance that 300 tries miss a given one is (2/3)^300,
    // about 1 in 10^52, so the exact set comparisons below do not fail by bad luck.
    for (int i = 0; i < 300; ++i) {
        closed.insert(Make<int32_t>(1, 3, true, true).GetRandom());
        open.insert(Make<int32_t>(1, 3, false, false).GetRandom());
        halfOpen.insert(Make<int32_t>(1, 3, true, false).GetRandom());
    }
    EXPECT_EQ(closed, (std::set<int32_t>{1, 2, 3}));
    EXPECT_EQ(open, (std::set<int32_t>{2}));
    EXPECT_EQ(halfOpen, (std::set<int32_t>{1, 2}));
    // A one-value range at the type's limit: computing an exclusive end as max + 1 would overflow
    // here.
    EXPECT_EQ(Make<int32_t>(INT32_MAX, INT32_MAX, true, true).GetRandom(), INT32_MAX);

    std::set<int64_t> longs;
    for (int i = 0; i < 300; ++i) longs.insert(Make<int64_t>(1, 4, false, true).GetRandom());
    EXPECT_EQ(longs, (std::set<int64_t>{2, 3, 4}));
    // Both arguments of GenerateRandomLong are possible results. The full-width call below spans
    // 2^64 values, a count that does not fit in 64 bits, so it checks merely that the call
    // returns.
    for (int i = 0; i < 50; ++i)
        EXPECT_GE(Range0<int64_t>::GenerateRandomLong(INT64_MAX - 1, INT64_MAX), INT64_MAX - 1);
    (void)Range0<int64_t>::GenerateRandomLong(INT64_MIN, INT64_MAX);
}

TEST(Range0, FloatingDrawsStayInsideOpenBounds) {
    for (auto [minIncl, maxIncl] : {std::pair{true, true}, {false, false}, {true, false}, {false, true}}) {
        auto f = Make<float>(1, 2, minIncl, maxIncl);
        auto d = Make<double>(-1, 1, minIncl, maxIncl);
        for (int i = 0; i < 500; ++i) {
            EXPECT_TRUE(f.IsInRange(f.GetRandom()));
            EXPECT_TRUE(d.IsInRange(d.GetRandom()));
        }
    }
    // The narrowest open ranges still answer, and only with their one inside value.
    float a = 1.0f, b = std::nextafter(a, 2.0f), c = std::nextafter(b, 2.0f);
    EXPECT_EQ(Make<float>(a, c, false, false).GetRandom(), b);
    double x = 1.0, y = std::nextafter(x, 2.0), z = std::nextafter(y, 2.0);
    EXPECT_EQ(Make<double>(x, z, false, false).GetRandom(), y);
    EXPECT_EQ(Make<double>(5.0, 5.0, true, true).GetRandom(), 5.0);
    // Each thread draws from its own generator.
    std::thread t([] {
        auto r = Make<double>(0, 1, true, false);
        for (int i = 0; i < 100; ++i) EXPECT_TRUE(r.IsInRange(r.GetRandom()));
    });
    // The join has to come before the end of the test, because destroying a thread that is still
    // joinable terminates the process.
    t.join();
}

TEST(Range0, MembershipTable) {
    struct Case {
        bool minInf, maxInf, minIncl, maxIncl;
        int value;
        bool in;
    };
    // In the last two rows the infinite end is also marked exclusive, and its stored bound (1 or
    // 3) would reject the value. They pass because the infinity flag overrides both.
    const Case cases[] = {
        {false, false, true, false, 3, false},       {false, false, true, true, 3, true},
        {false, false, true, true, 1, true},         {false, false, false, true, 1, false},
        {false, false, true, true, 0, false},        {true, false, false, true, -1'000'000, true},
        {false, true, true, false, 1'000'000, true},
    };
    for (const auto& c : cases) {
        Range0<int> r(1, 3, c.minInf, c.maxInf, c.minIncl, c.maxIncl);
        EXPECT_EQ(r.IsInRange(c.value), c.in)
            << c.value << " " << c.minInf << c.maxInf << c.minIncl << c.maxIncl;
    }
    EXPECT_TRUE(Range0<int>(2, 2).IsEqual());
    // The stored numbers are both 2, but an infinite lower end makes this more than a single
    // value.
    EXPECT_FALSE(Range0<int>(2, 2, true, false).IsEqual());
}

TEST(Range0, Texts) {
    EXPECT_EQ(Make<float>(1, 2.5f, true, true).ToString("", ""), "[1.00, 2.50]");
    // The stored 0 is ignored once the lower end is infinite, and the sign for infinity gets a
    // round bracket.
    EXPECT_EQ(Range0<int>(0, 3, true, false, false, false).ToString(), "(-∞, 3)");
    // The prefixes are put in front of the infinity sign as well as in front of numbers.
    EXPECT_EQ(Range0<int>(0, 3, false, true, true, false).ToString("Lv", "Lv"), "[Lv0, Lv+∞)");
    // Equal ends collapse to one value without brackets, carrying the first prefix.
    EXPECT_EQ(Range0<double>(4, 4).ToString("x"), "x4.00");
    EXPECT_EQ(Range0<std::string>("a", "b").ToString(), "[a, b]");
}

TEST(Range0, Errors) {
    // Returns the text of the exception, or "no error" when nothing was thrown, so a missing throw
    // shows up as a readable mismatch.
    auto message = [](auto&& f) -> std::string {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([] { Range0<int>(5, 1); }), "Min must be less than or equal to Max");
    // The order check is skipped when the lower end is infinite, since the 5 then bounds nothing.
    EXPECT_NO_THROW(Range0<int>(5, 1, true));
    EXPECT_THROW((void)Range0<std::string>("a", "b").GetRandom(), NotSupportedError);
    EXPECT_EQ(message([] { (void)Range0<std::string>("a", "b").GetRandom(); }),
              "Random generation for type String is not supported.");
    EXPECT_EQ(message([] { (void)Range0<int>(0, 1, true).GetRandom(); }),
              "Random infinite boundary is not supported.");
    // Ranges holding no value are refused instead of answering a value outside them.
    EXPECT_THROW((void)Make<int32_t>(1, 2, false, false).GetRandom(), std::invalid_argument);
    // The closed end admits 2 and the open end excludes it, so [2, 2) is empty.
    EXPECT_THROW((void)Make<int32_t>(2, 2, true, false).GetRandom(), std::invalid_argument);
    EXPECT_THROW((void)Make<int64_t>(1, 2, false, false).GetRandom(), std::invalid_argument);
    // Raising the open lower bound by one would overflow at this limit, so emptiness has to be
    // detected without that step.
    EXPECT_THROW((void)Make<int64_t>(INT64_MAX, INT64_MAX, false, true).GetRandom(), std::invalid_argument);
    EXPECT_THROW((void)Make<float>(1, 1, true, false).GetRandom(), std::invalid_argument);
    float a = 1.0f;
    // The two bounds are neighbouring floats, so no float lies strictly between them.
    EXPECT_THROW((void)Make<float>(a, std::nextafter(a, 2.0f), false, false).GetRandom(),
                 std::invalid_argument);
    EXPECT_THROW((void)Make<double>(3, 3, false, true).GetRandom(), std::invalid_argument);
}

}  // namespace

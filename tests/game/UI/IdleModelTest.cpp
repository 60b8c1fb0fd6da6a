#include <gtest/gtest.h>

#include <limits>

#include "UI/IdleModel.h"

using namespace JQ;
using engine::DateTime;

namespace {

const DateTime Start(2026, 3, 14, 9, 0, 0);

TEST(IdleModelTest, GoldAndTimeAccrueByTheMinuteUpToTwoHours) {
    struct Case {
        double seconds;  // since the timer was reset
        int64_t rate;
        int64_t gold;
        const char* time;
    };
    for (Case c : {
             Case{0, 7, 0, "00:00:00"}, Case{59.5, 7, 0, "00:00:59"},  // under a minute: nothing to claim
             Case{60, 7, 7, "00:01:00"}, Case{90, 7, 10, "00:01:30"},  // the floor of 10.5
             Case{3600, 7, 420, "01:00:00"}, Case{7200, 7, 840, "02:00:00"},
             Case{3 * 3600, 7, 840, "02:00:00"},  // capped at two hours
             Case{-600, 7, 0, "00:00:00"},        // a start ahead of the clock counts as none
             Case{120, 0, 0, "00:02:00"},
             Case{120, -5, 0, "00:02:00"},  // a broken rate pays nothing rather than taking gold
         }) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.rate);
        const float m = IdleModel::Minutes(Start, Start.AddSeconds(c.seconds));
        EXPECT_GE(m, 0.0f);
        EXPECT_LE(m, 120.0f);
        EXPECT_EQ(IdleModel::Gold(m, c.rate), c.gold);
        EXPECT_EQ(IdleModel::TimeText(m), c.time);
    }
}

TEST(IdleModelTest, TheAdvertPaysTheWholeTwoHoursInSixtyFourBits) {
    EXPECT_EQ(IdleModel::FullGold(7), 840);
    EXPECT_EQ(IdleModel::RateText(7), "840/2 hour");
    // A rate past what 32 bits hold still pays and shows in full.
    const int64_t big = 40'000'000;
    EXPECT_EQ(IdleModel::FullGold(big), 4'800'000'000);
    EXPECT_EQ(IdleModel::RateText(big), "4800000000/2 hour");
    EXPECT_GT(IdleModel::Gold(120, big), int64_t{std::numeric_limits<int32_t>::max()});
    // A days-long absence with an absurd rate stays at the purse's limit instead of wrapping.
    EXPECT_EQ(IdleModel::FullGold(std::numeric_limits<int64_t>::max() / 2),
              std::numeric_limits<int64_t>::max());
    EXPECT_EQ(IdleModel::Gold(120, std::numeric_limits<int64_t>::max()), std::numeric_limits<int64_t>::max());
}

}  // namespace

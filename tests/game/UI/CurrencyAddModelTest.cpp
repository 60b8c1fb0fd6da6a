/*
 * Tests the rules behind gaining currency by watching adverts: the reward, the daily allowance and
 * the countdown to the next reset. Reward takes gold from a table row and energy from a fixed
 * amount; CanWatchAd then weighs that reward against the counters in the save. The time functions
 * depend only on the moment passed in.
 */
#include <gtest/gtest.h>

#include "JQ/Managers/Save/Save.h"
#include "JQ/SpecData/MakeMoney.h"
#include "UI/CurrencyAddModel.h"
#include "engine/i18n/Localization.h"

using namespace JQ;
using engine::DateTime;

namespace {

class CurrencyAddModelTest : public ::testing::Test {
protected:
    // The language is shared by the whole process and one test switches it, so it is reset on both
    // sides of each test.
    void SetUp() override { engine::Localization::Reset(); }
    void TearDown() override { engine::Localization::Reset(); }
};

TEST_F(CurrencyAddModelTest, EachCurrencyHasItsOwnAllowance) {
    MakeMoney row;
    row.AdGold = 450;
    const RewardData gold = CurrencyAddModel::Reward(CurrencyType::Gold, &row);
    const RewardData energy = CurrencyAddModel::Reward(CurrencyType::Energy, &row);
    EXPECT_EQ(gold.Currency, CurrencyType::Gold);
    EXPECT_EQ(gold.Amount, 450);
    EXPECT_EQ(energy.Amount, 5);
    EXPECT_EQ(CurrencyAddModel::Reward(CurrencyType::Energy, nullptr).Amount, 5);  // whatever the frontier

    struct Case {
        int goldAds, energyAds;
        bool gold, energy;
    };
    // With a limit of 3, a count of 2 still allows an advert and 3 does not. The counters are
    // independent: 3 gold and 2 energy adverts block gold alone.
    for (Case c : {Case{0, 0, true, true}, Case{2, 0, true, true}, Case{3, 0, false, true},
                   Case{3, 2, false, true}, Case{1, 3, true, false}, Case{4, 3, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.goldAds << " gold, " << c.energyAds << " energy adverts");
        Save s;
        s.GoldAdCount = c.goldAds;
        s.EnergyAdCount = c.energyAds;
        EXPECT_EQ(CurrencyAddModel::CanWatchAd(CurrencyType::Gold, s, 3, gold), c.gold);
        EXPECT_EQ(CurrencyAddModel::CanWatchAd(CurrencyType::Energy, s, 3, energy), c.energy);
        // The count is not capped at the limit: four gold adverts give "4/3".
        EXPECT_EQ(CurrencyAddModel::CountText(CurrencyAddModel::Count(CurrencyType::Gold, s), 3),
                  std::to_string(c.goldAds) + "/3");
    }
}

TEST_F(CurrencyAddModelTest, NoRowNoRewardAndOtherCurrenciesAreNotServed) {
    Save s;
    const RewardData none = CurrencyAddModel::Reward(CurrencyType::Gold, nullptr);
    EXPECT_EQ(none.Currency, CurrencyType::Gold);
    EXPECT_EQ(none.Amount, 0);
    // The counter stands at 0 of 3, so it is the zero amount alone that refuses the advert.
    EXPECT_FALSE(CurrencyAddModel::CanWatchAd(CurrencyType::Gold, s, 3, none));
    const RewardData cards = CurrencyAddModel::Reward(CurrencyType::Archer, nullptr);
    // Even a matching reward of 5 doesn't help, as the currency itself isn't offered.
    EXPECT_FALSE(CurrencyAddModel::CanWatchAd(CurrencyType::Archer, s, 3, {CurrencyType::Archer, 5}));
    EXPECT_EQ(cards.Amount, 0);
    // The reward must be of the currency asked for.
    EXPECT_FALSE(CurrencyAddModel::CanWatchAd(CurrencyType::Energy, s, 3, {CurrencyType::Gold, 5}));
}

// The next reset lies strictly after the given time, so 05:00:00 already points to the following
// day. From 23:59:59 there is one second to midnight plus five hours, giving 05:00:01; the last
// case also crosses the year.
TEST_F(CurrencyAddModelTest, TheCountdownRunsToTheNextFiveOClock) {
    struct Case {
        DateTime now;
        DateTime next;
        const char* en;
    };
    for (Case c :
         {Case{DateTime(2026, 3, 14, 4, 59, 30), DateTime(2026, 3, 14, 5, 0, 0), "Refresh: 00:00:30"},
          Case{DateTime(2026, 3, 14, 6, 0, 0), DateTime(2026, 3, 15, 5, 0, 0), "Refresh: 23:00:00"},
          // At 05:00 sharp the hub resets the counters in the same frame: no countdown is shown.
          Case{DateTime(2026, 3, 14, 5, 0, 0), DateTime(2026, 3, 15, 5, 0, 0), nullptr},
          Case{DateTime(2026, 3, 14, 23, 59, 59), DateTime(2026, 3, 15, 5, 0, 0), "Refresh: 05:00:01"},
          Case{DateTime(2026, 12, 31, 5, 0, 1), DateTime(2027, 1, 1, 5, 0, 0), "Refresh: 23:59:59"}}) {
        SCOPED_TRACE(c.now.ToString("yyyy-MM-dd HH:mm:ss"));
        EXPECT_EQ(CurrencyAddModel::GetNextResetTime(c.now), c.next);
        // A null text skips only the countdown check; the next reset time has been compared for
        // that case too.
        if (c.en) {
            EXPECT_EQ(CurrencyAddModel::ResetText(c.now), c.en);
        }
    }
    // The word before the time is the translated one.
    engine::Localization::Get().SetCurrentLanguage("zh-Hans");
    EXPECT_EQ(CurrencyAddModel::ResetText(DateTime(2026, 3, 14, 4, 59, 30)), "刷新: 00:00:30");
}

}  // namespace

/*
 * Pins down the arithmetic of the prize wheel without showing any UI: which sector a draw lands
 * on, what a spin costs, how far the reel turns, how tuning is limited and what a sector pays.
 * WheelModel is called through static functions on plain vectors, numbers and a locally built row,
 * so no test depends on another. Most checks are tables of cases walked in a loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "JQ/SpecData/MakeMoney.h"
#include "UI/WheelModel.h"
#include "engine/core/Random.h"

using namespace JQ;

namespace {

TEST(WheelModelTest, TheDrawPicksTheFirstSectorWhoseRunningSumPassesIt) {
    // The running sums of 100, 100, 200 are 100, 200, 400, and the first sum strictly above r
    // wins: r = 99 gives sector 0, r = 100 gives sector 1. With empty or all-zero weights no sum
    // passes r, and the answer is sector 0.
    struct Case {
        std::vector<int32_t> weights;
        int64_t r;
        int sector;
    };
    for (const Case& c :
         {Case{{100, 100, 200}, 0, 0}, Case{{100, 100, 200}, 99, 0}, Case{{100, 100, 200}, 100, 1},
          Case{{100, 100, 200}, 199, 1}, Case{{100, 100, 200}, 200, 2}, Case{{100, 100, 200}, 399, 2},
          Case{{0, 0, 0}, 0, 0}, Case{{}, 0, 0},
          // Negative weights count as nothing: they neither win nor shift the others.
          Case{{-500, 100, 100}, 0, 1}, Case{{100, -50, 100}, 100, 2}}) {
        SCOPED_TRACE(::testing::PrintToString(c.weights) + " r=" + std::to_string(c.r));
        EXPECT_EQ(WheelModel::PickSector(c.weights, c.r), c.sector);
    }
    // The total must skip negatives just as the pick does: 0 + 100 + 100. A plain sum would be
    // -300.
    EXPECT_EQ(WheelModel::TotalWeight({-500, 100, 100}), 200);
}

TEST(WheelModelTest, ASeededDrawIsRepeatableAndFollowsTheWeights) {
    const std::vector<int32_t> weights{100, 0, 300, -20};
    // Equal seeds put both generators in the same state, so b must repeat every draw of a.
    engine::Random a(42), b(42);
    int hits[4] = {};
    for (int i = 0; i < 4000; ++i) {
        const int s = WheelModel::SelectPrizeByWeight(weights, a);
        ASSERT_EQ(s, WheelModel::SelectPrizeByWeight(weights, b));
        ++hits[s];
    }
    EXPECT_EQ(hits[1] + hits[3], 0);
    // Sector 2 holds 300 of the 400 weight that counts, hence 0.75. The standard deviation over
    // 4000 draws is about 0.007, so 0.03 leaves more than four of them.
    EXPECT_NEAR(hits[2] / 4000.0, 0.75, 0.03);
    engine::Random any(1);
    EXPECT_EQ(WheelModel::SelectPrizeByWeight({0, 0}, any), 0);
    EXPECT_EQ(WheelModel::SelectPrizeByWeight({-1, -1}, any), 0);
}

TEST(WheelModelTest, ThreeSpinsForEnergyTwoForAnAdvertThenNone) {
    struct Case {
        int32_t used;
        WheelModel::Cost cost;
        const char* counter;
    };
    // The cases sit on both sides of each border: 2 to 3 used spins, and 4 to 5. The counter keeps
    // 3 as its second number even when adverts take the first past it.
    for (Case c : {Case{0, WheelModel::Cost::Energy, "0/3"}, Case{2, WheelModel::Cost::Energy, "2/3"},
                   Case{3, WheelModel::Cost::Advert, "3/3"}, Case{4, WheelModel::Cost::Advert, "4/3"},
                   Case{5, WheelModel::Cost::Refused, "5/3"}, Case{9, WheelModel::Cost::Refused, "9/3"}}) {
        SCOPED_TRACE(c.used);
        EXPECT_EQ(WheelModel::CostOf(c.used), c.cost);
        EXPECT_EQ(WheelModel::Counter(c.used), c.counter);
    }
}

TEST(WheelModelTest, TheTurnEndsOnTheDrawnSector) {
    WheelTuning tuning;
    // Eight sectors, from 6 to 2 counter-clockwise with one extra turn: 45 x (8 - 4) + 360.
    EXPECT_FLOAT_EQ(WheelModel::MainTurnAngle(6, 2, 8, tuning), 540);
    // The default out and in angles add 10 degrees to the main turn of 540; the sign is flipped
    // because the reel turns by the negative angle.
    EXPECT_FLOAT_EQ(-(WheelModel::MainTurnAngle(6, 2, 8, tuning) + tuning.outRotAngle + tuning.inRotAngle),
                    -550);
    EXPECT_FLOAT_EQ(WheelModel::GetAngleToNextSector(2, 5, 8, SpinDir::Counter), 135);
    // Landing on the same sector again costs a full turn, not 0.
    EXPECT_FLOAT_EQ(WheelModel::GetAngleToNextSector(3, 3, 8, SpinDir::Counter), 360);
    // Either branch leaves a clockwise wheel at the same orientation, modulo a full turn: the
    // reel's net turn is -angle, and sector n needs -45 n in total.
    for (int current = 0; current < 8; ++current)
        for (int next = 0; next < 8; ++next) {
            const float turn = -WheelModel::GetAngleToNextSector(current, next, 8, SpinDir::ClockWise);
            // fmod keeps the sign of its first argument, so 3600 is added to keep the sum
            // positive. From 2 to 5 the target is 225, so the clockwise angle must equal 225
            // modulo 360, since 90 - 225 = -135, which is the same orientation.
            const float landed = std::fmod(45.0f * current + turn + 3600.0f, 360.0f);
            EXPECT_NEAR(landed, std::fmod(45.0f * next + 3600.0f, 360.0f), 1e-3) << current << "->" << next;
        }
}

TEST(WheelModelTest, TuningIsKeptInsideItsLimits) {
    WheelTuning t;
    // Every field starts beyond one end of its range, so one limit of each is checked: the upper
    // one for inRotAngle and inRotTime, the lower one for the rest.
    t.inRotAngle = 40;
    t.outRotAngle = -3;
    t.mainRotTime = 0;
    t.inRotTime = 9;
    t.outRotTime = -1;
    t.spinSpeedMultiplier = 0;
    t.spinStartDelay = -2;
    t.Validate();
    EXPECT_FLOAT_EQ(t.inRotAngle, 25);
    EXPECT_FLOAT_EQ(t.outRotAngle, 0);
    EXPECT_FLOAT_EQ(t.mainRotTime, 0.1f);
    EXPECT_FLOAT_EQ(t.inRotTime, 5);
    EXPECT_FLOAT_EQ(t.outRotTime, 0);
    EXPECT_EQ(t.spinSpeedMultiplier, 1);
    EXPECT_FLOAT_EQ(t.spinStartDelay, 0);
}

TEST(WheelModelTest, ASectorPaysItsLinesAndGoldOfTheFrontierRow) {
    MakeMoney row;
    // Three different amounts, so that reading the wrong column shows up in the result.
    row.WheelGold = 100;
    row.WheelGold2 = 200;
    row.WheelGold3 = 400;
    using L = std::vector<std::pair<CurrencyType, int64_t>>;
    // Reduces rewards to currency and amount pairs in their given order, so the order of the lines
    // is checked too.
    auto lines = [](const std::vector<RewardData>& v) {
        L out;
        for (const RewardData& r : v) out.emplace_back(r.Currency, r.Amount);
        return out;
    };
    struct Case {
        WheelSectorData sector;
        const MakeMoney* row;
        L expected;
    };
    for (const Case& c :
         {Case{{.energyAmount = 5, .wheelGoldType = WheelGoldType::WheelGold2},
               &row,
               {{CurrencyType::Energy, 5}, {CurrencyType::Gold, 200}}},
          Case{{.cannonAmount = 1, .bombAmount = 2},
               &row,
               {{CurrencyType::Cannon, 1}, {CurrencyType::Bomb, 2}}},
          Case{{.wheelGoldType = WheelGoldType::WheelGold}, &row, {{CurrencyType::Gold, 100}}},
          Case{{.wheelGoldType = WheelGoldType::wheelGold3}, &row, {{CurrencyType::Gold, 400}}},
          // No row for the frontier: no gold line.
          Case{{.energyAmount = 5, .wheelGoldType = WheelGoldType::WheelGold},
               nullptr,
               {{CurrencyType::Energy, 5}}},
          Case{{.energyAmount = 0, .cannonAmount = -1}, &row, {}}}) {
        // In the last case zero and negative amounts give no line, and a sector without a gold
        // type pays no gold even though a row is present.
        EXPECT_EQ(lines(WheelModel::GetRewardData(c.sector, c.row)), c.expected);
    }
    EXPECT_EQ(lines(WheelModel::Doubled(WheelModel::GetRewardData(
                  {.energyAmount = 5, .wheelGoldType = WheelGoldType::WheelGold2}, &row))),
              (L{{CurrencyType::Energy, 10}, {CurrencyType::Gold, 400}}));
}

}  // namespace

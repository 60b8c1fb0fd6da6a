/*
 * Checks the battle's arithmetic helpers on plain numbers, with no scene or managers. Tables give
 * inputs and worked results for percentage options, pet bonuses, damage, healing and movement,
 * mostly at the points where rounding or a limit decides the outcome. The later tests compare the
 * distance-key sort with std::sort and check how a squad steers around neighbours. The random
 * distances come from a fixed seed, so they repeat from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "Battle/GroupMath.h"
#include "Battle/RoleMath.h"

namespace JQ {
namespace {

using namespace RoleMath;

// OptionCeil takes v percent of the amount and rounds up: 10 % of 101 is 10.1 and gives 11, and 33
// % of 3 is 0.99 and gives 1. The last row guards exact products, since a result a hair above
// 70000 would be raised to 70001.
TEST(RoleMath, OptionCeilingsInDoublePrecision) {
    struct Case {
        double v;
        int64_t amount;
        int64_t want;
    };
    const Case cases[] = {
        {0, 100, 0}, {10, 100, 10},   {10, 101, 11}, {15, 10, 2}, {33, 3, 1},
        {50, 7, 4},  {100, 250, 250}, {1, 1, 1},     {20, 0, 0},  {7, 1000000, 70000},
    };
    for (const auto& c : cases) EXPECT_EQ(OptionCeil(c.v, c.amount), c.want) << c.v << "% of " << c.amount;
}

TEST(RoleMath, WholeNumberCeilingsOfRadiusSpeedAndInterval) {
    struct Case {
        float value;
        int v;
        float up;      // Precision / SpeedUp
        float faster;  // SavageDesire
    };
    const Case cases[] = {
        {2.5f, 10, 3, 3},   // 2.75 raised; 2.25 raised
        {1.5f, 20, 2, 2},   // 1.8; 1.2: the ceiling lengthens a short interval
        {4.0f, 0, 4, 4},    // nothing to raise
        {3.0f, 50, 5, 2},   // 4.5; 1.5
        {0.4f, 100, 1, 0},  // 0.8; no interval left
    };
    for (const auto& c : cases) {
        // Both helpers round up after the percentage, one multiplying by 1 + v/100 and the other
        // by 1 - v/100. For 3.0 and 50 that is 4.5 to 5, and 1.5 to 2.
        EXPECT_FLOAT_EQ(PercentUpWhole(c.value, c.v), c.up) << c.value << " +" << c.v;
        EXPECT_FLOAT_EQ(KillSpeedUp(c.value, c.v), c.faster) << c.value << " -" << c.v;
    }
    // There is no tolerance near a whole number: the smallest visible excess counts as a full
    // step.
    EXPECT_FLOAT_EQ(WholeCeil(2.0001f), 3);
}

// Bonuses are cut to two decimals, not rounded to the nearest: 0.7 raised by 5 % is 0.735 and
// becomes 0.73. The tolerance of 1e-5 absorbs float noise but is far below the 0.01 step, so a
// wrong last digit still fails.
TEST(RoleMath, PetBonusesFloorToHundredths) {
    struct Case {
        float value, percent, want;
    };
    const Case cases[] = {
        {100, 10, 110},    {33, 15, 37.95f}, {1.5f, 10, 1.65f}, {0.7f, 5, 0.73f},
        {1.23f, 0, 1.23f}, {10, -10, 9},     {7, 33.3f, 9.33f},
    };
    for (const auto& c : cases) EXPECT_NEAR(PetScale(c.value, c.percent), c.want, 1e-5f) << c.value;
    EXPECT_FLOAT_EQ(PetRound(2.999f), 2.99f);
}

TEST(RoleMath, HeavyLowersTheMaximumButLeavesOne) {
    EXPECT_EQ(FirePowerMaxHpDown(100, 20), 80);
    EXPECT_EQ(FirePowerMaxHpDown(101, 20), 81);  // 80.8 rounded up
    // A cut of 100 % would leave 0 and one of 150 % a negative maximum. Both are held at 1.
    EXPECT_EQ(FirePowerMaxHpDown(10, 100), 1);
    EXPECT_EQ(FirePowerMaxHpDown(10, 150), 1);
}

TEST(RoleMath, CareerCountsAtMostFiveSquads) {
    // Seven squads count as five: 20 * 10 % * 5 = 10 on top of 20. The next line gives the same 30
    // with exactly five.
    EXPECT_EQ(CareerAttack(20, 10, 7), 30);
    EXPECT_EQ(CareerAttack(20, 10, 5), 30);
    EXPECT_EQ(CareerAttack(20, 10, 1), 22);
    EXPECT_EQ(CareerAttack(7, 10, 1), 8);  // 0.7 rounded up
    EXPECT_EQ(CareerAttack(20, 10, 0), 20);
    EXPECT_EQ(CareerAttack(20, 0, 3), 20);
}

TEST(RoleMath, SteadfastWillStepsAndCut) {
    struct Case {
        int64_t damage, health, max;
        // v is the cut in percent for each step and cap the largest total cut. Nine steps of 5 %
        // make 45 %, which is held at 30 %, so 20 becomes 14.
        int v, cap;
        // One step stands for each full tenth of the maximum that is missing. At 45 of 100, 55 are
        // missing, which is 5 steps; at 1 of 100, 99 are missing, which is 9.
        int64_t steps, want;
    };
    const Case cases[] = {
        {20, 45, 100, 5, 30, 5, 15},   // 25 % cut
        {20, 100, 100, 5, 30, 0, 20},  // full health: no cut
        {20, 1, 100, 5, 30, 9, 14},    // capped at 30 %
        {20, 0, 100, 10, 90, 10, 1},   // (1 - 0.9) * 20 is just under 2 in double precision
        {20, 150, 100, 5, 30, 0, 20},  // above the maximum: never a negative step
        {20, 50, 0, 5, 30, 0, 20},     // no maximum: guarded
        {7, 50, 100, 3, 30, 5, 5},     // 85 % of 7 = 5.95 truncated
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SteadfastSteps(c.health, c.max), c.steps) << c.health << "/" << c.max;
        EXPECT_EQ(SteadfastCut(c.damage, c.health, c.max, c.v, c.cap), c.want) << c.health << "/" << c.max;
    }
}

TEST(RoleMath, HealNeverLowersHealth) {
    struct Case {
        int64_t health, amount, max, want;
    };
    const Case cases[] = {
        {50, 10, 100, 60},   {95, 10, 100, 100},
        {100, 10, 100, 100}, {120, 10, 100, 120},  // above a lowered maximum: kept
        {50, -10, 100, 50},  {0, 5, 100, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Heal(c.health, c.amount, c.max), c.want) << c.health << "+" << c.amount;
}

// A maximum of 0 yields an empty bar instead of a division by zero, and negative health also shows
// as empty. The heals fit (first argument + 1) percent of the second, truncated and at least 1: 5
// % of 150 is 7.5 and gives 7, while 1 % of 10 is 0.1 and still gives 1.
TEST(RoleMath, BarsAndPaladinHeals) {
    EXPECT_FLOAT_EQ(HealthFill(50, 100), 0.5f);
    EXPECT_FLOAT_EQ(HealthFill(5, 0), 0);
    EXPECT_FLOAT_EQ(HealthFill(-5, 10), 0);
    EXPECT_EQ(PaladinHeal(0, 150), 1);
    EXPECT_EQ(PaladinHeal(4, 150), 7);
    EXPECT_EQ(PaladinHeal(0, 10), 1);
    EXPECT_EQ(PaladinHeal(9, 1000), 100);
}

TEST(RoleMath, DamageStepThroughShield) {
    EXPECT_EQ(HitValue(7, 1), 7);
    EXPECT_EQ(HitValue(7, 1.5f), 11);  // 10.5 rounded up
    EXPECT_EQ(FinalDamage(-3, false), 1);
    EXPECT_EQ(FinalDamage(0, false), 1);
    // The flag wins over the minimum of 1, so a hit can come down to nothing at all.
    EXPECT_EQ(FinalDamage(9, true), 0);
    struct Case {
        int64_t health, shield, d;
        HealthAndShield want;
    };
    // Only what the shield can't hold reaches health, and a shield equal to the hit ends at
    // exactly 0. The last row goes to -2: health isn't clamped here, so callers must treat 0 or
    // less as dead.
    const Case cases[] = {
        {100, 0, 8, {92, 0}},  {100, 5, 8, {97, 0}}, {100, 8, 8, {100, 0}},
        {100, 9, 8, {100, 1}}, {3, 0, 5, {-2, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyDamage(c.health, c.shield, c.d), c.want) << c.shield << " " << c.d;
}

TEST(RoleMath, MoveTowardsNeverOvershoots) {
    using engine::Vector3;
    EXPECT_EQ(MoveTowards({0, 0, 0}, {1, 0, 0}, 5), (Vector3{1, 0, 0}));
    Vector3 half = MoveTowards({0, 0, 0}, {4, 0, 0}, 1);
    EXPECT_FLOAT_EQ(half.x, 1);
    // a long frame lands on the target instead of flipping past it
    Vector3 p{0, 0, 0};
    // The first pass lands on the target, about 0.71 away. The other two start with no distance
    // left, where there is no direction to normalise, and must stay put.
    for (int i = 0; i < 3; ++i) p = MoveTowards(p, {0.5f, 0.5f, 0}, 10);
    EXPECT_EQ(p, (Vector3{0.5f, 0.5f, 0}));
    // The angle is that of the direction plus 90 degrees, so a move along x gives 0 + 90 and one
    // along y gives 90 + 90.
    EXPECT_FLOAT_EQ(FacingAngle({1, 0, 0}), 90);
    EXPECT_FLOAT_EQ(FacingAngle({0, 1, 0}), 180);
}

// The enemy search's keys come out as std::sort puts them, whatever the spread of the distances.
TEST(RoleMath, DistanceKeysSortLikeTheComparisonSort) {
    // The bits of a non-negative float, read as an unsigned number, rise with its value. With the
    // distance in the high half and the index in the low half, one integer comparison sorts by
    // distance and settles ties by index.
    auto key = [](float distance, uint32_t index) {
        return (static_cast<uint64_t>(std::bit_cast<uint32_t>(distance)) << 32) | index;
    };
    struct Case {
        const char* name;
        size_t count;
        float (*distance)(size_t i, std::mt19937& random);
    };
    const Case cases[] = {
        {"empty", 0, [](size_t, std::mt19937&) { return 1.0f; }},
        {"few", 7, [](size_t, std::mt19937& r) { return std::uniform_real_distribution<float>(0, 5)(r); }},
        {"crowd", 120,
         [](size_t, std::mt19937& r) { return std::uniform_real_distribution<float>(0, 5)(r); }},
        {"large crowd", 700,
         [](size_t, std::mt19937& r) { return std::uniform_real_distribution<float>(0, 5)(r); }},
        {"ties", 90, [](size_t i, std::mt19937&) { return static_cast<float>(i % 3); }},
        {"one far away", 90,
         [](size_t i, std::mt19937& r) {
             // One huge value among distances that differ by at most 0.001. A sort that splits the
             // range into equal parts would put nearly all keys into one of them.
             return i == 40 ? 1e30f : std::uniform_real_distribution<float>(1, 1.001f)(r);
         }},
        {"odd values", 90,
         [](size_t i, std::mt19937& r) {
             // Comparing floats gives no usable order once NaN is present, but the integer keys
             // still have one, so the result stays well defined.
             if (i % 17 == 3) return std::numeric_limits<float>::quiet_NaN();
             if (i % 13 == 5) return std::numeric_limits<float>::infinity();
             return std::uniform_real_distribution<float>(0, 5)(r);
         }},
    };
    // Shared by the cases on purpose: what the 700 keys leave behind must not disturb the smaller
    // runs after them.
    std::vector<uint64_t> scratch;
    for (const auto& c : cases) {
        std::mt19937 random(7);
        std::vector<uint64_t> keys;
        for (size_t i = 0; i < c.count; ++i)
            keys.push_back(key(c.distance(i, random), static_cast<uint32_t>(i)));
        // A distance of 0 with its own index, placed in the middle so that it has to travel to the
        // front. An empty list has no such slot and is skipped.
        if (!keys.empty()) keys[keys.size() / 2] = keys.size() / 2;  // the nearest, ahead of all
        std::vector<uint64_t> want = keys;
        std::sort(want.begin(), want.end());
        SortDistanceKeys(keys, scratch);
        EXPECT_EQ(keys, want) << c.name;
    }
}

TEST(GroupMath, AvoidanceOnlyForNeighboursAhead) {
    using engine::Vector2;
    Vector2 d{1, 0};
    // nothing ahead within 60 degrees: straight at full speed
    Vector2 beside[] = {{0, 1}, {-1, 0}, {0.5f, 0.9f}};
    Vector2 f = GroupMath::AvoidanceForce({0, 0}, {0, 0}, d, 2, 4, beside, 3);
    EXPECT_LT(f.SqrMagnitude(), 1e-10f);
    EXPECT_EQ(GroupMath::BlendVelocity(d, 2, f), (Vector2{2, 0}));
    // one straight ahead, slightly left: side-stepped toward the side that keeps near the leader
    Vector2 ahead[] = {{1, 0.1f}};
    Vector2 g = GroupMath::AvoidanceForce({0, 0}, {0, 0}, d, 2, 4, ahead, 1);
    EXPECT_GT(g.SqrMagnitude(), 0.1f);
    EXPECT_LT(g.x, 0);  // pushed back from the neighbour
    Vector2 v = GroupMath::BlendVelocity(d, 2, g);
    // Blending changes the direction but keeps the speed of 2, so avoiding a neighbour neither
    // slows a soldier down nor speeds it up.
    EXPECT_NEAR(v.Magnitude(), 2, 1e-4f);
    // at most four neighbours count
    Vector2 many[] = {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}};
    Vector2 four = GroupMath::AvoidanceForce({0, 0}, {0, 0}, d, 1, 4, many, 4);
    Vector2 six = GroupMath::AvoidanceForce({0, 0}, {0, 0}, d, 1, 4, many, 6);
    EXPECT_EQ(four, six);
}

TEST(GroupMath, SideChoiceKeepsTheProbeNearTheLeader) {
    using engine::Vector2;
    Vector2 r{0, 1}, l{0, -1};
    struct Case {
        float sideDot, rightDist, leftDist;
        Vector2 want;
    };
    // In each row the side with the smaller distance wins, whatever the sign of sideDot. That
    // covers one side within the limit of 4, as with 5 against 3, and both beyond it, as with 6
    // against 7.
    const Case cases[] = {
        {1, 3, 9, r},  {1, 5, 3, l},  {1, 6, 7, r},  {1, 7, 6, l},
        {-1, 9, 3, l}, {-1, 3, 5, r}, {-1, 7, 6, l}, {-1, 6, 7, r},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupMath::ChooseAvoidanceDirection(c.sideDot, r, l, c.rightDist, c.leftDist, 4), c.want)
            << c.sideDot << " " << c.rightDist << " " << c.leftDist;
}

}  // namespace
}  // namespace JQ

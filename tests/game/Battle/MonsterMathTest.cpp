/*
 * Pins down the arithmetic behind damage, rage, group steering, cursor fire and level damage by
 * calling plain functions with fixed numbers, with no scene or stepping. Many expectations sit on
 * a rounding edge, so changing float to double, or the order of multiplying and truncating, can
 * break them by one. The damage cases are rows of a table built from small helpers that fill one
 * hit or one defence. The rest check limits: zero maxima, zero time, coinciding points and missing
 * levels.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Battle/CursorMath.h"
#include "Battle/MonsterGroupMath.h"
#include "Battle/MonsterMath.h"
#include "Battle/RessourceMath.h"
#include "JQ/SpecData/Role.h"

namespace JQ {
namespace {

using engine::Vector2;
using engine::Vector3;

// Attack and level damage are separate because a critical hit builds on the latter. A level damage
// of 0 leaves the hit neither physical nor magic.
MonsterHitInput Physical(int64_t attack, int64_t danage) {
    MonsterHitInput h;
    h.attack = attack;
    h.roleDanage = danage;
    return h;
}

// Filling roleMagic is what makes the hit answer to magic resistance instead of physical
// resistance.
MonsterHitInput Magic(int64_t attack) {
    MonsterHitInput h;
    h.attack = attack;
    h.roleMagic = attack;
    return h;
}

TEST(MonsterMath, DamageThroughResistancesPenetrationAndSkills) {
    struct Case {
        const char* what;
        MonsterHitInput hit;
        MonsterDefence def;
        int64_t want;
    };
    // Sets both flags, since piercing needs the archer flag: the same 50 or 100 on a plain hit
    // would do nothing.
    auto archer = [](int64_t attack, int pierce) {
        MonsterHitInput h = Physical(attack, attack);
        h.ranged = h.archer = true;
        h.pierceValue = pierce;
        return h;
    };
    auto magical = [](int64_t attack, int pen) {
        MonsterHitInput h = Magic(attack);
        h.ranged = h.magical = true;
        h.spellPenetrationValue = pen;
        return h;
    };
    // Attack 100 with level damage 40 keeps the two apart: a ranged critical gives 100 + 2 * 40 =
    // 180, while doubling the attack would give 200.
    auto crit = [](bool ranged) {
        MonsterHitInput h = Physical(100, 40);
        h.ranged = ranged;
        h.critical = true;
        return h;
    };
    MonsterDefence none;
    auto phys = [](int64_t r) {
        MonsterDefence d;
        d.physicalResistance = r;
        return d;
    };
    auto mres = [](int64_t r) {
        MonsterDefence d;
        d.magicResistance = r;
        return d;
    };
    // v2 is the percentage taken off physical hits and v3 the percentage added to magic ones. The
    // resistances are passed too, so that their order can be checked.
    auto boss3 = [](int v2, int v3, int64_t pr, int64_t mr) {
        MonsterDefence d;
        d.boss3 = true;
        d.boss3Value2 = v2;
        d.boss3Value3 = v3;
        d.physicalResistance = pr;
        d.magicResistance = mr;
        return d;
    };
    auto reduction = [](int v) {
        MonsterDefence d;
        d.damageReduction = true;
        d.damageReductionValue = v;
        return d;
    };
    // Some rows settle the order and precision of the steps. Piercing 29 % of 100 falls just under
    // 29 in double and truncates to 28, so 72 resistance remains and 1000 becomes 928. For boss3,
    // magic resistance comes off first: (100 - 20) * 1.5 = 120, where the reverse order would give
    // 130. The lowest result is 1, even for an attack of 0.
    const std::vector<Case> cases = {
        {"plain physical", Physical(100, 100), phys(30), 70},
        {"resistance above the attack still takes one", Physical(10, 10), phys(500), 1},
        {"magic resistance does not stop a physical hit", Physical(100, 100), mres(90), 100},
        {"ranged critical adds twice the level damage", crit(true), none, 180},
        {"melee never crits", crit(false), none, 100},
        {"pierce 50 halves the resistance", archer(100, 50), phys(40), 80},
        {"pierce 100 ignores it", archer(100, 100), phys(40), 100},
        {"pierce above 100 gives nothing back", archer(100, 150), phys(40), 100},
        {"pierce rounds in double: 29% of 100 is 28", archer(1000, 29), phys(100), 928},
        {"pierce is the archer's alone", Physical(100, 100), phys(40), 60},
        {"plain magic", Magic(100), mres(30), 70},
        {"physical resistance does not stop magic", Magic(100), phys(90), 100},
        {"spell penetration 50", magical(100, 50), mres(40), 80},
        {"boss3 takes 33% less physical, single precision", Physical(100, 100), boss3(33, 0, 0, 0), 66},
        {"boss3 takes 50% more magic after resistance", Magic(100), boss3(0, 50, 0, 20), 120},
        {"boss3 magic, single precision", Magic(100), boss3(0, 5, 0, 0), 104},
        {"damage reduction 25", Physical(100, 100), reduction(25), 75},
        {"damage reduction in double: 34 leaves 65", Physical(100, 100), reduction(34), 65},
        {"a hit of neither kind keeps its attack", Physical(5, 0), none, 5},
        {"a zero attack still takes one", Physical(0, 0), none, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(MonsterMath::CalculateDamage(c.hit, c.def), c.want) << c.what;
}

TEST(MonsterMath, RageAuraAndAttackInterval) {
    // The threshold is inclusive: exactly 50 % counts as rage, 51 % does not.
    EXPECT_TRUE(MonsterMath::IsRage(50, 100, 50));
    EXPECT_FALSE(MonsterMath::IsRage(51, 100, 50));
    // One third is compared with its fraction kept. Cut to a whole 33 it would wrongly pass the
    // threshold of 33.
    EXPECT_FALSE(MonsterMath::IsRage(1, 3, 33));  // 33.3 %
    EXPECT_TRUE(MonsterMath::IsRage(1, 3, 34));
    EXPECT_FALSE(MonsterMath::IsRage(0, 0, 50)) << "no maximum, no rage";

    // The second argument is a percentage added on top: 100 with 50 gives 150.
    EXPECT_EQ(MonsterMath::RageScaled(100, 50), 150);
    EXPECT_EQ(MonsterMath::RageScaled(7, 30), 9);  // 9.1 truncated
    EXPECT_EQ(MonsterMath::AuraAttack(10), 12);
    EXPECT_EQ(MonsterMath::AuraAttack(3), 3);  // 3.6 truncated
    EXPECT_EQ(MonsterMath::AuraAttack(0), 0);

    struct Case {
        float configured;
        bool rage;
        int value2;
        bool aura;
        float want;
    };
    // Rage shortens the value first, then the result is cut to a whole number, and the aura takes
    // 0.2 off last. So 2.5 with 20 % rage gives 2.0, stays 2 and ends at 1.8. A configured 0.5 in
    // the aura goes below zero, to -0.2, as nothing clamps it.
    const Case cases[] = {
        {1.9f, false, 0, false, 1},   {0.9f, false, 0, false, 0},   {3.0f, true, 50, false, 1},
        {3.0f, true, 0, false, 3},    {1.9f, false, 0, true, 0.8f}, {0.5f, false, 0, true, -0.2f},
        {2.5f, true, 20, true, 1.8f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MonsterMath::AttackSpeed(c.configured, c.rage, c.value2, c.aura), c.want)
            << c.configured << (c.rage ? " enraged" : "") << (c.aura ? " in the aura" : "");
}

TEST(MonsterMath, BarsBurnsHealsAndFacing) {
    EXPECT_FLOAT_EQ(MonsterMath::HealthFill(50, 100), 0.5f);
    EXPECT_FLOAT_EQ(MonsterMath::HealthFill(0, 100), 0);
    EXPECT_FLOAT_EQ(MonsterMath::HealthFill(-5, 100), 0);
    EXPECT_FLOAT_EQ(MonsterMath::HealthFill(5, 0), 0) << "a zero maximum is guarded";

    // A tenth of the health, truncated: 15 loses 1 and 9 loses 0, so burning alone cannot finish a
    // monster off.
    EXPECT_EQ(MonsterMath::BurnTick(100), 10);
    EXPECT_EQ(MonsterMath::BurnTick(15), 1);
    EXPECT_EQ(MonsterMath::BurnTick(9), 0) << "below 10 health burning takes nothing";

    // The sum of 60.9 is truncated to 60. The next two cases hold the result between 0 and the
    // maximum, even when the heal is negative.
    EXPECT_EQ(MonsterMath::Heal(50, 10.9f, 100), 60);
    EXPECT_EQ(MonsterMath::Heal(95, 10, 100), 100);
    EXPECT_EQ(MonsterMath::Heal(5, -10, 100), 0);

    // Zero degrees points down and the angle grows counterclockwise: right is 90, up is 180.
    EXPECT_FLOAT_EQ(MonsterMath::ProjectileAngle({1, 0, 0}), 90);
    EXPECT_FLOAT_EQ(MonsterMath::ProjectileAngle({0, 1, 0}), 180);
    EXPECT_FLOAT_EQ(MonsterMath::ProjectileAngle({0, -1, 0}), 0);
    Vector3 d = MonsterMath::Direction({0, 0, 0}, {3, 4, 0});
    EXPECT_FLOAT_EQ(d.x, 0.6f);
    EXPECT_FLOAT_EQ(d.y, 0.8f);
    // The points lie about a millionth apart. Such a gap yields a zero direction instead of being
    // stretched to full length.
    Vector3 z = MonsterMath::Direction({1, 1, 0}, {1.000001f, 1, 0});
    EXPECT_EQ(z.x, 0);
    EXPECT_EQ(z.y, 0);
}

TEST(MonsterGroupMath, AvoidanceSidestepsNeighboursAheadWithinTheLeadersRange) {
    // The unit faces along +x from the origin, so +y is its left and -y its right in all the cases
    // below.
    const Vector2 d{1, 0};
    const Vector2 p{0, 0};
    // Nobody ahead: no avoidance, the unit goes straight.
    EXPECT_EQ(MonsterGroupMath::Avoidance(d, p, 2, {0, 0}, 4, {{-1, 0}, {0, 1}}).SqrMagnitude(), 0);

    // A neighbour straight ahead and a little to the right: the preferred side is left.
    Vector2 a = MonsterGroupMath::Avoidance(d, p, 2, {0, 0}, 4, {{0.9f, -0.1f}});
    EXPECT_GT(a.y, 0) << "steps to the left";
    EXPECT_LT(a.x, 0) << "and backs off the neighbour";

    // The leader far up on the right: the left probe is out of range, the right one is in.
    Vector2 b = MonsterGroupMath::Avoidance(d, p, 2, {0, -4}, 4, {{0.9f, -0.1f}});
    // Same neighbour as before, only the leader has moved, so the flipped sign comes from the
    // range check alone.
    EXPECT_LT(b.y, 0) << "takes the side that stays near the leader";

    // Both probes out of range: the one nearer to the leader wins over the preferred side.
    Vector2 c = MonsterGroupMath::Avoidance(d, p, 2, {0, -20}, 4, {{0.9f, -0.1f}});
    EXPECT_LT(c.y, 0);

    // Neighbours add up.
    Vector2 two = MonsterGroupMath::Avoidance(d, p, 2, {0, 0}, 4, {{0.9f, -0.1f}, {0.8f, -0.2f}});
    // The second neighbour adds its own push, so the sum is larger. An average of the two would
    // not guarantee that.
    EXPECT_GT(two.y, a.y);
}

TEST(MonsterGroupMath, BlendKeepsTheSpeed) {
    Vector2 straight = MonsterGroupMath::BlendVelocity({1, 0}, 3, {0, 0});
    EXPECT_FLOAT_EQ(straight.x, 3);
    // The sideways pull is far stronger than the heading, yet it changes just the direction: the
    // length is brought back to 3.
    Vector2 blended = MonsterGroupMath::BlendVelocity({1, 0}, 3, {0, 10});
    EXPECT_NEAR(blended.Magnitude(), 3, 1e-5f);
    EXPECT_GT(blended.y, 0);
    // Heading and avoidance mix seven to three: 0.7 * 1 - 0.3 * 7 / 3 = 0. The blend must return
    // zero here rather than normalise a vector without length.
    Vector2 cancel = MonsterGroupMath::BlendVelocity({1, 0}, 1, {-7.0f / 3.0f, 0});
    EXPECT_EQ(cancel.SqrMagnitude(), 0) << "opposite pulls that cancel stop the unit";
    EXPECT_EQ(MonsterGroupMath::PlaneDirection({1, 1}, {1, 1}).SqrMagnitude(), 0);
}

TEST(CursorMath, FireFadesFasterWhenTheCursorMoves) {
    const float dt = 1.0f / 60;
    // Arguments are distance moved, frame time and the speed that counts as full. Moving 0.5 in
    // 1/60 s is a speed of 30, half of 60; moving 5 is 300 and is capped at 1.
    EXPECT_FLOAT_EQ(CursorMath::SpeedFactor(0, dt, 60), 0);
    EXPECT_FLOAT_EQ(CursorMath::SpeedFactor(0.5f, dt, 60), 0.5f);
    EXPECT_FLOAT_EQ(CursorMath::SpeedFactor(5, dt, 60), 1);
    EXPECT_FLOAT_EQ(CursorMath::SpeedFactor(5, dt, 0), 0) << "no speed setting, no speed loss";
    EXPECT_FLOAT_EQ(CursorMath::SpeedFactor(5, 0, 60), 0) << "a paused frame moves nothing";

    // A still cursor burns out in 10 s, one at full speed in 2 s.
    float still = 1, fast = 1;
    // The fire loses 0.1 a second at rest and five times that at full speed, so 600 frames or 120
    // frames both add up to 1. The tolerance below absorbs the rounding of so many small steps.
    for (int i = 0; i < 600; ++i) still = CursorMath::FadeFire(still, dt, 0.1f, 5, 0);
    for (int i = 0; i < 120; ++i) fast = CursorMath::FadeFire(fast, dt, 0.1f, 5, 1);
    EXPECT_NEAR(still, 0, 1e-4f);
    EXPECT_NEAR(fast, 0, 1e-4f);
    EXPECT_GT(CursorMath::FadeFire(1, 9.9f, 0.1f, 5, 0), 0);
    EXPECT_EQ(CursorMath::FadeFire(0.01f, 1, 0.1f, 5, 0), 0) << "never below zero";

    // The step is the third argument times the fourth, here 0.05. It stops at the target instead
    // of passing it, as in 0.39 going to 0.4.
    EXPECT_FLOAT_EQ(FireVolumeStep(0, 0.4f, 0.5f, 0.1f), 0.05f);
    EXPECT_FLOAT_EQ(FireVolumeStep(0.39f, 0.4f, 0.5f, 0.1f), 0.4f);
    EXPECT_FLOAT_EQ(FireVolumeStep(0.2f, 0, 0.5f, 1), 0);
    EXPECT_FLOAT_EQ(FireVolumeStep(0.9f, 3, 10, 1), 1) << "volumes stay within 0 and 1";
}

TEST(RessourceMath, LevelDamageComesFromTheRowOfTheSavedLevel) {
    Role cannon;
    // The gap between 2 and 5 matters: level 5 sits in the third row, so a lookup by position
    // would miss it.
    for (int level : {1, 2, 5}) {
        Attribute a;
        a.Level = level;
        a.Data = AttributeData{};
        a.Data->Danage = 100 * level;
        cannon.Attributes.push_back(a);
    }
    EXPECT_EQ(RessourceMath::LevelDanage(&cannon, 2, "Canon"), 200);
    EXPECT_EQ(RessourceMath::LevelDanage(&cannon, 5, "Canon"), 500) << "matched on Level, not position";
    EXPECT_EQ(RessourceMath::LevelDanage(&cannon, 9, "Canon"), 500) << "a missing level reads the last row";
    // Level 0 has no row either and also falls back to the last one, not the first.
    EXPECT_EQ(RessourceMath::LevelDanage(&cannon, 0, "Canon"), 500);
    Role empty;
    // Without any row there is no last one to fall back on, so both an empty role and a null one
    // give 0.
    EXPECT_EQ(RessourceMath::LevelDanage(&empty, 1, "Bomb"), 0);
    EXPECT_EQ(RessourceMath::LevelDanage(nullptr, 1, "Bomb"), 0);
}

}  // namespace
}  // namespace JQ

/*
 * Turns health, attack, option percentages and distances into the rounded numbers the soldiers
 * use, and sorts the enemy search's keys. The functions keep no state; the sort's working memory
 * belongs to its caller. Float or double is part of the result, because the ceiling, floor or cast
 * that follows can turn a last-bit difference into a whole step.
 */
#include "Battle/RoleMath.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace JQ::RoleMath {

int64_t OptionCeil(double v, int64_t amount) {
    return static_cast<int64_t>(std::ceil(v / 100.0 * static_cast<double>(amount)));
}

float WholeCeil(float value) {
    return std::ceil(value);
}

float PetRound(float value) {
    return std::floor(100.0f * value) / 100.0f;
}

float PetScale(float value, float percent) {
    return PetRound(value * (1.0f + percent / 100.0f));
}

// The product is negative, so the sum lowers health: 10 with v = 25 gives 7.5, kept as 8. At v =
// 100 the floor of 1 applies.
int64_t FirePowerMaxHpDown(int64_t health, int v) {
    float p = static_cast<float>(v) / -100.0f * static_cast<float>(health);
    auto r = static_cast<int64_t>(std::ceil(static_cast<double>(health) + static_cast<double>(p)));
    return std::max<int64_t>(1, r);
}

// The ceiling can swallow a small bonus: an interval of 3 at v = 25 is 2.25 and stays 3.
float KillSpeedUp(float interval, int v) {
    return std::ceil((1.0f - static_cast<float>(v) / 100.0f) * interval);
}

float PercentUpWhole(float value, int v) {
    return std::ceil(static_cast<float>(v) / 100.0f * value + value);
}

int64_t CareerAttack(int64_t attack, int v, int squads) {
    if (v <= 0 || squads <= 0) return attack;
    // Squads past the fifth add nothing: v = 3 with 7 squads is 15 %, so an attack of 90 gains
    // ceil(13.5) = 14.
    double share = static_cast<double>(v * std::min(squads, 5)) / 100.0;
    return attack + static_cast<int64_t>(std::ceil(share * static_cast<double>(attack)));
}

int64_t SteadfastSteps(int64_t health, int64_t maxHealth) {
    if (maxHealth <= 0) return 0;
    double ratio = static_cast<double>(health) / static_cast<double>(maxHealth);
    // Health above the maximum makes the quotient negative, hence the floor of 0. At 65 of 100 it
    // is 3.5, so 3 steps.
    return std::max<int64_t>(0, static_cast<int64_t>(std::floor((1.0 - ratio) / 0.1)));
}

int64_t SteadfastCut(int64_t damage, int64_t health, int64_t maxHealth, int v, int cap) {
    // With 3 steps, v = 4 and cap = 10, the cut is 10 rather than 12, and 55 damage becomes 49.
    int64_t cut = std::min<int64_t>(SteadfastSteps(health, maxHealth) * v, cap);
    return static_cast<int64_t>((1.0 - static_cast<double>(cut) / 100.0) * static_cast<double>(damage));
}

int64_t Heal(int64_t health, int64_t amount, int64_t maxHealth) {
    // The outer max matters when health already exceeds the maximum: 120 of 100 stays 120 instead
    // of dropping to 100.
    return std::max(health, std::min(health + amount, maxHealth));
}

float HealthFill(int64_t health, int64_t maxHealth) {
    if (maxHealth <= 0) return 0;
    return std::clamp(static_cast<float>(health) / static_cast<float>(maxHealth), 0.0f, 1.0f);
}

int64_t PaladinHeal(int lifeRate, int64_t maxHealth) {
    float share = static_cast<float>(lifeRate + 1) / 100.0f * static_cast<float>(maxHealth);
    return std::max<int64_t>(1, static_cast<int64_t>(share));
}

int64_t HitValue(int64_t attack, float factor) {
    return static_cast<int64_t>(std::ceil(static_cast<float>(attack) * factor));
}

int64_t FinalDamage(int64_t v, bool unyielding) {
    return unyielding ? 0 : std::max<int64_t>(v, 1);
}

HealthAndShield ApplyDamage(int64_t health, int64_t shield, int64_t d) {
    // Health may go below zero here. With health 50 and shield 10, a hit of 15 leaves 45 and 0, a
    // hit of 4 leaves 50 and 6.
    if (shield <= 0) return {health - d, shield};
    if (shield < d) return {health - (d - shield), 0};
    return {health, shield - d};
}

float FacingAngle(engine::Vector3 dir) {
    // Straight down gives 0 degrees, right 90 and up 180.
    engine::Vector3 n = dir.Normalized();
    return std::atan2(n.y, n.x) * 180.0f / 3.14159265358979f + 90.0f;
}

engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float step) {
    engine::Vector3 d = to - from;
    float len = d.Magnitude();
    // Returning here also keeps a near-zero length out of the division below.
    if (len <= step || len <= 0.00001f) return to;
    return from + d * (step / len);
}

// Bits of non-negative floats order like their values, so comparing whole keys sorts by distance,
// then by index.
void SortDistanceKeys(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch) {
    const size_t n = keys.size();
    // Below this the comparison sort is the quicker one.
    if (n <= 40) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    auto distance = [](uint64_t k) { return std::bit_cast<float>(static_cast<uint32_t>(k >> 32)); };
    // The range of the distances, leaving out the nearest's 0 (it goes to the first bucket anyway).
    float lo = std::numeric_limits<float>::max(), hi = 0;
    for (uint64_t k : keys) {
        if (k >> 32 == 0) continue;
        lo = std::min(lo, distance(k));
        hi = std::max(hi, distance(k));
    }
    // Twice as many buckets as keys: a crowd piled at one distance still spreads out.
    constexpr uint32_t kMaxBuckets = 1024;
    const uint32_t buckets = n < kMaxBuckets / 2 ? static_cast<uint32_t>(2 * n) : kMaxBuckets;
    // With no spread the scale is 0, all keys share bucket 0 and the insertion pass does the whole
    // sort.
    const float scale = hi > lo ? static_cast<float>(buckets - 1) / (hi - lo) : 0.0f;
    // Any bucket gives the right order, the last pass sorts in full; one that grows with the
    // distance leaves it little to do. Odd values (NaN, infinity) go to an end.
    auto bucket = [&](uint64_t k) -> uint32_t {
        float at = (distance(k) - lo) * scale;
        if (!(at >= 0)) return 0;
        return at < static_cast<float>(buckets) ? static_cast<uint32_t>(at) : buckets - 1;
    };
    uint32_t starts[kMaxBuckets + 1];
    std::fill(starts, starts + buckets + 1, 0u);
    // Counts go one slot up so that the running sum turns starts[b] into bucket b's first
    // position: counts 2, 0, 3 give 0, 2, 2, 5.
    for (uint64_t k : keys) ++starts[bucket(k) + 1];
    for (uint32_t b = 1; b <= buckets; ++b) starts[b] += starts[b - 1];
    scratch.resize(n);
    for (uint64_t k : keys) scratch[starts[bucket(k)]++] = k;
    for (size_t i = 1; i < n; ++i) {
        uint64_t k = scratch[i];
        size_t j = i;
        for (; j > 0 && scratch[j - 1] > k; --j) scratch[j] = scratch[j - 1];
        scratch[j] = k;
    }
    // The caller's scratch receives the old buffer, still unsorted, for reuse.
    keys.swap(scratch);
}

}  // namespace JQ::RoleMath

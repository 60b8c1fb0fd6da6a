#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace JQ {

// The soldier's arithmetic, kept apart so tables of cases can pin every rounding.
namespace RoleMath {
// ceil(v / 100 * amount) in double precision: the option ceilings.
int64_t OptionCeil(double v, int64_t amount);
// ceil of a single-precision value, as a whole number: radius, speed and interval bonuses.
float WholeCeil(float value);
// floor(100 * value) / 100 of a single-precision product: the pet rounding.
float PetRound(float value);
// value * (1 + percent / 100), pet rounding.
float PetScale(float value, float percent);
// Heavy: max(1, ceil(h - v / 100 * h)), the product single, the sum and ceiling double.
int64_t FirePowerMaxHpDown(int64_t health, int v);
// SavageDesire: ceil((1 - v / 100) * t) in single precision.
float KillSpeedUp(float interval, int v);
// Precision and SpeedUp: ceil(v / 100 * x + x) in single precision.
float PercentUpWhole(float value, int v);
// Career: a + ceil(v * min(n, 5) / 100 * a), double.
int64_t CareerAttack(int64_t attack, int v, int squads);
// SteadfastWill: whole 10 % steps of missing health; 0 for a zero maximum or full health.
int64_t SteadfastSteps(int64_t health, int64_t maxHealth);
// The damage after the SteadfastWill cut: trunc((1 - min(steps * v, cap) / 100) * damage).
int64_t SteadfastCut(int64_t damage, int64_t health, int64_t maxHealth, int v, int cap);
// Health after a heal: never lower than before, never above the maximum.
int64_t Heal(int64_t health, int64_t amount, int64_t maxHealth);
// A bar's fill health / max, 0 for a zero maximum.
float HealthFill(int64_t health, int64_t maxHealth);
// The paladin's heal of a neighbour: max(1, trunc((lifeRate + 1) / 100 * max)) single.
int64_t PaladinHeal(int lifeRate, int64_t maxHealth);
// The monster's hit on a soldier before resistance: ceil(attack * factor), single product.
int64_t HitValue(int64_t attack, float factor);
// The damage a hit deals after resistance and cuts: 0 while unyielding, else at least 1.
int64_t FinalDamage(int64_t v, bool unyielding);
// Health and shield after a hit of d: the shield takes it first.
struct HealthAndShield {
    int64_t health = 0;
    int64_t shield = 0;
    bool operator==(const HealthAndShield&) const = default;
};
HealthAndShield ApplyDamage(int64_t health, int64_t shield, int64_t d);
// Facing of a projectile along dir: atan2 in degrees + 90.
float FacingAngle(engine::Vector3 dir);
// Moves from toward to by at most step; lands exactly on to when closer than step.
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float step);
// Sorts keys ascending, the same as std::sort. Made for the enemy search's keys, a distance's
// float bits above an index: a crowd's keys are first dealt into buckets by distance, then
// finished by insertion, far fewer steps than a comparison sort. scratch is working space.
void SortDistanceKeys(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch);
}  // namespace RoleMath

}  // namespace JQ

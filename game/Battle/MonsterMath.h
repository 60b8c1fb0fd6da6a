#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace JQ {

// The numbers a soldier's hit brings to a monster; filled by CalculateDamage's caller from the
// soldier and the chosen skill options, so the arithmetic can be checked without a battle.
struct MonsterHitInput {
    int64_t attack = 0;       // the soldier's current attack
    int64_t roleDanage = 0;   // the soldier's level Danage (physical when above 0)
    int64_t roleMagic = 0;    // the soldier's level MagicDanage
    bool ranged = false;      // the soldier shoots
    bool archer = false;      // pierce applies
    bool magical = false;     // spell penetration applies
    bool critical = false;    // the critical option is chosen
    int64_t pierceValue = 0;  // archer pierce, percent
    int64_t spellPenetrationValue = 0;
};

// The monster's side of a hit.
struct MonsterDefence {
    int64_t physicalResistance = 0;  // after the soldier's pet penetration
    int64_t magicResistance = 0;
    bool boss3 = false;  // Value2/Value3: percent less physical, more magic damage taken
    int boss3Value2 = 0;
    int boss3Value3 = 0;
    bool damageReduction = false;  // Value: percent less damage taken
    int damageReductionValue = 0;
};

// Pure arithmetic of the monster unit, table-tested.
namespace MonsterMath {
// A soldier's hit through resistances, penetration and the monster's skill; at least 1.
int64_t CalculateDamage(const MonsterHitInput& hit, const MonsterDefence& def);
// trunc((1 + percent / 100) * value) in single precision.
int64_t RageScaled(int64_t value, int percent);
// trunc(value * 1.2) in single precision: the Boss2 aura.
int64_t AuraAttack(int64_t value);
// Seconds between attacks: enraged shortened, truncated to whole seconds, the aura takes 0.2.
float AttackSpeed(float configured, bool rage, int value2, bool inAura);
// health * 100 / max at most threshold; never true for a zero maximum.
bool IsRage(int64_t health, int64_t maxHealth, int threshold);
// The bar's fill: health / max, 0 when dead or without a maximum.
float HealthFill(int64_t health, int64_t maxHealth);
// One burn tick: trunc(max * 0.1) in single precision.
int64_t BurnTick(int64_t maxHealth);
// max(0, min(health + trunc(amount), max)).
int64_t Heal(int64_t health, float amount, int64_t maxHealth);
// Rotation about the view axis of a projectile flying along dir: atan2 in degrees + 90.
float ProjectileAngle(engine::Vector3 dir);
// Normalised in three dimensions; zero when shorter than 0.00001.
engine::Vector3 Direction(engine::Vector3 from, engine::Vector3 to);
}  // namespace MonsterMath

}  // namespace JQ

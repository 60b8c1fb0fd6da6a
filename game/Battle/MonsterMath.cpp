/*
 * Stateless formulas for damage, rage, attack timing, health and aiming. Fractions are cut towards
 * zero wherever a result becomes an integer, so the order of the steps affects the outcome.
 */
#include "Battle/MonsterMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace JQ {

using engine::Vector3;

namespace MonsterMath {

// Magic is considered only when roleDanage is not above 0; with neither, resistance and the boss3
// change are skipped. For example, attack 100 against physical resistance 40 with an archer's
// pierce of 25 loses 40 - 10 = 30 and leaves 70; a boss3Value2 of 50 makes it 35, and a damage
// reduction of 50 makes it 17.
int64_t CalculateDamage(const MonsterHitInput& hit, const MonsterDefence& def) {
    int64_t a = hit.attack;
    if (hit.roleDanage > 0) {
        if (hit.ranged && hit.critical) a += 2 * hit.roleDanage;
        int64_t r = def.physicalResistance;
        if (r > 0) {
            // Penetration above 100 percent cancels the resistance but adds no damage, because the
            // remainder is held at 0.
            if (hit.archer && hit.pierceValue > 0)
                a -= std::max<int64_t>(0, r - static_cast<int64_t>(static_cast<double>(hit.pierceValue) /
                                                                   100.0 * static_cast<double>(r)));
            else
                a -= r;
        }
        if (def.boss3)
            a = static_cast<int64_t>((1.0f - static_cast<float>(def.boss3Value2) / 100.0f) *
                                     static_cast<float>(a));
    } else if (hit.roleMagic > 0) {
        int64_t r = def.magicResistance;
        if (r > 0) {
            if (hit.magical && hit.spellPenetrationValue > 0)
                a -= std::max<int64_t>(
                    0, r - static_cast<int64_t>(static_cast<double>(hit.spellPenetrationValue) / 100.0 *
                                                static_cast<double>(r)));
            else
                a -= r;
        }
        if (def.boss3)
            a = static_cast<int64_t>((1.0f + static_cast<float>(def.boss3Value3) / 100.0f) *
                                     static_cast<float>(a));
    }
    if (def.damageReduction)
        a = static_cast<int64_t>((1.0 - static_cast<double>(def.damageReductionValue) / 100.0) *
                                 static_cast<double>(a));
    return std::max<int64_t>(a, 1);
}

// A float holds whole numbers exactly only up to 16,777,216, so larger values may be rounded
// before scaling.
int64_t RageScaled(int64_t value, int percent) {
    return static_cast<int64_t>((1.0f + static_cast<float>(percent) / 100.0f) * static_cast<float>(value));
}

int64_t AuraAttack(int64_t value) {
    return static_cast<int64_t>(static_cast<float>(value) * 1.2f);
}

float AttackSpeed(float configured, bool rage, int value2, bool inAura) {
    float s = configured;
    if (rage) s = s * (1.0f - static_cast<float>(value2) / 100.0f);
    // Truncation comes before the aura, or its 0.2 could cost a whole second. A configured 3 with
    // rage and value2 = 50 gives 1.5, then 1, then 0.8 in the aura.
    s = std::trunc(s);
    if (inAura) s -= 0.2f;
    return s;
}

bool IsRage(int64_t health, int64_t maxHealth, int threshold) {
    if (maxHealth <= 0) return false;
    // Dividing in double keeps the fraction: 299 of 1000 is 29.9, which is not rage at a threshold
    // of 29.
    return static_cast<double>(health) * 100.0 / static_cast<double>(maxHealth) <= threshold;
}

float HealthFill(int64_t health, int64_t maxHealth) {
    if (health <= 0 || maxHealth <= 0) return 0;
    return std::min(1.0f, static_cast<float>(health) / static_cast<float>(maxHealth));
}

// A maximum below 10 gives a tick of 0.
int64_t BurnTick(int64_t maxHealth) {
    return static_cast<int64_t>(static_cast<float>(maxHealth) * 0.1f);
}

int64_t Heal(int64_t health, float amount, int64_t maxHealth) {
    int64_t h = health + static_cast<int64_t>(amount);
    // The inner max keeps the upper bound from falling below 0, since std::clamp requires ordered
    // bounds.
    return std::clamp<int64_t>(h, 0, std::max<int64_t>(0, maxHealth));
}

// Straight down gives 0 degrees and right gives 90.
float ProjectileAngle(Vector3 dir) {
    return std::atan2(dir.y, dir.x) * (180.0f / std::numbers::pi_v<float>)+90.0f;
}

Vector3 Direction(Vector3 from, Vector3 to) {
    Vector3 d = to - from;
    float m = d.Magnitude();
    if (m < 0.00001f) return {};
    return d / m;
}

}  // namespace MonsterMath

}  // namespace JQ

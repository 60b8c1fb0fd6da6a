/*
 * Folds the live battle into one 64-bit hash, so that two runs can be compared by a short string.
 * Of reads the battle manager, then the castle, then the units under the field, and passes their
 * numbers to the Mix overloads. The hash depends on order, so moving a Mix call changes the
 * digests even when the battle is the same.
 */
#include "Battle/BattleDigest.h"

#include <cmath>
#include <cstdio>

#include "Battle/Castle.h"
#include "Battle/GM.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/RoleBehaviour.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

// Feeds the eight bytes in lowest first by shifting, so the result does not depend on the
// machine's byte order.
void BattleDigest::Mix(int64_t v) {
    auto u = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) {
        hash ^= (u >> (8 * i)) & 0xffu;
        hash *= 1099511628211ull;
    }
}

// For example, 1.23456 becomes 12345.6 and is mixed as 12346.
void BattleDigest::Mix(float v) {
    Mix(static_cast<int64_t>(std::llround(static_cast<double>(v) * 10000.0)));
}

BattleDigest BattleDigest::Of(const engine::SceneObject* field) {
    BattleDigest d;
    if (GM* gm = GM::Instance.Get()) {
        d.Mix(gm->gold);
        d.Mix(gm->mana);
        d.Mix(static_cast<int64_t>(gm->_totalEnemiesKilledThisGame));
        d.Mix(static_cast<int64_t>(gm->GetStar()));
    }
    if (Castle* c = Castle::Instance.Get()) d.Mix(c->health);
    // Without a field the digest covers just the manager and the castle; the unit counts are not
    // mixed in either.
    if (!field) return d;
    // tree order is creation order: the same for the same run
    for (RoleBehaviour* r : field->GetComponentsInChildren<RoleBehaviour>()) {
        if (r->IsDead()) continue;
        ++d.soldiersAlive;
        d.Mix(r->Health());
        auto p = r->GetTransform().Position();
        d.Mix(p.x);
        d.Mix(p.y);
    }
    for (MonsterBehaviour* m : field->GetComponentsInChildren<MonsterBehaviour>()) {
        if (m->IsDead()) continue;
        ++d.monstersAlive;
        d.Mix(static_cast<int64_t>(m->Health()));
        auto p = m->GetTransform().Position();
        d.Mix(p.x);
        d.Mix(p.y);
    }
    // Both unit kinds mix health, x and y alike, so the counts tell a soldier from a monster with
    // equal numbers.
    d.Mix(static_cast<int64_t>(d.soldiersAlive));
    d.Mix(static_cast<int64_t>(d.monstersAlive));
    return d;
}

std::string BattleDigest::ToString() const {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%016llx s%d m%d", static_cast<unsigned long long>(hash), soldiersAlive,
                  monstersAlive);
    return buf;
}

}  // namespace JQ

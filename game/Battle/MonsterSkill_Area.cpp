/*
 * Holds the caster's attack as plain values, so a skill can go on hitting soldiers without
 * referring back to its caster.
 */
#include "Battle/MonsterSkill_Area.h"

#include "Battle/MonsterSupport.h"
#include "Battle/RoleBehaviour.h"
#include "engine/physics/Collider.h"

namespace JQ {

namespace MS = MonsterSupport;

void MonsterSkill_Area::SetCaster(const std::string& id, int64_t attack, bool isMagic) {
    _id = id;
    _attack = attack;
    _isMagic = isMagic;
}

void MonsterSkill_Area::DamageSoldiers(const std::vector<engine::Collider*>& hits, float value) const {
    // The hit is dealt per collider, so a soldier listed twice takes it twice.
    for (engine::Collider* c : hits) {
        auto* role = c->GetSceneObject()->GetComponent<RoleBehaviour>();
        if (role && (role->Health() > 0 || role->isUnyielding)) role->TakeDamage(_attack, _isMagic, value);
    }
}

void MonsterSkill_Area::Recycle() {
    // Cleared before the push so that a pooled skill stays idle until its next Init.
    skillCoroutine = false;
    MS::Push(_id, GetSceneObject());
}

void MonsterSkill_Area::OnDestroy() {
    skillCoroutine = false;
}

}  // namespace JQ

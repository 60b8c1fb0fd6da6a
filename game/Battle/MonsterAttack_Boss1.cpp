/*
 * Passes its arguments straight to the base class Init, adding nothing.
 */
#include "Battle/MonsterAttack_Boss1.h"

namespace JQ {

void MonsterAttack_Boss1::Init(const std::string& id, MonsterBehaviour* monster, RoleBehaviour* target) {
    MonsterSkill_Base::Init(id, monster, target);
}

}  // namespace JQ

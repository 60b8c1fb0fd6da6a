#pragma once
#include "Battle/MonsterSkill_Base.h"

namespace JQ {

// The splash of the first two bosses' ordinary attacks.
class MonsterAttack_Boss1 : public MonsterSkill_Base {
public:
    void Init(const std::string& id, MonsterBehaviour* monster, RoleBehaviour* target) override;
};

}  // namespace JQ

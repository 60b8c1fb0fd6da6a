#pragma once
#include "Battle/Skill_Base.h"

namespace JQ {

// The paladin's area hit.
class Skill_Paladin : public Skill_Base {
public:
    void Init(const std::string& id, RoleBehaviour* roleBehaviour, MonsterBehaviour* target) override {
        Skill_Base::Init(id, roleBehaviour, target);
    }
};

}  // namespace JQ

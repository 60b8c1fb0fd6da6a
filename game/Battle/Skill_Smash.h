#pragma once
#include "Battle/Skill_Base.h"

namespace JQ {

// The giant's area hit.
class Skill_Smash : public Skill_Base {
public:
    void Init(const std::string& id, RoleBehaviour* roleBehaviour, MonsterBehaviour* target) override {
        Skill_Base::Init(id, roleBehaviour, target);
    }
};

}  // namespace JQ

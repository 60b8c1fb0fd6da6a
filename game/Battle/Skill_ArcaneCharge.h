#pragma once
#include "Battle/Skill_Base.h"

namespace JQ {

// The magical soldier's charge: flies to its target and knocks the monsters around it back.
class Skill_ArcaneCharge : public Skill_Base {
public:
    float maxKnockbackDistance = 1;

    void Init(const std::string& id, RoleBehaviour* roleBehaviour, MonsterBehaviour* target) override;
    void InUpdate() override;

private:
    bool _flying = false;
    bool _firstPass = true;
};

}  // namespace JQ

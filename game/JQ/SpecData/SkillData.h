#pragma once
#include "JQ/Constants/GameEnums.h"

namespace JQ {

// A monster's special skill; the values mean what the skill type says.
struct SkillData {
    SkillType Type = SkillType::DamageReduction;
    int Value = 0;
    int Value2 = 0;
    int Value3 = 0;
};

}  // namespace JQ

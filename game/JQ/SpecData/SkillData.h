#pragma once
#include "JQ/Constants/GameEnums.h"
#include "engine/core/FieldList.h"

namespace JQ {

// A monster's special skill; the values mean what the skill type says.
struct SkillData {
    SkillType Type = SkillType::DamageReduction;
    int Value = 0;
    int Value2 = 0;
    int Value3 = 0;
};

constexpr auto FieldsOf(std::type_identity<SkillData>) {
    return std::tuple{engine::Field{"Type", &SkillData::Type}, engine::Field{"Value", &SkillData::Value},
                      engine::Field{"Value2", &SkillData::Value2},
                      engine::Field{"Value3", &SkillData::Value3}};
}

}  // namespace JQ

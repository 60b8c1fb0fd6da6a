/*
 * Describes one battle skill option as plain data plus the field list that the generic JSON and
 * checking code walks. A new member also needs a line in FieldsOf, or that code passes over it.
 */
#pragma once
#include <string>

#include "JQ/Constants/GameEnums.h"
#include "JQ/SpecData/SpecList.h"
#include "engine/core/FieldList.h"

namespace JQ {

// A skill option a battle can offer. The value lists are indexed by option level - 1.
struct SkillOptionData {
    std::string Id;
    // The type is qualified because the member takes the same name and would otherwise hide it.
    JQ::SkillRarity SkillRarity = JQ::SkillRarity::Common;
    JQ::UnitType UnitType = JQ::UnitType::all;
    std::string Name;  // term key
    std::string Desc;  // term key
    SpecList<int> Values;
    SpecList<int> Values2;
    SpecList<int> Values3;
    // Skill ids; validation requires one entry per option level for three particular options only.
    SpecList<std::string> ValueStrings;
};

constexpr auto FieldsOf(std::type_identity<SkillOptionData>) {
    return std::tuple{engine::Field{"Id", &SkillOptionData::Id},
                      engine::Field{"SkillRarity", &SkillOptionData::SkillRarity},
                      engine::Field{"UnitType", &SkillOptionData::UnitType},
                      engine::Field{"Name", &SkillOptionData::Name},
                      engine::Field{"Desc", &SkillOptionData::Desc},
                      engine::Field{"Values", &SkillOptionData::Values},
                      engine::Field{"Values2", &SkillOptionData::Values2},
                      engine::Field{"Values3", &SkillOptionData::Values3},
                      engine::Field{"ValueStrings", &SkillOptionData::ValueStrings}};
}

}  // namespace JQ

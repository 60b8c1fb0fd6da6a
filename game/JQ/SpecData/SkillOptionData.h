#pragma once
#include <string>

#include "JQ/Constants/GameEnums.h"
#include "JQ/SpecData/SpecList.h"

namespace JQ {

// A skill option a battle can offer. The value lists are indexed by option level - 1.
struct SkillOptionData {
    std::string Id;
    JQ::SkillRarity SkillRarity = JQ::SkillRarity::Common;
    JQ::UnitType UnitType = JQ::UnitType::all;
    std::string Name;  // term key
    std::string Desc;  // term key
    SpecList<int> Values;
    SpecList<int> Values2;
    SpecList<int> Values3;
    SpecList<std::string> ValueStrings;
};

}  // namespace JQ

#pragma once
#include <optional>
#include <string>

#include "JQ/SpecData/Attribute.h"
#include "JQ/SpecData/SkillData.h"
#include "JQ/SpecData/SpecList.h"

namespace JQ {

struct Monster {
    std::string Id;
    std::string Name;  // term key
    std::string Desc;  // term key
    SpecList<Attribute> Attributes;
    std::optional<JQ::SkillData> SkillData;
};

}  // namespace JQ

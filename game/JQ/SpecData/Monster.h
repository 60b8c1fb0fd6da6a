/*
 * Describes one monster as plain data, with texts held as term keys and numbers held per level,
 * and lists its members as named fields.
 */
#pragma once
#include <optional>
#include <string>

#include "JQ/SpecData/Attribute.h"
#include "JQ/SpecData/SkillData.h"
#include "JQ/SpecData/SpecList.h"
#include "engine/core/FieldList.h"

namespace JQ {

struct Monster {
    std::string Id;
    std::string Name;  // term key
    std::string Desc;  // term key
    SpecList<Attribute> Attributes;
    // Empty when no skill is given. The type is written with JQ:: because the member has the same
    // name.
    std::optional<JQ::SkillData> SkillData;
};

constexpr auto FieldsOf(std::type_identity<Monster>) {
    return std::tuple{engine::Field{"Id", &Monster::Id}, engine::Field{"Name", &Monster::Name},
                      engine::Field{"Desc", &Monster::Desc},
                      engine::Field{"Attributes", &Monster::Attributes},
                      engine::Field{"SkillData", &Monster::SkillData}};
}

}  // namespace JQ

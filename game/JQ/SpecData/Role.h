#pragma once
#include <cstdint>
#include <string>

#include "JQ/Constants/GameEnums.h"
#include "JQ/SpecData/Attribute.h"
#include "JQ/SpecData/SpecList.h"
#include "engine/core/FieldList.h"

namespace JQ {

// A soldier kind, or the cannon or the bomb.
struct Role {
    std::string Id;
    std::string Name;  // term key
    std::string Desc;  // term key
    SpecList<UnitType> UnitTypes;
    SpecList<int64_t> GameCost;   // battle gold of the n-th squad; past the end the last entry
    SpecList<int64_t> LevelCost;  // gold of the upgrade from level L, at index L
    SpecList<Attribute> Attributes;
};

constexpr auto FieldsOf(std::type_identity<Role>) {
    return std::tuple{engine::Field{"Id", &Role::Id},
                      engine::Field{"Name", &Role::Name},
                      engine::Field{"Desc", &Role::Desc},
                      engine::Field{"UnitTypes", &Role::UnitTypes},
                      engine::Field{"GameCost", &Role::GameCost},
                      engine::Field{"LevelCost", &Role::LevelCost},
                      engine::Field{"Attributes", &Role::Attributes}};
}

}  // namespace JQ

/*
 * Holds a unit's combat numbers as plain data and pairs each member with its name, so generic code
 * can walk them.
 */
#pragma once
#include <cstdint>

#include "engine/core/FieldList.h"

namespace JQ {

// A unit's numbers at one level.
struct AttributeData {
    // Manager_UI::ExtractAttributes shows health, attacks and resistances only above 0, so the
    // default yields no row.
    int64_t Health = 0;
    int64_t Danage = 0;       // physical attack
    int64_t MagicDanage = 0;  // magic attack
    float AttackSpeed = 0;    // seconds between attacks
    float Speed = 0;
    int64_t PhysicalResistance = 0;
    int64_t MagicResistance = 0;
    float DetectionRadius = 0;  // above 0 makes the unit ranged
};

// The type_identity argument selects the overload by type, without needing an instance. A new
// member needs an entry here to appear in the list.
constexpr auto FieldsOf(std::type_identity<AttributeData>) {
    return std::tuple{engine::Field{"Health", &AttributeData::Health},
                      engine::Field{"Danage", &AttributeData::Danage},
                      engine::Field{"MagicDanage", &AttributeData::MagicDanage},
                      engine::Field{"AttackSpeed", &AttributeData::AttackSpeed},
                      engine::Field{"Speed", &AttributeData::Speed},
                      engine::Field{"PhysicalResistance", &AttributeData::PhysicalResistance},
                      engine::Field{"MagicResistance", &AttributeData::MagicResistance},
                      engine::Field{"DetectionRadius", &AttributeData::DetectionRadius}};
}

}  // namespace JQ

#pragma once
#include <cstdint>

#include "engine/core/FieldList.h"

namespace JQ {

struct PetBuffData {
    int Level = 0;
    int64_t Cost = 0;     // gold of the upgrade from this level
    float BuffValue = 0;  // the pet's bonus at this level, a percentage
};

constexpr auto FieldsOf(std::type_identity<PetBuffData>) {
    return std::tuple{engine::Field{"Level", &PetBuffData::Level}, engine::Field{"Cost", &PetBuffData::Cost},
                      engine::Field{"BuffValue", &PetBuffData::BuffValue}};
}

}  // namespace JQ

/*
 * Holds one pet record and the field list SaveSerializer walks to write and read it by member
 * name; a member missing from the JSON keeps its default.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/FieldList.h"

namespace JQ {

// A monster kind as a pet.
struct MonsterSaveData {
    std::string Id;
    bool isUnLocked = false;
    int32_t Level = 0;

    bool operator==(const MonsterSaveData&) const = default;
};

constexpr auto FieldsOf(std::type_identity<MonsterSaveData>) {
    return std::tuple{engine::Field{"Id", &MonsterSaveData::Id},
                      engine::Field{"isUnLocked", &MonsterSaveData::isUnLocked},
                      engine::Field{"Level", &MonsterSaveData::Level}};
}

}  // namespace JQ

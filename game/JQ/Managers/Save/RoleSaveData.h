#pragma once
#include <cstdint>
#include <string>

#include "engine/core/FieldList.h"

namespace JQ {

// A soldier, the cannon ("canon") or the bomb ("bomb").
struct RoleSaveData {
    std::string Id;
    bool isUnLocked = false;
    int32_t Level = 0;
    std::string PetId;  // monster id of the attached pet, "" for none

    bool operator==(const RoleSaveData&) const = default;
};

constexpr auto FieldsOf(std::type_identity<RoleSaveData>) {
    return std::tuple{
        engine::Field{"Id", &RoleSaveData::Id}, engine::Field{"isUnLocked", &RoleSaveData::isUnLocked},
        engine::Field{"Level", &RoleSaveData::Level}, engine::Field{"PetId", &RoleSaveData::PetId}};
}

}  // namespace JQ

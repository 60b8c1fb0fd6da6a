#pragma once
#include <cstdint>
#include <string>

namespace JQ {

// A soldier, the cannon ("canon") or the bomb ("bomb").
struct RoleSaveData {
    std::string Id;
    bool isUnLocked = false;
    int32_t Level = 0;
    std::string PetId;  // monster id of the attached pet, "" for none

    bool operator==(const RoleSaveData&) const = default;
};

}  // namespace JQ

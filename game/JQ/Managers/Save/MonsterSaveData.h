#pragma once
#include <cstdint>
#include <string>

namespace JQ {

// A monster kind as a pet.
struct MonsterSaveData {
    std::string Id;
    bool isUnLocked = false;
    int32_t Level = 0;

    bool operator==(const MonsterSaveData&) const = default;
};

}  // namespace JQ

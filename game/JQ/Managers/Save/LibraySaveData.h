#pragma once
#include <cstdint>
#include <string>

#include "engine/core/FieldList.h"

namespace JQ {

// A unit's library entry.
struct LibraySaveData {
    std::string Id;
    int32_t unLockedIndex = 0;  // 0 unseen, 1 met (reward claimable), 2 unlocked
    int32_t killCount = 0;      // kills while unlocked, less 100 per kill reward claimed

    bool operator==(const LibraySaveData&) const = default;
};

constexpr auto FieldsOf(std::type_identity<LibraySaveData>) {
    return std::tuple{engine::Field{"Id", &LibraySaveData::Id},
                      engine::Field{"unLockedIndex", &LibraySaveData::unLockedIndex},
                      engine::Field{"killCount", &LibraySaveData::killCount}};
}

}  // namespace JQ

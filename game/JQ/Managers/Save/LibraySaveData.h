#pragma once
#include <cstdint>
#include <string>

namespace JQ {

// A unit's library entry.
struct LibraySaveData {
    std::string Id;
    int32_t unLockedIndex = 0;  // 0 unseen, 1 met (reward claimable), 2 unlocked
    int32_t killCount = 0;      // kills while unlocked, less 100 per kill reward claimed

    bool operator==(const LibraySaveData&) const = default;
};

}  // namespace JQ

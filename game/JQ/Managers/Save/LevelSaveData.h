#pragma once
#include <cstdint>

namespace JQ {

// Best stars of one level.
struct LevelSaveData {
    int32_t Chapter = 0;
    int32_t Level = 0;
    int32_t Star = 0;  // 0 to 3; 0 = not yet won

    bool operator==(const LevelSaveData&) const = default;
};

}  // namespace JQ

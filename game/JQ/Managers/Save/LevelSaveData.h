#pragma once
#include <cstdint>

#include "engine/core/FieldList.h"

namespace JQ {

// Best stars of one level.
struct LevelSaveData {
    int32_t Chapter = 0;
    int32_t Level = 0;
    int32_t Star = 0;  // 0 to 3; 0 = not yet won

    bool operator==(const LevelSaveData&) const = default;
};

constexpr auto FieldsOf(std::type_identity<LevelSaveData>) {
    return std::tuple{engine::Field{"Chapter", &LevelSaveData::Chapter},
                      engine::Field{"Level", &LevelSaveData::Level},
                      engine::Field{"Star", &LevelSaveData::Star}};
}

}  // namespace JQ

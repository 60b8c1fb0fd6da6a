#pragma once
#include <cstdint>
#include <string>

#include "engine/core/FieldList.h"

namespace JQ {

// The current main task. For level tasks Value is the reached total level.
struct MainTaskSaveData {
    std::string Id;
    int32_t Value = 0;

    bool operator==(const MainTaskSaveData&) const = default;
};

constexpr auto FieldsOf(std::type_identity<MainTaskSaveData>) {
    return std::tuple{engine::Field{"Id", &MainTaskSaveData::Id},
                      engine::Field{"Value", &MainTaskSaveData::Value}};
}

}  // namespace JQ

#pragma once
#include <cstdint>
#include <string>

#include "engine/core/FieldList.h"

namespace JQ {

// Today's progress on one daily task.
struct DailyTaskSaveData {
    std::string Id;
    int32_t Value = 0;
    bool isCompleted = false;  // its points have been claimed

    bool operator==(const DailyTaskSaveData&) const = default;
};

constexpr auto FieldsOf(std::type_identity<DailyTaskSaveData>) {
    return std::tuple{engine::Field{"Id", &DailyTaskSaveData::Id},
                      engine::Field{"Value", &DailyTaskSaveData::Value},
                      engine::Field{"isCompleted", &DailyTaskSaveData::isCompleted}};
}

}  // namespace JQ

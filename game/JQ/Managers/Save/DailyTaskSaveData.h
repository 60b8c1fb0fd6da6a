#pragma once
#include <cstdint>
#include <string>

namespace JQ {

// Today's progress on one daily task.
struct DailyTaskSaveData {
    std::string Id;
    int32_t Value = 0;
    bool isCompleted = false;  // its points have been claimed

    bool operator==(const DailyTaskSaveData&) const = default;
};

}  // namespace JQ

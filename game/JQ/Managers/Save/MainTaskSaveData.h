#pragma once
#include <cstdint>
#include <string>

namespace JQ {

// The current main task. For level tasks Value is the reached total level.
struct MainTaskSaveData {
    std::string Id;
    int32_t Value = 0;

    bool operator==(const MainTaskSaveData&) const = default;
};

}  // namespace JQ

#pragma once
#include <string>

#include "JQ/Constants/GameEnums.h"

namespace JQ {

struct DailyTaskMessage {
    std::string Id;
    DailyTaskType Type = DailyTaskType::None;
    int Value = 0;  // the count that completes the task
    int Point = 0;  // daily points paid when the finished task is claimed
};

}  // namespace JQ

#pragma once
#include <string>

#include "JQ/Constants/GameEnums.h"

namespace JQ {

struct MainTaskMessage {
    std::string Id;
    MainTaskType Type = MainTaskType::None;
    int Value = 0;  // the count that completes it; for LevelCompleted the total level to beat
};

}  // namespace JQ

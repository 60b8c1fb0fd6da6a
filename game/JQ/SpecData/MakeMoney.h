#pragma once
#include <cstdint>

namespace JQ {

// Gold amounts that scale with the player's reached total level.
struct MakeMoney {
    int64_t MainTaskReward = 0;
    int64_t SevenDayGold = 0;
    int64_t SevenDayGold2 = 0;
    int64_t SevenDayGold3 = 0;
    int64_t DialyTaskReward1 = 0;
    int64_t DialyTaskReward2 = 0;
    int64_t DialyTaskReward3 = 0;
    int64_t DialyTaskReward4 = 0;
    int64_t AdGold = 0;
    int64_t IdleReward = 0;
    int64_t WheelGold = 0;
    int64_t WheelGold2 = 0;
    int64_t WheelGold3 = 0;
};

}  // namespace JQ

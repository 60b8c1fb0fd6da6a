/*
 * Groups gold amounts for several reward sources in one plain record and lists them as named
 * fields for generic code. It does no arithmetic; the amounts are whatever was put into it.
 */
#pragma once
#include <cstdint>

#include "engine/core/FieldList.h"

namespace JQ {

// Gold amounts that scale with the player's reached total level.
struct MakeMoney {
    // Amounts are 64-bit and start at 0, so a field that is never filled reads as no gold.
    int64_t MainTaskReward = 0;
    int64_t SevenDayGold = 0;
    int64_t SevenDayGold2 = 0;
    int64_t SevenDayGold3 = 0;
    // The numbered amounts are separate members and not an array, so code that picks one by index
    // has to map it to a member itself.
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

// The strings are independent of the member names: renaming a member does not change its string.
constexpr auto FieldsOf(std::type_identity<MakeMoney>) {
    return std::tuple{engine::Field{"MainTaskReward", &MakeMoney::MainTaskReward},
                      engine::Field{"SevenDayGold", &MakeMoney::SevenDayGold},
                      engine::Field{"SevenDayGold2", &MakeMoney::SevenDayGold2},
                      engine::Field{"SevenDayGold3", &MakeMoney::SevenDayGold3},
                      engine::Field{"DialyTaskReward1", &MakeMoney::DialyTaskReward1},
                      engine::Field{"DialyTaskReward2", &MakeMoney::DialyTaskReward2},
                      engine::Field{"DialyTaskReward3", &MakeMoney::DialyTaskReward3},
                      engine::Field{"DialyTaskReward4", &MakeMoney::DialyTaskReward4},
                      engine::Field{"AdGold", &MakeMoney::AdGold},
                      engine::Field{"IdleReward", &MakeMoney::IdleReward},
                      engine::Field{"WheelGold", &MakeMoney::WheelGold},
                      engine::Field{"WheelGold2", &MakeMoney::WheelGold2},
                      engine::Field{"WheelGold3", &MakeMoney::WheelGold3}};
}

}  // namespace JQ

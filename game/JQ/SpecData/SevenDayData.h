#pragma once
#include "JQ/SpecData/RewardData.h"
#include "JQ/SpecData/SpecList.h"
#include "engine/core/FieldList.h"

namespace JQ {

// One login day. A gold line's Amount selects a MakeMoney column (1, 2, other).
struct SevenDayData {
    int Day = 0;
    SpecList<RewardData> Rewards;
};

constexpr auto FieldsOf(std::type_identity<SevenDayData>) {
    return std::tuple{engine::Field{"Day", &SevenDayData::Day},
                      engine::Field{"Rewards", &SevenDayData::Rewards}};
}

}  // namespace JQ

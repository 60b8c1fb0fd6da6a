#pragma once
#include "JQ/SpecData/RewardData.h"
#include "JQ/SpecData/SpecList.h"

namespace JQ {

// One login day. A gold line's Amount selects a MakeMoney column (1, 2, other).
struct SevenDayData {
    int Day = 0;
    SpecList<RewardData> Rewards;
};

}  // namespace JQ

#pragma once
#include "JQ/SpecData/RewardData.h"
#include "JQ/SpecData/SpecList.h"

namespace JQ {

struct SoilderRewardData {
    SpecList<RewardData> Rewards;
};

}  // namespace JQ

#pragma once
#include "JQ/SpecData/RewardData.h"
#include "JQ/SpecData/SpecList.h"

namespace JQ {

// Monster-card rewards of a three-star win of the total level Level.
struct MonsterRewardData {
    int Level = 0;
    SpecList<RewardData> Rewards;
};

}  // namespace JQ

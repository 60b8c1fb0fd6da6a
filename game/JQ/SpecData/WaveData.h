#pragma once
#include "JQ/SpecData/SpecList.h"
#include "JQ/SpecData/WaveMonsterData.h"

namespace JQ {

// The groups of one wave in spawn order.
struct WaveData {
    SpecList<WaveMonsterData> WaveMonsterDatas;
};

}  // namespace JQ

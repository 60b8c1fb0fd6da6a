#pragma once
#include "JQ/Constants/GameEnums.h"

namespace JQ {

// One monster group of a wave: which group template spawns, at which monster level.
struct WaveMonsterData {
    int Level = 0;
    MonsterGroupType Monster = MonsterGroupType::RedGoblin;
};

}  // namespace JQ

#pragma once
#include "JQ/Constants/GameEnums.h"
#include "engine/core/FieldList.h"

namespace JQ {

// One monster group of a wave: which group template spawns, at which monster level.
struct WaveMonsterData {
    int Level = 0;
    MonsterGroupType Monster = MonsterGroupType::RedGoblin;
};

constexpr auto FieldsOf(std::type_identity<WaveMonsterData>) {
    return std::tuple{engine::Field{"Level", &WaveMonsterData::Level},
                      engine::Field{"Monster", &WaveMonsterData::Monster}};
}

}  // namespace JQ

#pragma once
#include "JQ/SpecData/SpecList.h"
#include "JQ/SpecData/WaveMonsterData.h"
#include "engine/core/FieldList.h"

namespace JQ {

// The groups of one wave in spawn order.
struct WaveData {
    SpecList<WaveMonsterData> WaveMonsterDatas;
};

constexpr auto FieldsOf(std::type_identity<WaveData>) {
    return std::tuple{engine::Field{"WaveMonsterDatas", &WaveData::WaveMonsterDatas}};
}

}  // namespace JQ

#pragma once
#include "JQ/SpecData/SpecList.h"
#include "JQ/SpecData/WaveData.h"
#include "engine/core/FieldList.h"

namespace JQ {

// One level of one chapter (both counted from 1) and the waves it runs.
struct LevelData {
    int Chapter = 0;
    int Level = 0;
    int Wave = 0;
    SpecList<WaveData> WaveDatas;
};

constexpr auto FieldsOf(std::type_identity<LevelData>) {
    return std::tuple{engine::Field{"Chapter", &LevelData::Chapter},
                      engine::Field{"Level", &LevelData::Level}, engine::Field{"Wave", &LevelData::Wave},
                      engine::Field{"WaveDatas", &LevelData::WaveDatas}};
}

}  // namespace JQ

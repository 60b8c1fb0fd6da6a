#pragma once
#include "JQ/SpecData/SpecList.h"
#include "JQ/SpecData/WaveData.h"

namespace JQ {

// One level of one chapter (both counted from 1) and the waves it runs.
struct LevelData {
    int Chapter = 0;
    int Level = 0;
    int Wave = 0;
    SpecList<WaveData> WaveDatas;
};

}  // namespace JQ

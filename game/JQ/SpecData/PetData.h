#pragma once
#include <string>

#include "JQ/SpecData/PetBuffData.h"
#include "JQ/SpecData/SpecList.h"

namespace JQ {

// The upgrade table of the pet made from one monster kind.
struct PetData {
    std::string Id;
    SpecList<PetBuffData> PetBuffDatas;
};

}  // namespace JQ

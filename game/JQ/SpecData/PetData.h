#pragma once
#include <string>

#include "JQ/SpecData/PetBuffData.h"
#include "JQ/SpecData/SpecList.h"
#include "engine/core/FieldList.h"

namespace JQ {

// The upgrade table of the pet made from one monster kind.
struct PetData {
    std::string Id;
    SpecList<PetBuffData> PetBuffDatas;
};

constexpr auto FieldsOf(std::type_identity<PetData>) {
    return std::tuple{engine::Field{"Id", &PetData::Id},
                      engine::Field{"PetBuffDatas", &PetData::PetBuffDatas}};
}

}  // namespace JQ

#pragma once
#include <string>

#include "engine/core/FieldList.h"

namespace JQ {

// A named configuration value. The game reads ValueInt; the other two are carried.
struct CommonData {
    std::string Id;
    std::string ValueString;
    int ValueInt = 0;
    int ValueFloat = 0;  // an integer despite its name
};

constexpr auto FieldsOf(std::type_identity<CommonData>) {
    return std::tuple{engine::Field{"Id", &CommonData::Id},
                      engine::Field{"ValueString", &CommonData::ValueString},
                      engine::Field{"ValueInt", &CommonData::ValueInt},
                      engine::Field{"ValueFloat", &CommonData::ValueFloat}};
}

}  // namespace JQ

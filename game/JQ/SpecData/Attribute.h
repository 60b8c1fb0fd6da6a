#pragma once
#include <optional>

#include "JQ/SpecData/AttributeData.h"

namespace JQ {

struct Attribute {
    int Level = 0;
    std::optional<AttributeData> Data;
};

}  // namespace JQ

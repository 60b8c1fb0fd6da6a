/*
 * Pairs a level number with the unit numbers for it, which may be absent, and lists both as named
 * fields.
 */
#pragma once
#include <optional>

#include "JQ/SpecData/AttributeData.h"
#include "engine/core/FieldList.h"

namespace JQ {

struct Attribute {
    int Level = 0;
    std::optional<AttributeData> Data;
};

constexpr auto FieldsOf(std::type_identity<Attribute>) {
    return std::tuple{engine::Field{"Level", &Attribute::Level}, engine::Field{"Data", &Attribute::Data}};
}

}  // namespace JQ

#pragma once
#include <cstdint>

#include "JQ/Constants/GameEnums.h"
#include "engine/core/FieldList.h"

namespace JQ {

// One reward line. Currency None marks an empty line that crediting skips.
struct RewardData {
    CurrencyType Currency = CurrencyType::None;
    int64_t Amount = 0;
};

constexpr auto FieldsOf(std::type_identity<RewardData>) {
    return std::tuple{engine::Field{"Currency", &RewardData::Currency},
                      engine::Field{"Amount", &RewardData::Amount}};
}

}  // namespace JQ

#pragma once
#include <cstdint>

#include "JQ/Constants/GameEnums.h"

namespace JQ {

// One reward line. Currency None marks an empty line that crediting skips.
struct RewardData {
    CurrencyType Currency = CurrencyType::None;
    int64_t Amount = 0;
};

}  // namespace JQ

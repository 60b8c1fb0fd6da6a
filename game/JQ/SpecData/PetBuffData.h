#pragma once
#include <cstdint>

namespace JQ {

struct PetBuffData {
    int Level = 0;
    int64_t Cost = 0;     // gold of the upgrade from this level
    float BuffValue = 0;  // the pet's bonus at this level, a percentage
};

}  // namespace JQ

#pragma once
#include <string>

namespace JQ {

// A named configuration value. The game reads ValueInt; the other two are carried.
struct CommonData {
    std::string Id;
    std::string ValueString;
    int ValueInt = 0;
    int ValueFloat = 0;  // an integer despite its name
};

}  // namespace JQ

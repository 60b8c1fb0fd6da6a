// The configuration text: parse, validate and index it, then ask the lookups the game asks.
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzWorld.h"
#include "JQ/Managers/Manager_Data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzWorld world;
    JQ::Manager_Data d(std::optional<std::string>(std::string(reinterpret_cast<const char*>(data), size)));
    for (int chapter = 0; chapter <= 3; ++chapter)
        for (int level = 0; level <= 24; ++level) (void)d.GetLevelData(chapter, level);
    (void)d.GetCommonValue("MaxEnergy");
    return 0;
}

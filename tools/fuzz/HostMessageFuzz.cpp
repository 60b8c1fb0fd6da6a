// A message from the host layer: parsed strictly; only the documented refusals may come out.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzWorld.h"
#include "JQ/Managers/NativeBridge/NativeBridge.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzWorld world;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        if (auto r = JQ::NativeBridge::ParseResponse(text))
            (void)JQ::NativeBridge::IsOpenableUrl(r->appVersionUrl);
    } catch (const std::exception&) {
        // nlohmann parse and type errors and our own refusals are all std::exception
    }
    return 0;
}

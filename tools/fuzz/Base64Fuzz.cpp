// Strict Base64: whatever it accepts is the one canonical text of its bytes, and every byte
// string goes there and back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/crypto/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto bytes = engine::Base64::TryDecode(text)) {
        if (engine::Base64::Encode(*bytes) != text) std::abort();
    }
    const std::string encoded = engine::Base64::Encode(text);
    auto back = engine::Base64::TryDecode(encoded);
    if (!back || std::string(back->begin(), back->end()) != text) std::abort();
    return 0;
}

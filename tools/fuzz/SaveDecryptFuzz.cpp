// Feeds outside bytes to the save decoding path: strict Base64, then IV + AES-CBC + padding.
//   cmake -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
//         -DCASTLE_BUILD_FUZZ=ON -DCASTLE_BUILD_TESTS=OFF -DCASTLE_BUILD_BENCH=OFF
//   cmake --build build/fuzz --target castle_fuzz_save_decrypt
//   ./build/fuzz/tools/fuzz/castle_fuzz_save_decrypt -max_total_time=60
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "JQ/Expansion/Expansion_AES.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    // Strict decoding: whatever it accepts is the one canonical text of its bytes.
    if (auto bytes = engine::Base64::TryDecode(text)) {
        if (engine::Base64::Encode(*bytes) != text) std::abort();
    }

    // The whole path the save manager takes; only the documented failures may come out.
    try {
        std::string plain = JQ::Expansion::Decrypt(text, "FuzzPassword0001", "FuzzSalt");
        if (!plain.empty() && plain.back() == '\0') std::abort();
    } catch (const engine::Base64Error&) {
    } catch (const engine::CryptoError&) {
    } catch (const std::invalid_argument& e) {
        if (std::string_view(e.what()) != "Invalid cipher text length") std::abort();
    }
    return 0;
}

#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>

#include "engine/crypto/CryptoError.h"

namespace engine {

void SecureRandom::Fill(std::span<uint8_t> out) {
    if (out.empty()) return;
    if (out.size() > static_cast<size_t>(INT_MAX)) throw CryptoError("Too many random bytes asked for");
    if (RAND_bytes(out.data(), static_cast<int>(out.size())) != 1)
        throw CryptoError("The secure random generator failed");
}

Bytes SecureRandom::Generate(size_t count) {
    Bytes out(count);
    Fill(out);
    return out;
}

}  // namespace engine

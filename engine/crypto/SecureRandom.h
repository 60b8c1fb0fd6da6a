#pragma once
#include <span>

#include "engine/crypto/SecureBytes.h"

namespace engine {

// Cryptographically secure bytes from OpenSSL's generator (seeded by the operating system).
// Not for gameplay chance: that goes through the seeded RandomStreams.
class SecureRandom {
public:
    // Throws CryptoError when the generator cannot deliver.
    static void Fill(std::span<uint8_t> out);
    static Bytes Generate(size_t count);
};

}  // namespace engine

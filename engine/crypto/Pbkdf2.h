#pragma once
#include <span>
#include <string_view>

#include "engine/crypto/SecureBytes.h"

namespace engine {

// PBKDF2 (RFC 8018) with HMAC-SHA256, through OpenSSL.
class Pbkdf2 {
public:
    // Throws CryptoError when OpenSSL fails or an argument is out of range.
    static SecureBytes DeriveSha256(std::string_view password, std::span<const uint8_t> salt, int iterations,
                                    size_t length);
};

}  // namespace engine

#include "engine/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

#include "engine/crypto/CryptoError.h"

namespace engine {

SecureBytes Pbkdf2::DeriveSha256(std::string_view password, std::span<const uint8_t> salt, int iterations,
                                 size_t length) {
    if (iterations < 1) throw CryptoError("PBKDF2 needs at least one iteration");
    if (length == 0 || length > 1024) throw CryptoError("PBKDF2 key length out of range");
    if (password.size() > static_cast<size_t>(INT_MAX) || salt.size() > static_cast<size_t>(INT_MAX))
        throw CryptoError("PBKDF2 input too long");
    SecureBytes key(length);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(length),
                          key.data()) != 1)
        throw CryptoError("PBKDF2-HMAC-SHA256 failed");
    return key;
}

}  // namespace engine

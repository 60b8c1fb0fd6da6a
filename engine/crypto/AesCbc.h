#pragma once
#include <span>

#include "engine/crypto/SecureBytes.h"

namespace engine {

// AES-256 in CBC mode with PKCS7 padding, through OpenSSL's EVP interface.
class AesCbc {
public:
    static constexpr size_t KeySize = 32;
    static constexpr size_t BlockSize = 16;

    // Throws CryptoError when the key or IV has the wrong size or OpenSSL fails.
    static Bytes Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                         std::span<const uint8_t> plain);
    // Throws CryptoError when the ciphertext is not whole blocks or its padding is wrong
    // (a wrong key or damaged bytes end up here). The result is wiped on failure.
    static SecureBytes Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                               std::span<const uint8_t> cipher);
    // Sets OpenSSL and the cipher up (their first use costs about half a millisecond), so a
    // decryption that waits for a key does not pay for that afterwards.
    static void Warm();
};

}  // namespace engine

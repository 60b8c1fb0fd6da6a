#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A cipher, key derivation or random source failed, or a ciphertext did not decrypt
// (wrong key, damaged bytes). Decoding errors of Base64 text are Base64Error instead.
class CryptoError : public std::runtime_error {
public:
    explicit CryptoError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine

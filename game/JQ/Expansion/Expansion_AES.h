#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/SecureBytes.h"

namespace JQ {
namespace Expansion {

// Text encryption for the save: the stored form is Base64(IV || AES-256-CBC-PKCS7(UTF-8 text)),
// with a fresh random IV each time and the key derived from a password with PBKDF2-HMAC-SHA256.
//
// Failures are thrown to the caller: std::invalid_argument "Invalid cipher text length" for
// fewer than IV_SIZE bytes, engine::Base64Error for text that is not Base64, engine::CryptoError
// for a wrong password or salt or damaged bytes. An empty salt means DEFAULT_SALT().

constexpr int ITERATIONS = 100000;
constexpr int IV_SIZE = 16;
constexpr int KEY_SIZE = 256;  // bits

// The "DEFAULT_SALT" build setting; throws when it is missing.
std::string DEFAULT_SALT();

std::string Encrypt(std::string_view plainText, std::string_view password, std::string_view salt = {});
engine::Bytes EncryptToBytes(std::string_view plainText, std::string_view password,
                             std::string_view salt = {});
engine::Bytes EncryptToBytes(std::span<const uint8_t> plainTextBytes, std::string_view password,
                             std::string_view salt = {});
std::string Decrypt(std::string_view cipherText, std::string_view password, std::string_view salt = {});
std::string Decrypt(std::span<const uint8_t> cipherTextBytes, std::string_view password,
                    std::string_view salt = {});

engine::Bytes GetSaltBytes(std::string_view salt);
// The 32 key bytes, from the cache while its entry is under 30 minutes old, else derived
// (100000 iterations: slow on purpose) and cached.
engine::SecureBytes GetKeyBytes(std::string_view password, std::span<const uint8_t> saltBytes);
// Starts deriving the key of (password, salt) on a worker thread, so that other start-up work
// runs meanwhile; the first GetKeyBytes for them waits for it instead of deriving again. Does
// nothing when the key is cached or already being derived.
void PrepareKey(std::string_view password, std::string_view salt = {});
engine::Bytes GenerateRandomIV();
void DomainCleanup();

// Wipes and empties the key cache.
void ResetKeyCache();
// Key derivations run so far in this process (the cache's misses).
int64_t KeyDerivationCount();

}  // namespace Expansion
}  // namespace JQ

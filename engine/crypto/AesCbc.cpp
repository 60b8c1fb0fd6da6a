#include "engine/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/crypto/CryptoError.h"

namespace engine {
namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

Ctx MakeCtx(std::span<const uint8_t> key, std::span<const uint8_t> iv, bool encrypt) {
    if (key.size() != AesCbc::KeySize)
        throw CryptoError("AES-256 needs a 32-byte key, got " + std::to_string(key.size()));
    if (iv.size() != AesCbc::BlockSize)
        throw CryptoError("AES-CBC needs a 16-byte IV, got " + std::to_string(iv.size()));
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CryptoError("Could not create a cipher context");
    // PKCS7 padding is the EVP default for block ciphers.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw CryptoError("Could not set up AES-256-CBC");
    return ctx;
}

}  // namespace

Bytes AesCbc::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                      std::span<const uint8_t> plain) {
    if (plain.size() > static_cast<size_t>(INT_MAX) - BlockSize) throw CryptoError("Plaintext too long");
    Ctx ctx = MakeCtx(key, iv, true);
    Bytes out(plain.size() + BlockSize);
    int written = 0;
    int last = 0;
    if (EVP_EncryptUpdate(ctx.get(), out.data(), &written, plain.data(), static_cast<int>(plain.size())) !=
            1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        throw CryptoError("AES-256-CBC encryption failed");
    out.resize(static_cast<size_t>(written + last));
    return out;
}

SecureBytes AesCbc::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                            std::span<const uint8_t> cipher) {
    if (cipher.empty() || cipher.size() % BlockSize != 0)
        throw CryptoError("The input data is not a complete block.");
    if (cipher.size() > static_cast<size_t>(INT_MAX) - BlockSize) throw CryptoError("Ciphertext too long");
    Ctx ctx = MakeCtx(key, iv, false);
    SecureBytes out(cipher.size() + BlockSize);
    int written = 0;
    int last = 0;
    if (EVP_DecryptUpdate(ctx.get(), out.data(), &written, cipher.data(), static_cast<int>(cipher.size())) !=
        1)
        throw CryptoError("AES-256-CBC decryption failed");
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        throw CryptoError("Padding is invalid and cannot be removed.");
    SecureBytes result(std::span<const uint8_t>(out.data(), static_cast<size_t>(written + last)));
    return result;
}

void AesCbc::Warm() {
    const uint8_t key[KeySize] = {};
    const uint8_t iv[BlockSize] = {};
    const uint8_t block[BlockSize] = {};
    try {
        (void)Encrypt(key, iv, block);
    } catch (const CryptoError&) {
        // The real use reports it.
    }
}

}  // namespace engine

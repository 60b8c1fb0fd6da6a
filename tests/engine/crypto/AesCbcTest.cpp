/*
 * Checks AES-256 in CBC mode and PBKDF2 with SHA-256 against published vectors, then round trips
 * and refusals. Decrypted text and derived keys come back as SecureBytes, which the tests copy
 * into plain Bytes to compare.
 */
#include <gtest/gtest.h>

#include "engine/crypto/AesCbc.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/Pbkdf2.h"

namespace engine {
namespace {

// Turns each pair of digits into a byte, so \"60\" gives 96. An odd last digit is dropped, and
// stoi throws on a pair that does not start with a hex digit.
Bytes Hex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// NIST SP 800-38A, F.2.5 CBC-AES256.Encrypt.
const Bytes NistKey = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes NistIv = Hex("000102030405060708090a0b0c0d0e0f");
const Bytes NistPlain =
    Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const Bytes NistCipher =
    Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

TEST(AesCbc, MatchesTheNistVectorAndPadsAWholeBlock) {
    Bytes out = AesCbc::Encrypt(NistKey, NistIv, NistPlain);
    // Whole-block input gains a full block of PKCS7 padding.
    ASSERT_EQ(out.size(), NistPlain.size() + 16);
    // The vector has no padding, so only the first 64 of the 80 bytes are compared.
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 64), NistCipher);
    SecureBytes back = AesCbc::Decrypt(NistKey, NistIv, out);
    EXPECT_EQ(Bytes(back.data(), back.data() + back.size()), NistPlain);
}

TEST(AesCbc, RoundTripsEveryLengthAroundABlock) {
    for (size_t n = 0; n <= 33; ++n) {
        // For n from 1 to 16 the text, n bytes of value n, looks just like PKCS7 padding, so
        // decryption must strip one padding and no more.
        Bytes plain(n, static_cast<uint8_t>(n));
        Bytes c = AesCbc::Encrypt(NistKey, NistIv, plain);
        // Padding adds at least one byte: 15 bytes give 16, 16 give 32 and 33 give 48.
        EXPECT_EQ(c.size(), (n / 16 + 1) * 16);
        SecureBytes p = AesCbc::Decrypt(NistKey, NistIv, c);
        EXPECT_EQ(Bytes(p.data(), p.data() + p.size()), plain) << n;
    }
}

TEST(AesCbc, RefusesWrongSizesAndBadPadding) {
    Bytes c = AesCbc::Encrypt(NistKey, NistIv, Bytes{1, 2, 3});
    Bytes wrongKey = NistKey;
    // One flipped key bit garbles the block that holds the padding. A wrong key can hit valid
    // padding by chance, but with fixed inputs the outcome is the same on every run.
    wrongKey[0] ^= 1;
    EXPECT_THROW(AesCbc::Decrypt(wrongKey, NistIv, c), CryptoError);
    EXPECT_THROW(AesCbc::Decrypt(NistKey, NistIv, Bytes{}), CryptoError);
    // Fifteen bytes are no whole block. The two calls below fail on a 16-byte key, where 32 are
    // needed, and on an 8-byte IV, where 16 are.
    EXPECT_THROW(AesCbc::Decrypt(NistKey, NistIv, Bytes(c.begin(), c.end() - 1)), CryptoError);
    EXPECT_THROW(AesCbc::Encrypt(Bytes(16), NistIv, c), CryptoError);
    EXPECT_THROW(AesCbc::Encrypt(NistKey, Bytes(8), c), CryptoError);
    try {
        AesCbc::Decrypt(wrongKey, NistIv, c);
    } catch (const CryptoError& e) {
        EXPECT_STREQ(e.what(), "Padding is invalid and cannot be removed.");
    }
}

TEST(Pbkdf2, MatchesTheRfc7914Vector) {
    std::string_view salt = "salt";
    // One iteration and 64 bytes of output, which takes two SHA-256 blocks and so covers joining
    // them.
    SecureBytes key = Pbkdf2::DeriveSha256(
        "passwd", std::span(reinterpret_cast<const uint8_t*>(salt.data()), salt.size()), 1, 64);
    EXPECT_EQ(Bytes(key.data(), key.data() + key.size()),
              Hex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                  "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));
    EXPECT_THROW(Pbkdf2::DeriveSha256("p", {}, 0, 32), CryptoError);
}

}  // namespace
}  // namespace engine

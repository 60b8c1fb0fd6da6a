/*
 * Checks text encryption against the OpenSSL command line in both directions: a fixture made there
 * must decrypt here, and text made here must decrypt there. A password and salt become a key
 * through PBKDF2, the key is cached, and the stored text is Base64 of a 16-byte IV followed by
 * AES-256-CBC ciphertext. The fixture class supplies password and salt as settings and installs a
 * manual clock, because cached keys expire by clock time. Settings, clock and key cache are shared
 * by the process, so they are set up again before each fixture test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "JQ/Constants/GameSettings.h"
#include "JQ/Expansion/Expansion_AES.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"

namespace JQ {
namespace {
namespace fs = std::filesystem;

constexpr const char* Password = "Test1234Pass5678";
constexpr const char* Salt = "TestSalt";

// Made with the OpenSSL command line alone, independent of our code:
//   KEY=$(openssl kdf -keylen 32 -kdfopt digest:SHA256 -kdfopt pass:Test1234Pass5678
//         -kdfopt salt:TestSalt -kdfopt iter:100000 PBKDF2 | tr -d ':')     (one line)
//   IV=000102030405060708090a0b0c0d0e0f
//   printf '%s' "$PLAIN" > plain.json
//   (printf '%s' $IV | xxd -r -p; openssl enc -aes-256-cbc -K $KEY -iv $IV -in plain.json) | base64 -w0
constexpr const char* FixturePlain = R"({"Version":"1.0.0","MusicOn":true,"Name":"城堡 + 守卫"})";
constexpr const char* FixtureStored =
    "AAECAwQFBgcICQoLDA0OD9Dz2Xcc9f/81+WHp7c/"
    "nThIqYxMyQMaqOM+V8x5cef8V1KJzNPUwIP4SVJXnJJII65xPCJhhhQ51u+SCj+O+yY=";
// Lets a test check the key derivation apart from the cipher. The digits are upper case because
// Hex writes them so and the texts are compared exactly.
constexpr const char* FixtureKeyHex = "9E9CF323E55B6034A3ED8340EC17E59531E3DC97E550A22C3995FCF6BF23D35A";

std::string Hex(std::span<const uint8_t> bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : bytes) {
        // High half first: the byte 0x9E becomes "9E".
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

class ExpansionAesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::Set(GameSettings::DefaultSaltName, Salt);
        engine::Settings::Set(GameSettings::EncryptionKeyName, Password);
        engine::Clock::Set(clock);
        // Keys cached by earlier tests carry other clocks' times.
        Expansion::ResetKeyCache();
    }
    void TearDown() override {
        engine::Settings::Reset();
        engine::Clock::Reset();
    }
    // Time moves only when a test sets it, so the age of a cached key can be chosen to the tick.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
};

TEST_F(ExpansionAesTest, DecryptsTextMadeByTheOpensslCommandLine) {
    EXPECT_EQ(Expansion::Decrypt(FixtureStored, Password, Salt), FixturePlain);
    EXPECT_EQ(Expansion::Decrypt(FixtureStored, Password), FixturePlain);  // no salt: DEFAULT_SALT
    // Compares the derived key itself, so a failure here points to the derivation and not to the
    // cipher or the Base64 layer.
    EXPECT_EQ(Hex(Expansion::GetKeyBytes(Password, Expansion::GetSaltBytes(Salt)).Span()), FixtureKeyHex);
}

TEST_F(ExpansionAesTest, EachEncryptionHasAFreshIvAndRoundTrips) {
    engine::LogCapture log;
    std::string a = Expansion::Encrypt(FixturePlain, Password);
    std::string b = Expansion::Encrypt(FixturePlain, Password);
    EXPECT_NE(a, b);
    auto bytesA = engine::Base64::Decode(a);
    auto bytesB = engine::Base64::Decode(b);
    // The first 16 bytes are the IV. They are compared on their own, since the same IV twice would
    // make equal texts encrypt alike.
    EXPECT_NE(engine::Bytes(bytesA.begin(), bytesA.begin() + 16),
              engine::Bytes(bytesB.begin(), bytesB.begin() + 16));
    // IV + the padded ciphertext, as standard Base64 on one line.
    const size_t plainSize = std::string_view(FixturePlain).size();
    // Padding adds 1 to 16 bytes, so there is one block more than the full ones. The 59 bytes of
    // FixturePlain give 59 / 16 + 1 = 4 blocks, 64 bytes, and 80 with the IV.
    EXPECT_EQ(bytesA.size(), 16 + (plainSize / 16 + 1) * 16);
    EXPECT_TRUE(std::regex_match(a, std::regex("^[A-Za-z0-9+/]*={0,2}$")));
    EXPECT_EQ(Expansion::Decrypt(a, Password), FixturePlain);
    EXPECT_EQ(Expansion::Decrypt(b, Password, Expansion::DEFAULT_SALT()), FixturePlain);
    // An empty text still becomes one whole block of padding, so its stored form is not empty.
    EXPECT_EQ(Expansion::Decrypt(Expansion::Encrypt("", Password), Password), "");
    EXPECT_TRUE(log.Entries().empty());  // neither password nor key is ever logged
}

TEST_F(ExpansionAesTest, OpensslCommandLineDecryptsOurText) {
    // Skips on machines without the tool, so a missing program is not reported as a broken cipher.
    if (std::system("openssl version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command line";
    auto bytes = engine::Base64::Decode(Expansion::Encrypt(FixturePlain, Password, Salt));
    std::string file = (fs::temp_directory_path() / ("castle-aes-" + std::to_string(::getpid()))).string();
    // The IV goes to the tool on its command line, so the file must hold the ciphertext alone,
    // from byte 16 on.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data() + 16),
               static_cast<std::streamsize>(bytes.size() - 16));
    std::string cmd = std::string("openssl enc -d -aes-256-cbc -K ") + FixtureKeyHex + " -iv " +
                      Hex(std::span(bytes).first(16)) + " -in " + file;
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[256];
        // Reads until the pipe is empty before pclose, whose zero result means that the tool
        // accepted the key and the padding.
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        EXPECT_EQ(::pclose(p), 0);
    }
    fs::remove(file);
    EXPECT_EQ(out, FixturePlain);
}

TEST_F(ExpansionAesTest, SpacesThatWerePlusSignsStillDecrypt) {
    std::string mangled = FixtureStored;
    // Without a plus sign in the fixture, the replacement would change nothing and the test would
    // prove nothing.
    ASSERT_NE(mangled.find('+'), std::string::npos);
    for (char& c : mangled)
        if (c == '+') c = ' ';
    // A space is not a Base64 character, so it can be read back as the plus sign that URL form
    // decoding turns into a space.
    EXPECT_EQ(Expansion::Decrypt(mangled, Password, Salt), FixturePlain);
}

TEST_F(ExpansionAesTest, BadStoredTextsFailWithTheirOwnErrors) {
    auto damaged = engine::Base64::Decode(FixtureStored);
    // One changed bit in the last ciphertext byte scrambles the whole last block when it is
    // decrypted, including its padding.
    damaged.back() ^= 0x01;
    const std::string flippedLast = engine::Base64::Encode(damaged);
    // The kind argument is there for its type, which selects the catch clause; its value is not
    // used. A null message means that the error type alone is checked.
    auto expectThrow = [](const std::string& text, const char* password, auto kind, const char* message) {
        try {
            Expansion::Decrypt(text, password, Salt);
            ADD_FAILURE() << "decrypted: " << text;
        } catch (const decltype(kind)& e) {
            if (message) {
                EXPECT_STREQ(e.what(), message);
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << "wrong error for " << text << ": " << e.what();
        }
    };
    // Zero and 15 bytes are both too short to hold an IV, so they fail the length check before any
    // decryption.
    expectThrow("", Password, std::invalid_argument(""), "Invalid cipher text length");
    expectThrow(engine::Base64::Encode(engine::Bytes(15, 7)), Password, std::invalid_argument(""),
                "Invalid cipher text length");
    // 16 bytes are an IV with no ciphertext, and 40 bytes leave 24, which is not a multiple of the
    // block size. Both pass the length check and fail in the cipher.
    expectThrow(engine::Base64::Encode(engine::Bytes(16, 7)), Password, engine::CryptoError(""), nullptr);
    expectThrow(engine::Base64::Encode(engine::Bytes(40, 7)), Password, engine::CryptoError(""), nullptr);
    expectThrow("not base64!", Password, engine::Base64Error(""), nullptr);
    // Even one trailing newline is refused, so stored text must be passed on without a line end.
    expectThrow(std::string(FixtureStored) + "\n", Password, engine::Base64Error(""), nullptr);
    expectThrow(FixtureStored, "WrongPassword123", engine::CryptoError(""),
                "Padding is invalid and cannot be removed.");
    expectThrow(flippedLast, Password, engine::CryptoError(""), "Padding is invalid and cannot be removed.");
}

TEST_F(ExpansionAesTest, TrailingNulsAreCutOff) {
    // The explicit length keeps the two NULs; without it the string would end at "abc" and the
    // test would miss the point.
    std::string text("abc\0\0", 5);
    EXPECT_EQ(Expansion::Decrypt(Expansion::Encrypt(text, Password), Password), "abc");
}

TEST_F(ExpansionAesTest, EmptySaltMeansTheDefaultSalt) {
    EXPECT_EQ(Expansion::GetSaltBytes(""), Expansion::GetSaltBytes(Salt));
    EXPECT_EQ(Expansion::GetSaltBytes("x"), engine::Bytes{'x'});
    EXPECT_EQ(Expansion::GetKeyBytes(Password, Expansion::GetSaltBytes("")),
              Expansion::GetKeyBytes(Password, Expansion::GetSaltBytes(Salt)));
    // Password and salt text that run together the same way are still different keys.
    EXPECT_NE(Expansion::GetKeyBytes("a", engine::Base64::Decode("AAAABBBB")),
              Expansion::GetKeyBytes("aAAAA", engine::Base64::Decode("BBBB")));
    // Settings are present but hold neither the salt nor the key, so both lookups have to throw.
    engine::Settings::Reset();
    engine::Settings::Set("Other", "x");
    EXPECT_THROW(Expansion::GetSaltBytes(""), std::runtime_error);  // never a stand-in salt
    EXPECT_THROW(GameSettings::EncryptionKey(), std::runtime_error);
}

TEST_F(ExpansionAesTest, KeyIsDerivedAgainAfterThirtyMinutes) {
    const char* pw = "CacheTestPass001";
    auto salt = Expansion::GetSaltBytes(Salt);
    // Checks compare with this starting count, so they hold whatever was derived earlier.
    const int64_t before = Expansion::KeyDerivationCount();
    std::string stored = Expansion::Encrypt(FixturePlain, pw);
    EXPECT_EQ(Expansion::KeyDerivationCount(), before + 1);
    // One tick short of 30 minutes, the cached key is still used and the count stays put.
    clock->SetUtcTicks(clock->UtcTicks() + 30 * 60 * engine::TicksPerSecond - 1);
    EXPECT_EQ(Expansion::Decrypt(stored, pw), FixturePlain);
    EXPECT_EQ(Expansion::KeyDerivationCount(), before + 1);
    clock->SetUtcTicks(clock->UtcTicks() + 1);  // exactly 30 minutes
    std::string later = Expansion::Encrypt(FixturePlain, pw);
    EXPECT_EQ(Expansion::KeyDerivationCount(), before + 2);
    // A new derivation gives the same key for the same password and salt, so text stored before
    // the expiry still decrypts.
    EXPECT_EQ(Expansion::Decrypt(stored, pw), FixturePlain);
    EXPECT_EQ(Expansion::Decrypt(later, pw), FixturePlain);
    EXPECT_EQ(Expansion::KeyDerivationCount(), before + 2);
}

TEST_F(ExpansionAesTest, PreparedKeyIsDerivedOnceBesideTheCallerThenServedFromTheCache) {
    const char* pw = "PrepareTestPass1";
    const int64_t before = Expansion::KeyDerivationCount();
    Expansion::PrepareKey(pw, Salt);
    Expansion::PrepareKey(pw, Salt);  // already under way
    // The second call joins the derivation already started and adds nothing to the count.
    EXPECT_EQ(Expansion::KeyDerivationCount(), before + 1);
    std::string stored = Expansion::Encrypt(FixturePlain, pw, Salt);  // waits for it
    EXPECT_EQ(Expansion::Decrypt(stored, pw, Salt), FixturePlain);
    EXPECT_EQ(Expansion::KeyDerivationCount(), before + 1);

    // Prepared or derived in place, the key is the same.
    Expansion::ResetKeyCache();
    Expansion::PrepareKey(Password, Salt);
    EXPECT_EQ(Hex(Expansion::GetKeyBytes(Password, Expansion::GetSaltBytes(Salt)).Span()), FixtureKeyHex);
    // ResetKeyCache also sets the count to zero, which is why a plain 1 is expected here and not a
    // difference.
    EXPECT_EQ(Expansion::KeyDerivationCount(), 1);

    // Dropping the cache while a derivation runs waits for it rather than leaving it running.
    Expansion::PrepareKey("PrepareTestPass2", Salt);
    Expansion::ResetKeyCache();
    EXPECT_EQ(Expansion::KeyDerivationCount(), 0);
}

TEST(GameSettingsFile, HoldsTheSavePasswordAndSalt) {
    engine::Settings::Reset();
    // Loads the settings file from the source tree in place of the values the fixture sets.
    ASSERT_TRUE(engine::Settings::Load(std::string(CASTLE_SOURCE_DIR) + "/assets/settings.json"));
    std::string key = GameSettings::EncryptionKey();
    std::string salt = GameSettings::DefaultSalt();
    // Just the form is checked, 16 letters or digits for the password and 8 letters for the salt,
    // so the values can change without a change here.
    EXPECT_TRUE(std::regex_match(key, std::regex("^[A-Za-z0-9]{16}$")));
    EXPECT_TRUE(std::regex_match(salt, std::regex("^[A-Za-z]{8}$")));
    engine::Settings::Reset();
}

}  // namespace
}  // namespace JQ

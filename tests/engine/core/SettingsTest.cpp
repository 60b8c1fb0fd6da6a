/*
 * Checks the process-wide settings store: loading a JSON file, optional and required lookups,
 * values set by hand, and what reaches the log when a file is bad. After a reset the store reads
 * the game's own file at the first lookup, unless a Load or a Set came first. The fixture
 * therefore resets it on both sides of each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    // A game world run earlier in the process may have read the game's file.
    void SetUp() override { Settings::Reset(); }
    // The error code form keeps a failed removal from throwing out of the teardown; several tests
    // write no file at all.
    void TearDown() override {
        Settings::Reset();
        std::error_code ec;
        fs::remove(path, ec);
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // the test calls Load.
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string path =
        (fs::temp_directory_path() / ("castle-settings-" + std::to_string(::getpid()) + ".json")).string();
};

TEST_F(SettingsTest, ReadsTextsFromTheFile) {
    Write(R"({"EncryptionKey":"abcDEF123","Count":3})");
    ASSERT_TRUE(Settings::Load(path));
    EXPECT_EQ(Settings::GetString("EncryptionKey"), "abcDEF123");
    EXPECT_EQ(Settings::RequireString("EncryptionKey"), "abcDEF123");
    EXPECT_FALSE(Settings::GetString("Count").has_value());  // not a text
    EXPECT_FALSE(Settings::GetString("Absent").has_value());
}

TEST_F(SettingsTest, BrokenOrMissingFileIsLoggedWithoutItsContent) {
    // The first text lacks its closing brace; the second is valid JSON but an array. Both carry a
    // marker that must not turn up in the log.
    const char* broken[] = {R"({"EncryptionKey":"s3cretValue")", R"(["s3cretValue"])"};
    for (const char* text : broken) {
        Write(text);
        LogCapture log;
        EXPECT_FALSE(Settings::Load(path));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[Settings] " + path + " is not a JSON object"));
        // Looks through every entry of any level, because a JSON parser's own message can quote
        // the text it failed on.
        for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find("s3cret"), std::string::npos);
        // A failed load must not fall back to the game's file, which would supply this key.
        EXPECT_FALSE(Settings::GetString("EncryptionKey").has_value());
    }
    LogCapture log;
    EXPECT_FALSE(Settings::Load(path + ".absent"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Settings] Could not read " + path + ".absent"));
}

TEST_F(SettingsTest, RequiredSettingThatIsMissingOrEmptyThrows) {
    // Setting any value also keeps the game's file from being read, which is why EncryptionKey is
    // missing further down.
    Settings::Set("Empty", "");
    EXPECT_THROW(Settings::RequireString("Empty"), std::runtime_error);
    try {
        Settings::RequireString("EncryptionKey");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[Settings] The setting EncryptionKey is missing");
    }
}

TEST_F(SettingsTest, InjectedValuesStandAloneUntilReset) {
    Settings::Set("DEFAULT_SALT", "TestSalt");
    EXPECT_EQ(Settings::GetString("DEFAULT_SALT"), "TestSalt");
    EXPECT_FALSE(Settings::GetString("EncryptionKey").has_value());  // the game's file was not read
    Settings::Reset();
    EXPECT_TRUE(Settings::GetString("EncryptionKey").has_value());  // read from assets/ again
}

}  // namespace
}  // namespace engine

// The real executable against a real data folder: what it leaves on disk must be readable by the
// OpenSSL command line alone, must survive a second run, a damaged value and a SIGKILL.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "tests/engine/store/StoreFile.h"

namespace {
namespace fs = std::filesystem;

// exitCode is -1 when the run did not end by a normal exit, so a crash cannot pass for exit code
// 0.
struct RunResult {
    int exitCode = -1;
    std::string stderrText;
};

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

RunResult RunCastle(const std::string& args) {
    auto errFile = fs::temp_directory_path() / ("castle-e2e-err-" + std::to_string(getpid()) + ".txt");
    std::string cmd = std::string(CASTLE_BINARY) + " " + args + " >/dev/null 2>" + errFile.string();
    int status = std::system(cmd.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.stderrText = ReadAll(errFile);
    fs::remove(errFile);
    return r;
}

// Looks for "E " at the start of a line: at position 0 for the first one, after a newline for the
// others. An "E " in the middle of a message does not count.
bool HasErrorLine(const std::string& log) {
    return log.rfind("E ", 0) == 0 || log.find("\nE ") != std::string::npos;
}

// Returns what the command wrote to stdout. Its exit status is dropped, so a failed command shows
// up as empty or short output that the caller's checks must catch.
std::string Shell(const std::string& cmd) {
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// Lists the rows whose key starts with prefix, sorted by key so two results can be compared
// directly. The prefix is matched with substr because '_' is a wildcard in LIKE and the prefixes
// used here contain it. A database that cannot be opened gives an empty list.
std::vector<std::pair<std::string, std::string>> KeysLike(const fs::path& db, const std::string& prefix) {
    std::vector<std::pair<std::string, std::string>> rows;
    sqlite3* h = nullptr;
    // Read-only, so looking never creates a missing database or changes the one under test.
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h,
                               "SELECT key, value FROM kv WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key",
                               -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, prefix.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(st) == SQLITE_ROW)
                rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                  reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        }
        sqlite3_finalize(st);
    }
    // SQLite may hand out a handle even when opening fails, so it is closed on both paths; closing
    // null does nothing.
    sqlite3_close(h);
    return rows;
}

// Returns void because ASSERT_* needs that; a failed ASSERT here leaves this helper, not the test
// that called it.
void WriteKey(const fs::path& db, const std::string& key, const std::string& value) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    // SQLITE_DONE means the insert has finished. With no transaction opened around it, it is also
    // committed by then, ready for the next run of the game.
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(h);
}

// Gives each test its own data folder, named after the process and the test, and the password and
// salt needed to open the save without the game's code.
class SaveEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so a machine without the tool
        // reports a skip and not a failure.
        if (std::system("openssl version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command line";
        auto settings = nlohmann::json::parse(ReadAll(fs::path(CASTLE_SOURCE_DIR) / "assets/settings.json"));
        // Read from the settings file in the source tree, so the tests follow a change of these
        // values without being edited.
        password = settings.at("EncryptionKey").get<std::string>();
        salt = settings.at("DEFAULT_SALT").get<std::string>();
        dir = fs::temp_directory_path() / ("castle-e2e-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        db = dir / "prefs.sqlite3";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Base64 text -> IV (first 16 bytes) + ciphertext -> the OpenSSL command line, nothing of ours.
    std::string OpensslDecrypt(const std::string& stored) {
        std::ofstream(dir / "stored.b64", std::ios::binary) << stored;
        // openssl takes the salt as hex, so od prints its bytes as hex pairs and tr removes the
        // spaces and newlines between them.
        std::string saltHex = Shell("printf '%s' '" + salt + "' | od -An -tx1 | tr -d ' \\n'");
        // The first 16 bytes become the IV in hex; tail counts from 1, so +17 starts at the byte
        // right after them. The && chain stops at the first step that fails, which leaves the
        // output empty.
        std::string script =
            "cd '" + dir.string() + "' && base64 -d stored.b64 > stored.bin && " +
            "IV=$(head -c 16 stored.bin | od -An -tx1 | tr -d ' \\n') && " +
            "tail -c +17 stored.bin | openssl enc -d -aes-256-cbc -pbkdf2 -iter 100000 -md sha256 " +
            "-pass pass:" + password + " -S " + saltHex + " -iv $IV";
        return Shell(script);
    }
    // The reverse of OpensslDecrypt, with the same key derivation settings, so its result can be
    // put into the store as a save.
    std::string OpensslEncrypt(const std::string& json) {
        std::ofstream(dir / "plain.json", std::ios::binary) << json;
        std::string saltHex = Shell("printf '%s' '" + salt + "' | od -An -tx1 | tr -d ' \\n'");
        // 32 hex digits, which xxd turns into the 16 raw bytes that go in front of the ciphertext.
        // Both commands in the parentheses write to one stream, so base64 encodes them as a single
        // value, and -w0 keeps it on one line.
        std::string iv = "00112233445566778899aabbccddeeff";
        std::string script =
            "cd '" + dir.string() + "' && (printf '" + iv + "' | xxd -r -p; " +
            "openssl enc -aes-256-cbc -pbkdf2 -iter 100000 -md sha256 -pass pass:" + password + " -S " +
            saltHex + " -iv " + iv + " -in plain.json) | base64 -w0";
        return Shell(script);
    }
    // Gives null when the key is absent and a discarded value when the decrypted text is not JSON.
    // Neither is an object, so ExpectNewPlayer fails on both without an exception.
    nlohmann::ordered_json StoredSave() {
        auto stored = engine::test::ReadStoredKey(db, "SaveData");
        if (!stored) return nullptr;
        std::string plain = OpensslDecrypt(*stored);
        return nlohmann::ordered_json::parse(plain, nullptr, false);
    }
    std::string Args(int frames) const {
        return "--headless --frames " + std::to_string(frames) + " --data-dir " + dir.string();
    }

    std::string password, salt;
    fs::path dir, db;
};

// The state a first start must leave. ordered_json keeps the keys in their stored order, which is
// what lets the last check require "Version" to come first.
void ExpectNewPlayer(const nlohmann::ordered_json& j) {
    ASSERT_TRUE(j.is_object()) << j.dump();
    EXPECT_EQ(j["SelectedRoleIds"], (nlohmann::ordered_json{"villager", "warrior"}));
    EXPECT_EQ(j["RoleSaveDatas"].size(), 10u);
    EXPECT_EQ(j["LibraySaveDatas"].size(), 19u);
    EXPECT_EQ(j["ClaimDays"].size(), 7u);
    EXPECT_GT(j["Currencies"]["Energy"].get<int64_t>(), 0);
    EXPECT_EQ(j.begin().key(), "Version");
}

TEST_F(SaveEndToEndTest, FirstRunLeavesANewPlayerThatTheOpensslCommandLineReadsAndASecondRunKeepsIt) {
    RunResult first = RunCastle(Args(60));
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    EXPECT_FALSE(HasErrorLine(first.stderrText)) << first.stderrText;
    nlohmann::ordered_json save = StoredSave();
    ExpectNewPlayer(save);
    EXPECT_EQ(first.stderrText.find("SelectedRoleIds"), std::string::npos);  // the record is not logged

    // Progress made elsewhere (encrypted by the command line) is what the next run plays on.
    save["Currencies"]["Gold"] = 777;
    save["LastLevelIndex"] = 6;
    // Replaces the save between two runs, while no game process has the database open.
    WriteKey(db, "SaveData", OpensslEncrypt(save.dump()));
    RunResult second = RunCastle(Args(60));
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    nlohmann::ordered_json after = StoredSave();
    EXPECT_EQ(after["Currencies"]["Gold"], 777);
    EXPECT_EQ(after["LastLevelIndex"], 6);
    // The second run must carry on with the stored timestamp, not begin a new one.
    EXPECT_EQ(after["EnergyRefreshTime"], save["EnergyRefreshTime"]);
    // Had the game been unable to read the save made by the command line, a copy would have been
    // set aside under this prefix.
    EXPECT_TRUE(KeysLike(db, "SaveData_Corrupt_").empty());
}

TEST_F(SaveEndToEndTest, DamagedSaveIsKeptAsideWhileANewPlayerStarts) {
    ASSERT_EQ(RunCastle(Args(5)).exitCode, 0);
    // The first 40 characters are real Base64 text, but '#' is not in that alphabet. With the 9
    // characters added, the value is 49 long, and that is the length the log line below must
    // report.
    const std::string damaged = engine::test::ReadStoredKey(db, "SaveData")->substr(0, 40) + "#damaged#";
    WriteKey(db, "SaveData", damaged);

    RunResult r = RunCastle(Args(60));
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_NE(r.stderrText.find("Error loading player state data.length=" + std::to_string(damaged.size()) +
                                " json=\n"),
              std::string::npos)
        << r.stderrText;
    // The log may give the length of the damaged value but not the value itself.
    EXPECT_EQ(r.stderrText.find(damaged), std::string::npos);
    auto kept = KeysLike(db, "SaveData_Corrupt_");
    ASSERT_EQ(kept.size(), 1u);
    // The prefix has 17 characters and the time stamp 14, so the key must be 31 long.
    EXPECT_EQ(kept[0].first.size(), std::string("SaveData_Corrupt_").size() + 14);  // yyyyMMddHHmmss
    EXPECT_EQ(kept[0].second, damaged);
    ExpectNewPlayer(StoredSave());

    // A later run reads the new player and leaves the kept copy alone.
    RunResult again = RunCastle(Args(5));
    EXPECT_FALSE(HasErrorLine(again.stderrText)) << again.stderrText;
    // Compares keys and values together, so a second copy, a renamed one or a changed one would
    // fail.
    EXPECT_EQ(KeysLike(db, "SaveData_Corrupt_"), kept);
}

TEST_F(SaveEndToEndTest, KillNineMidRunLeavesTheLastCommittedSaveReadable) {
    ASSERT_EQ(RunCastle(Args(5)).exitCode, 0);
    const std::string committed = *engine::test::ReadStoredKey(db, "SaveData");

    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // So many frames that the run is still going when the signal comes; a run that had ended
        // by itself would fail the WIFSIGNALED check.
        execl(CASTLE_BINARY, CASTLE_BINARY, "--headless", "--frames", "100000000", "--data-dir", dir.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    // SIGKILL cannot be caught, so no shutdown code gets to save or close the database.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));

    // The stored text must be the same byte for byte, not merely decrypt to an equal player.
    EXPECT_EQ(engine::test::ReadStoredKey(db, "SaveData"), committed);
    ExpectNewPlayer(StoredSave());
    // The next start must also open the database the killed process left behind, without logging
    // an error.
    RunResult r = RunCastle(Args(5));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_FALSE(HasErrorLine(r.stderrText)) << r.stderrText;
}

}  // namespace

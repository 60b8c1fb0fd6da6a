/*
 * Drives the game in two ways: as a child process, where exit code and stderr are the evidence,
 * and in this process through app::ParseArguments and app::Run, where parsed options and engine
 * singletons can be inspected. Tests that need a data folder create one under the system temp
 * directory and remove it at their end. In-process runs leave process-wide state behind, so the
 * language test resets it before and after use.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "App.h"

namespace {

struct RunResult {
    int exitCode = -1;
    std::string stderrText;
};

// Runs the real executable; stderr is captured through a temporary file.
RunResult RunCastle(const std::string& args) {
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's capture.
    auto errFile =
        std::filesystem::temp_directory_path() / ("castle-err-" + std::to_string(getpid()) + ".txt");
    std::string cmd = std::string(CASTLE_BINARY) + " " + args + " >/dev/null 2>" + errFile.string();
    int status = std::system(cmd.c_str());
    RunResult r;
    // A child ended by a signal has no exit status, so it is reported as -1, which no normal exit
    // can produce.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* f = std::fopen(errFile.c_str(), "r")) {
        std::array<char, 4096> buf;
        size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0) r.stderrText.append(buf.data(), n);
        std::fclose(f);
    }
    std::filesystem::remove(errFile);
    return r;
}

std::string TempDir(const char* tag) {
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("castle-") + tag + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Accepts "I ", "W " or "E " at the start of each line. An empty line fails, empty text passes,
// and a final newline is not counted as starting another line.
bool EveryLineHasALevelLetter(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // Without a closing newline, end is npos and the count stays huge, so substr takes the
        // rest of the text.
        std::string line = text.substr(start, end - start);
        if (line.size() < 2 || (line[0] != 'I' && line[0] != 'W' && line[0] != 'E') || line[1] != ' ')
            return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

TEST(AppTest, HeadlessRunOf600FramesExitsCleanly) {
    auto dir = TempDir("run");
    RunResult r = RunCastle("--headless --frames 600 --seed 7 --data-dir " + dir);
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    // An error on the first line has no newline before it, so this search covers the later lines
    // and the rfind anchored at 0 covers the first.
    EXPECT_EQ(r.stderrText.find("\nE "), std::string::npos) << r.stderrText;
    EXPECT_NE(r.stderrText.rfind("E ", 0), 0u) << r.stderrText;
    EXPECT_TRUE(EveryLineHasALevelLetter(r.stderrText)) << r.stderrText;
    std::filesystem::remove_all(dir);
}

TEST(AppTest, CommandLineIsCheckedAndHelpIsShown) {
    std::string error;
    auto ok =
        app::ParseArguments({"--headless", "--frames", "5", "--seed", "9", "--data-dir", "/tmp/x"}, error);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->headless);
    EXPECT_EQ(ok->frames, 5);
    EXPECT_EQ(ok->seed, 9u);
    EXPECT_EQ(ok->dataDir, "/tmp/x");
    for (auto bad : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "-3"}, {"--frames", "x"}, {"--bogus"}})
        EXPECT_FALSE(app::ParseArguments(bad, error)) << bad[0];
    EXPECT_EQ(RunCastle("--help").exitCode, 0);
    EXPECT_EQ(RunCastle("--frames abc").exitCode, 2);
}

TEST(AppTest, TerminationSignalQuitsTheCleanWay) {
    auto dir = TempDir("sig");
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::freopen("/dev/null", "w", stderr);
        execl(CASTLE_BINARY, CASTLE_BINARY, "--headless", "--data-dir", dir.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit ends the forked copy without running the test
        // program's exit handlers or flushing its copied buffers.
        _exit(127);
    }
    usleep(1000 * 1000);  // sanitizer builds start slowly
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // Dying from SIGTERM's default action would make WIFEXITED false, so this shows that the
    // program handled the signal and returned by itself.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace

#include "engine/core/Application.h"
#include "engine/i18n/Localization.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace {

TEST(AppTest, LanguageChoiceIsKeptInTheStoreAcrossRuns) {
    auto dir = TempDir("lang");
    {
        // The inner scope destroys this store before app::Run works on the same file.
        engine::SqliteKeyValueStore store(dir + "/prefs.sqlite3");
        store.SetString("Language", "zh-Hans");
        store.Save();
    }
    engine::Localization::Reset();
    app::AppOptions o;
    o.headless = true;
    o.frames = 1;
    o.dataDir = dir;
    EXPECT_EQ(app::Run(o), 0);
    EXPECT_EQ(engine::Localization::Get().CurrentLanguageCode(), "zh-Hans");
    engine::Localization::Get().SetCurrentLanguage("en");  // the hook reopens the store of the data folder
    // Closes the store the language hook opened, so the check below reads the file through a fresh
    // one.
    engine::KeyValueStore::CloseOpened();
    {
        engine::SqliteKeyValueStore store(dir + "/prefs.sqlite3");
        EXPECT_EQ(store.GetString("Language"), "en");
    }
    engine::Localization::Reset();
    engine::Application::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace

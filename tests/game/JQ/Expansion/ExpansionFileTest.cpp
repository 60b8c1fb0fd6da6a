#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "JQ/Expansion/Expansion_File.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

using namespace JQ;
using engine::LogLevel;
namespace fs = std::filesystem;

namespace {

class ExpansionFile : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(root); }
    void TearDown() override { fs::remove_all(root); }
    void WriteFile(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteScript(const std::string& name, const std::string& body) {
        WriteFile(root / name, "#!/bin/sh\n" + body);
        ::chmod((root / name).c_str(), 0755);
    }
    // Steps frames until the task ends; false when it does not within the limit.
    bool RunToEnd(engine::Runtime& rt, const engine::Task<void>& t) {
        for (int i = 0; i < 3000 && !t.IsCompleted(); ++i) {
            rt.Step();
            if (!t.IsCompleted()) ::usleep(1000);
        }
        return t.IsCompleted();
    }
    fs::path root = fs::temp_directory_path() / ("file_tools_" + std::to_string(::getpid()));
};

TEST_F(ExpansionFile, DeleteAndCreateDirectories) {
    WriteFile(root / "f.txt", "x");
    Expansion::DeleteAtPath(root / "f.txt");
    EXPECT_FALSE(fs::exists(root / "f.txt"));
    fs::create_directories(root / "empty");
    Expansion::DeleteAtPath(root / "empty");
    EXPECT_FALSE(fs::exists(root / "empty"));
    Expansion::DeleteAtPath(root / "absent");  // nothing there: nothing to do
    WriteFile(root / "full" / "f.txt", "x");
    EXPECT_THROW(Expansion::DeleteAtPath(root / "full"), fs::filesystem_error);
    EXPECT_TRUE(fs::exists(root / "full" / "f.txt"));

    Expansion::CreateNewDirectory(root / "full");
    EXPECT_TRUE(fs::is_directory(root / "full"));
    EXPECT_TRUE(fs::is_empty(root / "full"));
    Expansion::CreateNewDirectory(root / "a" / "b");
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));

    Expansion::Save(root / "s.txt", "data");
    EXPECT_FALSE(fs::exists(root / "s.txt"));
    WriteFile(root / "l.txt", "data");
    EXPECT_EQ(Expansion::Load(root / "l.txt"), "");
}

TEST_F(ExpansionFile, ReplaceDirectoryCopiesTheTree) {
    WriteFile(root / "src" / "a.txt", "A");
    WriteFile(root / "src" / "sub" / "b.txt", "B");
    fs::create_directories(root / "src" / "sub" / "empty");
    Expansion::ReplaceDirectory(root / "src", root / "dst");
    EXPECT_EQ(ReadFile(root / "dst" / "a.txt"), "A");
    EXPECT_EQ(ReadFile(root / "dst" / "sub" / "b.txt"), "B");
    EXPECT_TRUE(fs::is_directory(root / "dst" / "sub" / "empty"));

    // A destination with content is refused, not wiped.
    EXPECT_THROW(Expansion::ReplaceDirectory(root / "src", root / "dst"), fs::filesystem_error);
    EXPECT_EQ(ReadFile(root / "dst" / "a.txt"), "A");
    // Copying into itself would never end.
    EXPECT_THROW(Expansion::ReplaceDirectory(root / "src", root / "src" / "sub" / "copy"),
                 std::invalid_argument);
    EXPECT_THROW(Expansion::ReplaceDirectory(root / "src", root / "src"), std::invalid_argument);
    EXPECT_FALSE(fs::exists(root / "src" / "sub" / "copy"));
    EXPECT_THROW(Expansion::ReplaceDirectory(root / "nothing", root / "dst2"), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(root / "dst2"));
}

TEST_F(ExpansionFile, RunProcessFeedsInputAndLogsBothOutputs) {
    WriteScript("echo.sh", "read line\necho \"got $line in $(basename \"$PWD\")\"\necho oops >&2\n");
    engine::Runtime rt;
    engine::LogCapture log;
    auto t = Expansion::RunProcess(root.string(), "echo.sh", "hi; rm -rf /");
    ASSERT_TRUE(RunToEnd(rt, t));
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "Output: got hi; rm -rf / in " + root.filename().string() + "\n"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error: oops\n"));

    // Without arguments the program sees the end of its input at once; nothing printed, nothing logged.
    WriteScript("quiet.sh", "cat > /dev/null\n");
    log.Clear();
    auto quiet = Expansion::RunProcess(root.string(), "quiet.sh");
    ASSERT_TRUE(RunToEnd(rt, quiet));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ExpansionFile, RunProcessReadsBothOutputsWithoutStalling) {
    // More error output than a pipe holds, before any normal output.
    WriteScript("loud.sh",
                "i=0\nwhile [ $i -lt 3000 ]; do echo 0123456789012345678901234567890123456789 >&2; "
                "i=$((i+1)); done\necho done\n");
    engine::Runtime rt;
    engine::LogCapture log;
    auto t = Expansion::RunProcess(root.string(), "loud.sh");
    ASSERT_TRUE(RunToEnd(rt, t));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Output: done\n"));
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Entries().back().message.size(), std::string("Error: ").size() + 3000 * 41);
}

TEST_F(ExpansionFile, RunProcessRefusesNamesOutsideTheFolder) {
    WriteScript("ok.sh", "echo ok\n");
    fs::create_directories(root / "inner");
    engine::Runtime rt;
    engine::LogCapture log;
    for (const char* name : {"../ok.sh", "", "..", "/bin/sh", "missing.sh"}) {
        log.Clear();
        auto t = Expansion::RunProcess((root / "inner").string(), name);
        ASSERT_TRUE(t.IsCompleted()) << name;
        EXPECT_EQ(t.Status(), engine::TaskStatus::Succeeded);
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "启动exe失败: ")) << name;
        EXPECT_FALSE(log.ContainsSubstring(LogLevel::Info, "Output:")) << name;
    }
    WriteFile(root / "plain.txt", "not a program");
    log.Clear();
    auto t = Expansion::RunProcess(root.string(), "plain.txt");
    ASSERT_TRUE(RunToEnd(rt, t));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "启动exe失败: "));
}

}  // namespace

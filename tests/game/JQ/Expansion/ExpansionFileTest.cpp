/*
 * Runs the file and process helpers against a real temporary folder and real shell scripts. The
 * fixture makes the engine's data folder a subfolder of the temporary one, so each test has room
 * both inside and outside the area where the helpers may delete. File tests check what is left on
 * disk after a call or a refusal. Process tests start a task, step a Runtime until the task ends,
 * and then read the captured log, since that is where program output and start failures show up.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "JQ/Expansion/Expansion_File.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

using namespace JQ;
using engine::LogLevel;
namespace fs = std::filesystem;

namespace {

class ExpansionFile : public ::testing::Test {
protected:
    // The old data folder is saved before it is replaced so that TearDown can put it back. Only
    // root/data becomes the data folder; root itself stays outside it, which the refusal tests
    // depend on.
    void SetUp() override {
        fs::create_directories(root);
        previousDataDir = engine::Application::DataDir();
        engine::Application::SetDataDir((root / "data").string());
        fs::create_directories(root / "data");
    }
    void TearDown() override {
        engine::Application::SetDataDir(previousDataDir);
        fs::remove_all(root);
    }
    std::string previousDataDir;
    void WriteFile(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The script needs the execute bit as well as its first line, or the system would refuse to
    // start it directly.
    void WriteScript(const std::string& name, const std::string& body) {
        WriteFile(root / name, "#!/bin/sh\n" + body);
        ::chmod((root / name).c_str(), 0755);
    }
    // Steps frames until the task ends; false when it does not within the limit.
    bool RunToEnd(engine::Runtime& rt, const engine::Task<void>& t) {
        // Each unfinished step sleeps at least one millisecond, so a program gets about three
        // seconds or more before the test gives up instead of hanging.
        for (int i = 0; i < 3000 && !t.IsCompleted(); ++i) {
            rt.Step();
            if (!t.IsCompleted()) ::usleep(1000);
        }
        return t.IsCompleted();
    }
    // The process id in the name keeps test programs that run at the same time apart.
    fs::path root = fs::temp_directory_path() / ("file_tools_" + std::to_string(::getpid()));
    // Built from root, and members are initialised in the order they are declared, so this must
    // stay below root.
    fs::path data = root / "data";
};

TEST_F(ExpansionFile, DeleteAndCreateDirectories) {
    WriteFile(data / "f.txt", "x");
    Expansion::DeleteAtPath(data / "f.txt");
    EXPECT_FALSE(fs::exists(data / "f.txt"));
    fs::create_directories(data / "empty");
    Expansion::DeleteAtPath(data / "empty");
    EXPECT_FALSE(fs::exists(data / "empty"));
    Expansion::DeleteAtPath(data / "absent");  // nothing there: nothing to do
    WriteFile(data / "full" / "f.txt", "x");
    // A folder with content must be refused as a whole: the file inside is still there afterwards.
    EXPECT_THROW(Expansion::DeleteAtPath(data / "full"), fs::filesystem_error);
    EXPECT_TRUE(fs::exists(data / "full" / "f.txt"));

    // For a folder that already exists, new means emptied: the file that the refused delete left
    // behind is gone after this call.
    Expansion::CreateNewDirectory(data / "full");
    EXPECT_TRUE(fs::is_directory(data / "full"));
    EXPECT_TRUE(fs::is_empty(data / "full"));
    Expansion::CreateNewDirectory(data / "a" / "b");
    EXPECT_TRUE(fs::is_directory(data / "a" / "b"));

    Expansion::Save(data / "s.txt", "data");
    EXPECT_FALSE(fs::exists(data / "s.txt"));
    WriteFile(data / "l.txt", "data");
    EXPECT_EQ(Expansion::Load(data / "l.txt"), "");
}

TEST_F(ExpansionFile, ReplaceDirectoryCopiesTheTree) {
    WriteFile(data / "src" / "a.txt", "A");
    WriteFile(data / "src" / "sub" / "b.txt", "B");
    fs::create_directories(data / "src" / "sub" / "empty");
    Expansion::ReplaceDirectory(data / "src", data / "dst");
    EXPECT_EQ(ReadFile(data / "dst" / "a.txt"), "A");
    EXPECT_EQ(ReadFile(data / "dst" / "sub" / "b.txt"), "B");
    EXPECT_TRUE(fs::is_directory(data / "dst" / "sub" / "empty"));

    // A destination with content is refused, not wiped.
    EXPECT_THROW(Expansion::ReplaceDirectory(data / "src", data / "dst"), fs::filesystem_error);
    EXPECT_EQ(ReadFile(data / "dst" / "a.txt"), "A");
    // Copying into itself would never end.
    EXPECT_THROW(Expansion::ReplaceDirectory(data / "src", data / "src" / "sub" / "copy"),
                 std::invalid_argument);
    EXPECT_THROW(Expansion::ReplaceDirectory(data / "src", data / "src"), std::invalid_argument);
    EXPECT_FALSE(fs::exists(data / "src" / "sub" / "copy"));
    // A missing source must be noticed before the destination is made, so a failed call leaves no
    // empty dst2 behind.
    EXPECT_THROW(Expansion::ReplaceDirectory(data / "nothing", data / "dst2"), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(data / "dst2"));
}

TEST_F(ExpansionFile, ToolsNeverFollowLinksNorDeleteOutsideTheDataFolder) {
    WriteFile(root / "outside" / "keep.txt", "K");
    fs::create_directories(data / "src");
    // From data/src this link leads back up to data, so a copy that walked through links would
    // enter src again and again.
    fs::create_directory_symlink("..", data / "src" / "up");
    // This link sits inside the data folder but leads outside it, so a path through it, such as
    // data/away/x, starts with the right prefix and still ends up in root/outside.
    fs::create_directory_symlink(root / "outside", data / "away");

    Expansion::ReplaceDirectory(data / "src", data / "dst");
    EXPECT_TRUE(fs::is_symlink(data / "dst" / "up"));  // copied as a link, not walked
    EXPECT_EQ(fs::read_symlink(data / "dst" / "up"), fs::path(".."));

    // Folders that would be wiped or replaced, and files that would be deleted.
    const fs::path refusedFolders[] = {root / "outside",  root,  data, data / "away" / "x",
                                       data / ".." / "x", "/tmp"};
    for (const fs::path& p : refusedFolders) {
        SCOPED_TRACE(p.string());
        EXPECT_THROW(Expansion::CreateNewDirectory(p), fs::filesystem_error);
        EXPECT_THROW(Expansion::ReplaceDirectory(data / "src", p), fs::filesystem_error);
    }
    // The second and third paths reach the same file as the first, once through the link and once
    // through "..", so comparing the path text alone would not be enough. The data folder itself
    // must not be deleted either.
    const fs::path refusedFiles[] = {root / "outside" / "keep.txt", data / "away" / "keep.txt",
                                     data / ".." / "outside" / "keep.txt", data};
    for (const fs::path& p : refusedFiles) {
        SCOPED_TRACE(p.string());
        EXPECT_THROW(Expansion::DeleteAtPath(p), fs::filesystem_error);
    }
    EXPECT_EQ(ReadFile(root / "outside" / "keep.txt"), "K");
    // A link inside the folder is removed as a link.
    Expansion::DeleteAtPath(data / "away");
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "away")));
    EXPECT_EQ(ReadFile(root / "outside" / "keep.txt"), "K");
}

TEST_F(ExpansionFile, ADroppedRunStopsAndReleasesItsProgram) {
    // The shell writes its own process id and then exec replaces it with sleep under the same id,
    // so pid.txt names the very process that must be stopped.
    WriteScript("sleepy.sh", "echo $$ > pid.txt\nexec sleep 30\n");
    pid_t pid = 0;
    {
        engine::Runtime rt;
        auto t = Expansion::RunProcess(root.string(), "sleepy.sh");
        // The script needs time to start and write the file. While the file is absent or still
        // empty the read fails and pid stays 0, so the loop steps on.
        for (int i = 0; i < 2000 && pid == 0; ++i) {
            rt.Step();
            ::usleep(1000);
            std::ifstream in(root / "pid.txt");
            in >> pid;
        }
        ASSERT_GT(pid, 0);
        EXPECT_FALSE(t.IsCompleted());
    }                               // the world goes, and the task with it
    // Signal 0 sends nothing and only asks whether the process exists. A process that has ended
    // but has not been waited for would still be found, so ESRCH shows it was collected too.
    EXPECT_EQ(::kill(pid, 0), -1);  // neither running nor a zombie
    EXPECT_EQ(errno, ESRCH);
}

TEST_F(ExpansionFile, RunProcessKeepsAtMostOneMebibyteOfOutput) {
    // Prints 3,000,000 letters, nearly three times the limit of 1,048,576 bytes; tr turns the zero
    // bytes into readable text.
    WriteScript("flood.sh", "head -c 3000000 /dev/zero | tr '\\0' a\n");
    engine::Runtime rt;
    engine::LogCapture log;
    auto t = Expansion::RunProcess(root.string(), "flood.sh");
    ASSERT_TRUE(RunToEnd(rt, t));
    ASSERT_EQ(log.Count(LogLevel::Info), 1);
    const std::string& line = log.Entries().front().message;
    // The extra 64 bytes leave room for the "Output: " prefix and the note about the cut.
    EXPECT_LT(line.size(), (1u << 20) + 64);
    EXPECT_NE(line.find("...(cut at 1 MiB)"), std::string::npos);
}

TEST_F(ExpansionFile, RunProcessFeedsInputAndLogsBothOutputs) {
    // The script reads one line from its input and prints it with the name of its working folder.
    // This shows that the text arrives as plain data, with the part after the semicolon not run as
    // a command, and that the program starts inside the given folder.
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
    // Since cat only ends when its input does, an input left open would keep this run from
    // finishing within the limit.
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
    // The script writes 3000 lines of 40 digits and a newline, 123,000 bytes, to its error output
    // first. A reader that waited for the normal output to end before reading errors would leave
    // the script blocked on a full pipe.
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
    // The script ok.sh does exist one level up, so "../ok.sh" is refused for its form and not
    // because nothing is there. The task is already complete when it is returned, and it ends as
    // Succeeded: callers learn of the failure from the log alone.
    for (const char* name : {"../ok.sh", "", "..", "/bin/sh", "missing.sh"}) {
        log.Clear();
        auto t = Expansion::RunProcess((root / "inner").string(), name);
        ASSERT_TRUE(t.IsCompleted()) << name;
        EXPECT_EQ(t.Status(), engine::TaskStatus::Succeeded);
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "启动exe失败: ")) << name;
        EXPECT_FALSE(log.ContainsSubstring(LogLevel::Info, "Output:")) << name;
    }
    // This file lies in the folder and has an allowed name but no execute bit, so here it is the
    // start itself that fails. The task may need some frames to end, hence RunToEnd.
    WriteFile(root / "plain.txt", "not a program");
    log.Clear();
    auto t = Expansion::RunProcess(root.string(), "plain.txt");
    ASSERT_TRUE(RunToEnd(rt, t));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "启动exe失败: "));
}

}  // namespace

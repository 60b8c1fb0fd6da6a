// A process that keeps saving is killed with SIGKILL at a random moment: the store on disk must
// still hold a readable save, the last or the one after the last that was reported committed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "SaveFixture.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace JQ {
namespace {
namespace fs = std::filesystem;

class SaveCrashTest : public testing::SaveTestBase {};

TEST_F(SaveCrashTest, KillNineBetweenSavesLeavesTheLastCommittedSaveReadable) {
    // The process id keeps test processes that run at the same time apart; clearing the directory
    // first removes what an earlier process with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("castle-crash-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / engine::KeyValueStore::FileName).string();
    data = std::make_unique<Manager_Data>(WriteSpecData(spec));
    Expansion::Encrypt("warm the key cache", testing::TestPassword);

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(pipeFds[0]);
        engine::Log::SetStderrEnabled(false);
        // Opened in the child, after the fork, because an SQLite connection must not be carried
        // across one.
        engine::KeyValueStore::Set(std::make_shared<engine::SqliteKeyValueStore>(path));
        Manager_Save m(data.get(), nullptr, testing::TestPassword);
        for (int64_t gold = 1;; ++gold) {
            m.Save.Currencies[CurrencyType::Gold] = gold;
            // Ties a second field to the gold, for example 26 with 2, so a record mixed from two
            // saves would show.
            m.Save.WheelCount = static_cast<int32_t>(gold % 3);
            // _exit ends the child without running the exit handlers and static destructors it
            // copied from the test process.
            if (!m.SaveState_PlayerInternal(m.GetData(false))) _exit(3);
            // Reported only once the save has been committed.
            if (write(pipeFds[1], &gold, sizeof gold) != sizeof gold) _exit(4);
        }
    }
    // With this end still open in the parent, the read loop after the kill would wait forever
    // instead of seeing the end of the pipe.
    close(pipeFds[1]);
    int64_t lastReported = 0;
    int64_t value = 0;
    while (lastReported < 25 && read(pipeFds[0], &value, sizeof value) == sizeof value) lastReported = value;
    std::this_thread::sleep_for(std::chrono::milliseconds(7));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    while (read(pipeFds[0], &value, sizeof value) == sizeof value) lastReported = value;
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself: " << WEXITSTATUS(status);
    ASSERT_GE(lastReported, 25);

    engine::LogCapture log;
    auto disk = std::make_shared<engine::SqliteKeyValueStore>(path);
    engine::KeyValueStore::Set(disk);
    Manager_Save reloaded(data.get(), nullptr, testing::TestPassword);
    const int64_t gold = reloaded.GetCurrency(CurrencyType::Gold);
    // The kill can fall between the commit and the report: with 40 reported, the disk may hold 40
    // or 41.
    EXPECT_TRUE(gold == lastReported || gold == lastReported + 1) << gold << " vs " << lastReported;
    EXPECT_EQ(reloaded.Save.WheelCount, gold % 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(disk->DamagedCopyPath().empty());
    engine::KeyValueStore::Reset();
    // Both references are dropped before the directory with the database is deleted.
    disk.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace JQ

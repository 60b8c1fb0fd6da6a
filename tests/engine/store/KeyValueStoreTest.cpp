/*
 * Checks that the in-memory and the SQLite-backed store behave alike, then puts the SQLite one
 * through closing, a killed process, a full database, an unopenable path and damaged files. The
 * tests work in temporary folders and open a second store or a raw SQLite handle on the same file
 * to see what really reached the disk. Changes wait inside the SQLite store until Save or
 * destruction, so the braces around stores matter: leaving them closes the file and writes what is
 * pending. Expected log lines are caught by a LogCapture created before the call that logs. The
 * last test swaps the process-wide current store and ends with Reset.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <regex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Owns one fresh folder. Tests declare it before their stores, so the stores close before the
// folder is removed.
struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp writes the unique name over the six X characters, so it needs a writable buffer
        // that is kept in a local string.
        std::string tmpl = (fs::temp_directory_path() / "castle-store-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        // With an error_code, a failed removal is reported here and not thrown out of a
        // destructor, which would end the program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string File(const char* name = "prefs.sqlite3") const { return (path / name).string(); }
};

// The same behaviour from both stores.
template <class T>
class AnyStore : public ::testing::Test {
protected:
    // For SQLite a second call opens the same file again, which is how a test reopens a store. For
    // the memory type it gives a new, empty store.
    std::unique_ptr<IKeyValueStore> Make() {
        if constexpr (std::is_same_v<T, SqliteKeyValueStore>)
            return std::make_unique<SqliteKeyValueStore>(dir.File());
        else
            return std::make_unique<MemoryKeyValueStore>();
    }
    TempDir dir;
};
using StoreTypes = ::testing::Types<MemoryKeyValueStore, SqliteKeyValueStore>;
TYPED_TEST_SUITE(AnyStore, StoreTypes);

// Takes keys through absent, pending, saved, overwritten and deleted, since a store that buffers
// changes has to let the pending state win over the saved one at each step.
TYPED_TEST(AnyStore, SetGetHasDeleteBeforeAndAfterSave) {
    auto s = this->Make();
    EXPECT_FALSE(s->HasKey("a"));
    EXPECT_EQ(s->GetString("a", "dflt"), "dflt");
    s->SetString("a", "1");
    s->SetString("b", "");
    EXPECT_EQ(s->GetString("a"), "1");
    EXPECT_TRUE(s->HasKey("b"));  // an empty text is a value, not an absence
    EXPECT_TRUE(s->Save());
    // "1" is already saved and "2" is only pending, so the read below must prefer the pending
    // value.
    s->SetString("a", "2");
    EXPECT_EQ(s->GetString("a"), "2");
    // The delete has to hide the saved row right away, and the row must stay gone after the next
    // Save.
    s->DeleteKey("a");
    EXPECT_FALSE(s->HasKey("a"));
    // Deleting an absent key is neither an error nor a reason for Save to fail.
    s->DeleteKey("never-there");
    EXPECT_TRUE(s->Save());
    EXPECT_FALSE(s->HasKey("a"));
    EXPECT_EQ(s->TryGetString("b"), std::optional<std::string>(""));
    s->DeleteAll();
    EXPECT_FALSE(s->HasKey("b"));
    s->SetString("c", "3");  // a write after DeleteAll survives it
    EXPECT_TRUE(s->Save());
    EXPECT_FALSE(s->HasKey("b"));
    EXPECT_EQ(s->GetString("c"), "3");
    // The length is given because a view built from the bare literal would stop at the NUL and
    // pass the plain key "a".
    EXPECT_THROW(s->SetString(std::string_view("a\0b", 3), "x"), std::invalid_argument);
}

TYPED_TEST(AnyStore, NumbersRoundTripAndBadTextGivesTheDefault) {
    auto s = this->Make();
    // Both ends of the range are included, where a parser that negates or accumulates carelessly
    // would overflow.
    for (int64_t v : {int64_t{0}, int64_t{-1}, int64_t{1200}, std::numeric_limits<int64_t>::max(),
                      std::numeric_limits<int64_t>::min()}) {
        s->SetInt("i", v);
        EXPECT_EQ(s->GetInt("i", 7), v);
    }
    for (float v : {0.0f, -0.0f, 0.1f, 1.0f / 3.0f, -3.5e-20f, std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::denorm_min()}) {
        s->SetFloat("f", v);
        float back = s->GetFloat("f", 9.0f);
        // Bytes are compared because -0.0f == 0.0f would hide a lost sign. Values such as 1/3 and
        // the smallest denormal also fail if the stored text has too few digits.
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << v;
    }
    EXPECT_EQ(s->GetInt("missing", 7), 7);
    LogCapture log;
    // Each text breaks one rule: empty, trailing letters, a fraction, a leading space, and a
    // number beyond the int64 maximum. The whole text must parse, or the caller's default comes
    // back.
    for (const char* text : {"", "12x", "1.5", " 3", "99999999999999999999"}) {
        s->SetString("i", text);
        EXPECT_EQ(s->GetInt("i", 7), 7) << text;
    }
    s->SetString("f", "fast");
    EXPECT_EQ(s->GetFloat("f", 2.5f), 2.5f);
    EXPECT_TRUE(
        log.ContainsSubstring(LogLevel::Warning, "[Store] The value under \"i\" is not a whole number"));
}

// Uses quotes, SQL, wildcards, line breaks, a very long key and invalid UTF-8 to show that keys
// and values are never read as SQL or patterns.
TYPED_TEST(AnyStore, OddKeysAndValuesAreData) {
    const std::string keys[] = {
        "",
        "'",
        "\"",
        "a'); DROP TABLE kv; --",
        "%_*?[]",
        "key with spaces\nand a line break\\",
        "城堡 Gold2_Prefs",
        std::string(10000, 'k'),
        "\xff\xfe",  // not UTF-8 either
    };
    auto s = this->Make();
    // The value of each key is the next key in the list, and the last wraps to the first. The odd
    // texts are thus tried as values too, and two keys that got mixed up would show: "" holds "'",
    // and the last key holds "".
    for (size_t i = 0; i < std::size(keys); ++i) s->SetString(keys[i], keys[(i + 1) % std::size(keys)]);
    s->Save();
    // Assigning straight from Make would open the file a second time while the old store was still
    // open, so the old one is closed first.
    s.reset();
    s = this->Make();
    if (std::is_same_v<TypeParam, MemoryKeyValueStore>) return;  // nothing outlives a memory store
    for (size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(s->TryGetString(keys[i]), std::optional(keys[(i + 1) % std::size(keys)])) << i;
    EXPECT_FALSE(s->HasKey("a"));  // "%" and "_" did not act as wildcards
}

TEST(SqliteKeyValueStore, ChangesReachTheFileOnlyWithSave) {
    TempDir dir;
    SqliteKeyValueStore a(dir.File());
    a.SetString("SaveData", "v1");
    {
        // This is a second connection while the first store is still open, so it can see only what
        // has been committed.
        SqliteKeyValueStore other(dir.File());
        EXPECT_FALSE(other.HasKey("SaveData"));
    }
    ASSERT_TRUE(a.Save());
    EXPECT_FALSE(a.HasUnsavedChanges());
    SqliteKeyValueStore other(dir.File());
    EXPECT_EQ(other.GetString("SaveData"), "v1");
}

TEST(SqliteKeyValueStore, ClosingSavesWhatIsPending) {
    TempDir dir;
    {
        // No Save is called on this store; leaving the braces is what must write the value.
        SqliteKeyValueStore s(dir.File());
        s.SetString("k", "v");
    }
    SqliteKeyValueStore s(dir.File());
    EXPECT_EQ(s.GetString("k"), "v");
}

TEST(SqliteKeyValueStore, FileHasTheTableInWalMode) {
    TempDir dir;
    { SqliteKeyValueStore s(dir.File()); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File().c_str(), &db), SQLITE_OK);
    // Runs one query and returns the first column of its first row, or an empty text when there is
    // no row. The text is copied before sqlite3_finalize, which invalidates SQLite's own pointer.
    auto one = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        std::string out;
        if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return out;
    };
    // WAL mode is recorded in the database file, so a plain connection that never asked for it
    // still reports it.
    EXPECT_EQ(one("PRAGMA journal_mode"), "wal");
    // SQLite keeps the text of the CREATE statement, so this comparison also pins the spacing and
    // the order of the columns.
    EXPECT_EQ(one("SELECT sql FROM sqlite_master WHERE name = 'kv'"),
              "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    sqlite3_close(db);
}

// A child process saves a counter and a matching blob over and over and tells the parent each
// number it saved; the parent kills it mid-stream. Every reported save must be on disk, and
// the two keys, saved together, must agree.
TEST(SqliteKeyValueStore, EverySaveSurvivesSigkill) {
    TempDir dir;
    int pipeFd[2];
    ASSERT_EQ(::pipe(pipeFd), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(pipeFd[0]);
        // Opened after the fork, because an SQLite connection must not be carried from a parent
        // into its child.
        SqliteKeyValueStore s(dir.File());
        for (int64_t i = 1;; ++i) {
            s.SetInt("counter", i);
            s.SetString("blob", std::to_string(i) + std::string(4000, 'x'));
            // _exit skips the destructors and exit handlers inherited from the test runner. The
            // two codes tell a failed save (3) from a failed report (4).
            if (!s.Save()) ::_exit(3);
            // The number goes out only after Save has succeeded, so the pipe can lag behind the
            // disk but never run ahead of it. Eight bytes are below the pipe's atomic size and
            // arrive whole.
            if (::write(pipeFd[1], &i, sizeof i) != sizeof i) ::_exit(4);
        }
    }
    ::close(pipeFd[1]);
    int64_t last = 0;
    std::mt19937 rng(std::random_device{}());
    // Gives 20 to 59 reports, so the kill lands at a different point on each run.
    const int stopAfter = 20 + static_cast<int>(rng() % 40);
    for (int n = 0; n < stopAfter; ++n)
        ASSERT_EQ(::read(pipeFd[0], &last, sizeof last), (ssize_t)sizeof last);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Proves that the kill ended the child; a child that left through _exit would make the checks
    // below meaningless.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own with " << status;
    int64_t v = 0;
    while (::read(pipeFd[0], &v, sizeof v) == (ssize_t)sizeof v) last = v;  // acks still in the pipe
    ::close(pipeFd[0]);

    // Opening the file lets SQLite recover committed work that was still in the write-ahead log
    // when the child died.
    SqliteKeyValueStore s(dir.File());
    int64_t counter = s.GetInt("counter", -1);
    // If the child dies after saving 31 but before reporting it, last is 30 and counter is 31. A
    // counter of 29 would be a lost save.
    EXPECT_GE(counter, last);
    EXPECT_LE(counter, last + 1);  // at most the one save that had not been reported yet
    EXPECT_EQ(s.GetString("blob"), std::to_string(counter) + std::string(4000, 'x'));
}

// Covers a Save that fails for lack of room: the file keeps its old content, the store keeps the
// new changes, and a later Save can still succeed.
TEST(SqliteKeyValueStore, DiskFullKeepsTheFileAndTheChanges) {
    TempDir dir;
    LogCapture log;
    {
        // With SQLite's usual 4096-byte pages, eight pages hold 32768 bytes, which is enough for
        // the first save but far too little for the 200000 bytes below.
        SqliteKeyValueStore s(dir.File(), {.maxPageCount = 8});
        s.SetString("SaveData", "old");
        ASSERT_TRUE(s.Save());
        s.SetString("SaveData", "new");
        s.SetString("big", std::string(200000, 'b'));
        EXPECT_FALSE(s.Save());
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "[Store] Could not save to " + dir.File()));
        // The game goes on with what it wrote.
        EXPECT_EQ(s.GetString("SaveData"), "new");
        EXPECT_TRUE(s.HasUnsavedChanges());
        {
            // Opened without the page limit and beside the first store, so it shows the file's
            // state and not the pending changes.
            SqliteKeyValueStore onDisk(dir.File());
            EXPECT_EQ(onDisk.GetString("SaveData"), "old");  // the failed save changed nothing
            EXPECT_FALSE(onDisk.HasKey("big"));
        }
        // Room again: the next save writes everything that waited.
        s.DeleteKey("big");
        // "SaveData" has been waiting since the failed save and is not set again, so finding "new"
        // after reopening proves it was retained.
        EXPECT_TRUE(s.Save());
    }
    SqliteKeyValueStore s(dir.File());
    EXPECT_EQ(s.GetString("SaveData"), "new");
    EXPECT_FALSE(s.HasKey("big"));
}

TEST(SqliteKeyValueStore, UnopenableFileRunsInMemoryAndSaysSo) {
    TempDir dir;
    // A plain file stands where the path below needs a folder, so opening must fail whatever
    // rights the user has.
    std::ofstream(dir.File("not-a-folder")) << "x";
    const std::string path = dir.File("not-a-folder") + std::string("/prefs.sqlite3");
    LogCapture log;
    SqliteKeyValueStore s(path);
    EXPECT_FALSE(s.IsPersistent());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "[Store] Could not open " + path));
    s.SetString("k", "v");
    EXPECT_EQ(s.GetString("k"), "v");
    // Reads and writes work in memory, but Save has to admit that nothing reached a disk.
    EXPECT_FALSE(s.Save());
}

TEST(SqliteKeyValueStore, DamagedFileIsKeptAsideAndReadableRowsCarryOver) {
    TempDir dir;
    // Enough rows to fill several pages; then wreck one page in the middle of the table.
    {
        // This store is the only connection, so closing it makes SQLite move the write-ahead log
        // into the main file. The damage below then hits the real table pages.
        SqliteKeyValueStore s(dir.File());
        for (int i = 0; i < 400; ++i) s.SetString("key" + std::to_string(i), std::string(200, 'v'));
        ASSERT_TRUE(s.Save());
    }
    std::string original;
    {
        // Opening for both input and output keeps the existing content; output alone would
        // truncate the file.
        std::fstream f(dir.File(), std::ios::in | std::ios::out | std::ios::binary);
        // Skips six pages, 24576 bytes, so the junk covers exactly the seventh page and leaves the
        // header page intact.
        f.seekp(4096 * 6);
        std::string junk(4096, '\x5a');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    {
        // Read after the damage, since the copy set aside must match the file as the store found
        // it.
        std::ifstream in(dir.File(), std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), {});
    }
    LogCapture log;
    SqliteKeyValueStore s(dir.File());
    EXPECT_TRUE(s.IsPersistent());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "was damaged"));
    ASSERT_FALSE(s.DamagedCopyPath().empty());
    std::ifstream in(s.DamagedCopyPath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original);  // kept byte for byte
    int kept = 0;
    for (int i = 0; i < 400; ++i) kept += s.HasKey("key" + std::to_string(i));
    // Losing 19 of 400 rows leaves 381, so the bound of 375 allows for small differences in how
    // rows fill a page.
    EXPECT_GE(kept, 375);  // only the rows of the wrecked page (about 19) are lost
    s.SetString("after", "1");
    EXPECT_TRUE(s.Save());
}

TEST(SqliteKeyValueStore, FileThatIsNotADatabaseIsKeptAside) {
    TempDir dir;
    // These bytes lack the SQLite file header, so unlike the test above there are no rows to
    // rescue.
    std::ofstream(dir.File(), std::ios::binary) << std::string(5000, '\x01');
    LogCapture log;
    SqliteKeyValueStore s(dir.File());
    EXPECT_TRUE(s.IsPersistent());
    EXPECT_TRUE(fs::exists(s.DamagedCopyPath()));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "was damaged"));
}

// Covers things SQLite or the file system can read without trouble but the store cannot use:
// tables of another shape, and a folder where the file should be.
TEST(SqliteKeyValueStore, UnusableFilesAreMovedAsideUnderADatedNameAndANewStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    // Returns a maker that builds a valid database from the given SQL. An ASSERT inside it leaves
    // only the maker, not the test that called it.
    auto withTable = [](const char* sql) {
        return [sql](const std::string& path) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        };
    };
    // The extra NOT NULL column would refuse a row of just key and value. The folder is not empty,
    // so a plain directory delete would not clear the path.
    const Case cases[] = {
        {"extra column",
         withTable("CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL, extra INT NOT NULL);"
                   "INSERT INTO kv VALUES('Language','fr',1)")},
        {"other columns", withTable("CREATE TABLE kv(a TEXT, b TEXT)")},
        {"a folder", [](const std::string& path) { fs::create_directories(path + "/inside"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir.File());
        std::string aside;
        {
            LogCapture log;
            SqliteKeyValueStore s(dir.File());
            EXPECT_TRUE(s.IsPersistent());
            EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "[Store] " + dir.File()));
            aside = s.DamagedCopyPath();
            ASSERT_FALSE(aside.empty());
            // regex_match has to fit the whole path: the suffix, fourteen digits, and optionally
            // an underscore with a number.
            EXPECT_TRUE(std::regex_match(aside, std::regex(".*\\.damaged-[0-9]{14}(_[0-9]+)?")));
            EXPECT_TRUE(fs::exists(aside));
            s.SetString("k", "v");
            EXPECT_TRUE(s.Save());
        }
        // The next run finds a good store: progress is kept from now on.
        LogCapture log;
        SqliteKeyValueStore again(dir.File());
        EXPECT_EQ(again.GetString("k"), "v");
        // This capture began after the first run ended, so a count of zero means that the second
        // open itself found nothing wrong.
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_TRUE(again.DamagedCopyPath().empty());
    }
}

// Follows the process-wide store through opening, replacement, closing and reset. The order
// matters because each Current call opens a store only if none is in place.
TEST(KeyValueStore, CurrentOpensPrefsInTheDataFolderAndCanBeReplaced) {
    TempDir dir;
    Application::SetDataDir(dir.path.string());
    // Drops a store left from earlier, so the next Current picks up the folder set just above.
    KeyValueStore::Reset();
    KeyValueStore::Current().SetString("k", "v");
    KeyValueStore::Current().Save();
    EXPECT_TRUE(fs::exists(dir.path / "prefs.sqlite3"));

    auto memory = std::make_shared<MemoryKeyValueStore>();
    KeyValueStore::Set(memory);
    EXPECT_FALSE(KeyValueStore::Current().HasKey("k"));
    KeyValueStore::CloseOpened();  // a store put in by hand stays
    EXPECT_EQ(&KeyValueStore::Current(), memory.get());
    // Unlike CloseOpened, Reset also drops a store set by hand. The next Current goes back to the
    // file and finds the saved key.
    KeyValueStore::Reset();
    EXPECT_EQ(KeyValueStore::Current().GetString("k"), "v");
    // The store has to be closed before the data folder is cleared, or Current would go on
    // returning the open one.
    KeyValueStore::CloseOpened();
    Application::Reset();
    LogCapture log;
    EXPECT_FALSE(KeyValueStore::Current().HasKey("k"));  // no data folder now: in memory
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Info, "[Store] No data folder is set"));
    KeyValueStore::Reset();
}

}  // namespace
}  // namespace engine

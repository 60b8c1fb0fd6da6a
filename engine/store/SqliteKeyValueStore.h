#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/store/IKeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The store on disk: one SQLite file, table kv(key TEXT PRIMARY KEY, value TEXT NOT NULL), WAL
// journal with synchronous=FULL, so a Save() that returned survives a crash, a kill or a power
// cut. Changes between saves wait in memory; Save() writes them in one transaction, so a failed
// save (disk full) leaves the file as it was and keeps the changes for the next try.
//
// A file that cannot be opened is logged and the store runs in memory for this run. A damaged
// file is kept aside (never deleted), whatever rows can still be read are carried into a fresh
// file, and the game goes on.
class SqliteKeyValueStore final : public IKeyValueStore {
public:
    struct Options {
        // Caps the file at this many pages (0: no cap). Lets tests run out of room.
        int64_t maxPageCount = 0;
    };

    explicit SqliteKeyValueStore(std::string path);
    SqliteKeyValueStore(std::string path, Options options);
    // Saves what is pending, then closes the file.
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    std::optional<std::string> TryGetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    // False when the file could not be opened and changes live only in memory.
    bool IsPersistent() const { return _db != nullptr; }
    bool HasUnsavedChanges() const { return _clearAll || !_pending.empty(); }
    const std::string& Path() const { return _path; }
    // Where a damaged file was moved, when one was found at open.
    const std::string& DamagedCopyPath() const { return _damagedCopy; }

private:
    enum class OpenResult { Ok, Damaged, Failed };
    OpenResult TryOpen(std::string& error, bool& damaged);
    void Open();
    void Close();
    void RecoverDamagedFile(const std::string& reason);
    bool Exec(const char* sql, std::string& error);
    std::string DbError(int rc) const;

    std::string _path;
    Options _options;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    // Changes since the last successful save; nullopt marks a deletion.
    std::map<std::string, std::optional<std::string>, std::less<>> _pending;
    bool _clearAll = false;
    std::string _damagedCopy;
};

}  // namespace engine

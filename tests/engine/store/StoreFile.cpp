/*
 * Reads one value from a store file through SQLite directly, so tests can check the disk without
 * going through the store.
 */
#include "tests/engine/store/StoreFile.h"

#include <sqlite3.h>

namespace engine::test {

std::optional<std::string> ReadStoredKey(const std::filesystem::path& db, const std::string& key) {
    sqlite3* h = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, "SELECT value FROM kv WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
    }
    // SQLite can hand out a handle even when opening fails, and closing a null one does nothing,
    // so both paths end here.
    sqlite3_close(h);
    return value;
}

}  // namespace engine::test

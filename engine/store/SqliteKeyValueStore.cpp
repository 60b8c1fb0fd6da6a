/*
 * Keeps string entries in one SQLite table, with changes gathered in memory until Save writes them
 * in a single transaction. Reads look at the pending changes first and then at the file, so
 * unsaved changes are visible at once. Opening checks the file's structure; a damaged file is read
 * as far as possible, moved aside and replaced by a new one holding the recovered rows. When no
 * database can be opened, _db stays null and the pending map alone serves reads and writes.
 */
#include "engine/store/SqliteKeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool IsDamageCode(int rc) {
    // Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xFF is 11, SQLITE_CORRUPT.
    int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A text bound by pointer and length; SQLite reads a null pointer as SQL NULL, so an empty
// text must still point somewhere.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // The bind call takes an int length, so longer texts are refused before the cast could change
    // their size. SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer need not
    // outlive the call.
    if (text.size() > static_cast<size_t>(INT_MAX)) return SQLITE_TOOBIG;
    return sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

// A newly created file's directory entry must reach the disk too, or a power cut can lose the
// whole file. SQLite does this for its journal, not for the database file itself.
void SyncDirectory(const fs::path& dir) {
    // A bare file name has an empty parent path, which means the working directory. Failure is
    // ignored, as the sync only adds protection against power loss.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// "<path>.damaged-yyyyMMddHHmmss" (UTC), with "_n" added when that name is taken.
std::string AsideName(const std::string& path) {
    constexpr int64_t TicksPerSecond = 10'000'000;
    constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    // Ticks are tenths of a microsecond: 864,000,000,000 past the Unix epoch make 86,400 seconds,
    // which gives the stamp 19700102000000.
    const auto secs = std::chrono::sys_seconds(
        std::chrono::seconds((Clock::Get().UtcTicks() - UnixEpochTicks) / TicksPerSecond));
    const auto day = std::chrono::floor<std::chrono::days>(secs);
    const std::chrono::year_month_day ymd(day);
    const std::chrono::hh_mm_ss hms(secs - day);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u%02d%02d%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    const std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    std::error_code ec;
    // Testing the link itself rather than its target makes a dangling symlink count as taken too.
    // The names tried are the base, then base_1, base_2 and so on.
    for (int n = 1; fs::exists(fs::symlink_status(name, ec)); ++n) name = base + "_" + std::to_string(n);
    return name;
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::string path)
    : SqliteKeyValueStore(std::move(path), Options{}) {}

SqliteKeyValueStore::SqliteKeyValueStore(std::string path, Options options)
    : _path(std::move(path)), _options(options) {
    Open();
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    // Last chance for pending changes: if this save fails, they go with the object. It must come
    // before Close, which drops the connection Save needs.
    if (HasUnsavedChanges()) Save();
    Close();
}

std::string SqliteKeyValueStore::DbError(int rc) const {
    // sqlite3_errmsg describes the latest call on the connection, so this has to run before
    // another SQLite call replaces the message. Without a connection, the text comes from the code
    // alone.
    std::string msg = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
    return msg + " (code " + std::to_string(rc) + ")";
}

bool SqliteKeyValueStore::Exec(const char* sql, std::string& error) {
    char* msg = nullptr;
    int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &msg);
    if (rc == SQLITE_OK) return true;
    error = std::string(msg ? msg : sqlite3_errstr(rc)) + " (code " + std::to_string(rc) + ")";
    sqlite3_free(msg);
    return false;
}

// Opens the file, sets the connection up, checks the table and the file's structure, and prepares
// the three statements. On Failed or Damaged the connection may still be open: Open closes it
// after Failed, while RecoverDamagedFile reads through it first and then closes it.
SqliteKeyValueStore::OpenResult SqliteKeyValueStore::TryOpen(std::string& error, bool& damaged) {
    damaged = false;
    int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite reads the file's content lazily, so a file that is no database usually passes here
    // and is found out by the first statement below.
    if (rc != SQLITE_OK) {
        error = DbError(rc);
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(_db, 1);
    // Waits up to five seconds for another connection's lock before reporting busy.
    sqlite3_busy_timeout(_db, 5000);

    // Runs one statement; hands back the first column of its first row.
    auto run = [&](const std::string& sql, std::string* firstValue) -> bool {
        sqlite3_stmt* stmt = nullptr;
        int r = sqlite3_prepare_v2(_db, sql.c_str(), -1, &stmt, nullptr);
        if (r == SQLITE_OK) {
            r = sqlite3_step(stmt);
            if (r == SQLITE_ROW) {
                if (firstValue) {
                    auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                    *firstValue = t ? t : "";
                }
                r = SQLITE_OK;
            } else if (r == SQLITE_DONE) {
                r = SQLITE_OK;
            }
        }
        if (r != SQLITE_OK) {
            error = DbError(r) + " in \"" + sql + "\"";
            damaged = IsDamageCode(r);
        }
        sqlite3_finalize(stmt);
        return r == SQLITE_OK;
    };

    std::string mode;
    if (!run("PRAGMA journal_mode=WAL", &mode)) return damaged ? OpenResult::Damaged : OpenResult::Failed;
    if (mode != "wal") Log::Warning("[Store] " + _path + " runs in journal mode \"" + mode + "\", not WAL");
    // In WAL mode, FULL syncs the log at each commit, which is what lets Save promise durability
    // on return.
    if (!run("PRAGMA synchronous=FULL", nullptr)) return damaged ? OpenResult::Damaged : OpenResult::Failed;
    if (_options.maxPageCount > 0 &&
        !run("PRAGMA max_page_count=" + std::to_string(_options.maxPageCount), nullptr))
        return damaged ? OpenResult::Damaged : OpenResult::Failed;
    if (!run("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)", nullptr))
        return damaged ? OpenResult::Damaged : OpenResult::Failed;
    // A kv table of another shape (other columns, another key) would refuse every write, so the
    // progress of every later run would live in memory only: such a file is unusable too.
    {
        std::string columns;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(_db, "SELECT name, type, pk FROM pragma_table_info('kv')", -1, &st, nullptr) ==
            SQLITE_OK) {
            // Builds a signature such as "key TEXT pk,value TEXT" from the table's real columns.
            // If the query cannot be prepared, the signature stays empty and the file counts as
            // damaged as well.
            while (sqlite3_step(st) == SQLITE_ROW) {
                auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                if (!columns.empty()) columns += ",";
                columns += std::string(name ? name : "") + " " + (type ? type : "") +
                           (sqlite3_column_int(st, 2) ? " pk" : "");
            }
        }
        sqlite3_finalize(st);
        if (columns != "key TEXT pk,value TEXT") {
            error = "the kv table has the columns (" + columns + ")";
            damaged = true;
            return OpenResult::Damaged;
        }
    }
    std::string check;
    if (!run("PRAGMA quick_check(1)", &check)) return damaged ? OpenResult::Damaged : OpenResult::Failed;
    // A sound file answers with the single row "ok"; otherwise the row describes a problem, and
    // its first line is enough for the log.
    if (check != "ok") {
        error = "integrity check: " + check.substr(0, check.find('\n'));
        damaged = true;
        return OpenResult::Damaged;
    }

    const char* sqls[] = {
        "SELECT value FROM kv WHERE key = ?1",
        "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        "DELETE FROM kv WHERE key = ?1",
    };
    sqlite3_stmt** targets[] = {&_select, &_upsert, &_delete};
    for (int i = 0; i < 3; ++i) {
        // The persistent flag tells SQLite that these statements will be kept and reused for a
        // long time. They belong to this connection and are finalized in Close.
        rc = sqlite3_prepare_v3(_db, sqls[i], -1, SQLITE_PREPARE_PERSISTENT, targets[i], nullptr);
        if (rc != SQLITE_OK) {
            error = DbError(rc);
            damaged = IsDamageCode(rc);
            return damaged ? OpenResult::Damaged : OpenResult::Failed;
        }
    }
    return OpenResult::Ok;
}

void SqliteKeyValueStore::Open() {
    fs::path file(_path);
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // Noted before TryOpen, which creates a missing file; only a new file needs its folder synced
    // afterwards.
    const bool existed = fs::exists(file, ec);
    if (fs::is_directory(fs::symlink_status(file, ec))) {
        // Nothing could ever be stored there; the folder is kept, under another name.
        RecoverDamagedFile("a folder stands where the store file should be");
        return;
    }

    std::string error;
    bool damaged = false;
    OpenResult r = TryOpen(error, damaged);
    if (r == OpenResult::Damaged) {
        RecoverDamagedFile(error);
        return;
    }
    if (r == OpenResult::Failed) {
        // Leaves _db null, the sign for the other methods to work from _pending only. The file is
        // not moved, since a failure such as a lock or missing permission says nothing about
        // damage.
        Close();
        Log::Error("[Store] Could not open " + _path + ": " + error +
                   "; changes are kept in memory for this run only");
        return;
    }
    if (!existed) SyncDirectory(file.parent_path());
}

// Replaces an unusable file in a fixed order: read the rows, close, rename the old file, queue the
// rows as pending, open a new file and save. Queuing before the new open keeps the rows readable
// for this run even if that open fails.
void SqliteKeyValueStore::RecoverDamagedFile(const std::string& reason) {
    // Read what can still be read before anything is moved. A scan stops at the first bad page,
    // so the table is read from both ends, and the key index leads to rows between.
    std::map<std::string, std::string, std::less<>> rows;
    if (_db) {
        auto text = [](sqlite3_stmt* st, int col) {
            auto* p = static_cast<const char*>(sqlite3_column_blob(st, col));
            return std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st, col)));
        };
        auto scan = [&](const char* sql, auto&& onRow) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(_db, sql, -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) onRow(st);
            sqlite3_finalize(st);
        };
        auto takeRow = [&](sqlite3_stmt* st) {
            // emplace keeps the first value found for a key, so later scans only fill gaps. Rows
            // with a NULL key or value cannot be represented and are skipped.
            if (sqlite3_column_type(st, 0) != SQLITE_NULL && sqlite3_column_type(st, 1) != SQLITE_NULL)
                rows.emplace(text(st, 0), text(st, 1));
        };
        // With unreadable pages at rows 3 and 7 of 9, the forward scan yields 1 and 2, the
        // backward one 9 and 8, and lookups through the index can still reach 4 to 6.
        scan("SELECT key, value FROM kv ORDER BY rowid", takeRow);
        scan("SELECT key, value FROM kv ORDER BY rowid DESC", takeRow);
        std::vector<std::pair<std::string, int64_t>> indexed;
        // Names the index SQLite creates by itself for the text primary key. If the table has no
        // such index, the statement does not prepare and the scan adds nothing.
        scan("SELECT key, rowid FROM kv INDEXED BY sqlite_autoindex_kv_1", [&](sqlite3_stmt* st) {
            if (sqlite3_column_type(st, 0) != SQLITE_NULL)
                indexed.emplace_back(text(st, 0), sqlite3_column_int64(st, 1));
        });
        sqlite3_stmt* byRowid = nullptr;
        if (sqlite3_prepare_v2(_db, "SELECT value FROM kv WHERE rowid = ?1", -1, &byRowid, nullptr) ==
            SQLITE_OK) {
            for (auto& [key, rowid] : indexed) {
                if (rows.count(key)) continue;
                sqlite3_bind_int64(byRowid, 1, rowid);
                if (sqlite3_step(byRowid) == SQLITE_ROW && sqlite3_column_type(byRowid, 0) != SQLITE_NULL)
                    rows.emplace(key, text(byRowid, 0));
                // A statement must be reset before its parameter can be bound again for the next
                // rowid.
                sqlite3_reset(byRowid);
            }
        }
        sqlite3_finalize(byRowid);
    }
    // The connection has to let go of the file before the rename, or it would go on using the
    // moved one.
    Close();

    // Keep the damaged file (and its journal) for a later look; never delete it.
    std::string aside = AsideName(_path);
    std::error_code ec;
    fs::rename(_path, aside, ec);
    bool moved = !ec;
    if (moved) {
        // SQLite finds a write-ahead log by the database's name plus "-wal", so it moves along
        // under the matching name and cannot be taken for the new file's log. The "-shm" file is
        // only an index of that log and can be rebuilt. The result of the main rename is already
        // in moved, so a missing log does not count as failure.
        fs::rename(_path + "-wal", aside + "-wal", ec);
        fs::remove(_path + "-shm", ec);
    }

    for (auto& [k, v] : rows) _pending[k] = std::move(v);

    std::string error;
    bool damagedAgain = false;
    // If the rename failed, the damaged file still holds the path, so opening there again is not
    // tried.
    if (!moved || TryOpen(error, damagedAgain) != OpenResult::Ok) {
        Close();
        Log::Error("[Store] " + _path + " is damaged (" + reason + ") and could not be replaced" +
                   (moved ? ": " + error : std::string()) + "; " + std::to_string(rows.size()) +
                   " entries recovered, changes are kept in memory for this run only");
        return;
    }
    _damagedCopy = aside;
    SyncDirectory(fs::path(_path).parent_path());
    Log::Error("[Store] " + _path + " was damaged (" + reason + "); it was kept as " + aside + " and " +
               std::to_string(rows.size()) + " entries were recovered into a new file");
    // Until this save succeeds the recovered rows exist only in _pending; if it fails they stay
    // there for the next one.
    if (!_pending.empty()) Save();
}

void SqliteKeyValueStore::Close() {
    // Statements go first, because sqlite3_close_v2 keeps a connection alive while any remain.
    // Finalizing null does nothing, so this also works after a partial open or a second call.
    for (sqlite3_stmt** s : {&_select, &_upsert, &_delete}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

std::optional<std::string> SqliteKeyValueStore::TryGetString(std::string_view key) const {
    CheckKey(key);
    // A pending entry without a value marks a deletion and returns nullopt, hiding the row in the
    // file. This lookup precedes the _clearAll test so that values set after DeleteAll are found.
    if (auto it = _pending.find(key); it != _pending.end()) return it->second;
    if (_clearAll || !_db) return std::nullopt;

    std::optional<std::string> result;
    int rc = BindText(_select, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(_select);
    if (rc == SQLITE_ROW) {
        // Reading the bytes with their count preserves the exact length. SQLite returns a null
        // pointer for an empty value, which still has to become an empty string.
        auto* v = static_cast<const char*>(sqlite3_column_blob(_select, 0));
        int n = sqlite3_column_bytes(_select, 0);
        result = std::string(v ? v : "", static_cast<size_t>(n));
    } else if (rc != SQLITE_DONE) {
        Log::Error("[Store] Could not read \"" + std::string(key) + "\" from " + _path + ": " + DbError(rc));
    }
    // Ends the read, which would otherwise hold its snapshot of the database open, and readies the
    // shared statement for the next key.
    sqlite3_reset(_select);
    sqlite3_clear_bindings(_select);
    return result;
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    CheckKey(key);
    auto it = _pending.find(key);
    if (it == _pending.end())
        _pending.emplace(std::string(key), std::string(value));
    else
        it->second = std::string(value);
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
    CheckKey(key);
    // After DeleteAll the next save empties the table anyway, so dropping the pending value is
    // enough. Otherwise an empty entry must stay to tell Save to delete the row.
    if (_clearAll) {
        _pending.erase(std::string(key));
        return;
    }
    auto it = _pending.find(key);
    if (it == _pending.end())
        _pending.emplace(std::string(key), std::nullopt);
    else
        it->second = std::nullopt;
}

void SqliteKeyValueStore::DeleteAll() {
    // Earlier changes are overtaken by the clear; whatever is set from now on is written after it.
    _pending.clear();
    _clearAll = true;
}

bool SqliteKeyValueStore::Save() {
    if (!HasUnsavedChanges()) return true;
    // Without a database the changes stay pending, and the caller learns of it only from the
    // result.
    if (!_db) return false;

    std::string error;
    auto stepOnce = [&](sqlite3_stmt* stmt) -> bool {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc == SQLITE_DONE) return true;
        error = DbError(rc);
        return false;
    };
    // Takes the write lock at the start, so a competing writer shows up here and not halfway
    // through the changes.
    bool ok = Exec("BEGIN IMMEDIATE", error);
    // Must run before the loop, or it would wipe the values set after DeleteAll.
    if (ok && _clearAll) ok = Exec("DELETE FROM kv", error);
    for (auto it = _pending.begin(); ok && it != _pending.end(); ++it) {
        const auto& [key, value] = *it;
        if (value) {
            int rc = BindText(_upsert, 1, key);
            if (rc == SQLITE_OK) rc = BindText(_upsert, 2, *value);
            if (rc != SQLITE_OK) {
                error = DbError(rc);
                ok = false;
            } else {
                ok = stepOnce(_upsert);
            }
        } else {
            int rc = BindText(_delete, 1, key);
            if (rc != SQLITE_OK) {
                error = DbError(rc);
                ok = false;
            } else {
                ok = stepOnce(_delete);
            }
        }
    }
    if (ok) ok = Exec("COMMIT", error);
    if (!ok) {
        // SQLite rolls back by itself on some errors, such as a full disk; autocommit is then on
        // again and a ROLLBACK would fail. Its own error goes to a separate string so the log
        // shows the first cause.
        if (!sqlite3_get_autocommit(_db)) {
            std::string ignored;
            Exec("ROLLBACK", ignored);
        }
        Log::Error("[Store] Could not save to " + _path + ": " + error +
                   "; the changes are kept and go with the next save");
        return false;
    }
    // Cleared only after the commit. A failed save can be repeated as a whole, since the clear,
    // the upserts and the deletes give the same result when run again.
    _pending.clear();
    _clearAll = false;
    return true;
}

}  // namespace engine

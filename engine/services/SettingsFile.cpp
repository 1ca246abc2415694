/*
 * Stores bool and int settings in one SQLite table and recovers when the file is damaged or
 * refuses a write. open() runs tryOpen(), which checks the file, sets it up and loads its rows;
 * only a Corrupt result makes it move the file aside and try once more. write() records a value in
 * pending_ before touching the database, and commit() empties that map once SQLite has accepted
 * the COMMIT. inTransaction_ mirrors SQLite's own transaction state, so the failure paths ask
 * sqlite3_get_autocommit() before relying on it.
 */
#include "engine/services/SettingsFile.h"

#include "engine/platform/Platform.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sys/stat.h>

namespace eng {

namespace {

// The primary key supplies the unique constraint that ON CONFLICT(key) in kUpsert needs. IF NOT
// EXISTS leaves a table of another shape as it is, for prepareStatements() to notice.
const char* const kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value INTEGER NOT NULL)";
const char* const kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
const char* const kSelectAll = "SELECT key, type, value FROM settings";
// Both words are stored in the file, so changing one makes readRow() skip the rows already saved
// under it.
const char* const kBoolType = "bool";
const char* const kIntType = "int";

// SQLite's companion files, moved together with the database so that a stale journal can
// never be replayed into the fresh file.
const char* const kCompanions[] = {"-journal", "-wal", "-shm"};

bool fileExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

SettingsFile::~SettingsFile() { close(); }

bool SettingsFile::open(const std::string& path, std::vector<Row>& rows, Access access) {
    close();
    rows.clear();
    access_ = access;
    std::string why;
    Failure failure = tryOpen(path, rows, why);
    if (failure == Failure::None) {
        if (sqlite3_db_readonly(db_, "main") == 1) {
            log("settings store %s is read-only: changes are kept in memory only and not saved",
                path.c_str());
        }
        return true;
    }
    // A failed attempt can leave a connection open, and it must be gone before the file is
    // renamed.
    closeHandle();
    rows.clear();
    if (failure == Failure::Corrupt) {
        std::string aside = moveAside(path);
        if (aside.empty()) {
            log("settings store %s is unreadable (%s) and could not be moved aside; "
                "settings are kept in memory only", path.c_str(), why.c_str());
            return false;
        }
        log("settings store %s is unreadable (%s); moved it to %s and started an empty store",
            path.c_str(), why.c_str(), aside.c_str());
        // The old name is free now, so a read-write open creates an empty file. A second failure
        // of whatever kind ends in memory-only mode.
        failure = tryOpen(path, rows, why);
        if (failure == Failure::None) return true;
        closeHandle();
        rows.clear();
    }
    log("settings store %s cannot be opened (%s); settings are kept in memory only",
        path.c_str(), why.c_str());
    return false;
}

// The unsaved count is logged before closeHandle() empties pending_; changes still refused at this
// point are dropped.
void SettingsFile::close() {
    if (!db_) return;
    if (!commit()) {
        log("settings store %s: closed with %zu change(s) not saved", path_.c_str(), pending_.size());
    }
    closeHandle();
}

void SettingsFile::closeHandle() {
    // The statement goes first, because sqlite3_close() refuses a connection with unfinalized
    // statements. Both calls accept null, so a half-finished open can be cleaned up here too.
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    // Closing with a transaction still open rolls it back, as a crash would.
    sqlite3_close(db_);
    db_ = nullptr;
    inTransaction_ = false;
    pending_.clear();
    failing_ = false;
}

SettingsFile::Failure SettingsFile::tryOpen(const std::string& path, std::vector<Row>& rows,
                                            std::string& why) {
    path_ = path;
    const int flags = access_ == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                  : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return classify(rc, why);
    // From here on result codes carry detail in their upper bits, so they must be masked before
    // comparing with a primary code: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    // SQLite reads the file lazily, so one that is no database usually shows up here and not in
    // sqlite3_open_v2(). The check runs ahead of the steps that can write.
    Failure failure = checkIntegrity(why);
    if (failure == Failure::None) failure = exec("PRAGMA journal_mode=DELETE", why);
    if (failure == Failure::None) failure = exec("PRAGMA synchronous=FULL", why);
    if (failure == Failure::None) failure = exec(kCreateTable, why);
    if (failure == Failure::None) failure = prepareStatements(why);
    if (failure == Failure::None) failure = readRows(rows, why);
    return failure;
}

// Call this right after the failure, since the next call on the connection can replace its
// message. A locked file or denied access gives Other, which keeps a healthy store from being
// moved aside.
SettingsFile::Failure SettingsFile::classify(int rc, std::string& why) {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    int primary = rc & 0xff;
    return (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? Failure::Corrupt
                                                                   : Failure::Other;
}

SettingsFile::Failure SettingsFile::exec(const char* sql, std::string& why) {
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Failure::None : classify(rc, why);
}

SettingsFile::Failure SettingsFile::checkIntegrity(std::string& why) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &check, nullptr);
    if (rc != SQLITE_OK) return classify(rc, why);
    rc = sqlite3_step(check);
    Failure failure = Failure::None;
    if (rc != SQLITE_ROW) {
        failure = classify(rc, why);
    } else {
        const unsigned char* verdict = sqlite3_column_text(check, 0);
        if (!verdict || std::strcmp(reinterpret_cast<const char*>(verdict), "ok") != 0) {
            why = std::string("integrity check failed: ") +
                  (verdict ? reinterpret_cast<const char*>(verdict) : "no answer");
            std::replace(why.begin(), why.end(), '\n', ' ');  // one log line
            failure = Failure::Corrupt;
        }
    }
    sqlite3_finalize(check);
    return failure;
}

SettingsFile::Failure SettingsFile::prepareStatements(std::string& why) {
    // Preparing resolves the columns and the unique key without writing a row, so a foreign layout
    // is found before the first write().
    int rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr);
    if (rc == SQLITE_OK) return Failure::None;
    Failure failure = classify(rc, why);
    // A database whose settings table has other columns belongs to something else.
    if ((rc & 0xff) == SQLITE_ERROR) {
        why = "unexpected table layout: " + why;
        failure = Failure::Corrupt;
    }
    return failure;
}

SettingsFile::Failure SettingsFile::readRows(std::vector<Row>& rows, std::string& why) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr);
    if (rc != SQLITE_OK) return classify(rc, why);
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        Row row;
        if (readRow(select, row)) rows.push_back(std::move(row));
    }
    // rc tells the end of the table from an error halfway through; after an error open() clears
    // the rows already added.
    Failure failure = rc == SQLITE_DONE ? Failure::None : classify(rc, why);
    sqlite3_finalize(select);
    return failure;
}

// One row of the select, or false (logged) when it cannot be a value of the store: a type other
// than bool or int, a value that is not an integer (read as 0 or cut to an integer it would
// silently change a balance) or one beyond 32 bits.
bool SettingsFile::readRow(sqlite3_stmt* select, Row& row) {
    const unsigned char* key = sqlite3_column_text(select, 0);
    const unsigned char* type = sqlite3_column_text(select, 1);
    const char* name = key ? reinterpret_cast<const char*>(key) : "(no key)";
    // INTEGER affinity does not enforce the type: SQLite turns the text 12 into an integer, but
    // abc stays text and 1.5 stays a real number.
    const int storage = sqlite3_column_type(select, 2);
    if (storage != SQLITE_INTEGER) {
        const char* what = storage == SQLITE_TEXT    ? "text"
                           : storage == SQLITE_FLOAT ? "a real number"
                           : storage == SQLITE_NULL  ? "no value"
                                                     : "binary data";
        log("settings store %s: entry %s holds %s, not an integer; it is left out (read as absent)",
            path_.c_str(), name, what);
        return false;
    }
    const sqlite3_int64 value = sqlite3_column_int64(select, 2);
    const bool isBool = type && std::strcmp(reinterpret_cast<const char*>(type), kBoolType) == 0;
    const bool isInt = type && std::strcmp(reinterpret_cast<const char*>(type), kIntType) == 0;
    // The column is read as 64 bits, so 2147483648 is refused here instead of wrapping to a
    // negative number in the cast below.
    const bool fits = value >= std::numeric_limits<int32_t>::min() &&
                      value <= std::numeric_limits<int32_t>::max();
    if (!key || !(isBool || isInt) || !fits) {
        log("settings store %s: skipped an unreadable entry %s", path_.c_str(), name);
        return false;
    }
    // The Row needs its own copy of the name, as SQLite's text is valid only until the next step
    // of the select. A bool stored as 7 is read as 1.
    row = Row{name, isBool, isBool ? (value != 0) : static_cast<int32_t>(value)};
    return true;
}

// The value enters pending_ first, so a refusal cannot lose it; a second write to the same key
// replaces the first and counts once. Without an open transaction beginAndReplay() writes it from
// the map, so step() is not called again here.
bool SettingsFile::write(const std::string& key, bool isBool, int32_t value) {
    if (!db_) return false;
    pending_[key] = Pending{isBool, value};
    if (!inTransaction_) return beginAndReplay();
    return step(key, isBool, value);
}

// Opens a transaction and writes every kept value into it: the one just set, and any a
// rollback took out of the file.
bool SettingsFile::beginAndReplay() {
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        lastError_ = rc;
        if (!flushing_) reportFailure("cannot start writing", rc);
        return false;
    }
    inTransaction_ = true;
    // Say a is written, then b meets a full disk and the rollback takes both out of the file.
    // pending_ still holds a and b, so setting c begins a new transaction and writes a, b and c.
    for (const auto& [key, value] : pending_) {
        if (!step(key, value.isBool, value.value)) return false;
    }
    return true;
}

bool SettingsFile::step(const std::string& key, bool isBool, int32_t value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert_, 2, isBool ? kBoolType : kIntType, -1, SQLITE_STATIC);
    sqlite3_bind_int64(upsert_, 3, value);
    int rc = sqlite3_step(upsert_);
    // The statement is shared by all writes, so it is reset after success and failure alike, and
    // before any rollback.
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_DONE) return true;
    // A full disk rolls the whole transaction back by itself; a read-only file or folder leaves
    // it open without the refused write, and committing that would drop the write for good.
    // Either way the transaction goes, and the kept values all go in again at the next commit.
    rollBack();
    lastError_ = rc;
    if (!flushing_) reportFailure(("cannot write " + key).c_str(), rc);
    return false;
}

bool SettingsFile::commit() {
    if (!db_ || (pending_.empty() && !inTransaction_)) return true;
    // Kept values without a transaction were rolled back earlier, so they are written again before
    // the COMMIT. flushing_ silences the helpers meanwhile, which leaves one log line for a failed
    // replay.
    if (!inTransaction_) {
        flushing_ = true;
        const bool replayed = beginAndReplay();
        flushing_ = false;
        if (!replayed) {
            reportFailure("flush failed", lastError_);
            return false;
        }
    }
    int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        inTransaction_ = false;
        if (failing_) {
            log("settings store %s: flushed again; the %zu change(s) kept in memory are saved now",
                path_.c_str(), pending_.size());
        }
        pending_.clear();
        failing_ = false;
        return true;
    }
    // A failed commit may have rolled the transaction back; a busy one is still open.
    if (sqlite3_get_autocommit(db_)) inTransaction_ = false;
    // If the transaction is still open, the next commit() repeats the COMMIT; if it is gone, the
    // next one replays pending_.
    reportFailure("flush failed", rc);
    return false;
}

void SettingsFile::rollBack() {
    // sqlite3_get_autocommit() returns 0 while a transaction is open. Once SQLite has ended it by
    // itself, a ROLLBACK would only fail.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
}

// The wording matters: while failing_ is set only the exact text "flush failed" is logged, so
// changing it in commit() alone would silence repeated flush failures.
void SettingsFile::reportFailure(const char* doing, int rc) {
    // While the file keeps failing, one line per flush is enough: writes in between are quiet.
    if (failing_ && std::strcmp(doing, "flush failed") != 0) return;
    const int primary = rc & 0xff;
    // From the code, not the connection: the rollback after a refused write has reset that.
    const std::string what = primary == SQLITE_FULL ? "the disk is full" : sqlite3_errstr(rc);
    log("settings store %s: %s (%s); %zu change(s) are kept in memory only and not saved, "
        "tried again at the next flush", path_.c_str(), doing, what.c_str(), pending_.size());
    failing_ = true;
}

// The cap belongs to this connection and cannot go below the file's present size. A write that
// needs a page beyond it gets SQLITE_FULL.
void SettingsFile::limitPages(int pages) {
    if (!db_) return;
    const std::string sql = "PRAGMA max_page_count=" + std::to_string(pages);
    sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
}

// query_only is also a connection setting; changes then fail with SQLITE_READONLY, which sends
// write() down its refusal path.
void SettingsFile::refuseWrites(bool refuse) {
    if (!db_) return;
    sqlite3_exec(db_, refuse ? "PRAGMA query_only=1" : "PRAGMA query_only=0", nullptr, nullptr, nullptr);
}

std::string SettingsFile::moveAside(const std::string& path) {
    if (!fileExists(path)) return {};
    for (int n = 1; n < 10000; ++n) {
        std::string aside = path + ".corrupt-" + std::to_string(n);
        // On POSIX rename() replaces an existing target, so names in use are skipped to keep
        // earlier copies. With settings.db.corrupt-1 present, settings.db becomes
        // settings.db.corrupt-2 and its journal settings.db.corrupt-2-journal.
        if (fileExists(aside)) continue;
        if (std::rename(path.c_str(), aside.c_str()) != 0) {
            log("settings store %s: cannot rename to %s (%s)", path.c_str(), aside.c_str(),
                std::strerror(errno));
            return {};
        }
        for (const char* companion : kCompanions) {
            std::string from = path + companion;
            if (fileExists(from) && std::rename(from.c_str(), (aside + companion).c_str()) != 0) {
                std::remove(from.c_str());
            }
        }
        return aside;
    }
    // Reached when the numbers 1 to 9999 are all taken; open() treats it like a failed rename.
    return {};
}

}  // namespace eng

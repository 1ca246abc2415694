#pragma once
// The SQLite file behind the settings store: one table of (key, type, value) rows.
//
// Writes go into a transaction that stays open until commit(), so a run of writes costs one
// durable commit. The file uses a rollback journal with synchronous=FULL: a committed
// transaction survives a kill or power loss, an uncommitted one is rolled back on the next
// open. A file that is not a database, fails its integrity check or has a foreign layout is
// moved aside to "<path>.corrupt-<n>" and replaced by an empty one. Main thread only.
//
// Every write is also kept until a commit has made it durable. A write the file refuses (the
// disk is full, the file or its folder has turned read-only) rolls the open transaction back,
// so a later commit can never report an empty transaction as success: the kept writes are all
// written again at the next commit, and a change is never lost while the process lives. Until
// one succeeds the log says the changes are kept in memory only and not saved.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SettingsFile {
public:
    struct Row {
        std::string key;
        bool isBool;
        int32_t value;
    };

    // ReadOnly is what SQLite falls back to by itself when the file is write-protected; tests
    // ask for it to get that state whoever runs them (root ignores file permissions).
    enum class Access { ReadWrite, ReadOnly };

    SettingsFile() = default;
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Opens or creates the file and reads every row into `rows`. False when no file could be
    // used at all (the caller then keeps its values in memory only).
    // A row whose value is not an integer (text, a real number) is logged and left out.
    bool open(const std::string& path, std::vector<Row>& rows, Access access = Access::ReadWrite);
    // Commits pending writes and closes the file (a log line names what could not be saved).
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Stores one value inside the open transaction (started on demand). False when the file
    // refused it; the value is kept and written again at the next commit.
    bool write(const std::string& key, bool isBool, int32_t value);
    // Makes every write so far durable (writing again the ones a rollback lost). True when
    // nothing is left uncommitted.
    bool commit();
    // How many writes wait for a commit that succeeds.
    size_t uncommitted() const { return pending_.size(); }
    // Caps the file at `pages` database pages, as a full disk would (tests).
    void limitPages(int pages);
    // Makes the open file refuse every write, as a file or folder that turns read-only under
    // a running game does (tests); false gives writing back.
    void refuseWrites(bool refuse);

    // Renames `path` (and its journal, if any) to the first free "<path>.corrupt-<n>";
    // returns the new name, or empty when the rename failed.
    static std::string moveAside(const std::string& path);

private:
    enum class Failure { None, Corrupt, Other };

    Failure tryOpen(const std::string& path, std::vector<Row>& rows, std::string& why);
    bool readRow(sqlite3_stmt* select, Row& row);
    void rollBack();
    Failure exec(const char* sql, std::string& why);
    Failure checkIntegrity(std::string& why);
    Failure prepareStatements(std::string& why);
    Failure readRows(std::vector<Row>& rows, std::string& why);
    Failure classify(int rc, std::string& why);
    void closeHandle();
    bool beginAndReplay();
    bool step(const std::string& key, bool isBool, int32_t value);
    void reportFailure(const char* doing, int rc);

    struct Pending {
        bool isBool;
        int32_t value;
    };

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool inTransaction_ = false;
    std::map<std::string, Pending> pending_;  // written since the last good commit
    bool failing_ = false;                    // a failure was logged since the last good commit
    bool flushing_ = false;                   // commit() is writing the kept values again
    int lastError_ = 0;                       // SQLite's code of the last refused statement
    Access access_ = Access::ReadWrite;
    std::string path_;
};

}  // namespace eng

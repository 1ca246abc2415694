#pragma once
// Persistent booleans and 32-bit integers by key. Absent keys read false / 0.
// flush() makes every write so far durable: a crash at any moment loses at most the writes not
// yet flushed and never leaves the store unreadable. A corrupt store file is moved aside to
// "<path>.corrupt-<n>" (with a log line) and play goes on with an empty store. Reads come from
// an in-memory copy. Every set is traced as {"ev":"store",...}, every flush as
// {"ev":"flush","saved":B}, B true when every change so far is in the file. A change the file
// refuses (full disk, read-only file) stays readable and is written again at the next flush.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class SettingsStore {
public:
    static SettingsStore& instance();

    // Opens (or creates) the store file; closes the previous one (flushing it). False when no
    // file could be used: values are then kept in memory only (until the next open).
    bool open(const std::string& path);
    // Opens the file as SQLite opens a write-protected one: every value reads, no change is
    // saved (tests; root ignores the file's permissions).
    bool openReadOnly(const std::string& path);
    // Flushes and closes; afterwards the store is empty and in memory only.
    void close();
    const std::string& path() const { return path_; }

    bool getBool(const std::string& key, bool fallback = false);
    int32_t getInt(const std::string& key, int32_t fallback = 0);
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int32_t value);
    // True when every change so far has reached the file; false when some are kept in memory
    // only (no file, or the file refused them: logged, and tried again at the next flush).
    bool flush();

    // Every key with its value, sorted by key, for state dumps.
    struct Entry { std::string key; bool isBool; int32_t value; };
    std::vector<Entry> entries();

private:
    SettingsStore();
    bool openWith(const std::string& path, bool readOnly);
    ~SettingsStore();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
};

}  // namespace eng

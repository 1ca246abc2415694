/*
 * Keeps typed settings in a sorted map backed by a SettingsFile. Opening starts from an empty map
 * and fills it with the rows the file hands back. A set changes the map and goes on to the file,
 * but the caller learns whether it was saved from flush().
 */
#include "engine/services/SettingsStore.h"

#include "engine/core/Trace.h"
#include "engine/services/SettingsFile.h"

#include <map>

namespace eng {

namespace {

// A boolean is held as 0 or 1; isBool keeps its type for traces, the file and entries().
struct Value {
    bool isBool;
    int32_t value;
};

void traceStore(const std::string& key, bool isBool, int32_t value) {
    if (!Trace::enabled()) return;
    std::string text = isBool ? (value ? "true" : "false") : std::to_string(value);
    Trace::emit("\"ev\":\"store\",\"key\":" + Trace::quote(key) + ",\"value\":" + text);
}

}  // namespace

// Reads come from the in-memory copy; writes go to both, so a read never touches the disk.
struct SettingsStore::Impl {
    SettingsFile file;
    std::map<std::string, Value> cache;

    void set(const std::string& key, bool isBool, int32_t value) {
        traceStore(key, isBool, value);
        // Set whatever the file does with the write, so the next read sees the new value.
        cache[key] = Value{isBool, value};
        file.write(key, isBool, value);
    }
};

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

SettingsStore::SettingsStore() : impl_(std::make_unique<Impl>()) {}

SettingsStore::~SettingsStore() { close(); }

bool SettingsStore::open(const std::string& path) { return openWith(path, false); }

bool SettingsStore::openReadOnly(const std::string& path) { return openWith(path, true); }

bool SettingsStore::openWith(const std::string& path, bool readOnly) {
    // Closing comes first because it empties the map and path_, which the next steps fill.
    close();
    path_ = path;
    std::vector<SettingsFile::Row> rows;
    const bool opened = impl_->file.open(
        path, rows, readOnly ? SettingsFile::Access::ReadOnly : SettingsFile::Access::ReadWrite);
    for (const SettingsFile::Row& row : rows) impl_->cache[row.key] = Value{row.isBool, row.value};
    return opened;
}

void SettingsStore::close() {
    impl_->file.close();
    impl_->cache.clear();
    path_.clear();
}

bool SettingsStore::getBool(const std::string& key, bool fallback) {
    auto found = impl_->cache.find(key);
    // The stored type is not checked: an integer 5 reads as true here, and a stored true reads as
    // 1 from getInt().
    return found == impl_->cache.end() ? fallback : found->second.value != 0;
}

int32_t SettingsStore::getInt(const std::string& key, int32_t fallback) {
    auto found = impl_->cache.find(key);
    return found == impl_->cache.end() ? fallback : found->second.value;
}

void SettingsStore::setBool(const std::string& key, bool value) { impl_->set(key, true, value); }

void SettingsStore::setInt(const std::string& key, int32_t value) { impl_->set(key, false, value); }

bool SettingsStore::flush() {
    // commit() runs first in any case; the isOpen() test then makes the answer false when there is
    // no file.
    const bool saved = impl_->file.commit() && impl_->file.isOpen();
    if (Trace::enabled()) {
        Trace::emit(std::string("\"ev\":\"flush\",\"saved\":") + (saved ? "true" : "false"));
    }
    return saved;
}

std::vector<SettingsStore::Entry> SettingsStore::entries() {
    std::vector<Entry> all;
    all.reserve(impl_->cache.size());
    // std::map iterates in key order, which gives the sorted result.
    for (const auto& [key, value] : impl_->cache) all.push_back({key, value.isBool, value.value});
    return all;
}

}  // namespace eng

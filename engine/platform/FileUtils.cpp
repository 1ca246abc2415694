/*
 * Finds asset files by bare name and reads them whole. Adding a folder walks it once and fills two
 * kinds of sorted index, one for plain files and one per language code; lookups then search these
 * instead of the disk. fullPathFor tries the current language's copy first, then the plain index,
 * then paths with a slash. The read functions build on it. Folders count in the order they were
 * added, so an earlier one keeps a name that a later one also has.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace eng {

namespace {

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports a failure as false instead of throwing.
    return !path.empty() && fs::is_regular_file(path, ec);
}

}  // namespace

// The asset folder: the environment wins (tests, installed runs), then the build's own.
std::string FileUtils::defaultSearchPath() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("WELLBO_ASSET_DIR"); env && *env) {
        return env;
    }
#ifdef WELLBO_ASSET_DIR
    return WELLBO_ASSET_DIR;
#else
    return {};
#endif
}

// The build renders the double-size pictures into a folder of its own; they go with the
// build's asset folder only (an asset folder from elsewhere brings its own, or none).
std::string FileUtils::defaultPictures2xPath() {
    if (const char* env = std::getenv("WELLBO_PICTURES_2X_DIR"); env && *env) {
        return env;
    }
#if defined(WELLBO_ASSET_DIR) && defined(WELLBO_PICTURES_2X_DIR)
    std::error_code ec;
    // The folders are compared as text, so an environment override that spells the same folder
    // differently also leaves the double-size pictures out.
    if (defaultSearchPath() == WELLBO_ASSET_DIR && fs::is_directory(WELLBO_PICTURES_2X_DIR, ec)) {
        return WELLBO_PICTURES_2X_DIR;
    }
#endif
    return {};
}

FileUtils& FileUtils::instance() {
    // Built on the first call and never deleted, so it stays usable while other static objects are
    // destroyed at exit.
    static FileUtils* files = [] {
        auto* f = new FileUtils();
        // The asset folder comes first, so its file wins over one of the same name in the
        // double-size folder.
        for (const std::string& folder : {defaultSearchPath(), defaultPictures2xPath()}) {
            if (!folder.empty()) {
                f->addSearchPath(folder);
            }
        }
        return f;
    }();
    return *files;
}

namespace {

const std::pair<std::string, std::string>* findIn(const std::vector<std::pair<std::string, std::string>>& index,
                                                  const std::string& name) {
    // Binary search: the index must be sorted by name, which mergeInto keeps up.
    auto at = std::lower_bound(index.begin(), index.end(), name,
                               [](const auto& e, const std::string& n) { return e.first < n; });
    return at != index.end() && at->first == name ? &*at : nullptr;
}

// Adds entries to a sorted index; names already there keep their path (earlier folders win).
void mergeInto(std::vector<std::pair<std::string, std::string>>& index,
               std::vector<std::pair<std::string, std::string>> found) {
    // Pairs sort by name, then path. Of "b/a.png" and "x/a.png", both named "a.png", the first is
    // inserted and the second then finds the name taken.
    std::sort(found.begin(), found.end());
    for (auto& entry : found) {
        auto at = std::lower_bound(index.begin(), index.end(), entry.first,
                                   [](const auto& e, const std::string& name) { return e.first < name; });
        if (at == index.end() || at->first != entry.first) index.insert(at, std::move(entry));
    }
}

}  // namespace

// Files of a folder by bare name, leaving out its language copies; within a folder the first
// path in sorted order wins, so the index does not depend on the order the file system lists
// entries.
void FileUtils::indexFolder(const std::string& folder, Index& into) {
    std::error_code ec;
    const fs::path languages = fs::path(folder) / kLanguageFolder;
    Index found;
    // An error while listing ends the walk without throwing; what was found up to then is still
    // indexed.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        // Only the language folder directly under the asset folder is left out. Its files share
        // names with the plain ones and would otherwise compete with them in the same index.
        if (it->is_directory(ec) && it->path() == languages) {
            it.disable_recursion_pending();
        } else if (it->is_regular_file(ec)) {
            found.emplace_back(it->path().filename().string(), it->path().string());
        }
    }
    mergeInto(into, std::move(found));
}

// "<folder>/lang/<code>/...": one index per language code.
void FileUtils::indexLanguageCopies(const std::string& folder, std::vector<std::pair<std::string, Index>>& into) {
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(folder) / kLanguageFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_directory(ec)) continue;
        const std::string code = it->path().filename().string();
        // A code already known from an earlier folder keeps its slot, so copies from several
        // folders merge and the earlier folder wins here too.
        auto slot = std::find_if(into.begin(), into.end(), [&](const auto& e) { return e.first == code; });
        if (slot == into.end()) slot = into.insert(into.end(), {code, {}});
        Index found;
        std::error_code inner;
        for (fs::recursive_directory_iterator file(it->path(), fs::directory_options::skip_permission_denied, inner),
             stop;
             !inner && file != stop; file.increment(inner)) {
            if (file->is_regular_file(inner)) found.emplace_back(file->path().filename().string(), file->path().string());
        }
        mergeInto(slot->second, std::move(found));
    }
}

void FileUtils::addSearchPath(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        log("FileUtils: asset folder \"%s\" not found", folder.c_str());
        return;
    }
    // A folder added twice is indexed once, and keeps its first place in the order.
    if (std::find(folders_.begin(), folders_.end(), folder) != folders_.end()) {
        return;
    }
    folders_.push_back(folder);
    // The indexes are a snapshot: a file created in the folder later is not found by bare name
    // until the paths are cleared and added again.
    indexFolder(folder, index_);
    indexLanguageCopies(folder, languageIndex_);
}

// Folders and indexes go together; a folder left in the list would be refused by addSearchPath and
// never indexed again. The language source stays set.
void FileUtils::clearSearchPaths() {
    folders_.clear();
    index_.clear();
    languageIndex_.clear();
}

std::string FileUtils::languageCopyFor(const std::string& code, const std::string& name) const {
    if (code.empty()) return {};
    for (const auto& [language, copies] : languageIndex_) {
        if (language != code) continue;
        const auto* entry = findIn(copies, name);
        return entry ? entry->second : std::string();
    }
    return {};
}

std::string FileUtils::fullPathFor(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    // The source is asked on every lookup, so a change of language shows at the next one. A
    // language copy wins over plain files of all folders, but only for bare names, since the index
    // keys hold no slash.
    if (languageSource_ && !languageIndex_.empty()) {
        std::string copy = languageCopyFor(languageSource_(), name);
        if (!copy.empty()) return copy;
    }
    if (const auto* entry = findIn(index_, name)) {
        return entry->second;
    }
    // These paths are checked on disk at each call, in folder order, and the name as given comes
    // last.
    if (name.find('/') != std::string::npos) {
        // A relative path inside an asset folder, or a full path.
        for (const std::string& folder : folders_) {
            const std::string candidate = folder + "/" + name;
            if (isRegularFile(candidate)) {
                return candidate;
            }
        }
        if (isRegularFile(name)) {
            return name;
        }
    }
    return {};
}

std::vector<uint8_t> FileUtils::readData(const std::string& nameOrPath, bool* ok) const {
    std::string path = fullPathFor(nameOrPath);
    // Reached with a bare name that no index holds, such as a file in the working directory; names
    // with a slash were already tried as they stand.
    if (path.empty() && isRegularFile(nameOrPath)) {
        path = nameOrPath;
    }
    std::vector<uint8_t> data;
    bool good = false;
    if (!path.empty()) {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            good = !in.bad();
        }
    }
    // A read that broke off midway returns nothing rather than part of the file.
    if (!good) {
        data.clear();
    }
    // An empty file and a failed read both return no bytes; only this flag tells them apart.
    if (ok) {
        *ok = good;
    }
    return data;
}

std::string FileUtils::readText(const std::string& nameOrPath, bool* ok) const {
    // Bytes are taken over unchanged, zero bytes and line endings included, and ok is set by
    // readData.
    const std::vector<uint8_t> data = readData(nameOrPath, ok);
    return std::string(data.begin(), data.end());
}

}  // namespace eng

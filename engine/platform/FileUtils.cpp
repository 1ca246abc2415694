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
    return !path.empty() && fs::is_regular_file(path, ec);
}

}  // namespace

// The asset folder: the environment wins (tests, installed runs), then the build's own.
std::string FileUtils::defaultSearchPath() {
    if (const char* env = std::getenv("WELLBO_ASSET_DIR"); env && *env) {
        return env;
    }
#ifdef WELLBO_ASSET_DIR
    return WELLBO_ASSET_DIR;
#else
    return {};
#endif
}

FileUtils& FileUtils::instance() {
    static FileUtils* files = [] {
        auto* f = new FileUtils();
        const std::string folder = defaultSearchPath();
        if (!folder.empty()) {
            f->addSearchPath(folder);
        }
        return f;
    }();
    return *files;
}

void FileUtils::addSearchPath(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        log("FileUtils: asset folder \"%s\" not found", folder.c_str());
        return;
    }
    if (std::find(folders_.begin(), folders_.end(), folder) != folders_.end()) {
        return;
    }
    folders_.push_back(folder);
    // Files of this folder, by bare name; within a folder the first path in sorted order wins,
    // so the index does not depend on the order the file system lists entries.
    std::vector<std::pair<std::string, std::string>> found;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            found.emplace_back(it->path().filename().string(), it->path().string());
        }
    }
    std::sort(found.begin(), found.end());
    for (auto& entry : found) {
        auto at = std::lower_bound(index_.begin(), index_.end(), entry.first,
                                   [](const auto& e, const std::string& name) { return e.first < name; });
        if (at == index_.end() || at->first != entry.first) {
            index_.insert(at, std::move(entry));  // earlier folders win
        }
    }
}

void FileUtils::clearSearchPaths() {
    folders_.clear();
    index_.clear();
}

std::string FileUtils::fullPathFor(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    auto at = std::lower_bound(index_.begin(), index_.end(), name,
                               [](const auto& e, const std::string& n) { return e.first < n; });
    if (at != index_.end() && at->first == name) {
        return at->second;
    }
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
    if (!good) {
        data.clear();
    }
    if (ok) {
        *ok = good;
    }
    return data;
}

std::string FileUtils::readText(const std::string& nameOrPath, bool* ok) const {
    const std::vector<uint8_t> data = readData(nameOrPath, ok);
    return std::string(data.begin(), data.end());
}

}  // namespace eng

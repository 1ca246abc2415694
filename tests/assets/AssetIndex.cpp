/*
 * Walks the asset folder once and maps bare file names to full paths, from which find() answers;
 * the helpers below read the name list and file contents. File errors are not thrown: they show up
 * as missing entries or empty text, so callers must check for those.
 */
#include "AssetIndex.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace assets_test {

AssetIndex::AssetIndex(const std::string& root) {
    std::error_code ec;
    const fs::path languages = fs::path(root) / kLanguageFolder;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        // Only the folder directly under the root is left out: root/lang matches, root/fonts/lang
        // does not.
        if (it->is_directory(ec) && it->path() == languages) {
            it.disable_recursion_pending();  // language copies share the ordinary names
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // emplace keeps the path already stored, so find() answers with the first one met.
        const auto [at, added] = files_.emplace(name, it->path().string());
        if (!added) duplicates_.push_back(name + " (" + at->second + ", " + it->path().string() + ")");
    }
}

std::string AssetIndex::find(const std::string& name) const {
    const auto at = files_.find(name);
    return at == files_.end() ? std::string() : at->second;
}

std::string assetRoot() {
    if (const char* env = std::getenv("WELLBO_ASSET_DIR"); env && *env) return env;
    return WELLBO_TEST_ASSET_DIR;
}

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool endsWith(const std::string& name, const std::string& suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a name shorter
    // than the suffix.
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace assets_test

// Every file under the asset folder, by bare name (as the game looks them up).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace assets_test {

// The folder under the asset root that holds each language's copies ("lang/fr/Wow.mp3"); the
// game finds those by language, not by bare name, so the index leaves them out.
constexpr const char* kLanguageFolder = "lang";

class AssetIndex {
public:
    // Walks `root` recursively, except the language folder. Names found in more than one place are kept
    // in `duplicates()` (the game could pick either, so they are a fault).
    explicit AssetIndex(const std::string& root);

    // Full path of the file with this bare name; empty when there is none.
    std::string find(const std::string& name) const;
    const std::map<std::string, std::string>& files() const { return files_; }
    const std::vector<std::string>& duplicates() const { return duplicates_; }

private:
    std::map<std::string, std::string> files_;
    std::vector<std::string> duplicates_;
};

// The asset folder the tests read: $WELLBO_ASSET_DIR, else the build's own.
std::string assetRoot();

// Lines of a text file with trailing "\r" removed; blank lines dropped.
std::vector<std::string> readLines(const std::string& path);

// Whole file as bytes; empty when it cannot be read.
std::string readFile(const std::string& path);

// Name ends with this suffix (e.g. ".png").
bool endsWith(const std::string& name, const std::string& suffix);

}  // namespace assets_test

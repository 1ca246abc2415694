/*
 * Turns the sound tool's tab-separated tables into lookups. Rows pass through tableLines, which
 * drops those starting with #, then through columns, whose first part is the file name. The voice
 * names go in first and the effects after them, so a name in both tables ends with its effects
 * role.
 */
#include "SoundTables.h"

#include "AssetIndex.h"

#include <sstream>
#include <vector>

namespace assets_test {
namespace {

std::vector<std::string> tableLines(const char* table) {
    std::vector<std::string> kept;
    for (const auto& line : readLines(std::string(WELLBO_TEST_SOURCE_DIR) + "/tools/sound/" + table)) {
        if (line[0] != '#') kept.push_back(line);
    }
    return kept;
}

std::vector<std::string> columns(const std::string& line) {
    std::vector<std::string> parts;
    std::stringstream in(line);
    for (std::string part; std::getline(in, part, '\t');) parts.push_back(part);
    return parts;
}

}  // namespace

std::set<std::string> voiceLineNames() {
    std::set<std::string> names;
    for (const auto& line : tableLines("lines.tsv")) names.insert(columns(line)[0]);
    return names;
}

std::map<std::string, SoundRole> soundRoles() {
    std::map<std::string, SoundRole> roles;
    for (const auto& name : voiceLineNames()) roles[name] = SoundRole::Voice;
    for (const auto& line : tableLines("effects.tsv")) {
        const std::vector<std::string> parts = columns(line);
        SoundRole role = SoundRole::Effect;
        // The first six characters must be "music" and a space; a third column of "button" or
        // "voice" then overrides that role.
        if (parts.size() > 1 && parts[1].compare(0, 6, "music ") == 0) role = SoundRole::Music;
        if (parts.size() > 2 && parts[2] == "button") role = SoundRole::Button;
        if (parts.size() > 2 && parts[2] == "voice") role = SoundRole::Voice;
        roles[parts[0]] = role;
    }
    return roles;
}

}  // namespace assets_test

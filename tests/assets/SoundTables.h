// The sound tool's tables (tools/sound/lines.tsv and effects.tsv) as the asset tests read them:
// which file is a voice line, and what role each effect plays in the mix.
#pragma once

#include <map>
#include <set>
#include <string>

namespace assets_test {

enum class SoundRole { Voice, Effect, Button, Music };

// The English voice lines: the first column of the line table.
std::set<std::string> voiceLineNames();

// Every sound the game ships by its file name: the voice lines, and each effect with the role
// its table line gives it (a "music" recipe is Music, "button" and "voice" as the line's third
// column says, any other an Effect).
std::map<std::string, SoundRole> soundRoles();

}  // namespace assets_test

// Finds the asset names the game's code asks for: string literals ending in
// a data-file extension, with printf-style formats ("Count_%d.png") treated
// as patterns over the names present.
#pragma once

#include <string>
#include <vector>

namespace assets_test {

class AssetIndex;

struct StringLiteral {
    std::string text;  // escapes resolved
    int line = 0;
};

// The string literals of C++ source text, in order. Comments, character
// literals and raw strings are skipped.
std::vector<StringLiteral> stringLiterals(const std::string& source);

// The literal names a data file (.png .mp3 .m4a .plist .fnt .ttf).
bool looksLikeAsset(const std::string& text);

// True when a file of the index answers the name: the bare name itself, or
// for a name with printf conversions (%d, %02d, %s ...) at least one file
// the format could produce. A name with folders is also tried by its last
// part.
bool resolves(const std::string& name, const AssetIndex& index);

}  // namespace assets_test

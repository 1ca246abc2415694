#pragma once
// Which font files stand in for the game's font names, and which faces cover the scripts a
// Latin font lacks. Files are free fonts from Debian packages; a file that is not installed is
// skipped, so the chain always ends on a font the machine has.

#include <string>
#include <vector>

namespace eng {

enum class Script { Latin, Cyrillic, Greek, Arabic, Devanagari, Han, Kana, Hangul, Number, Common };

struct FontFace {
    std::string path;
    long index = 0;  // face in a collection (.ttc)
};

class FontTable {
public:
    // The faces to try for text in `fontName`, best first: the name's own file(s), then the
    // general fallbacks. A name ending in .ttf/.otf that is an asset is used as that file.
    static std::vector<FontFace> chainFor(const std::string& fontName);
    // The face that shapes and shows a script that needs its own font (Arabic, Devanagari,
    // CJK, Hangul); empty path for scripts the chain covers.
    static FontFace faceForScript(Script script);
};

}  // namespace eng

#pragma once
// Which font files stand in for the game's font names, and which faces cover the scripts a
// Latin font lacks. The files ship in the asset folder (tools/fonts cuts them from Debian's free
// fonts down to the characters the game draws) and are found only through the engine's file
// lookup, never among the system's fonts; a file that is missing is skipped, so the chain
// always ends on a font that is there.

#include <string>
#include <vector>

namespace eng {

enum class Script { Latin, Cyrillic, Greek, Arabic, Devanagari, Han, Kana, Hangul, Number, Common };

struct FontFace {
    std::string path;  // as the file lookup found it
    long index = 0;  // face in a collection (.ttc)
};

class FontTable {
public:
    // The faces to try for text in `fontName`, best first: the name's own file(s), then the
    // general fallbacks. A name ending in .ttf/.otf/.ttc that is an asset is used as that file.
    static std::vector<FontFace> chainFor(const std::string& fontName);
    // The face that shapes and shows a script that needs its own font (Arabic, Devanagari,
    // CJK, Hangul); empty path for scripts the chain covers.
    static FontFace faceForScript(Script script);
};

}  // namespace eng

/*
 * Turns the text of a .fnt file into an FntFile, one line at a time. parseFnt cuts a line into its
 * tag and the rest, fields splits the rest into a key and value map, and number converts the
 * values that must be integers. The first bad line stops the parse with its line number in the
 * error, and whatever was read before it stays in the output. Tags other than common, page, chars
 * and char are passed over.
 */
#include "FntFile.h"

#include <map>
#include <sstream>

namespace assets_test {

namespace {

// Splits `key=value key="quoted value"` pairs after the line's tag.
std::map<std::string, std::string> fields(const std::string& rest) {
    // For `id=0 file="a b.png"` the result maps id to `0` and file to `a b.png`. A key given twice
    // keeps its last value.
    std::map<std::string, std::string> out;
    size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && rest[i] == ' ') ++i;
        const size_t eq = rest.find('=', i);
        // Trailing spaces or a last word without an equals sign end the scan here; the pairs
        // already found are kept.
        if (eq == std::string::npos) break;
        const std::string key = rest.substr(i, eq - i);
        std::string value;
        i = eq + 1;
        // A quoted value may contain spaces, so it ends at the next quote rather than at a space.
        // Without a closing quote it takes the rest of the line.
        if (i < rest.size() && rest[i] == '"') {
            const size_t close = rest.find('"', i + 1);
            value = rest.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            i = close == std::string::npos ? rest.size() : close + 1;
        } else {
            const size_t end = rest.find(' ', i);
            value = rest.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? rest.size() : end;
        }
        out[key] = value;
    }
    return out;
}

bool number(const std::map<std::string, std::string>& f, const char* key, int& out) {
    // A missing key and an empty value both count as failure, and out is then left as it was.
    const auto at = f.find(key);
    if (at == f.end() || at->second.empty()) return false;
    try {
        size_t used = 0;
        out = std::stoi(at->second, &used);
        // The whole value must be used up: for "12px" stoi returns 12 with used at 2 of 4
        // characters, so the result is false although out already holds 12.
        return used == at->second.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

bool parseFnt(const std::string& text, FntFile& out, std::string& error) {
    std::istringstream in(text);
    bool sawCommon = false;
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // getline cuts at the newline only, so a file with Windows line ends would otherwise leave
        // a carriage return in the last value and make number reject it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t space = line.find(' ');
        const std::string tag = line.substr(0, space);
        // A line that is a bare tag has no fields; adding 1 to npos would wrap to 0 and feed the
        // tag itself to fields.
        const auto f = fields(space == std::string::npos ? std::string() : line.substr(space + 1));
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        if (tag == "common") {
            if (!number(f, "lineHeight", out.lineHeight) || !number(f, "base", out.base) ||
                !number(f, "scaleW", out.scaleW) || !number(f, "scaleH", out.scaleH) ||
                !number(f, "pages", out.declaredPages)) {
                error = where + "common needs lineHeight, base, scaleW, scaleH and pages";
                return false;
            }
            sawCommon = true;
        } else if (tag == "page") {
            int id = 0;
            const auto file = f.find("file");
            if (!number(f, "id", id) || file == f.end() || file->second.empty()) {
                error = where + "page needs id and file";
                return false;
            }
            out.pages[id] = file->second;
        } else if (tag == "chars") {
            if (!number(f, "count", out.declaredChars)) {
                error = where + "chars needs count";
                return false;
            }
        } else if (tag == "char") {
            int id = 0;
            FntGlyph g;
            // Negative ids are refused before the cast below, which would turn -1 into 4294967295.
            // The glyph is stored only once all its fields have parsed.
            if (!number(f, "id", id) || id < 0 || !number(f, "x", g.x) || !number(f, "y", g.y) ||
                !number(f, "width", g.width) || !number(f, "height", g.height) ||
                !number(f, "page", g.page) || !number(f, "xadvance", g.xadvance)) {
                error = where + "char needs id, x, y, width, height, page and xadvance";
                return false;
            }
            out.glyphs[static_cast<unsigned>(id)] = g;
        }
    }
    // The common line is the only one a file must have; pages, chars and glyphs may be absent and
    // parsing still succeeds.
    if (!sawCommon) {
        error = "no common line";
        return false;
    }
    return true;
}

}  // namespace assets_test

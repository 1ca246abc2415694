/*
 * Picks the string literals out of C++ source text and tells which look like asset names and
 * whether the index has a file for them. stringLiterals() goes through the text once, stepping
 * over comments, character literals and raw strings so that quotes inside them start nothing.
 * looksLikeAsset() judges a text by its ending, and resolves() compares the part after the last
 * slash with AssetIndex, turning a printf-style name into a pattern first.
 */
#include "CodeAssetScan.h"

#include "AssetIndex.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace assets_test {

namespace {

char escaped(char c) {
    switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    case '0': return '\0';
    default: return c;  // \" \\ \' and the rest stand for themselves
    }
}

// Reads the literal starting after its opening quote; returns the index
// after the closing quote.
size_t readLiteral(const std::string& s, size_t i, int& line, std::string& text) {
    while (i < s.size() && s[i] != '"') {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // literal.
        if (s[i] == '\\' && i + 1 < s.size()) {
            if (s[i + 1] == '\n') ++line;
            text += escaped(s[i + 1]);
            i += 2;
            continue;
        }
        if (s[i] == '\n') ++line;  // unterminated: stop at the line's end
        text += s[i++];
    }
    return i + 1;
}

size_t skipRawString(const std::string& s, size_t i, int& line) {
    // i is at the opening quote of R"delim( ... )delim"
    const size_t open = s.find('(', i);
    if (open == std::string::npos) return s.size();
    // The text between the quote and the parenthesis is the delimiter and may be empty. With
    // delimiter x the end is )x", so a plain )" inside the string does not close it.
    const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
    const size_t end = s.find(close, open);
    for (size_t k = i; k < std::min(end, s.size()); ++k)
        if (s[k] == '\n') ++line;
    return end == std::string::npos ? s.size() : end + close.size();
}

bool isIdentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// "Zuli_%d.png" -> ^Zuli_[0-9]+\.png$ ; %s matches any run of characters.
std::regex formatPattern(const std::string& format) {
    static const std::string special = R"(\^$.|?*+()[]{})";
    std::string re = "^";
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '%' && i + 1 < format.size()) {
            // k moves past flags, width and precision to the conversion letter: in "a_%02d.png" it
            // passes 0 and 2 and stops at d.
            size_t k = i + 1;
            while (k < format.size() && std::string("0123456789-+ #.l").find(format[k]) != std::string::npos) ++k;
            if (k < format.size()) {
                const char conv = format[k];
                if (conv == '%') {
                    re += "%";
                } else if (std::string("diuxX").find(conv) != std::string::npos) {
                    // One character class serves decimal and hex conversions alike, so %d also
                    // accepts the letters a to f and a minus sign.
                    re += "[0-9a-fA-F-]+";
                } else {
                    re += ".+";
                }
                // The loop's own ++i then steps past the conversion letter. A % with no letter
                // after it falls through and matches itself.
                i = k;
                continue;
            }
        }
        if (special.find(c) != std::string::npos) re += '\\';
        re += c;
    }
    return std::regex(re + "$");
}

}  // namespace

std::vector<StringLiteral> stringLiterals(const std::string& s) {
    std::vector<StringLiteral> out;
    int line = 1;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            // The search starts two characters on, so the star of the opening mark cannot also
            // serve as the closing one.
            const size_t end = s.find("*/", i + 2);
            for (size_t k = i; k < std::min(end, s.size()); ++k)
                if (s[k] == '\n') ++line;
            i = end == std::string::npos ? s.size() : end + 2;
        } else if (c == '\'' && !(i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1])))) {
            // character literal (a quote after a digit is a digit separator: 1'000)
            ++i;
            while (i < s.size() && s[i] != '\'' && s[i] != '\n') i += (s[i] == '\\') ? 2 : 1;
            ++i;
        } else if (c == '"' && i > 0 && s[i - 1] == 'R' && !(i > 1 && isIdentChar(s[i - 2]))) {
            // R counts as a raw prefix only when no identifier character stands before it. Raw
            // strings add nothing to the result.
            i = skipRawString(s, i, line);
        } else if (c == '"') {
            StringLiteral lit;
            // Taken before readLiteral moves line on, so a literal over several lines is reported
            // where it starts.
            lit.line = line;
            i = readLiteral(s, i + 1, line, lit.text);
            out.push_back(std::move(lit));
        } else {
            ++i;
        }
    }
    return out;
}

bool looksLikeAsset(const std::string& text) {
    // The text must be longer than the extension, so a bare ".png" is not taken for a file name.
    for (const char* ext : {".png", ".mp3", ".m4a", ".plist", ".fnt", ".ttf"})
        if (endsWith(text, ext) && text.size() > std::char_traits<char>::length(ext)) return true;
    return false;
}

bool resolves(const std::string& name, const AssetIndex& index) {
    const size_t slash = name.find_last_of('/');
    // The index knows bare names only, so "ui/Wow.png" is looked up as "Wow.png".
    const std::string bare = slash == std::string::npos ? name : name.substr(slash + 1);
    if (bare.find('%') == std::string::npos) return !index.find(bare).empty();
    // One matching file is enough: "Zuli_%d.png" resolves when Zuli_3.png exists, whatever other
    // numbers the game may ask for.
    const std::regex pattern = formatPattern(bare);
    for (const auto& file : index.files())
        if (std::regex_match(file.first, pattern)) return true;
    return false;
}

}  // namespace assets_test

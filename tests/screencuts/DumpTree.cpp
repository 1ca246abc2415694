/*
 * Turns one line of trace text into a DumpNode tree by recursive descent, with no token list in
 * between. readDumpLine moves a single cursor to the "nodes" array, and node() and children() then
 * call each other once per level of the tree. A syntax error throws from wherever it is noticed,
 * and readDumpLine turns the exception into its false result and message.
 */
#include "DumpTree.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// A small reader for the JSON the runner writes: objects, arrays, strings, numbers, true,
// false, null. Values the picture check does not use are skipped.
class Reader {
public:
    explicit Reader(const std::string& text) : s_(text) {}

    // Keys may come in any order, and an absent key leaves the default that DumpNode gives the
    // field. A null picture likewise leaves the name as it was.
    void node(DumpNode& out) {
        expect('{');
        if (peek() == '}') { ++i_; return; }
        for (;;) {
            const std::string key = string();
            expect(':');
            if (key == "picture") {
                if (peek() == 'n') literal("null"); else out.picture = string();
            } else if (key == "anchor") pair(out.anchor);
            else if (key == "scale") pair(out.scale);
            else if (key == "world") pair(out.world);
            else if (key == "rot") out.rot = number();
            else if (key == "z") out.z = static_cast<int>(number());
            else if (key == "opacity") out.opacity = static_cast<int>(number());
            else if (key == "visible") out.visible = boolean();
            else if (key == "box") numbers(out.box, 4);
            else if (key == "children") children(out.children);
            else skip();
            if (peek() == ',') { ++i_; continue; }
            expect('}');
            return;
        }
    }

    // Moves to the value of `key` at the top level of the line's object.
    void seekTopLevel(const std::string& key) {
        // In {"t":5,"ev":"dump","nodes":[...]} the values of t and ev are skipped whole, so a
        // "nodes" nested inside a value is not matched, and the cursor stops before the bracket.
        // If the key is missing, the closing brace fails expect(',') and throws.
        expect('{');
        for (;;) {
            if (string() == key) { expect(':'); return; }
            expect(':');
            skip();
            expect(',');
        }
    }

    void children(std::vector<DumpNode>& out) {
        expect('[');
        if (peek() == ']') { ++i_; return; }
        for (;;) {
            // The child is filled in place. Reading it grows only its own children vector, so the
            // reference holds until the next emplace_back here.
            out.emplace_back();
            node(out.back());
            if (peek() == ',') { ++i_; continue; }
            expect(']');
            return;
        }
    }

private:
    // Skips white space and returns the next character without consuming it. It throws at the end
    // of the text, so callers need no bounds check of their own.
    char peek() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\t' || s_[i_] == '\r')) ++i_;
        if (i_ >= s_.size()) throw std::runtime_error("the line ends early");
        return s_[i_];
    }
    void expect(char c) {
        if (peek() != c) throw std::runtime_error(std::string("expected '") + c + "' at " + std::to_string(i_));
        ++i_;
    }
    void literal(const char* word) {
        peek();
        for (const char* p = word; *p; ++p, ++i_) {
            if (i_ >= s_.size() || s_[i_] != *p) throw std::runtime_error("bad literal at " + std::to_string(i_));
        }
    }
    bool boolean() {
        if (peek() == 't') { literal("true"); return true; }
        literal("false");
        return false;
    }
    double number() {
        peek();
        const char* start = s_.c_str() + i_;
        char* end = nullptr;
        // strtod stops at the first character that is not part of the number, and that distance
        // moves the cursor: "12.5," advances it by 4, to the comma.
        const double v = std::strtod(start, &end);
        if (end == start) throw std::runtime_error("expected a number at " + std::to_string(i_));
        i_ += static_cast<size_t>(end - start);
        return v;
    }
    std::string string() {
        expect('"');
        std::string out;
        // Reads s_ directly because peek() would drop the spaces inside the string.
        while (i_ < s_.size() && s_[i_] != '"') {
            if (s_[i_] == '\\' && i_ + 1 < s_.size()) {
                const char e = s_[++i_];
                if (e == 'u') { out += '?'; i_ += 4; } else out += (e == 'n' ? '\n' : e == 't' ? '\t' : e);
                ++i_;
                continue;
            }
            out += s_[i_++];
        }
        expect('"');
        return out;
    }
    void numbers(double* out, int n) {
        expect('[');
        for (int k = 0; k < n; ++k) {
            if (k) expect(',');
            out[k] = number();
        }
        expect(']');
    }
    void pair(double* out) { numbers(out, 2); }
    void skip() {
        const char c = peek();
        if (c == '"') { string(); return; }
        if (c == 't' || c == 'f') { boolean(); return; }
        if (c == 'n') { literal("null"); return; }
        if (c == '[' || c == '{') {
            const char close = c == '[' ? ']' : '}';
            ++i_;
            if (peek() == close) { ++i_; return; }
            for (;;) {
                if (close == '}') { string(); expect(':'); }
                skip();
                if (peek() == ',') { ++i_; continue; }
                expect(close);
                return;
            }
        }
        number();
    }

    const std::string& s_;
    size_t i_ = 0;
};

}  // namespace

bool readDumpLine(const std::string& line, DumpNode& root, std::string& error) {
    try {
        Reader reader(line);
        reader.seekTopLevel("nodes");
        std::vector<DumpNode> nodes;
        reader.children(nodes);
        if (nodes.empty()) { error = "the dump has no scene"; return false; }
        // root is assigned only here, so a failed read leaves the caller's tree unchanged.
        root = std::move(nodes.front());
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

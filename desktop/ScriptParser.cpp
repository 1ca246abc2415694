/*
 * Turns script text into a list of checked commands, or into one message that names the offending
 * line. parseFile() reads the file whole, parse() splits it into lines, and parseLine() looks up
 * the command name in a table and checks what follows against that row's shape. Number counts,
 * time ranges and finger numbers are settled here, which lets the player index a command's numbers
 * without checking them again.
 */
#include "ScriptParser.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

// What each command takes: a count of numbers, or free text.
struct Shape {
    Kind kind;
    int numbers;       // -1: takes text instead
    const char* args;  // how the numbers are named in messages
};

// Names match exactly, so "Tap" is unknown. A row's count drives the checks in parseLine(), and
// its args text appears only in messages.
const std::map<std::string, Shape>& commands() {
    static const std::map<std::string, Shape> table = {
        {"wait", {Kind::Wait, 1, "S"}},
        {"tap", {Kind::Tap, 2, "X Y"}},
        {"down", {Kind::Down, 2, "X Y"}},
        {"move", {Kind::Move, 2, "X Y"}},
        {"up", {Kind::Up, 2, "X Y"}},
        {"drag", {Kind::Drag, 5, "X1 Y1 X2 Y2 S"}},
        {"back", {Kind::Back, 0, ""}},
        {"tilt", {Kind::Tilt, 3, "X Y Z"}},
        {"zoom", {Kind::Zoom, -1, "TEXT"}},
        {"background", {Kind::Background, 0, ""}},
        {"foreground", {Kind::Foreground, 0, ""}},
        {"shot", {Kind::Shot, -1, "NAME"}},
        {"dump", {Kind::Dump, 0, ""}},
        {"quit", {Kind::Quit, 0, ""}},
        {"finger", {Kind::Finger, 1, "N"}},
    };
    return table;
}

// Carriage returns count as blanks because parseFile() reads in binary mode, where a line with
// Windows endings keeps its '\r'.
std::string trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The whole word must be used up: "1.5" passes, "1.5x" does not. Infinities, NaN and values too
// large for a double, such as 1e999, are refused too. On failure out is left alone.
bool toNumber(const std::string& word, double& out) {
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// A shot name becomes a file in the screenshot folder: nothing that could leave it.
bool isPlainFileName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." &&
           name != "..";
}

std::string where(int number) { return "script:" + std::to_string(number) + ": "; }

}  // namespace

bool ScriptParser::parseLine(const std::string& raw, int number, Script& script, std::string& error) {
    // The comment is cut off before anything else is looked at, so zoom text and shot names cannot
    // contain '#'. Without a '#', find gives npos and substr keeps the full line.
    std::string line = trim(raw.substr(0, raw.find('#')));
    if (line.empty()) return true;
    size_t space = line.find_first_of(" \t");
    std::string name = line.substr(0, space);
    std::string rest = space == std::string::npos ? std::string() : trim(line.substr(space));
    auto found = commands().find(name);
    if (found == commands().end()) {
        error = where(number) + "unknown command \"" + name + "\"";
        return false;
    }
    const Shape& shape = found->second;
    ScriptCommand command;
    command.kind = shape.kind;
    command.line = number;
    if (shape.numbers < 0) {
        if (rest.empty()) {
            error = where(number) + name + " needs " + shape.args;
            return false;
        }
        if (shape.kind == Kind::Shot && !isPlainFileName(rest)) {
            error = where(number) + "shot name \"" + rest + "\" must be a plain file name";
            return false;
        }
        command.text = rest;
    } else if (shape.numbers == 0 && !rest.empty()) {
        error = where(number) + name + " takes nothing after it";
        return false;
    } else {
        // Commands without arguments also come through here: no word is read, and the count of 0
        // matches their shape.
        std::istringstream words(rest);
        std::string word;
        while (words >> word) {
            double value = 0;
            if (!toNumber(word, value)) {
                error = where(number) + "\"" + word + "\" is not a number";
                return false;
            }
            command.numbers.push_back(value);
        }
        // The checks below rely on this one: after it, back() and numbers[0] exist for the
        // commands that use them.
        if (static_cast<int>(command.numbers.size()) != shape.numbers) {
            error = where(number) + name + " needs " + std::to_string(shape.numbers) + " number" +
                    (shape.numbers > 1 ? "s" : "") + " (" + name + " " + shape.args + ")";
            return false;
        }
        // Both timed commands carry their seconds last: "drag 0 0 100 0 0.5" has 0.5 at the back.
        bool timed = shape.kind == Kind::Wait || shape.kind == Kind::Drag;
        if (timed && command.numbers.back() < 0) {
            error = where(number) + name + " needs a time of 0 seconds or more";
            return false;
        }
        if (shape.kind == Kind::Finger &&
            (command.numbers[0] < 0 || command.numbers[0] > kMaxFinger || command.numbers[0] != std::floor(command.numbers[0]))) {
            error = where(number) + "finger needs a whole number from 0 to " + std::to_string(kMaxFinger);
            return false;
        }
        // At 1/60 s a frame, the limit of 86400 seconds comes to 5,184,000 frames. The cast in the
        // message prints it without decimals.
        if (timed && command.numbers.back() > kMaxSeconds) {
            error = where(number) + name + " lasts at most " + std::to_string(static_cast<long>(kMaxSeconds)) +
                    " seconds (a day)";
            return false;
        }
    }
    script.push_back(command);
    return true;
}

bool ScriptParser::parse(const std::string& text, Script& script, std::string& error) {
    // Lines are collected in a local list, so a bad line leaves the caller's script untouched, and
    // success replaces its content instead of adding to it.
    Script parsed;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines are counted too, so the number in a message matches what a text
        // editor shows.
        if (!parseLine(line, ++number, parsed, error)) return false;
    }
    script = std::move(parsed);
    return true;
}

bool ScriptParser::parseFile(const std::string& path, Script& script, std::string& error) {
    // A folder opens as a stream too, and then reads as empty: only a file is a script.
    std::error_code ec;
    // A path that does not exist passes this test and is reported by the open below as unreadable.
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = "script: \"" + path + "\" is " +
                (std::filesystem::is_directory(status) ? "a folder" : "not a regular file") + ", not a script file";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "script: cannot read \"" + path + "\"";
        return false;
    }
    std::ostringstream text;
    // An empty file gives an empty string here, which parses as a valid script with no commands.
    text << file.rdbuf();
    return parse(text.str(), script, error);
}

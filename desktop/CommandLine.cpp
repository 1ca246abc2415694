/*
 * Turns the runner's arguments into a RunnerOptions and works out where its settings store goes.
 * Parsing splits an argument into a name and perhaps a value, looks the name up among the plain
 * flags first and then among the options that take a value, whose setters check the text and store
 * it. The first bad argument ends the parse with a message, and what earlier arguments set stays
 * in the caller's options. The help text is kept by hand apart from the two tables, so a new
 * option has to be entered in both places.
 */
#include "CommandLine.h"

#include "engine/platform/Platform.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>

#include <unistd.h>

namespace {

// Takes the text only if the number reaches its end: "12x" stops at the x and is refused. The
// empty text needs its own test, since strtol would give 0 for it with nothing left over. On
// failure `out` keeps its value.
bool parseLong(const std::string& text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a stale error would
    // refuse a good number.
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = value;
    return true;
}

// Overflow comes back from strtod as an infinity, so the isfinite test covers it together with the
// words "inf" and "nan", which strtod accepts.
bool parseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// "YYYY-MM-DD HH:MM:SS": exactly what the clock takes, so a run never falls back to real time.
bool isDateTime(const std::string& text) {
    eng::Clock::Seconds t = 0;
    return eng::Clock::parseLocal(text, t);
}

// "1080x1920" splits at index 4 into 1080 and 1920. With a second x, as in "10x20x30", the rest
// "20x30" fails as a number. The options change only once both sides have passed.
bool parseSurface(const std::string& text, RunnerOptions& options) {
    size_t x = text.find_first_of("xX");
    long w = 0, h = 0;
    if (x == std::string::npos || !parseLong(text.substr(0, x), w) || !parseLong(text.substr(x + 1), h)) return false;
    // Checked while still long, so the casts to int below cannot cut a value short.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    options.surfaceWidth = static_cast<int>(w);
    options.surfaceHeight = static_cast<int>(h);
    return true;
}

using ValueSetter = std::function<bool(const std::string&, RunnerOptions&)>;

// The table is built on the first call and shared afterwards. Some setters store the text before
// judging it, so after a false result the options may hold the refused value and should not be
// used.
const std::map<std::string, ValueSetter>& valueOptions() {
    static const std::map<std::string, ValueSetter> table = {
        {"--surface", parseSurface},
        {"--lang", [](const std::string& v, RunnerOptions& o) {
             if (v.size() != 2) return false;
             o.language = v;
             return true;
         }},
        {"--data-dir", [](const std::string& v, RunnerOptions& o) { o.dataDir = v; return !v.empty(); }},
        {"--now", [](const std::string& v, RunnerOptions& o) {
             // Checked here so a typo stops the run before anything starts.
             o.now = v;
             return isDateTime(v);
         }},
        {"--seed", [](const std::string& v, RunnerOptions& o) {
             char* end = nullptr;
             errno = 0;
             unsigned long long seed = std::strtoull(v.c_str(), &end, 10);
             // strtoull accepts "-1" and wraps it to the largest value, hence the test for a
             // leading minus.
             if (v.empty() || v[0] == '-' || errno != 0 || *end != '\0') return false;
             o.seed = seed;
             return true;
         }},
        {"--script", [](const std::string& v, RunnerOptions& o) { o.scriptFile = v; return !v.empty(); }},
        {"--frames", [](const std::string& v, RunnerOptions& o) {
             long n = 0;
             if (!parseLong(v, n) || n < 0) return false;
             o.frames = n;
             // Frames and seconds exclude each other and the later one wins: "--frames 10
             // --seconds 2" leaves only the 2 seconds.
             o.seconds.reset();
             return true;
         }},
        {"--seconds", [](const std::string& v, RunnerOptions& o) {
             double s = 0;
             if (!parseDouble(v, s) || s < 0 || s > 1e7) return false;
             o.seconds = s;
             o.frames.reset();
             return true;
         }},
        {"--screenshot-dir", [](const std::string& v, RunnerOptions& o) { o.screenshotDir = v; return !v.empty(); }},
        {"--trace", [](const std::string& v, RunnerOptions& o) { o.traceFile = v; return !v.empty(); }},
        {"--asset-dir", [](const std::string& v, RunnerOptions& o) { o.assetDir = v; return !v.empty(); }},
        // Which names are screens is checked once the game's table is at hand (RunnerApp).
        {"--open", [](const std::string& v, RunnerOptions& o) { o.openName = v; return !v.empty(); }},
    };
    return table;
}

// Member pointers let one shared table serve whichever RunnerOptions is being filled. A flag can
// only be switched on, so repeating it does no harm.
const std::map<std::string, bool RunnerOptions::*>& flagOptions() {
    static const std::map<std::string, bool RunnerOptions::*> table = {
        {"--headless", &RunnerOptions::headless},
        {"--dump-state", &RunnerOptions::dumpState},
        {"--temp-data", &RunnerOptions::tempData},
        {"--demo", &RunnerOptions::demo},
        {"--draw-always", &RunnerOptions::drawAlways},
        {"--shop-mode", &RunnerOptions::shopMode},
        {"--help", &RunnerOptions::help},
        {"-h", &RunnerOptions::help},
    };
    return table;
}

}  // namespace

// Expects the arguments without the program name. "--surface=800x600" and "--surface 800x600"
// reach the same setter with the same value.
bool CommandLine::parse(const std::vector<std::string>& args, RunnerOptions& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        size_t eq = name.find('=');
        // Only the first equals sign splits, so "--data-dir=a=b" gives the value "a=b". Arguments
        // without the two dashes stay whole.
        if (name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        auto flag = flagOptions().find(name);
        // A flag given a value, such as "--demo=1", falls through to the value table, is not found
        // there and is reported as unknown.
        if (flag != flagOptions().end() && !inlineValue) {
            options.*(flag->second) = true;
            continue;
        }
        auto setter = valueOptions().find(name);
        if (setter == valueOptions().end()) {
            error = "unknown option " + args[i];
            return false;
        }
        // Testing the marker instead of an empty value keeps "--script=" from swallowing the next
        // argument; its setter refuses the empty text.
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            // The next argument is taken as it stands, even with leading dashes, and the increment
            // keeps the loop from reading it again as an option.
            value = args[++i];
        }
        if (!setter->second(value, options)) {
            error = "bad value for " + name + ": \"" + value + "\"";
            return false;
        }
    }
    return true;
}

// Drops argv[0], so argc must be at least 1.
bool CommandLine::parse(int argc, char** argv, RunnerOptions& options, std::string& error) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return parse(args, options, error);
}

// A variable set to nothing counts as unset. With neither variable the path is relative to the
// working directory. Only the path is built here; no folder is created.
std::string CommandLine::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/wellbo";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/wellbo";
}

namespace {

// Creating entries in a folder takes both write and search permission. The error code overload
// makes a failed lookup read as false instead of throwing.
bool writableFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec) && access(path.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

// The first usable folder wins, and a variable naming a missing or read-only one is passed over.
std::string CommandLine::tempDataParent() {
    for (const char* name : {"TMPDIR", "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(name);
        if (value && writableFolder(value)) return value;
    }
    if (writableFolder("/dev/shm")) return "/dev/shm";
    std::error_code ec;
    std::string system = std::filesystem::temp_directory_path(ec).string();
    // The condition groups as (ec or empty), so either one gives "/tmp".
    return ec || system.empty() ? "/tmp" : system;
}

// The headless clock default is read from RunnerOptions and follows it; the other defaults are
// plain text to be updated by hand.
std::string CommandLine::usage() {
    return "usage: wellbo [options]\n"
           "  --surface WxH            surface size in pixels (default 1080x1920)\n"
           "  --lang CODE              device language, two letters (default: en headless, $LANG in a window)\n"
           "  --data-dir DIR           settings store folder (default $XDG_DATA_HOME/wellbo or ~/.local/share/wellbo)\n"
           "  --temp-data              a fresh settings store in a temporary folder, removed at exit\n"
           "  --now \"YYYY-MM-DD HH:MM:SS\"  local clock start (default headless: " +
           std::string(RunnerOptions::kHeadlessNow) +
           ")\n"
           "  --seed N                 seeds the random source (default headless: 1)\n"
           "  --headless               no window, no audio device; frames at a fixed 1/60 s\n"
           "  --script FILE            input script; headless runs end with it\n"
           "  --frames N | --seconds S run this long (headless without a script: 1 s)\n"
           "  --screenshot-dir DIR     where `shot` and F12 write PNGs (default .)\n"
           "  --trace FILE|-           JSON lines of what happens\n"
           "  --dump-state             at exit print the globals, the settings store and the scenes as JSON\n"
           "  --open NAME              after start-up, open the screen of class NAME as the game does (a treatment\n"
           "                           over the clinic hub, as its spot does; a mini-game over its chooser on the\n"
           "                           title, as its button does); an unknown NAME exits 2\n"
           "  --shop-mode              with --open of a mini-game: open it as the tools shop's chooser does (target\n"
           "                           shown, 50 coins for reaching it)\n"
           "  --asset-dir DIR          the game's data files (default: the source tree's assets)\n"
           "  --demo                   the engine demo scene instead of the game\n"
           "  --draw-always            headless: draw every frame, not only for shots (benchmarks)\n"
           "Window keys: mouse = finger, Esc/Backspace = back, arrows tilt, Z = zoom report, F12 = screenshot\n";
}

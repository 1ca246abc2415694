// The monkey: seeded random scripts over every screen the runner can open, the title and the
// hub, on several surfaces and dates, each run by the built `wellbo` (headless, fresh data).
// A run fails when the runner does not exit 0 or its error output carries a sanitizer report;
// the failing seed is printed with the command that replays it, and its script is kept.
//
//   wellbo_monkey --wellbo PATH [--seed FIRST] [--runs N] [--events E] [--keep DIR]
//
// Run i uses seed FIRST + i; the same seed gives the same screen, surface, date and script.

#include "RunProcess.h"

#include "app/ScreenOpener.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Settings {
    std::string wellbo;
    unsigned long long firstSeed = 1;
    long runs = 20;
    long events = 300;
    std::string keep;  // where failing scripts are kept (default: the temporary folder)
};

const char* const kSurfaces[] = {"768x1024", "1080x1920", "1536x2048", "720x1280", "1200x1920", "2048x1536"};
const char* const kDates[] = {"2027-03-01 10:00:00", "2026-12-31 23:59:30", "2028-02-29 08:00:00",
                              "1970-01-02 00:00:00", "2038-01-19 03:13:00", "2027-06-15 00:00:05"};
// Zoom reports the Java side could send, and garbage it should never send.
const char* const kZooms[] = {"92", "100", "0", "-1", "+105", " 97 ", "2147483647", "99999999999999999999",
                              "-2147483648", "abc", "9x", "1e9", "0x20", "..", "\xc3\xa9", "50%", "nan"};

// One run's choices, all drawn from its seed.
class Run {
public:
    Run(unsigned long long seed, long events, const std::vector<std::string>& screens) : random_(seed) {
        screen_ = screens[pick(screens.size())];
        surface_ = kSurfaces[pick(std::size(kSurfaces))];
        date_ = kDates[pick(std::size(kDates))];
        if (screen_ == "hub") script_ << "wait 2.5\nback\nwait 1.5\n";  // a treatment's back key: a new hub
        while (events_ < events) addEvent();
    }

    // The first launch opens the run's screen; later ones (after the game closed itself) start
    // on the title with the same data folder, as a child opening the app again.
    std::vector<std::string> arguments(const std::string& wellbo, const std::string& scriptFile, const std::string& data,
                                       unsigned long long seed, bool firstLaunch) const {
        std::vector<std::string> argv = {wellbo, "--headless", "--data-dir", data, "--surface", surface_, "--now", date_,
                                         "--seed", std::to_string(seed), "--script", scriptFile};
        if (!firstLaunch) return argv;
        if (screen_ == "hub") {
            argv.insert(argv.end(), {"--open", openForHub_});
        } else if (screen_ != "title") {
            argv.insert(argv.end(), {"--open", screen_});
        }
        return argv;
    }
    std::string script() const { return script_.str(); }
    std::string describe() const { return screen_ + " " + surface_ + " \"" + date_ + "\""; }
    static void setHubDoor(const std::string& name) { openForHub_ = name; }

private:
    size_t pick(size_t n) { return static_cast<size_t>(random_() % n); }
    double between(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
    bool chance(double p) { return between(0, 1) < p; }

    // Mostly on the screen (design points), sometimes just off it, now and then very far off.
    std::string point() {
        if (chance(0.02)) {
            const double far[] = {1e6, -1e6, 1e9, -5e37, 5e37, 3.4e38};
            return num(far[pick(std::size(far))]) + " " + num(between(-100, 1124));
        }
        return num(between(-40, 808)) + " " + num(between(-40, 1064));
    }
    static std::string num(double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", v);
        return text;
    }
    void line(const std::string& text) {
        script_ << text << "\n";
        ++events_;
    }

    void addEvent() {
        const double r = between(0, 1);
        if (r < 0.30) {
            line("tap " + point());
        } else if (r < 0.50) {
            line("drag " + point() + " " + point() + " " + num(between(0, 1.2)));
        } else if (r < 0.58) {
            // Two fingers: the second lands, both move, they lift in either order (or not at all).
            script_ << "finger 1\n";
            line("down " + point());
            script_ << "finger 0\n";
            line("drag " + point() + " " + point() + " " + num(between(0.05, 0.6)));
            script_ << "finger 1\n";
            line("move " + point());
            if (!chance(0.1)) line("up " + point());
            script_ << "finger 0\n";
        } else if (r < 0.64) {
            line("down " + point());
            for (int i = 0, n = static_cast<int>(between(1, 8)); i < n; ++i) line("move " + point());
            if (!chance(0.1)) line("up " + point());
        } else if (r < 0.72) {
            line("back");
        } else if (r < 0.80) {
            const double g = chance(0.05) ? 1e6 : 2.0;
            line("tilt " + num(between(-g, g)) + " " + num(between(-g, g)) + " " + num(between(-g, g)));
        } else if (r < 0.85) {
            line("zoom " + std::string(kZooms[pick(std::size(kZooms))]));
        } else if (r < 0.89) {
            line("background");
            if (chance(0.5)) line("tap " + point());  // not delivered while hidden
            if (chance(0.3)) line("back");
            line("wait " + num(between(0, 0.5)));
            line("foreground");
        } else {
            line("wait " + num(chance(0.1) ? between(1, 4) : between(0, 0.6)));
        }
    }

    std::mt19937_64 random_;
    std::string screen_, surface_, date_;
    std::ostringstream script_;
    long events_ = 0;
    static inline std::string openForHub_;
};

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The script line the game closed itself at ("wellbo: the game closed itself at script line N"),
// or 0 when it ran to its end.
size_t closedAtLine(const std::string& err) {
    const std::string mark = "wellbo: the game closed itself at script line ";
    const size_t at = err.rfind(mark);
    return at == std::string::npos ? 0 : std::strtoul(err.c_str() + at + mark.size(), nullptr, 10);
}

bool sanitizerReport(const std::string& err) {
    for (const char* mark : {"runtime error:", "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer"}) {
        if (err.find(mark) != std::string::npos) return true;
    }
    return false;
}

std::string lastLines(const std::string& text, size_t count) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::string out;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) out += lines[i] + "\n";
    return out;
}

bool parseArguments(int argc, char** argv, Settings& s) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--wellbo") s.wellbo = value;
        else if (name == "--seed") s.firstSeed = std::strtoull(value.c_str(), nullptr, 10);
        else if (name == "--runs") s.runs = std::strtol(value.c_str(), nullptr, 10);
        else if (name == "--events") s.events = std::strtol(value.c_str(), nullptr, 10);
        else if (name == "--keep") s.keep = value;
        else return false;
    }
    return argc % 2 == 1 && !s.wellbo.empty() && s.runs > 0 && s.events > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!parseArguments(argc, argv, settings)) {
        std::fprintf(stderr, "usage: wellbo_monkey --wellbo PATH [--seed FIRST] [--runs N] [--events E] [--keep DIR]\n");
        return 2;
    }
    std::vector<std::string> screens = {"title", "hub"};
    for (const std::string& name : ScreenOpener::knownNames()) screens.push_back(name);
    if (screens.size() > 2) Run::setHubDoor(screens[2]);
    else screens.pop_back();  // no treatment to go through to a hub

    TempFolder work;
    const std::string keep = settings.keep.empty() ? work.path() : settings.keep;
    std::vector<unsigned long long> failed;
    long events = 0, launches = 0;
    for (long i = 0; i < settings.runs; ++i) {
        const unsigned long long seed = settings.firstSeed + static_cast<unsigned long long>(i);
        const Run run(seed, settings.events, screens);
        const std::string data = work.file("data-" + std::to_string(seed));
        fs::create_directories(data);
        const std::vector<std::string> lines = splitLines(run.script());
        std::ofstream(work.file("monkey-" + std::to_string(seed) + ".txt")) << run.script();
        events += settings.events;
        // Launch after launch until the script is used up: the game closing itself (the title's
        // back key) only ends one launch.
        size_t from = 0;
        int finger = 0;
        for (bool first = true; from < lines.size(); first = false) {
            std::string segment = "finger " + std::to_string(finger) + "\n";
            for (size_t k = from; k < lines.size(); ++k) segment += lines[k] + "\n";
            const std::string scriptFile = work.file("launch-" + std::to_string(seed) + ".txt");
            std::ofstream(scriptFile) << segment;
            const std::vector<std::string> command = run.arguments(settings.wellbo, scriptFile, data, seed, first);
            // A launch that hangs is killed: a hang is a fault too.
            std::vector<std::string> bounded = {"timeout", "-s", "KILL", "600"};
            bounded.insert(bounded.end(), command.begin(), command.end());
            const ProcessResult result = runProcess(bounded);
            ++launches;
            if (result.exitCode != 0 || sanitizerReport(result.err)) {
                failed.push_back(seed);
                fs::create_directories(keep);
                const std::string kept = (fs::path(keep) / ("monkey-" + std::to_string(seed) + ".txt")).string();
                std::ofstream(kept) << segment;
                std::string replay;
                for (const std::string& word : command) replay += " '" + (word == scriptFile ? kept : word) + "'";
                std::fprintf(stderr,
                             "monkey: seed %llu FAILED (%s, launch %s, exit %d)\n  replay: wellbo_monkey --wellbo %s "
                             "--seed %llu --runs 1 --events %ld\n  this launch:%s\n%s\n",
                             seed, run.describe().c_str(), first ? "first" : "again", result.exitCode,
                             settings.wellbo.c_str(), seed, settings.events, replay.c_str(),
                             lastLines(result.err, 30).c_str());
                break;
            }
            const size_t closedAt = closedAtLine(result.err);  // line of the segment (1 is the finger line)
            if (closedAt < 2) break;
            const size_t last = from + closedAt - 2;  // the script line it closed at
            for (size_t k = from; k <= last && k < lines.size(); ++k) {
                if (lines[k].rfind("finger ", 0) == 0) finger = std::atoi(lines[k].c_str() + 7);
            }
            from = last + 1;
        }
        if (failed.empty() || failed.back() != seed) {
            std::printf("monkey: seed %llu ok (%s)\n", seed, run.describe().c_str());
            std::fflush(stdout);
        }
    }
    std::printf("monkey: %ld runs (%ld launches), %ld events from seed %llu, %zu failed\n", settings.runs, launches,
                events, settings.firstSeed, failed.size());
    if (!failed.empty()) {
        // Scripts of failing seeds stay in a temporary folder only when --keep names none.
        if (settings.keep.empty()) std::fprintf(stderr, "monkey: failing scripts are in %s (removed now; use --keep)\n", keep.c_str());
        return 1;
    }
    return 0;
}

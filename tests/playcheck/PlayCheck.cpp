// Replays one play script through the built runner and checks that it finishes its screen:
//
//   play_check WELLBO tests/play/<Class>.txt
//
// The script runs as a child would play it after `--open <Class>` (headless, 768x1024, seed 1,
// the fixed clock) from a fresh data folder. At its end the completion popup must be showing
// and the screen's key written; the check then taps the popup and wants the hub back alone.
//
// A mini-game's script runs with `--shop-mode` as well and must reach the game's target before
// the clock ends: at its end the best score is stored (at least the target) and the wallet has
// gone from 800 to 850; the check then taps the game-over popup's quit button and wants the
// title (the chooser on it) back alone.
//
//   play_check --every-screen tests/play
//
// fails when a screen --open knows has no play script.
//
// Every failure is printed as "play <Class>: what went wrong" and exits 1.

#include "RunProcess.h"

#include "app/ScreenOpener.h"
#include "kit/TreatmentTable.h"
#include "minigames/MiniGameTable.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kRunOptions = {"--headless", "--surface", "768x1024", "--seed", "1",
                                              "--now", "2027-03-01 10:00:00"};

// What the check adds after the script: the scene tree at its end, a tap on the popup, and
// time for the hub to come back.
const char* kAfterTheScript =
    "\n# added by the replay check\n"
    "dump\n"
    "tap 384 512\n"
    "wait 1.5\n";

// What "finished" means for a screen: the key it writes (true) and the class of its popup.
struct Finish {
    std::string key;
    std::string popupClass;
};

bool finishOf(const std::string& screen, Finish& finish) {
    if (const TreatmentInfo* row = TreatmentTable::find(screen.c_str())) {
        finish = {row->key, "LevelCompleted"};
        return true;
    }
    return false;
}

// A mini-game's game-over popup leaves only its quit button, here after game over.
const char* kAfterTheGame =
    "\n# added by the replay check\n"
    "dump\n"
    "tap 384 350\n"
    "wait 0.5\n";
constexpr int kStartingCoins = 800;
constexpr int kAward = 50;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int fail(const std::string& screen, const std::string& what) {
    std::fprintf(stderr, "play %s: %s\n", screen.c_str(), what.c_str());
    return 1;
}

// A tilt play ("<Class>.tilt.txt") finishes its screen by tilting the device alone.
bool onlyTiltsAndWaits(const std::string& script, std::string& offending) {
    for (const std::string& line : lines(script)) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::string word = line.substr(start, line.find_first_of(" \t\r", start) - start);
        if (word != "tilt" && word != "wait") {
            offending = line;
            return false;
        }
    }
    return true;
}

// The integer a trace line of a store write of `key` carries, if it is one.
bool storeWrite(const std::string& line, const std::string& key, long& value) {
    const std::string head = "\"ev\":\"store\",\"key\":\"" + key + "\",\"value\":";
    const size_t at = line.find(head);
    if (at == std::string::npos) return false;
    value = std::strtol(line.c_str() + at + head.size(), nullptr, 10);
    return true;
}

std::vector<std::string> runnerArguments(const std::string& wellbo, const std::string& screen, TempFolder& dir,
                                         bool shopMode) {
    std::vector<std::string> argv = {wellbo};
    argv.insert(argv.end(), kRunOptions.begin(), kRunOptions.end());
    for (const std::string& extra : {std::string("--data-dir"), dir.file("data"), std::string("--open"), screen,
                                     std::string("--script"), dir.file("run.txt"), std::string("--trace"),
                                     dir.file("trace.json"), std::string("--dump-state")}) {
        argv.push_back(extra);
    }
    if (shopMode) argv.push_back("--shop-mode");
    return argv;
}

int replayGame(const std::string& wellbo, const std::string& scriptPath, const MiniGameInfo& game) {
    const std::string screen = game.className;
    std::ifstream probe(scriptPath);
    if (!probe) return fail(screen, "cannot read " + scriptPath);
    TempFolder dir;
    fs::create_directories(dir.file("data"));
    dir.write("run.txt", readFile(scriptPath) + kAfterTheGame);
    const ProcessResult run = runProcess(runnerArguments(wellbo, screen, dir, true));
    if (run.exitCode != 0) {
        return fail(screen, "the runner exited with " + std::to_string(run.exitCode) + ":\n" + run.err);
    }
    const std::vector<std::string> trace = lines(dir.read("trace.json"));
    size_t lastDump = trace.size();
    for (size_t i = 0; i < trace.size(); ++i) {
        if (contains(trace[i], "\"ev\":\"dump\"")) lastDump = i;
    }
    if (lastDump == trace.size()) return fail(screen, "the trace has no scene dump");
    long best = -1;
    long coins = -1;
    for (size_t i = 0; i < lastDump; ++i) {
        long value = 0;
        if (storeWrite(trace[i], game.bestKey, value)) best = value;
        if (storeWrite(trace[i], "TotalCoins", value)) coins = value;
    }
    if (best < game.target) {
        return fail(screen, "the script ended without a best score of at least " + std::to_string(game.target) +
                                " stored (\"" + game.bestKey + "\": " + std::to_string(best) + ")");
    }
    if (coins != kStartingCoins + kAward) {
        return fail(screen, "the wallet was " + std::to_string(coins) + " at the end of the script, not " +
                                std::to_string(kStartingCoins + kAward));
    }
    if (!contains(run.out, "\"scenes\":[\"HelloWorld\"]}") || !contains(run.out, "\"TotalCoins\":850")) {
        return fail(screen, "quitting the game did not bring the title back alone with 850 coins; the state was:\n" +
                                run.out);
    }
    std::printf("play %s: target reached (%ld), 50 coins paid once, quit to the chooser\n", screen.c_str(), best);
    return 0;
}

int replay(const std::string& wellbo, const std::string& scriptPath) {
    // "<Class>.txt" or "<Class>.<variant>.txt": the screen is the name up to its first dot.
    const std::string name = fs::path(scriptPath).stem().string();
    const std::string screen = name.substr(0, name.find('.'));
    const std::string variant = name.size() > screen.size() ? name.substr(screen.size() + 1) : "";
    if (const MiniGameInfo* game = MiniGameTable::forClass(screen.c_str()); game && variant.empty()) {
        return replayGame(wellbo, scriptPath, *game);
    }
    Finish finish;
    if (!finishOf(screen, finish)) return fail(screen, "no screen of that class is known to the check");
    std::ifstream probe(scriptPath);
    if (!probe) return fail(screen, "cannot read " + scriptPath);
    if (!variant.empty() && variant != "tilt") return fail(screen, "unknown kind of play script \"" + variant + "\"");
    std::string offending;
    if (variant == "tilt" && !onlyTiltsAndWaits(readFile(scriptPath), offending)) {
        return fail(screen, "a tilt play may only tilt and wait, not \"" + offending + "\"");
    }

    TempFolder dir;
    fs::create_directories(dir.file("data"));
    dir.write("run.txt", readFile(scriptPath) + kAfterTheScript);
    const ProcessResult run = runProcess(runnerArguments(wellbo, screen, dir, false));
    if (run.exitCode != 0) {
        return fail(screen, "the runner exited with " + std::to_string(run.exitCode) + ":\n" + run.err);
    }

    // The dump the check added is the trace's last; the key must be written before it.
    const std::vector<std::string> trace = lines(dir.read("trace.json"));
    const std::string keyWritten = "\"ev\":\"store\",\"key\":\"" + finish.key + "\",\"value\":true}";
    bool written = false;
    size_t lastDump = trace.size();
    for (size_t i = 0; i < trace.size(); ++i) {
        if (contains(trace[i], "\"ev\":\"dump\"")) lastDump = i;
    }
    if (lastDump == trace.size()) return fail(screen, "the trace has no scene dump");
    for (size_t i = 0; i < lastDump; ++i) written = written || contains(trace[i], keyWritten);
    if (!contains(trace[lastDump], "{\"class\":\"" + finish.popupClass + "\"")) {
        return fail(screen, "the script ended without the completion popup (" + finish.popupClass + ") showing");
    }
    if (!written) return fail(screen, "the script ended without \"" + finish.key + "\" written true");

    // After the tap on the popup: the hub alone, and the key still there.
    if (!contains(run.out, "\"scenes\":[\"LevelScreen\"]}")) {
        return fail(screen, "tapping the popup did not bring the hub back alone; the state was:\n" + run.out);
    }
    if (!contains(run.out, "\"" + finish.key + "\":true")) {
        return fail(screen, "\"" + finish.key + "\" was not true in the store at the end");
    }
    std::printf("play %s: finished, \"%s\" written, popup tapped, hub back\n", screen.c_str(), finish.key.c_str());
    return 0;
}

int everyScreenHasAScript(const std::string& folder) {
    int missing = 0;
    for (const std::string& name : ScreenOpener::knownNames()) {
        if (fs::is_regular_file(fs::path(folder) / (name + ".txt"))) continue;
        std::fprintf(stderr, "play %s: --open knows it but %s/%s.txt is missing\n", name.c_str(), folder.c_str(),
                     name.c_str());
        ++missing;
    }
    return missing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--every-screen") return everyScreenHasAScript(argv[2]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: play_check WELLBO SCRIPT | play_check --every-screen FOLDER\n");
        return 2;
    }
    return replay(argv[1], argv[2]);
}

// Plays a screen's play script on three surfaces and looks for pictures cut flat inside the
// screen at its start (after the script's first wait), middle (half its input lines) and end.
//
//     screen_cuts WELLBO ASSET_DIR tests/play/<Class>.txt
//
// Exits 1 and names every cut found (picture, side, surface, moment, where on the screenshot).

#include "CutFinder.h"
#include "DumpTree.h"
#include "RgbaImage.h"
#include "RunProcess.h"

#include "minigames/MiniGameTable.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kSurfaces[] = {"768x1024", "1080x1920", "1536x2048"};
// These must match the names withMoments gives its shots, since checkSurface builds each
// screenshot's file name from them.
const char* const kMoments[] = {"start", "middle", "end"};

bool isInputLine(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    return word == "tap" || word == "drag" || word == "down" || word == "move" || word == "up" || word == "tilt" ||
           word == "back";
}

// The script with a screenshot and a dump at the three moments, and a quit.
std::string withMoments(const std::string& script) {
    std::vector<std::string> lines;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // lines.size() stands for "no wait found yet". A script without a wait line gets no start
    // moment, so its run yields two dumps and checkSurface reports the count.
    size_t firstWait = lines.size(), inputs = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (firstWait == lines.size() && lines[i].rfind("wait", 0) == 0) firstWait = i;
        if (isInputLine(lines[i])) ++inputs;
    }
    auto moment = [](const char* name) { return std::string("shot ") + name + "\ndump\n"; };
    std::string out;
    size_t seen = 0;
    bool middleDone = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        out += lines[i] + "\n";
        if (i == firstWait) out += moment("start");
        // The middle is the input line numbered (inputs + 1) / 2: the 3rd of 5, the 2nd of 4. The
        // order of the conditions matters, as seen must go up only on input lines.
        if (isInputLine(lines[i]) && ++seen == (inputs + 1) / 2 && !middleDone) {
            out += "wait 0.5\n" + moment("middle");
            middleDone = true;
        }
    }
    // Reached when the script has no input lines: the middle is then taken after the last line,
    // just before the end moment.
    if (!middleDone) out += moment("middle");
    return out + moment("end") + "quit\n";
}

// A file that cannot be opened gives an empty string, which main treats as unreadable.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns 1 when the surface could not be checked and 0 when it could, even if cuts were found;
// those are added to `cuts`, which runs on across the surfaces.
int checkSurface(const std::string& wellbo, const std::string& assets, const std::string& screen,
                 const std::string& script, bool shopMode, const char* surface, int& cuts) {
    TempFolder dir;
    dir.write("run.txt", withMoments(script));
    // Seed and clock are fixed, so apart from the folder's paths the runs of one script differ
    // only in their surface.
    std::vector<std::string> argv = {wellbo, "--headless", "--surface", surface, "--seed", "1", "--now",
                                     "2027-03-01 10:00:00", "--temp-data", "--open", screen, "--script",
                                     dir.file("run.txt"), "--screenshot-dir", dir.path(), "--trace",
                                     dir.file("trace.json")};
    if (shopMode) argv.push_back("--shop-mode");
    const ProcessResult run = runProcess(argv);
    if (run.exitCode != 0) {
        std::fprintf(stderr, "%s on %s: the runner exited with %d:\n%s\n", screen.c_str(), surface, run.exitCode,
                     run.err.c_str());
        return 1;
    }
    std::vector<std::string> dumps;
    std::istringstream trace(dir.read("trace.json"));
    for (std::string line; std::getline(trace, line);) {
        if (line.find("\"ev\":\"dump\"") != std::string::npos) dumps.push_back(line);
    }
    // The loop below indexes dumps by moment, so exactly three are needed. Dumps are paired with
    // moments by position and screenshots by name, which means the script has to reach start,
    // middle and end in that order.
    if (dumps.size() != 3) {
        std::fprintf(stderr, "%s on %s: %zu dumps in the trace, not 3\n", screen.c_str(), surface, dumps.size());
        return 1;
    }
    // One finder serves all three moments, so a picture that appears in several of them is loaded
    // from its file once per surface.
    CutFinder finder([&](const std::string& name) { return assets + "/images/" + name; });
    for (int m = 0; m < 3; ++m) {
        DumpNode scene;
        std::string error;
        RgbaImage shot;
        const std::string shotPath = dir.file(std::string(kMoments[m]) + ".png");
        // `error` stays empty when the dump was read and only the screenshot failed, so the
        // message then ends with the path.
        if (!readDumpLine(dumps[m], scene, error) || !shot.load(shotPath)) {
            std::fprintf(stderr, "%s on %s: cannot read the %s dump or %s %s\n", screen.c_str(), surface,
                         kMoments[m], shotPath.c_str(), error.c_str());
            return 1;
        }
        for (const Cut& cut : finder.find(scene, shot)) {
            std::printf("%s %s %s: \"%s\" is cut flat along its %s side for %.0f px, from (%.0f, %.0f) to (%.0f, %.0f)\n",
                        screen.c_str(), surface, kMoments[m], cut.picture.c_str(), cut.side.c_str(), cut.length,
                        cut.from[0], cut.from[1], cut.to[0], cut.to[1]);
            ++cuts;
        }
    }
    return 0;
}

}  // namespace

// Exits 2 for wrong arguments or an unreadable script, 1 for a failed run or any cut, and 0 when
// all the surfaces pass.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: screen_cuts WELLBO ASSET_DIR PLAY_SCRIPT\n");
        return 2;
    }
    const std::string name = fs::path(argv[3]).stem().string();
    // The screen's name is the file name up to its first dot, so Foo.long.txt and Foo.txt both
    // open Foo. Without a dot, find gives npos and substr keeps the whole name.
    const std::string screen = name.substr(0, name.find('.'));
    const std::string script = readFile(argv[3]);
    if (script.empty()) {
        std::fprintf(stderr, "cannot read %s\n", argv[3]);
        return 2;
    }
    const bool shopMode = MiniGameTable::forClass(screen.c_str()) != nullptr;
    int cuts = 0;
    for (const char* surface : kSurfaces) {
        // A surface that cannot be checked ends the program at once, while cuts do not, so the
        // remaining surfaces are still played and their cuts listed.
        if (checkSurface(argv[1], argv[2], screen, script, shopMode, surface, cuts) != 0) return 1;
    }
    if (cuts > 0) {
        std::printf("%s: %d cut%s inside the screen\n", screen.c_str(), cuts, cuts == 1 ? "" : "s");
        return 1;
    }
    std::printf("%s: no picture cut inside the screen at its start, middle and end on %s, %s and %s\n",
                screen.c_str(), kSurfaces[0], kSurfaces[1], kSurfaces[2]);
    return 0;
}

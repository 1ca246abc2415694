// Plays one play script on the large tablet (1536 x 2048) twice through the built runner: with
// the double-size pictures the build rendered, and with the design-size pictures alone
// (`--asset-dir` of the asset folder searches that folder only). The sharper set must change
// nothing but the pixels:
//
//   picture_set_check WELLBO ASSET_DIR tests/play/<Class>.txt
//
// every scene dump along the play (each node's class, position, anchor, scale, picture and
// world position, so every picture's box and hit area) is the same in both runs, and the last
// frames differ (the double-size pictures were drawn). Failures are printed as
// "picture sets <Class>: what went wrong" and exit 1.

#include "RunProcess.h"

#include "minigames/MiniGameTable.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A dump after this many script lines, and one at the end.
constexpr int kLinesPerDump = 10;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The script with dump lines through it and a dump and a screenshot at its end.
std::string withDumps(const std::string& script) {
    std::istringstream in(script);
    std::string out;
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        out += line + "\n";
        if (++count % kLinesPerDump == 0) out += "dump\n";
    }
    return out + "\n# added by the picture set check\ndump\nshot end\n";
}

std::vector<std::string> dumpsOf(const std::string& trace) {
    std::vector<std::string> dumps;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"ev\":\"dump\"") != std::string::npos) dumps.push_back(line);
    }
    return dumps;
}

int fail(const std::string& screen, const std::string& what) {
    std::fprintf(stderr, "picture sets %s: %s\n", screen.c_str(), what.c_str());
    return 1;
}

struct Run {
    std::vector<std::string> dumps;
    std::string lastFrame;
};

bool play(const std::string& wellbo, const std::string& screen, const std::string& script, const std::string& assets,
          Run& result, std::string& error) {
    TempFolder dir;
    fs::create_directories(dir.file("data"));
    fs::create_directories(dir.file("shots"));
    dir.write("run.txt", script);
    std::vector<std::string> argv = {wellbo,       "--headless", "--surface", "1536x2048",        "--seed",
                                     "1",          "--now",      "2027-03-01 10:00:00",           "--data-dir",
                                     dir.file("data"), "--open", screen,      "--script",         dir.file("run.txt"),
                                     "--trace",    dir.file("trace.json"),    "--screenshot-dir", dir.file("shots")};
    if (MiniGameTable::forClass(screen.c_str())) argv.push_back("--shop-mode");
    if (!assets.empty()) {
        argv.push_back("--asset-dir");
        argv.push_back(assets);
    }
    const ProcessResult run = runProcess(argv);
    if (run.exitCode != 0) {
        error = "the runner exited with " + std::to_string(run.exitCode) + ":\n" + run.err;
        return false;
    }
    result.dumps = dumpsOf(dir.read("trace.json"));
    result.lastFrame = readFile(dir.file("shots/end.png"));
    if (result.lastFrame.empty()) {
        error = "no screenshot at the end of the script";
        return false;
    }
    return true;
}

int check(const std::string& wellbo, const std::string& assets, const std::string& scriptPath) {
    const std::string name = fs::path(scriptPath).stem().string();
    const std::string screen = name.substr(0, name.find('.'));
    const std::string script = readFile(scriptPath);
    if (script.empty()) return fail(screen, "cannot read " + scriptPath);
    const std::string played = withDumps(script);
    Run sharp, plain;
    std::string error;
    if (!play(wellbo, screen, played, "", sharp, error)) return fail(screen, "with the double-size set: " + error);
    if (!play(wellbo, screen, played, assets, plain, error)) return fail(screen, "with the design-size set: " + error);
    if (sharp.dumps.size() != plain.dumps.size()) {
        return fail(screen, std::to_string(sharp.dumps.size()) + " scene dumps with the double-size set, " +
                                std::to_string(plain.dumps.size()) + " without");
    }
    for (size_t i = 0; i < sharp.dumps.size(); ++i) {
        if (sharp.dumps[i] != plain.dumps[i]) {
            return fail(screen, "scene dump " + std::to_string(i + 1) + " differs:\nwith the double-size set:\n" +
                                    sharp.dumps[i] + "\nwith the design-size set:\n" + plain.dumps[i]);
        }
    }
    if (sharp.lastFrame == plain.lastFrame) {
        return fail(screen, "the last frames are the same: the double-size pictures were not drawn");
    }
    std::printf("picture sets %s: %zu scene dumps the same, the last frame sharper\n", screen.c_str(),
                sharp.dumps.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: picture_set_check WELLBO ASSET_DIR SCRIPT\n");
        return 2;
    }
    return check(argv[1], argv[2], argv[3]);
}

// Starts the built `wellbo` as a player or a checking tool would.
#include "RunProcess.h"

#include "app/TreatmentRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace {

// The path of the program under test comes from a macro that the build has to define.
const std::string kWellbo = WELLBO_BINARY;

// Line ends are dropped, and a newline at the end of the text adds no empty line: "a\n" gives one
// line and an empty text gives none.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Compares only the end of each line, so a test can look for an event without knowing the time at
// the front. The size check comes first because the unsigned subtraction would wrap on a line
// shorter than the tail.
bool hasLineEnding(const std::string& trace, const std::string& tail) {
    for (const std::string& line : lines(trace)) {
        if (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0) return true;
    }
    return false;
}

// Each test gets its own folder through a new fixture object. Runs within one test share that
// folder, so they need different trace names if both traces are to be read afterwards.
class RunnerBinaryTest : public ::testing::Test {
protected:
    // A headless run of `script` with a fresh store; the trace goes to `trace`.
    ProcessResult headless(const std::string& script, const std::string& trace, std::vector<std::string> extra = {}) {
        // The script file is overwritten by each call, which works because runProcess returns only
        // after the child has ended.
        dir_.write("run.script", script);
        std::vector<std::string> argv = {kWellbo, "--headless", "--temp-data", "--surface", "768x1024",
                                         "--script", dir_.file("run.script"), "--screenshot-dir", dir_.file("shots"),
                                         "--trace", dir_.file(trace)};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return runProcess(argv);
    }

    TempFolder dir_;
};

// Shared by the repeatability test and the trace test. The trace test expects events at exact
// times, so changing a wait or the drag's duration here moves the 1.6 and 2.6 seconds it looks
// for.
const char* kGameScript =
    "wait 1\n"
    "tap 384 512\n"
    "drag 100 100 600 700 0.5\n"
    "tilt 0.3 -0.2 -0.9\n"
    "zoom 92\n"
    "background\n"
    "wait 0.5\n"
    "foreground\n"
    "wait 1\n"
    "dump\n"
    "back\n"
    "wait 0.5\n";

TEST_F(RunnerBinaryTest, TheSameOptionsAndScriptGiveTheSameTraceByteForByte) {
    // The seed and the clock are fixed and both runs start with a fresh store, which leaves no
    // varying input. Only the name of the trace file differs.
    ProcessResult first = headless(kGameScript, "first.trace", {"--seed", "7", "--now", "2026-05-01 09:30:00"});
    ProcessResult second = headless(kGameScript, "second.trace", {"--seed", "7", "--now", "2026-05-01 09:30:00"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::string a = dir_.read("first.trace");
    // Guards the comparison below, since two empty traces would be equal as well.
    EXPECT_GT(lines(a).size(), 5u);
    EXPECT_EQ(a, dir_.read("second.trace"));
}

TEST_F(RunnerBinaryTest, TraceLinesCarryTimeAndEventForSceneMusicVolumeAndDump) {
    ProcessResult run = headless(kGameScript, "game.trace");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string trace = dir_.read("game.trace");
    for (const std::string& line : lines(trace)) {
        // Searching backwards from position 0 tests whether the line starts with this text.
        EXPECT_EQ(line.rfind("{\"t\":", 0), 0u) << line;
        EXPECT_NE(line.find(",\"ev\":\""), std::string::npos) << line;
        EXPECT_EQ(line.back(), '}') << line;
    }
    EXPECT_TRUE(hasLineEnding(trace, ",\"ev\":\"scene\",\"op\":\"run\",\"layer\":\"HelloWorld\"}")) << trace;
    EXPECT_TRUE(hasLineEnding(trace, ",\"ev\":\"music\",\"op\":\"play\",\"file\":\"MAIN SCREEN_Background .mp3\",\"loop\":true}"));
    EXPECT_TRUE(hasLineEnding(trace, ",\"ev\":\"volume\",\"music\":0.3,\"effects\":5.0}"));
    // background / foreground pause and resume the sound.
    EXPECT_TRUE(hasLineEnding(trace, ",\"ev\":\"music\",\"op\":\"pause\"}"));
    EXPECT_TRUE(hasLineEnding(trace, ",\"ev\":\"sound\",\"op\":\"resumeAll\"}"));
    EXPECT_NE(trace.find(",\"ev\":\"dump\",\"nodes\":[{\"class\":\"Scene\","), std::string::npos);
    EXPECT_NE(trace.find("\"world\":["), std::string::npos);
    // Frames of 1/60 s: wait 60, tap 2, drag 32, tilt 1, zoom 1, then the paused half second
    // adds none, and wait 60 more before the dump.
    EXPECT_NE(trace.find("{\"t\":1.6,\"ev\":\"music\",\"op\":\"pause\"}"), std::string::npos);
    // The counts above give 60 + 2 + 32 + 1 + 1 = 96 frames before the pause, and 96 / 60 = 1.6 s.
    // Another 60 frames make 156 / 60 = 2.6 s, so time must stand still in the background.
    EXPECT_NE(trace.find("{\"t\":2.6,\"ev\":\"dump\""), std::string::npos);
}

TEST_F(RunnerBinaryTest, DumpStatePrintsGlobalsStoreAndScenesAtExit) {
    ProcessResult run = headless("wait 0.5\n", "state.trace", {"--dump-state"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto out = lines(run.out);
    // The state is the only thing on standard output, as one line of JSON.
    ASSERT_EQ(out.size(), 1u) << run.out;
    const std::string& state = out[0];
    EXPECT_EQ(state.rfind("{\"globals\":{", 0), 0u) << state;
    EXPECT_NE(state.find("\"iplus\":"), std::string::npos) << state;
    EXPECT_NE(state.find(",\"store\":{"), std::string::npos) << state;
    // First launch seeds these: an integer and a boolean, typed as JSON.
    EXPECT_NE(state.find("\"TotalCoins\":800"), std::string::npos) << state;
    EXPECT_NE(state.find("\"isGameLaunchFirstTime\":true"), std::string::npos) << state;
    const std::string tail = ",\"scenes\":[\"HelloWorld\"]}";
    // Must hold before the next line, where the unsigned subtraction would wrap on a shorter text.
    ASSERT_GT(state.size(), tail.size());
    EXPECT_EQ(state.substr(state.size() - tail.size()), tail) << state;
}

TEST_F(RunnerBinaryTest, ShotWritesAPngIntoTheScreenshotFolder) {
    // One name comes without an extension and one with it; both must end up with a single ".png".
    ProcessResult run = headless("wait 0.2\nshot first\nshot second.png\n", "shot.trace", {"--demo"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* name : {"shots/first.png", "shots/second.png"}) {
        const std::string png = dir_.read(name);
        // A PNG signature is 8 bytes long, so a valid file has to be larger than that.
        ASSERT_GT(png.size(), 8u) << name;
        // The signature starts with one byte that is not text, followed by the letters PNG, hence
        // the start at index 1.
        EXPECT_EQ(png.substr(1, 3), "PNG") << name;
    }
}

// What the runner was asked to write and could not: the failure names the file, no line says
// the screenshot was taken, and the run ends with code 3.
TEST_F(RunnerBinaryTest, ATraceOrScreenshotThatCannotBeWrittenEndsWithCodeThree) {
    dir_.write("run.script", "wait 0.2\nshot first\n");
    dir_.write("not-a-folder", "a file where the screenshot folder should be");
    const std::vector<std::string> demo = {kWellbo, "--headless", "--demo", "--temp-data", "--script",
                                           dir_.file("run.script")};
    std::vector<std::string> fullTrace = demo;
    fullTrace.insert(fullTrace.end(), {"--screenshot-dir", dir_.file("shots"), "--trace", "/dev/full"});
    ProcessResult full = runProcess(fullTrace);
    EXPECT_EQ(full.exitCode, 3) << full.err;
    EXPECT_NE(full.err.find("cannot write the trace to \"/dev/full\": No space left on device"), std::string::npos)
        << full.err;

    const std::string shots = dir_.file("not-a-folder");
    std::vector<std::string> blockedShot = demo;
    blockedShot.insert(blockedShot.end(), {"--screenshot-dir", shots});
    ProcessResult blocked = runProcess(blockedShot);
    EXPECT_EQ(blocked.exitCode, 3) << blocked.err;
    const std::string png = shots + "/first.png";
    EXPECT_NE(blocked.err.find("screenshot \"" + png + "\" was not written"), std::string::npos) << blocked.err;
    EXPECT_EQ(blocked.err.find("screenshot " + png), std::string::npos) << blocked.err;
}

// The game's own data files, every file a link into the source tree's, but the given ones
// replaced by `text` (or left out when `text` is null).
void linkAssets(const std::string& into, const std::vector<std::string>& replaced, const char* text) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(WELLBO_SOURCE_ROOT) / "assets";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path target = fs::path(into) / fs::relative(entry.path(), source);
        if (entry.is_directory()) {
            fs::create_directories(target);
            continue;
        }
        const std::string name = entry.path().filename().string();
        if (std::find(replaced.begin(), replaced.end(), name) == replaced.end()) {
            fs::create_symlink(entry.path(), target);
        } else if (text) {
            std::ofstream(target, std::ios::binary) << text;
        }
    }
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Particles take their numbers from a source of their own: whatever the jelly game's particle
// files hold (nothing, garbage, other numbers), its committed script plays the same game.
TEST_F(RunnerBinaryTest, TheJellyScriptScoresTheSameWhateverItsParticleFilesHold) {
    const std::string root = WELLBO_SOURCE_ROOT;
    auto bestScore = [&](const std::string& assets) {
        ProcessResult run = runProcess({kWellbo, "--headless", "--surface", "768x1024", "--seed", "1", "--now",
                                        "2027-03-01 10:00:00", "--temp-data", "--asset-dir", assets, "--open",
                                        "ShootTheJelly_Playarea", "--shop-mode", "--script",
                                        root + "/tests/play/ShootTheJelly_Playarea.txt", "--dump-state"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::smatch found;
        const std::regex score("\"ShootTheJellyHighScore\":(-?[0-9]+)");
        return std::regex_search(run.out, found, score) ? std::stoi(found[1]) : -1;
    };
    const int withTheirFiles = bestScore(root + "/assets");
    ASSERT_GE(withTheirFiles, 60);
    std::string edited = fileText(root + "/assets/data/Explosion.plist");
    edited = std::regex_replace(edited, std::regex("<key>maxParticles</key>\\s*<integer>70</integer>"),
                                "<key>maxParticles</key><integer>7</integer>");
    ASSERT_EQ(edited.find("<integer>70</integer>"), std::string::npos);
    const struct {
        const char* what;
        std::vector<std::string> files;
        const char* text;
    } cases[] = {{"missing", {"Explosion.plist", "Ice_particle1.plist"}, nullptr},
                 {"broken", {"Explosion.plist", "Ice_particle1.plist"}, "<?xml version=\"1.0\"?><plist><dict><key>max"},
                 {"edited", {"Explosion.plist"}, edited.c_str()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder assets;
        linkAssets(assets.path(), c.files, c.text);
        EXPECT_EQ(bestScore(assets.path()), withTheirFiles);
    }
}

// The tap has to land on the button: 0.35 * 768 = 268.8 and 0.1 * 1024 = 102.4, rounded to 269 and
// 102 in the script.
TEST_F(RunnerBinaryTest, DemoButtonAnswersAScriptedTap) {
    // The button sits at (0.35, 0.1) of the 768 x 1024 design area.
    ProcessResult run = headless("wait 0.2\ntap 269 102\nwait 0.2\n", "demo.trace", {"--demo"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string trace = dir_.read("demo.trace");
    EXPECT_TRUE(hasLineEnding(trace, ",\"ev\":\"scene\",\"op\":\"run\",\"layer\":\"DemoScene\"}")) << trace;
    EXPECT_TRUE(hasLineEnding(trace, ",\"ev\":\"log\",\"text\":\"demo: button tapped (1)\"}")) << trace;
    EXPECT_TRUE(hasLineEnding(trace, ",\"ev\":\"sound\",\"op\":\"play\",\"file\":\"other button.mp3\",\"id\":1,\"loop\":false}"));
}

TEST_F(RunnerBinaryTest, QuitEndsTheRunBeforeTheRestOfTheScript) {
    ProcessResult run = headless("wait 0.1\nquit\nshot never\n", "quit.trace", {"--demo"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Reading a file that does not exist gives an empty text, so this holds when the shot after
    // quit was not taken.
    EXPECT_TRUE(dir_.read("shots/never.png").empty());
}

TEST_F(RunnerBinaryTest, ABadScriptLineStopsTheRunWithCodeTwoBeforeAnythingRuns) {
    ProcessResult run = headless("wait 1\ntap 1\nwait 2\n", "bad.trace");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "script:2: tap needs 2 numbers (tap X Y)\n");
    EXPECT_TRUE(run.out.empty());
    EXPECT_TRUE(dir_.read("bad.trace").empty());
}

TEST_F(RunnerBinaryTest, BadOptionsStopWithCodeTwoAndTheUsage) {
    // Started directly because headless() already passes a valid --surface of its own.
    ProcessResult run = runProcess({kWellbo, "--headless", "--surface", "wide"});
    EXPECT_EQ(run.exitCode, 2);
    // Only the start is compared: the reason first, then the usage text, whose remainder is left
    // open.
    EXPECT_EQ(run.err.rfind("wellbo: bad value for --surface: \"wide\"\nusage: wellbo", 0), 0u) << run.err;
}

// The window runner on a virtual X display: it opens, takes a scripted tap on the demo's
// button and quits cleanly, drawing through OpenGL ES 2 (Mesa gives Xvfb an ES 2 context) or,
// when asked, SDL's software renderer.
TEST_F(RunnerBinaryTest, WindowRunnerUnderXvfbTakesATapAndQuits) {
    struct Case {
        const char* driver;  // WELLBO_RENDER_DRIVER, "" for the default
        const char* backend;
    };
    for (const Case& c : {Case{"", "(OpenGL ES 2)"}, Case{"software", "(software)"}}) {
        SCOPED_TRACE(c.backend);
        dir_.write("window.script", "wait 0.3\ntap 269 102\nwait 0.3\nshot window\nquit\n");
        ProcessResult run = runProcess(
            {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", kWellbo, "--demo", "--surface", "768x1024", "--temp-data",
             "--script", dir_.file("window.script"), "--screenshot-dir", dir_.path(), "--trace", dir_.file("window.trace")},
            // SDL's X11 backend leaks a few bytes inside Xlib (a bare SDL window program does too);
            // leak checks of the runner's own code are the headless runs above.
            {{"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", "detect_leaks=0"},
             {"WELLBO_RENDER_DRIVER", c.driver}});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find(std::string("for a 768x1024 surface ") + c.backend), std::string::npos)
            << run.err;
        const std::string trace = dir_.read("window.trace");
        EXPECT_TRUE(hasLineEnding(trace, ",\"ev\":\"log\",\"text\":\"demo: button tapped (1)\"}")) << trace;
        EXPECT_EQ(dir_.read("window.png").substr(1, 3), "PNG");
    }
}

}  // namespace

TEST_F(RunnerBinaryTest, OpenRefusesNamesItCannotOpenWithCodeTwoAndTheNamesItKnows) {
    struct Case {
        std::string name;
        std::string why;
    };
    std::vector<Case> cases = {{"Foo", "no screen has that name"}, {"brainview", "no screen has that name"}};
    // The first treatment that is not built yet, while there is one.
    for (int n = TreatmentRegistry::kFirst; n < TreatmentRegistry::last(); ++n) {
        if (TreatmentRegistry::forNumber(n)) continue;
        cases.push_back({TreatmentRegistry::classNameOf(n), "that screen is not built yet"});
        break;
    }
    for (const Case& c : cases) {
        ProcessResult run = runProcess({kWellbo, "--headless", "--temp-data", "--open", c.name});
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_NE(run.err.find("--open \"" + c.name + "\": " + c.why + "; it can open:"), std::string::npos) << run.err;
        for (const std::string& known : TreatmentRegistry::builtClassNames()) {
            EXPECT_NE(run.err.find(" " + known), std::string::npos) << known << " missing in: " << run.err;
        }
        EXPECT_TRUE(run.out.empty());
    }
    ProcessResult demo = runProcess({kWellbo, "--headless", "--temp-data", "--demo", "--open", "BrainView"});
    EXPECT_EQ(demo.exitCode, 2);
    EXPECT_NE(runProcess({kWellbo, "--help"}).out.find("--open NAME"), std::string::npos);
}

TEST_F(RunnerBinaryTest, OpenPutsANewHubInPlaceOfTheTitleAndPushesTheTreatmentWritingNoDoneKey) {
    ProcessResult run = headless("wait 2.5\n", "open.trace", {"--open", "Stomach_Puzzle", "--dump-state"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> trace = lines(dir_.read("open.trace"));
    std::vector<std::string> scenes;
    for (const std::string& line : trace) {
        // Cutting the line at "op" drops the time and leaves just the operation and the layer for
        // the comparison below.
        if (line.find("\"ev\":\"scene\"") != std::string::npos) scenes.push_back(line.substr(line.find("\"op\"")));
        // Opening a treatment this way must not mark it as done, so no trace line may set this key
        // to true.
        EXPECT_EQ(line.find("\"key\":\"isViewDone5\",\"value\":true"), std::string::npos) << line;
    }
    // The order counts: the title runs first, the hub takes its place, and the treatment goes on
    // top of the hub.
    EXPECT_EQ(scenes, (std::vector<std::string>{"\"op\":\"run\",\"layer\":\"HelloWorld\"}",
                                                "\"op\":\"replace\",\"layer\":\"LevelScreen\"}",
                                                "\"op\":\"push\",\"layer\":\"Stomach_Puzzle\"}"}));
    // The list runs from the bottom of the stack to the top. HelloWorld is missing because it was
    // replaced, not covered.
    EXPECT_NE(run.out.find("\"scenes\":[\"LevelScreen\",\"Stomach_Puzzle\"]"), std::string::npos) << run.out;
}

// A headless run ends with its script, also when the script has no command at all.
TEST_F(RunnerBinaryTest, AScriptWithNoCommandEndsTheRunAndAFolderIsRefused) {
    // An empty file and one with only comments and blank lines both leave no command. The run must
    // still start the title and print its state before it ends.
    for (const char* script : {"", "# only a comment\n\n   # and another\n"}) {
        ProcessResult run = headless(script, "empty.trace", {"--dump-state"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("\"scenes\":[\"HelloWorld\"]"), std::string::npos) << run.out;
    }
    ProcessResult folder = runProcess({kWellbo, "--headless", "--temp-data", "--script", dir_.path()});
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_EQ(folder.err, "script: \"" + dir_.path() + "\" is a folder, not a script file\n");
}

// A drag to a point far off the screen keeps the pieces' positions finite numbers near it.
TEST_F(RunnerBinaryTest, ADragFarOffTheScreenLeavesThePhysicsFinite) {
    // 5e37 still fits in a float but its square does not, so a distance computed in float from
    // this target would become infinite. The fixed seed keeps the run repeatable.
    ProcessResult run = headless("wait 2.2\ndrag 130 319 1e9 5e37 0.5\nwait 1\ndump\n", "far.trace",
                                 {"--open", "EarView", "--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string dump;
    for (const std::string& line : lines(dir_.read("far.trace"))) {
        if (line.find("\"ev\":\"dump\"") != std::string::npos) dump = line;
    }
    // Stops here if the opened screen is not in the dump; the points counted below would then say
    // nothing about its pieces.
    ASSERT_NE(dump.find("\"class\":\"EarView\""), std::string::npos);
    // Every "world" point of the scene: finite and within a few screens of it.
    size_t at = 0;
    int points = 0;
    while ((at = dump.find("\"world\":[", at)) != std::string::npos) {
        // Steps over the 9 characters of "world":[ so that the number starts at this position; it
        // also moves the next search past this match.
        at += 9;
        char* end = nullptr;
        const double x = std::strtod(dump.c_str() + at, &end);
        // strtod left end at the comma after x, so y begins one character later.
        const double y = std::strtod(end + 1, nullptr);
        if (x == 1000000.0) continue;  // parked off stage on purpose
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y) && std::abs(x) < 1e5 && std::abs(y) < 1e5)
            << dump.substr(at, 40);
        ++points;
    }
    // Without this the test would pass when no point was found or when each one was parked.
    EXPECT_GT(points, 5);
    // Looks through the whole dump, so a broken number in a box or a scale is caught too.
    EXPECT_EQ(dump.find("nan"), std::string::npos);
}

// Input sent while the game is in the background is not delivered, then or on its return.
TEST_F(RunnerBinaryTest, InputWhileInTheBackgroundIsNotDelivered) {
    // 0.0833333 s is 5 frames of 1/60 s. The other script spends the same 5 in the background: 1
    // for each back, 2 for the tap and 1 for the tilt. Equal counts are needed for the two traces
    // to show the same times.
    ProcessResult quiet = headless("wait 2\nbackground\nwait 0.0833333\nforeground\nwait 2\n", "quiet.trace", {"--dump-state"});
    ProcessResult pressed = headless("wait 2\nbackground\nback\nback\ntap 384 300\ntilt 0.5 0.5 0\nforeground\nwait 2\n",
                                     "pressed.trace", {"--dump-state"});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    ASSERT_EQ(pressed.exitCode, 0) << pressed.err;
    // The printed state covers globals, store and scenes, so an input that changed one of them
    // would show here.
    EXPECT_EQ(pressed.out, quiet.out);
    // The same trace but for the lines saying what was not delivered (both runs 5 frames hidden).
    std::vector<std::string> kept;
    int refused = 0;
    for (const std::string& line : lines(dir_.read("pressed.trace"))) {
        if (line.find("the game is in the background; the input is not delivered") != std::string::npos) {
            ++refused;
        } else {
            kept.push_back(line);
        }
    }
    // One line for each input: two backs, one tap and one tilt.
    EXPECT_EQ(refused, 4);
    // With those lines taken out, the rest must match in content, order and time.
    EXPECT_EQ(kept, lines(dir_.read("quiet.trace")));
}

TEST_F(RunnerBinaryTest, OpenPushesAGameOverItsChooserAndShopModeShowsTheTarget) {
    struct Case {
        bool shopMode;
        const char* shopState;  // isOpenShopScreen at the end
        const char* fromShop;   // isComeFromToolsShopScreen
    };
    // Both runs open the same game and differ only in --shop-mode. Without it the two shop globals
    // end at 0; with it isOpenShopScreen ends at 4 and isComeFromToolsShopScreen at 1.
    for (const Case& c : {Case{false, "\"isOpenShopScreen\":0", "\"isComeFromToolsShopScreen\":0"},
                          Case{true, "\"isOpenShopScreen\":4", "\"isComeFromToolsShopScreen\":1"}}) {
        std::vector<std::string> extra = {"--open", "Matching", "--dump-state"};
        if (c.shopMode) extra.push_back("--shop-mode");
        ProcessResult run = headless("wait 0.5\n", c.shopMode ? "shop.trace" : "game.trace", extra);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // A game is put on top of the title, which stays in the stack, unlike a treatment, whose
        // hub replaces the title.
        EXPECT_NE(run.out.find("\"scenes\":[\"HelloWorld\",\"Matching\"]"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("\"isOpenMiniLevel\":1"), std::string::npos);
        EXPECT_NE(run.out.find("\"RemainingMiniGameToPlay_2\":1"), std::string::npos);
        EXPECT_NE(run.out.find(c.shopState), std::string::npos) << c.shopMode;
        EXPECT_NE(run.out.find(c.fromShop), std::string::npos) << c.shopMode;
    }
}

TEST_F(RunnerBinaryTest, ShopModeWithoutAGameStopsWithCodeTwo) {
    // The first list has no --open, and the second opens a screen that does not count as a
    // mini-game. Both must give the same message; the list sizes, 4 and 6, tell the cases apart in
    // a failure.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{kWellbo, "--headless", "--temp-data", "--shop-mode"},
          std::vector<std::string>{kWellbo, "--headless", "--temp-data", "--shop-mode", "--open", "BrainView"}}) {
        ProcessResult run = runProcess(args);
        EXPECT_EQ(run.exitCode, 2) << args.size();
        EXPECT_NE(run.err.find("--shop-mode needs --open with a mini-game"), std::string::npos) << run.err;
    }
    EXPECT_NE(runProcess({kWellbo, "--help"}).out.find("--shop-mode"), std::string::npos);
}

// The title's back key closes the game: the run ends there and says at which script line, so a
// tool (the monkey) can open the game again and go on from the next line.
TEST_F(RunnerBinaryTest, WhenTheGameClosesItselfTheRunEndsAndNamesTheScriptLine) {
    // Day one: the first back closes the daily bonus, the second leaves the title.
    ProcessResult run = headless("wait 1\nback\nwait 1\nback\nwait 5\ntap 1 1\n", "closed.trace");
    // The game closing itself counts as a normal end, so the code is 0 and the note goes to
    // standard error.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("wellbo: the game closed itself at script line 4\n"), std::string::npos) << run.err;
    // The same script cut after the first back closes only the bonus, so the run reaches its own
    // end and the message must not appear.
    ProcessResult whole = headless("wait 1\nback\nwait 1\n", "whole.trace");
    EXPECT_EQ(whole.err.find("closed itself"), std::string::npos) << whole.err;
}

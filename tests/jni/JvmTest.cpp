// The JNI library in a real JVM: javac builds the Java side, java drives the library.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    int status = -1;  // exit code, -1 when killed or not started
    std::string output;
};

// Runs argv (no shell), collecting stdout and stderr; kills it after `limitSeconds`.
ProgramRun runProgram(const std::vector<std::string>& argv, int limitSeconds = 120) {
    ProgramRun run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return run;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(pipeFds[1]);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    char buffer[4096];
    bool killed = false;
    for (;;) {
        pollfd p{pipeFds[0], POLLIN, 0};
        const int ready = poll(&p, 1, 200);
        if (ready > 0) {
            const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            run.output.append(buffer, static_cast<size_t>(n));
        }
        if (!killed && std::chrono::steady_clock::now() > giveUp) {
            kill(pid, SIGKILL);
            killed = true;
        }
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = (!killed && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> javaFiles(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().extension() == ".java") files.push_back(entry.path().string());
    return files;
}

// "step CALLS a,b", "step STATE {...}", "step SOUNDS a,b" and "step PIXELS ..." lines by step.
struct Report {
    std::map<std::string, std::string> calls;
    std::map<std::string, std::string> state;
    std::map<std::string, std::string> sounds;
    std::map<std::string, std::string> pixels;
    bool done = false;
};

Report parse(const std::string& output) {
    Report report;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line == "DONE") report.done = true;
        const size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        const std::string step = line.substr(0, space);
        const std::string rest = line.substr(space + 1);
        if (rest.rfind("CALLS", 0) == 0) report.calls[step] = rest.size() > 6 ? rest.substr(6) : "";
        if (rest.rfind("STATE ", 0) == 0) report.state[step] = rest.substr(6);
        if (rest.rfind("SOUNDS", 0) == 0) report.sounds[step] = rest.size() > 7 ? rest.substr(7) : "";
        if (rest.rfind("PIXELS ", 0) == 0) report.pixels[step] = rest.substr(7);
    }
    return report;
}

class JvmLoadsTheLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() / ("wellbo-jni-" + std::to_string(getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_ / "data");
    }
    void TearDown() override { fs::remove_all(work_); }

    // Compiles the Java side (with the recording activity, or with one that has no methods).
    void compile(bool bareActivity) {
        const fs::path sources = WELLBO_JAVA_SOURCES;
        std::vector<std::string> javac = {WELLBO_JAVAC, "-d", (work_ / "classes").string()};
        for (const std::string& file : javaFiles(sources / "java")) {
            // The bare Java side has neither the activity's methods nor the sound class.
            if (bareActivity && (file.find("wellbogame") != std::string::npos ||
                                 file.find("GameSound") != std::string::npos))
                continue;
            javac.push_back(file);
        }
        if (bareActivity)
            for (const std::string& file : javaFiles(sources / "java-bare")) javac.push_back(file);
        const ProgramRun compiled = runProgram(javac);
        ASSERT_EQ(compiled.status, 0) << compiled.output;
    }
    // One app process: the check program drives the library over the data folder, with a GL
    // surface from the EGL helper when `helperLibrary` is given.
    Report runApp(const std::string& helperLibrary = "") {
        std::vector<std::string> argv = {WELLBO_JAVA, "-Xcheck:jni", "-cp", (work_ / "classes").string(),
                                         "test.JniGameCheck", WELLBO_JNI_LIBRARY, WELLBO_TEST_ASSETS,
                                         (work_ / "data").string()};
        if (!helperLibrary.empty()) argv.push_back(helperLibrary);
        const ProgramRun run = runProgram(argv);
        output_ = run.output;
        EXPECT_EQ(run.status, 0) << run.output;
        return parse(run.output);
    }

    fs::path work_;
    std::string output_;
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(JvmLoadsTheLibrary, StartsTheGame_CallsJava_TakesZoomReportsFromAnyThread) {
    ASSERT_NO_FATAL_FAILURE(compile(false));
    const Report r = runApp();
    ASSERT_TRUE(r.done) << output_;

    // The title's first frames: the more-games button, then the main-screen flag (written
    // to the store first).
    EXPECT_EQ(r.calls.at("start").rfind("showMore,mainScreenTrue", 0), 0u) << r.calls.at("start");
    const std::string& start = r.state.at("start");
    EXPECT_TRUE(has(start, "\"iplus\":131,")) << start;
    EXPECT_TRUE(has(start, "\"ScaleingRatio\":0.8,")) << start;
    EXPECT_TRUE(has(start, "\"IsIphone\":1,")) << start;
    EXPECT_TRUE(has(start, "\"isMainScreen\":")) << start;
    EXPECT_TRUE(has(start, "\"TotalCoins\":800")) << start;
    EXPECT_TRUE(has(start, "\"isGameLaunchFirstTime\":true")) << start;

    // "92" asks for 95 % of the height.
    const std::string& zoomed = r.state.at("zoom92");
    EXPECT_TRUE(has(zoomed, "\"ScalePixels\":95,")) << zoomed;
    EXPECT_TRUE(has(zoomed, "\"isscaleInit\":1,")) << zoomed;
    // Garbage from the second thread holds no number: each report is ignored, 95 % stands.
    EXPECT_TRUE(has(r.state.at("garbage"), "\"ScalePixels\":95,")) << r.state.at("garbage");

    // A re-created drawing context runs no game code.
    EXPECT_EQ(r.calls.at("reinit"), r.calls.at("back"));
    EXPECT_EQ(r.state.at("reinit"), r.state.at("back"));

    // The next launch on the same data (no first-launch popup any more): the back key on the
    // title goes to the Java side.
    const Report second = runApp();
    ASSERT_TRUE(second.done) << output_;
    const std::string& calls = second.calls.at("back");
    ASSERT_GE(calls.size(), std::string("getInstance").size());
    EXPECT_EQ(calls.substr(calls.size() - std::string("getInstance").size()), "getInstance") << calls;
    EXPECT_TRUE(has(second.state.at("start"), "\"TotalCoins\":800")) << "seeded once";
}

TEST_F(JvmLoadsTheLibrary, MissingJavaMethodsAreSkippedWithTheirExceptionsCleared) {
    ASSERT_NO_FATAL_FAILURE(compile(true));
    const Report r = runApp();
    // A pending exception would have surfaced in Java when a native method returned.
    ASSERT_TRUE(r.done) << output_;
    EXPECT_EQ(r.calls.at("back"), "");
    EXPECT_TRUE(has(output_, "JNI: com/orvane/wellbogame/Wellbo.showMore()Lcom/orvane/wellbogame/Wellbo; not found, skipped"))
        << output_;
    EXPECT_TRUE(has(output_, "mainScreenTrue()Lcom/orvane/wellbogame/Wellbo; not found, skipped")) << output_;
    EXPECT_FALSE(has(output_, "Exception in thread")) << output_;
    EXPECT_TRUE(has(r.state.at("start"), "\"isMainScreen\":")) << "the flag is written even so";
    // Without the sound class the game runs silent, saying so once.
    const std::string silent = "JNI: class com/quillet/frondel/lib/GameSound not found, sounds skipped";
    const size_t first = output_.find(silent);
    EXPECT_NE(first, std::string::npos) << output_;
    EXPECT_EQ(output_.find(silent, first + 1), std::string::npos) << "logged more than once";
}

}  // namespace

#ifdef WELLBO_EGL_CHECK_LIBRARY
namespace {

// "ink=0.93 cells=r,g,b;..." as the share of drawn pixels and the 16 cells' mean colours.
struct PixelSummary {
    double ink = -1;
    std::vector<double> cells;  // r, g, b of each cell in turn
};

PixelSummary summaryOf(const std::string& text) {
    PixelSummary s;
    std::sscanf(text.c_str(), "ink=%lf", &s.ink);
    const size_t at = text.find("cells=");
    if (at == std::string::npos) return s;
    std::string numbers = text.substr(at + 6);
    for (char& c : numbers)
        if (c == ',' || c == ';') c = ' ';
    std::istringstream in(numbers);
    double v = 0;
    while (in >> v) s.cells.push_back(v);
    return s;
}

double worstCellDifference(const PixelSummary& a, const PixelSummary& b) {
    if (a.cells.size() != b.cells.size() || a.cells.empty()) return 255;
    double worst = 0;
    for (size_t i = 0; i < a.cells.size(); ++i) worst = std::max(worst, std::fabs(a.cells[i] - b.cells[i]));
    return worst;
}

std::vector<std::string> items(const std::string& joined) {
    std::vector<std::string> out;
    std::istringstream in(joined);
    std::string item;
    while (std::getline(in, item, ',')) out.push_back(item);
    return out;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST_F(JvmLoadsTheLibrary, DrawsIntoTheGlSurfaceAndPlaysThroughTheJavaSoundClass) {
    ASSERT_NO_FATAL_FAILURE(compile(false));
    const Report r = runApp(WELLBO_EGL_CHECK_LIBRARY);
    ASSERT_TRUE(r.done) << output_;

    // The title is drawn, not a cleared screen: sky above, the first-day bonus popup over it.
    const PixelSummary start = summaryOf(r.pixels.at("start"));
    EXPECT_GT(start.ink, 0.9) << r.pixels.at("start");
    ASSERT_EQ(start.cells.size(), 48u) << r.pixels.at("start");
    EXPECT_GT(start.cells[2], start.cells[0]) << "top-left cell: sky, more blue than red";
    EXPECT_GT(start.cells[46], start.cells[47]) << "bottom-right cell: hills, more green than blue";

    // The title's music, looping, at volume 0.3; effects at full volume (5.0 is above 1).
    const std::vector<std::string> startSounds = items(r.sounds.at("start"));
    EXPECT_TRUE(contains(startSounds, "playMusic:MAIN SCREEN_Background .mp3:true")) << r.sounds.at("start");
    EXPECT_TRUE(contains(startSounds, "setMusicVolume:0.3")) << r.sounds.at("start");
    EXPECT_TRUE(contains(startSounds, "setEffectsVolume:1.0")) << r.sounds.at("start");

    // A new context after the old one went: the same picture, no sound, no game state changed.
    const PixelSummary settled = summaryOf(r.pixels.at("settled"));
    const PixelSummary reinit = summaryOf(r.pixels.at("reinit"));
    EXPECT_GT(reinit.ink, 0.7) << r.pixels.at("reinit");  // the zoom report left a strip at the top
    EXPECT_LT(worstCellDifference(settled, reinit), 6.0) << r.pixels.at("settled") << "\n" << r.pixels.at("reinit");
    EXPECT_EQ(r.sounds.at("reinit"), "");
    EXPECT_EQ(r.calls.at("reinit"), r.calls.at("settled"));
    EXPECT_EQ(r.state.at("reinit"), r.state.at("settled"));

    // Background and back: music and effects pause and resume through the Java side.
    EXPECT_EQ(r.sounds.at("resume"), "pauseMusic,pauseAllEffects,resumeMusic,resumeAllEffects");

    // A finger on the play button: its button sound.
    const std::vector<std::string> tapSounds = items(r.sounds.at("tap"));
    EXPECT_TRUE(contains(tapSounds, "playEffect:play button.mp3:false"))
        << r.sounds.at("tap") << " (JniGameCheck taps surface pixel 545, 1250: the title's play button on a "
        << "1080 x 1920 surface after the 92 % zoom report)";
    EXPECT_FALSE(has(output_, "Exception in thread")) << output_;
}

}  // namespace
#endif

#ifdef WELLBO_EGL_CHECK_LIBRARY
namespace {

// One scenario of test.JniHostCheck over a fresh data folder: its "step KEY value" lines.
std::map<std::string, std::string> runHostScenario(const fs::path& work, const std::string& scenario,
                                                   std::string& output) {
    const ProgramRun run = runProgram({WELLBO_JAVA, "-Xcheck:jni", "-cp", (work / "classes").string(),
                                       "test.JniHostCheck", WELLBO_JNI_LIBRARY, WELLBO_TEST_ASSETS,
                                       (work / "data").string(), scenario, WELLBO_EGL_CHECK_LIBRARY});
    output = run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    std::map<std::string, std::string> lines;
    std::istringstream in(run.output);
    std::string line;
    while (std::getline(in, line)) {
        if (line == "DONE") lines["DONE"] = "";
        const size_t first = line.find(' ');
        const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second != std::string::npos) lines[line.substr(0, second)] = line.substr(second + 1);
    }
    return lines;
}

double numberAt(const std::map<std::string, std::string>& lines, const std::string& key) {
    const auto found = lines.find(key);
    return found == lines.end() ? -1 : std::atof(found->second.c_str());
}

TEST_F(JvmLoadsTheLibrary, ANewSurfaceSizeMovesThePictureAndTheTouchesTogether) {
    ASSERT_NO_FATAL_FAILURE(compile(false));
    const auto r = runHostScenario(work_, "resize", output_);
    ASSERT_TRUE(r.count("DONE")) << output_;
    // 720 x 1280 in the lower left of the 1080 x 1920 buffer: drawn there, nothing beside it.
    EXPECT_GT(numberAt(r, "resized INSIDE"), 0.9) << output_;
    EXPECT_LT(numberAt(r, "resized OUTSIDE"), 0.01) << output_;
    // The play button where it is drawn at the new size answers the finger.
    EXPECT_TRUE(has(r.at("resized SOUNDS"), "playEffect:play button.mp3:false")) << r.at("resized SOUNDS");
    EXPECT_FALSE(has(output_, "Exception in thread")) << output_;
}

// "textures=T buffers=B programs=P shaders=S" as numbers.
std::map<std::string, int> glNames(const std::string& text) {
    std::map<std::string, int> counts;
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        const size_t eq = item.find('=');
        if (eq != std::string::npos) counts[item.substr(0, eq)] = std::atoi(item.c_str() + eq + 1);
    }
    return counts;
}

TEST_F(JvmLoadsTheLibrary, InitAgainInALivingContextLeavesNoGlNamesBehind) {
    ASSERT_NO_FATAL_FAILURE(compile(false));
    const auto r = runHostScenario(work_, "reinit", output_);
    ASSERT_TRUE(r.count("DONE")) << output_;
    const auto first = glNames(r.at("first NAMES"));
    const auto again = glNames(r.at("again NAMES"));
    // The title's pictures, the two buffers and the one program (with its two shaders).
    EXPECT_GT(first.at("textures"), 10) << r.at("first NAMES");
    EXPECT_EQ(first.at("buffers"), 2) << r.at("first NAMES");
    EXPECT_EQ(first.at("programs"), 1) << r.at("first NAMES");
    // Twenty more inits in the same context: the same set, made anew, none left over.
    EXPECT_EQ(again, first) << "after 20 inits: " << r.at("again NAMES") << ", at first: " << r.at("first NAMES")
                            << " (resident " << r.at("first RSS_KB") << " -> " << r.at("again RSS_KB") << " kB)";
    // The last one came with another size: drawing and touches follow it.
    EXPECT_GT(numberAt(r, "smaller INSIDE"), 0.9) << output_;
    EXPECT_LT(numberAt(r, "smaller OUTSIDE"), 0.01) << output_;
    EXPECT_TRUE(has(r.at("smaller SOUNDS"), "playEffect:play button.mp3:false")) << r.at("smaller SOUNDS");
}

TEST_F(JvmLoadsTheLibrary, InputFromSeveralJavaThreadsWhileFramesRender) {
    ASSERT_NO_FATAL_FAILURE(compile(false));
    const auto r = runHostScenario(work_, "threads", output_);
    ASSERT_TRUE(r.count("DONE")) << output_;
    // Every back key sent from its thread reached the title, which asked Java to leave.
    EXPECT_EQ(numberAt(r, "threads LEAVES"), 3000) << output_;
    // The strokes in the sky hit nothing; the game still answers a finger afterwards.
    EXPECT_EQ(r.at("threads SOUNDS"), "") << output_;
    EXPECT_TRUE(has(r.at("after SOUNDS"), "playEffect:play button.mp3:false")) << r.at("after SOUNDS");
    EXPECT_FALSE(has(output_, "Exception in thread")) << output_;
}

}  // namespace
#endif

namespace {

// The library's log goes to logcat (here Debian's liblog, whose logger prints each line as
// "TAG PRIORITY date time pid tid text" on stderr): the game's tag, the line's level.
TEST_F(JvmLoadsTheLibrary, TheLibraryLogsToLogcatUnderItsTagWithEachLinesLevel) {
    ASSERT_NO_FATAL_FAILURE(compile(true));
    const Report r = runApp();
    ASSERT_TRUE(r.done) << output_;
    auto loggedAs = [&](const std::string& priority, const std::string& text) {
        std::istringstream lines(output_);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("Wellbo " + priority + " ", 0) == 0 && has(line, text)) return true;
        }
        return false;
    };
    EXPECT_TRUE(loggedAs("I", "SCREEN SIZE 1080.000000 1920.000000")) << output_;
    EXPECT_TRUE(loggedAs("W", "JNI: class com/quillet/frondel/lib/GameSound not found, sounds skipped")) << output_;
    EXPECT_TRUE(loggedAs("W", "mainScreenTrue()Lcom/orvane/wellbogame/Wellbo; not found, skipped")) << output_;
}

}  // namespace

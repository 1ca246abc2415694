/*
 * Checks how the runner's command line becomes RunnerOptions, which texts it refuses and with what
 * message, and where its data folders go. The parsing tests feed argument lists to
 * CommandLine::parse and compare the filled options or the error. The folder tests change
 * environment variables of the whole process, so each puts the old values back before it ends. The
 * last test runs the same date-times through the engine's clock, to hold the two parsers together.
 */
#include "CommandLine.h"

#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

// A refused list is reported with its error but does not stop the test; the caller still gets the
// options as parse left them.
RunnerOptions parsed(const std::vector<std::string>& args) {
    RunnerOptions options;
    std::string error;
    EXPECT_TRUE(CommandLine::parse(args, options, error)) << error;
    return options;
}

// An empty argument list shows the starting values; frames and seed test false as long as no
// option has set them.
TEST(CommandLine, DefaultsAreAPhoneSurfaceInAWindow) {
    RunnerOptions options = parsed({});
    EXPECT_EQ(options.surfaceWidth, 1080);
    EXPECT_EQ(options.surfaceHeight, 1920);
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.dumpState);
    EXPECT_FALSE(options.frames);
    EXPECT_FALSE(options.seed);
    EXPECT_TRUE(options.traceFile.empty());
}

// Covers both spellings of a value, "--seed=42" and "--lang ru", and a lone "-" that must be taken
// as the value of --trace and not as an option.
TEST(CommandLine, ReadsEveryOption) {
    RunnerOptions o = parsed({"--surface", "768x1024", "--lang", "ru", "--data-dir", "/tmp/w", "--now",
                              "2026-02-28 23:59:30", "--seed=42", "--headless", "--script", "s.txt", "--frames",
                              "90", "--screenshot-dir", "shots", "--trace", "-", "--dump-state", "--asset-dir",
                              "/a", "--demo", "--temp-data", "--draw-always"});
    EXPECT_EQ(o.surfaceWidth, 768);
    EXPECT_EQ(o.surfaceHeight, 1024);
    EXPECT_EQ(o.language, "ru");
    EXPECT_EQ(o.dataDir, "/tmp/w");
    EXPECT_EQ(o.now, "2026-02-28 23:59:30");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(o.traceFile, "-");
    EXPECT_TRUE(o.dumpState);
    EXPECT_EQ(o.assetDir, "/a");
    EXPECT_TRUE(o.demo);
    EXPECT_TRUE(o.tempData);
    EXPECT_TRUE(o.drawAlways);
}

// The later of the two options wins and clears the earlier one, so a run never has both limits;
// both orders are tried.
TEST(CommandLine, FramesAndSecondsReplaceEachOther) {
    RunnerOptions o = parsed({"--frames", "10", "--seconds", "2.5"});
    EXPECT_FALSE(o.frames);
    EXPECT_EQ(o.seconds, 2.5);
    o = parsed({"--seconds", "2.5", "--frames", "10"});
    EXPECT_EQ(o.frames, 10);
    EXPECT_FALSE(o.seconds);
}

TEST(CommandLine, BadOptionsAreRefusedWithAReason) {
    // The messages are compared whole, so a change of wording in the parser must be made here too.
    // Among the dates, 2026 is no leap year and 1969 lies before the epoch. A switch such as
    // --headless takes no value, so "--headless=yes" counts as an unknown option.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fly"}, "unknown option --fly"},
        {{"--surface"}, "--surface needs a value"},
        {{"--surface", "768"}, "bad value for --surface: \"768\""},
        {{"--surface", "0x10"}, "bad value for --surface: \"0x10\""},
        {{"--surface", "10xabc"}, "bad value for --surface: \"10xabc\""},
        {{"--lang", "eng"}, "bad value for --lang: \"eng\""},
        {{"--now", "2026-02-30"}, "bad value for --now: \"2026-02-30\""},
        {{"--now", "2026-02-29 10:00:00"}, "bad value for --now: \"2026-02-29 10:00:00\""},
        {{"--now", "yesterday"}, "bad value for --now: \"yesterday\""},
        {{"--now", "1969-12-31 23:00:00"}, "bad value for --now: \"1969-12-31 23:00:00\""},
        {{"--seed", "-1"}, "bad value for --seed: \"-1\""},
        {{"--frames", "ten"}, "bad value for --frames: \"ten\""},
        {{"--seconds", "-2"}, "bad value for --seconds: \"-2\""},
        {{"--headless=yes"}, "unknown option --headless=yes"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so no option or message carries over from the one before.
        RunnerOptions options;
        std::string error;
        EXPECT_FALSE(CommandLine::parse(c.first, options, error)) << c.second;
        EXPECT_EQ(error, c.second);
    }
}

TEST(CommandLine, DataFolderFollowsXdgThenHome) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A copy is needed because the setenv below may invalidate the pointer from getenv.
    const std::string savedXdg = xdg ? xdg : "";
    setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(CommandLine::defaultDataDir(), "/data/here/wellbo");
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Without XDG_DATA_HOME the folder hangs under HOME, or under the current folder when HOME is
    // unset as well.
    EXPECT_EQ(CommandLine::defaultDataDir(), std::string(home ? home : ".") + "/.local/share/wellbo");
    // If the variable was not set at the start, the unsetenv above has already restored that
    // state.
    if (xdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

// Sets (or, with nullopt, removes) an environment variable for one scope.
class EnvironmentValue {
public:
    // The old value is copied before the change. An unset variable leaves saved_ empty, which
    // differs from one set to an empty string, and the destructor then removes the variable again.
    EnvironmentValue(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvironmentValue() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the uses below pass string
    // literals.
    const char* name_;
    std::optional<std::string> saved_;
};

// The order under test is TMPDIR, XDG_RUNTIME_DIR, /dev/shm, then the system's choice; a folder
// that does not exist is passed over.
TEST(CommandLine, TemporaryDataGoesToTmpdirThenAFolderInMemory) {
    namespace fs = std::filesystem;
    // Worked out before TMPDIR is changed, since temp_directory_path reads it. The process id
    // keeps test processes running side by side apart.
    const fs::path mine = fs::temp_directory_path() / ("wellbo-tmp-parent-" + std::to_string(getpid()));
    fs::create_directories(mine / "runtime");
    const std::string tmpdir = mine.string();
    const std::string runtime = (mine / "runtime").string();
    const std::string missing = (mine / "missing").string();
    // Creating entries in a folder takes both write and search permission. Where /dev/shm lacks
    // them, the last two cases expect the system's choice instead.
    const bool shm = fs::is_directory("/dev/shm") && access("/dev/shm", W_OK | X_OK) == 0;
    struct Case {
        std::optional<std::string> tmpdir, runtime;
        std::string expected;  // empty: the system's own choice
    };
    const Case cases[] = {
        {tmpdir, runtime, tmpdir},
        {std::nullopt, runtime, runtime},
        {missing, runtime, runtime},
        {missing, missing, shm ? "/dev/shm" : ""},
        {std::nullopt, std::nullopt, shm ? "/dev/shm" : ""},
    };
    for (const Case& c : cases) {
        // Both variables return to their old values at the end of each pass, so the next case
        // starts from the real environment.
        EnvironmentValue t("TMPDIR", c.tmpdir);
        EnvironmentValue r("XDG_RUNTIME_DIR", c.runtime);
        const std::string chosen = CommandLine::tempDataParent();
        if (c.expected.empty()) {
            // The system's choice varies by machine, so only its being an existing folder, and not
            // the missing one, is checked.
            EXPECT_TRUE(fs::is_directory(chosen)) << chosen;
            EXPECT_NE(chosen, missing);
        } else {
            EXPECT_EQ(chosen, c.expected) << c.tmpdir.value_or("-") << " " << c.runtime.value_or("-");
        }
    }
    fs::remove_all(mine);
}

}  // namespace

// The option check and the clock take exactly the same date-times, so a run that starts never
// falls back to the real clock.
TEST(CommandLine, NowTakesExactlyWhatTheClockTakes) {
    // The pairs sit around the edges: 29 February passes in 2028 but not in 2027, and hour 24,
    // minute 60 and second 60 are out of range. The form is fixed too, so a sign, a space at
    // either end, a one-digit month or a "T" is refused.
    const std::pair<const char*, bool> cases[] = {
        {"2027-03-01 10:00:00", true},  {"1970-01-02 00:00:00", true},   {"2028-02-29 12:00:00", true},
        {"9999-12-31 23:59:59", true},  {"1969-12-31 23:00:00", false},  {"1900-01-01 00:00:00", false},
        {"0000-01-01 00:00:00", false}, {"2027-02-29 12:00:00", false},  {"2027-04-31 12:00:00", false},
        {"2027-01-01 24:00:00", false}, {"2027-01-01 10:60:00", false},  {"2027-01-01 10:00:60", false},
        {" 2027-01-01 10:00:00", false}, {"+2027-01-01 10:00:00", false}, {"2027-1-01 10:00:00", false},
        {"2027-01-01 10:00:00 ", false}, {"2027-01-01T10:00:00", false}, {"", false},
    };
    for (const auto& c : cases) {
        RunnerOptions options;
        std::string error;
        // Both parsers are held to the same expected answer, so loosening only one of them fails
        // here.
        EXPECT_EQ(CommandLine::parse({"--now", c.first}, options, error), c.second) << c.first;
        eng::Clock::Seconds t = 0;
        EXPECT_EQ(eng::Clock::parseLocal(c.first, t), c.second) << c.first;
    }
}

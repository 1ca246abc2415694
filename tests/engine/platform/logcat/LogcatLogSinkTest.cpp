// The phone's log output, through liblog itself: a logger of our own takes the place of
// logcat and records what liblog would have written there. (Debian's liblog has the logger
// hook in its early form, taking the data and the message apart.)
#include "engine/platform/LogSink.h"
#include "engine/platform/Platform.h"
#include "engine/platform/logcat/LogcatLogSink.h"

#include <android/log.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// Checks what LogcatLogSink hands to liblog for a logged line: priority, tag and text. The fixture
// puts a recording function in place of liblog's logger and makes the sink the engine's log
// output; a test then logs and reads the recorded list back. That list lives as long as the
// process, so it has to be emptied before each test for the line counts to hold.
struct Written {
    int priority;
    std::string tag;
    std::string text;
};

// The logger hook is a plain function pointer with no room for a context object, so the recorder
// reaches its list through this function.
std::vector<Written>& written() {
    static std::vector<Written> lines;
    return lines;
}

// Copies the strings, as the pointers are only good during the call. A null tag or message is
// recorded as empty, because a std::string may not be built from null.
void recordingLogger(const struct __android_logger_data* data, const char* message) {
    written().push_back({data->priority, data->tag ? data->tag : "", message ? message : ""});
}

class LogcatOutput : public ::testing::Test {
protected:
    void SetUp() override {
        written().clear();
        __android_log_set_logger(&recordingLogger);
        // liblog drops debug lines unless asked for them (as logcat's filter does).
        previousMinimum_ = __android_log_set_minimum_priority(ANDROID_LOG_VERBOSE);
        // The output that was installed before comes back from the call and is kept for TearDown.
        previous_ = setLogOutput(std::make_unique<LogcatLogSink>());
    }
    void TearDown() override {
        setLogOutput(std::move(previous_));
        __android_log_set_minimum_priority(previousMinimum_);
        // Setting a logger returns nothing to restore, so liblog's own stderr logger is named
        // here.
        __android_log_set_logger(&__android_log_stderr_logger);
    }
    std::unique_ptr<LogSink> previous_;
    int previousMinimum_ = ANDROID_LOG_DEFAULT;
};

TEST_F(LogcatOutput, EachLineGoesUnderTheGamesTagWithItsLevelsPriority) {
    log("SCREEN SIZE %f %f", 1080.0, 1920.0);
    logWarning("JNI: class %s not found, %s skipped", "com/orvane/wellbogame/Wellbo", "showMore");
    logError("JNI: settings store %s could not be opened", "/data/wellbo-settings.db");
    ASSERT_EQ(written().size(), 3u);
    const Written expected[] = {
        {ANDROID_LOG_INFO, "Wellbo", "SCREEN SIZE 1080.000000 1920.000000"},
        {ANDROID_LOG_WARN, "Wellbo", "JNI: class com/orvane/wellbogame/Wellbo not found, showMore skipped"},
        {ANDROID_LOG_ERROR, "Wellbo", "JNI: settings store /data/wellbo-settings.db could not be opened"},
    };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(written()[i].priority, expected[i].priority) << i;
        EXPECT_EQ(written()[i].tag, expected[i].tag) << i;
        EXPECT_EQ(written()[i].text, expected[i].text) << i;
    }
}

TEST_F(LogcatOutput, LevelsMapToLogcatPriorities) {
    const std::pair<LogLevel, int> table[] = {{LogLevel::Debug, ANDROID_LOG_DEBUG},
                                              {LogLevel::Info, ANDROID_LOG_INFO},
                                              {LogLevel::Warning, ANDROID_LOG_WARN},
                                              {LogLevel::Error, ANDROID_LOG_ERROR}};
    LogcatLogSink sink;
    for (const auto& [level, priority] : table) {
        EXPECT_EQ(LogcatLogSink::priorityOf(level), priority);
        sink.write(level, "line");
        // back() on an empty vector is undefined, so the test stops here if nothing was recorded.
        ASSERT_FALSE(written().empty());
        EXPECT_EQ(written().back().priority, priority);
        EXPECT_EQ(written().back().tag, "Wellbo");
    }
}

TEST_F(LogcatOutput, ListenersStillHearTheLines) {
    std::vector<std::string> heard;
    setLogSink([&](const std::string& line) { heard.push_back(line); });
    log("one %d", 1);
    // The listener holds a reference to the local list and must be gone before the test returns.
    setLogSink(nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{"one 1"});
    ASSERT_EQ(written().size(), 1u);
    EXPECT_EQ(written()[0].text, "one 1");
}

}  // namespace

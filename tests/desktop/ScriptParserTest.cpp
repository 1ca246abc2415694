/*
 * Feeds script text to ScriptParser and checks the commands it produces or the exact error
 * sentence it gives. Each case goes through parse or parseFile, which return success as a bool and
 * fill a Script and an error string passed in by the caller. Parse errors start with "script:" and
 * a line number counted from 1, while file errors name the path instead. The messages are compared
 * word for word, so a change of wording in the parser has to be made here too.
 */
#include "ScriptParser.h"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParser, ReadsEveryCommandWithItsArgumentsAndLine) {
    const std::string text =
        "# a demo\n"
        "wait 1.5\n"
        "\n"
        "tap 384 512   # the play button\n"
        "down 10 20\n"
        "move 11.5 -3\n"
        "up 12 22\n"
        "drag 100 200 300 400 0.5\n"
        "back\n"
        "tilt 0.2 -0.5 -0.8\n"
        "zoom 92 percent\n"
        "background\n"
        "foreground\n"
        "shot title start\n"
        "dump\n"
        "   quit\n";
    Script script;
    std::string error;
    ASSERT_TRUE(ScriptParser::parse(text, script, error)) << error;
    const Kind kinds[] = {Kind::Wait, Kind::Tap, Kind::Down, Kind::Move, Kind::Up, Kind::Drag, Kind::Back,
                          Kind::Tilt, Kind::Zoom, Kind::Background, Kind::Foreground, Kind::Shot, Kind::Dump,
                          Kind::Quit};
    // The size must match before the loop and the fixed indexes below, because a shorter script
    // would be read past its end. ASSERT stops the test here, where EXPECT would go on.
    ASSERT_EQ(script.size(), std::size(kinds));
    for (size_t i = 0; i < script.size(); ++i) EXPECT_EQ(script[i].kind, kinds[i]) << i;
    EXPECT_EQ(script[0].numbers, std::vector<double>{1.5});
    EXPECT_EQ(script[0].line, 2);
    EXPECT_EQ(script[1].numbers, (std::vector<double>{384, 512}));
    EXPECT_EQ(script[1].line, 4);
    EXPECT_EQ(script[3].numbers, (std::vector<double>{11.5, -3}));
    EXPECT_EQ(script[5].numbers, (std::vector<double>{100, 200, 300, 400, 0.5}));
    EXPECT_EQ(script[7].numbers, (std::vector<double>{0.2, -0.5, -0.8}));
    // The text commands keep the rest of the line as one string with its inner spaces, so "92
    // percent" is not split or read as a number.
    EXPECT_EQ(script[8].text, "92 percent");
    EXPECT_EQ(script[11].text, "title start");
    EXPECT_EQ(script[13].line, 16);
}

TEST(ScriptParser, BadLinesNameTheLineAndTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1 2", "script:2: unknown command \"jump\""},
        {"tap 1", "script:2: tap needs 2 numbers (tap X Y)"},
        {"tap 1 2 3", "script:2: tap needs 2 numbers (tap X Y)"},
        {"tap one 2", "script:2: \"one\" is not a number"},
        {"wait", "script:2: wait needs 1 number (wait S)"},
        {"wait -1", "script:2: wait needs a time of 0 seconds or more"},
        {"wait nan", "script:2: \"nan\" is not a number"},
        {"drag 1 2 3 4", "script:2: drag needs 5 numbers (drag X1 Y1 X2 Y2 S)"},
        {"drag 1 2 3 4 -2", "script:2: drag needs a time of 0 seconds or more"},
        {"tilt 0 0", "script:2: tilt needs 3 numbers (tilt X Y Z)"},
        {"back now", "script:2: back takes nothing after it"},
        {"quit 1", "script:2: quit takes nothing after it"},
        {"zoom", "script:2: zoom needs TEXT"},
        {"shot", "script:2: shot needs NAME"},
        {"shot ../escape", "script:2: shot name \"../escape\" must be a plain file name"},
        {"shot a/b", "script:2: shot name \"a/b\" must be a plain file name"},
        {"Tap 1 2", "script:2: unknown command \"Tap\""},
    };
    for (const auto& c : cases) {
        Script script;
        std::string error;
        EXPECT_FALSE(ScriptParser::parse(std::string("wait 1\n") + c.first + "\nwait 2\n", script, error)) << c.first;
        EXPECT_EQ(error, c.second);
        EXPECT_TRUE(script.empty()) << "a bad script leaves nothing to run: " << c.first;
    }
}

TEST(ScriptParser, TheFirstBadLineIsReportedAfterGoodOnes) {
    Script script;
    std::string error;
    EXPECT_FALSE(ScriptParser::parse("wait 1\r\ntap 1 2\r\n# fine\r\nfly\r\nhop\r\n", script, error));
    EXPECT_EQ(error, "script:4: unknown command \"fly\"");
}

TEST(ScriptParser, AnUnreadableFileIsAnError) {
    Script script;
    std::string error;
    EXPECT_FALSE(ScriptParser::parseFile("/nonexistent/wellbo.script", script, error));
    EXPECT_EQ(error, "script: cannot read \"/nonexistent/wellbo.script\"");
}

TEST(ScriptParser, EmptyAndCommentOnlyScriptsAreEmpty) {
    // Starts with one default command in the script, so the test also proves that parse replaces
    // old content instead of adding to it.
    Script script{ScriptCommand{}};
    std::string error;
    EXPECT_TRUE(ScriptParser::parse("# nothing\n\n   \n", script, error));
    EXPECT_TRUE(script.empty());
}

}  // namespace

TEST(ScriptParser, AFolderOrADeviceIsNotAScript) {
    // Both paths exist on a Unix system, so a check for existence alone would let them through.
    // Reading /dev/null gives no text at all, which could otherwise pass for an empty script.
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp", "script: \"/tmp\" is a folder, not a script file"},
        {"/dev/null", "script: \"/dev/null\" is not a regular file, not a script file"},
    };
    for (const auto& c : cases) {
        Script script;
        std::string error;
        EXPECT_FALSE(ScriptParser::parseFile(c.first, script, error)) << c.first;
        EXPECT_EQ(error, c.second);
    }
}

TEST(ScriptParser, WaitsAndDragsLastAtMostADayAndNumbersMustBeFinite) {
    // Two different refusals meet here. 1e300 is a valid double and fails only on the limit of a
    // day, while 1e400 is too large for a double and so counts as no number, just like inf and
    // nan.
    const std::pair<const char*, const char*> bad[] = {
        {"wait 1e300", "script:1: wait lasts at most 86400 seconds (a day)"},
        {"wait 86400.5", "script:1: wait lasts at most 86400 seconds (a day)"},
        {"drag 1 2 3 4 1e9", "script:1: drag lasts at most 86400 seconds (a day)"},
        {"wait inf", "script:1: \"inf\" is not a number"},
        {"tap nan 3", "script:1: \"nan\" is not a number"},
        {"drag 130 319 1e400 5 0.5", "script:1: \"1e400\" is not a number"},
        {"tilt 0 -infinity 0", "script:1: \"-infinity\" is not a number"},
    };
    for (const auto& c : bad) {
        Script script;
        std::string error;
        EXPECT_FALSE(ScriptParser::parse(c.first, script, error)) << c.first;
        EXPECT_EQ(error, c.second);
    }
    Script script;
    std::string error;
    // The limit itself is allowed: 86400 passes where 86400.5 fails. Coordinates have no such
    // limit, and 5e37 still fits in a float, whose largest value is about 3.4e38.
    EXPECT_TRUE(ScriptParser::parse("wait 86400\ndrag 130 319 1e9 5e37 0.5\n", script, error)) << error;
}

TEST(ScriptParser, FingerTakesAWholeNumberFromZeroToNine) {
    Script script;
    std::string error;
    ASSERT_TRUE(ScriptParser::parse("finger 0\nfinger 9\n", script, error)) << error;
    EXPECT_EQ(script.size(), 2u);
    EXPECT_EQ(script[1].kind, ScriptCommand::Kind::Finger);
    for (const char* bad : {"finger 10", "finger -1", "finger 1.5", "finger"}) {
        EXPECT_FALSE(ScriptParser::parse(bad, script, error)) << bad;
        // Searching backwards from position 0 can match only at the very start, so this tests a
        // prefix and leaves the rest of the message open.
        EXPECT_EQ(error.rfind("script:1: finger needs", 0), 0u) << error;
    }
}

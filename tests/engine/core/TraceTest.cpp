// Trace lines: number and string formatting, the frame-time stamp.
#include "engine/core/Trace.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace eng;

namespace {

TEST(Trace, NumbersInShortestRoundTripForm) {
    struct Case { double value; const char* text; };
    for (const Case& c : {Case{800, "800"}, Case{1.5, "1.5"}, Case{0.3, "0.3"}, Case{-2, "-2"}, Case{0, "0"},
                          Case{-0.0, "0"}, Case{0.1 + 0.2, "0.30000000000000004"}, Case{1e21, "1e+21"},
                          Case{std::nan(""), "null"}}) {
        EXPECT_EQ(Trace::number(c.value), c.text);
    }
}

TEST(Trace, QuotesAndEscapesStrings) {
    EXPECT_EQ(Trace::quote("plain"), "\"plain\"");
    EXPECT_EQ(Trace::quote("a\"b\\c"), R"("a\"b\\c")");
    EXPECT_EQ(Trace::quote("line\nnext\ttab\x01"), R"("line\nnext\ttab\u0001")");
    EXPECT_EQ(Trace::quote("日本"), "\"日本\"");
}

TEST(Trace, StampsTheFrameTimeAndIsSilentWithoutASink) {
    Harness h;
    EXPECT_FALSE(Trace::enabled());
    Trace::emit("\"ev\":\"flush\"");  // no sink: nothing happens
    std::vector<std::string> lines;
    Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    // 90 steps of 1/60 s give the stamp 1.5. The emit call supplies the braces and the time around
    // the fragment.
    h.step(90);
    Trace::emit("\"ev\":\"flush\"");
    // The sink refers to the local vector, so it is taken out before that vector goes away.
    Trace::setSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{R"({"t":1.5,"ev":"flush"})"}));
}

}  // namespace

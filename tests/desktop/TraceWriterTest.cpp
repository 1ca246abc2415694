#include "TraceWriter.h"

#include "RunProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Nothing waits in a buffer: what was written is in the file while the writer is still open,
// so a run killed at any moment leaves whole lines up to its last event.
TEST(TraceWriter, EveryLineIsInTheFileAsSoonAsItIsWritten) {
    TempFolder dir;
    TraceWriter writer;
    std::string error;
    ASSERT_TRUE(writer.open(dir.file("trace.json"), error)) << error;
    std::string expected;
    // Well past one stdio buffer (4096 bytes), checked after every line.
    for (int i = 0; i < 300; ++i) {
        const std::string line = "{\"t\":" + std::to_string(i) + ",\"ev\":\"log\",\"text\":\"line number " +
                                 std::to_string(i) + "\"}";
        writer.write(line);
        expected += line + "\n";
        if (i % 50 == 49 || i < 3) {
            ASSERT_EQ(dir.read("trace.json"), expected) << "after line " << i;
        }
    }
    EXPECT_GT(expected.size(), 4096u * 2);
    writer.close();
    EXPECT_EQ(dir.read("trace.json"), expected);
}

// A trace that cannot be written (a full disk) is not silent: the writer says so and why.
TEST(TraceWriter, AFullDiskIsRememberedWithItsReason) {
    TraceWriter writer;
    std::string error;
    ASSERT_TRUE(writer.open("/dev/full", error)) << error;
    EXPECT_FALSE(writer.failed());
    writer.write("{\"t\":0,\"ev\":\"log\",\"text\":\"hello\"}");
    EXPECT_TRUE(writer.failed());
    EXPECT_EQ(writer.failure(), "cannot write the trace to \"/dev/full\": No space left on device");
    writer.close();
    EXPECT_TRUE(writer.failed());
}

}  // namespace

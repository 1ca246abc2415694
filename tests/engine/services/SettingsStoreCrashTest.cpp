// Kills a real writer process with SIGKILL and checks what the store holds afterwards.
//
// The child writes batches: every key of batch n gets the value n. After each flushed batch it
// writes n into a pipe. From a chosen batch on it stops flushing and just goes on writing.
// The parent kills it after a chosen number of reports (plus a chosen pause, so the kill lands
// at different points of writing or committing), then reopens the store: the file must open
// as it is, hold one whole batch (never a mix), and that batch must be at least the last one
// reported (and exactly the last flushed one when the child had stopped flushing).

#include "engine/services/SettingsStore.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <climits>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace eng {
namespace {

constexpr int kKeysPerBatch = 40;

struct CrashCase {
    int lastFlushedBatch;  // the child flushes batches up to this one, then writes on unflushed
    int killAfterReports;  // the parent kills once this many flushes were reported
    int pauseMicros;       // and after this pause
};

std::string keyName(int i) { return "Key" + std::to_string(i); }

void writeBatch(SettingsStore& store, int batch) {
    for (int i = 0; i < kKeysPerBatch; ++i) store.setInt(keyName(i), batch);
    store.setBool("OddBatch", batch % 2 == 1);
    store.setInt("Batch", batch);
}

[[noreturn]] void runWriter(const std::string& path, const CrashCase& c, int reportFd) {
    alarm(60);  // never outlive a parent that failed to kill
    SettingsStore& store = SettingsStore::instance();
    store.open(path);
    for (int batch = 1;; ++batch) {
        writeBatch(store, batch);
        if (batch <= c.lastFlushedBatch) {
            store.flush();
            if (write(reportFd, &batch, sizeof batch) != sizeof batch) _exit(3);
        }
    }
}

// Reads reports until `count` arrived (or the pipe closed); returns the last one.
int readReports(int fd, int count) {
    int last = 0;
    for (int seen = 0; count < 0 || seen < count; ++seen) {
        int batch = 0;
        if (read(fd, &batch, sizeof batch) != sizeof batch) break;
        last = batch;
    }
    return last;
}

class SettingsStoreCrashTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(SettingsStoreCrashTest, AKilledWriterLosesOnlyUnflushedWrites) {
    const CrashCase c = GetParam();
    SettingsStore::instance().close();  // no open database may cross the fork
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        test::TempFolder folder;
        std::string path = folder.file("settings.db");
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            runWriter(path, c, pipeFds[1]);
        }
        close(pipeFds[1]);
        int reported = readReports(pipeFds[0], c.killAfterReports);
        ASSERT_EQ(reported, c.killAfterReports) << "the writer stopped early";
        usleep(static_cast<useconds_t>(c.pauseMicros * (round + 1)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        int more = readReports(pipeFds[0], -1);
        if (more > 0) reported = more;
        close(pipeFds[0]);

        SettingsStore& store = SettingsStore::instance();
        ASSERT_TRUE(store.open(path));
        EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1")) << "the file was unreadable";
        int batch = store.getInt("Batch");
        EXPECT_GE(batch, reported) << "a flushed batch was lost";
        EXPECT_LE(batch, reported + 1) << "more than one unreported commit";
        if (c.lastFlushedBatch != INT_MAX) {
            EXPECT_EQ(batch, c.lastFlushedBatch) << "unflushed writes reached the file";
        }
        for (int i = 0; i < kKeysPerBatch; ++i) {
            ASSERT_EQ(store.getInt(keyName(i)), batch) << "batch " << batch << " is torn";
        }
        EXPECT_EQ(store.getBool("OddBatch"), batch % 2 == 1);

        // The survivor keeps working.
        store.setInt("Batch", batch + 100);
        store.flush();
        store.close();
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(store.getInt("Batch"), batch + 100);
        store.close();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kills, SettingsStoreCrashTest,
    ::testing::Values(CrashCase{1, 1, 0},          // right after the one flush
                      CrashCase{1, 1, 20000},      // deep in unflushed writing
                      CrashCase{3, 3, 5000},       // unflushed writing after a few flushes
                      CrashCase{INT_MAX, 1, 0},    // flushing all the time
                      CrashCase{INT_MAX, 4, 700},  // flushing, killed mid-batch or mid-commit
                      CrashCase{INT_MAX, 10, 2500}),
    [](const ::testing::TestParamInfo<CrashCase>& param) {
        const CrashCase& c = param.param;
        std::string flushed =
            c.lastFlushedBatch == INT_MAX ? "Always" : std::to_string(c.lastFlushedBatch);
        return "Flushed" + flushed + "_KilledAfter" + std::to_string(c.killAfterReports) + "_" +
               std::to_string(c.pauseMicros) + "us";
    });

}  // namespace
}  // namespace eng

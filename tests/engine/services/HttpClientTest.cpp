/*
 * Sends real requests from the shared client to a server on this machine and checks when and how
 * the completions come back. A test queues a request with get, then steps the Director by hand,
 * since completions are handed over inside a frame and not as soon as the answer arrives. The
 * client is one instance for the whole process, so the fixture shuts it down before and after
 * every test. Where order matters, a test polls the server's request count, pauses for the answer
 * to cross, and then runs frames or shuts down.
 */
#include "engine/services/HttpClient.h"

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <dirent.h>
#include <optional>
#include <thread>

namespace eng {
namespace {

using test::LocalHttpServer;

// A reference-counted object that reports its own end.
class Probe : public Ref {
public:
    explicit Probe(bool& gone) : gone_(gone) {}
    ~Probe() override { gone_ = true; }

private:
    // Refers to a flag in the test, which must outlive the probe because the destructor writes to
    // it.
    bool& gone_;
};

// Linux lists one entry per thread of the process here, beside "." and "..", which the leading dot
// filters out.
int threadCount() {
    int count = 0;
    DIR* tasks = opendir("/proc/self/task");
    while (dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] != '.') ++count;
    }
    closedir(tasks);
    return count;
}

void pause(int millis) { std::this_thread::sleep_for(std::chrono::milliseconds(millis)); }

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        client().shutdown();
        client().setTimeouts(2, 5);
    }
    void TearDown() override {
        client().shutdown();
        client().setTimeouts(0, 0);
    }
    static HttpClient& client() { return HttpClient::instance(); }

    // Runs frames until `done` holds; gives up after about 10 s so a broken client fails
    // the test rather than hanging it.
    template <class Done>
    void runFramesUntil(Done done) {
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            // Raised just around stepFrame, so a completion can tell a call from inside a frame
            // from one made at another moment.
            inFrame = true;
            Director::instance().stepFrame(1 / 60.f);
            inFrame = false;
            pause(5);
        }
    }
    // Comes back empty if the frames run out first, so callers assert has_value() before reading
    // the answer.
    std::optional<HttpResponse> fetch(const std::string& url) {
        std::optional<HttpResponse> answer;
        client().get(url, nullptr, [&](const HttpResponse& r) { answer = r; });
        runFramesUntil([&] { return answer.has_value(); });
        return answer;
    }

    bool inFrame = false;
};

// rfind with position 0 is a starts-with test. The blank after the path ends the match, so "GET
// /hello?x" falls through to the 404.
std::string routes(const std::string& requestLine) {
    if (requestLine.rfind("GET /hello ", 0) == 0) return LocalHttpServer::answer(200, "hello");
    if (requestLine.rfind("GET /moved ", 0) == 0) {
        return LocalHttpServer::answer(302, "", "Location: /hello\r\n");
    }
    if (requestLine.rfind("GET /to-file ", 0) == 0) {
        return LocalHttpServer::answer(302, "", "Location: file:///etc/hostname\r\n");
    }
    if (requestLine.rfind("GET /silent ", 0) == 0) return "";
    return LocalHttpServer::answer(404, "no such page");
}

struct FetchCase {
    const char* path;
    // True when the HTTP exchange completed, whatever its status: the 404 row counts as succeeded.
    bool succeeded;
    long status;
    const char* body;
    // Counts redirect hops too: /moved is asked for first and /hello second, which makes 2, while
    // /to-file stops at 1.
    int requestsSeen;
};

TEST_F(HttpClientTest, AnswersArriveWithStatusBodyOrError) {
    LocalHttpServer server(routes);
    const FetchCase cases[] = {
        {"/hello", true, 200, "hello", 1},
        {"/nothing", true, 404, "no such page", 1},
        {"/moved", true, 200, "hello", 2},      // redirects within http are followed
        {"/to-file", false, 302, "", 1},        // but never to another scheme
    };
    for (const FetchCase& c : cases) {
        SCOPED_TRACE(c.path);
        int before = server.requestCount();
        std::optional<HttpResponse> r = fetch(server.url(c.path));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->succeeded, c.succeeded) << r->error;
        EXPECT_EQ(r->status, c.status);
        EXPECT_EQ(r->body, c.body);
        // The response keeps the address that was asked for: after /moved it still names /moved,
        // though the body came from /hello.
        EXPECT_EQ(r->url, server.url(c.path));
        EXPECT_EQ(r->error.empty(), c.succeeded);
        EXPECT_EQ(server.requestCount() - before, c.requestsSeen);
    }
    EXPECT_EQ(client().pendingCount(), 0u);
}

TEST_F(HttpClientTest, ARefusedConnectionReportsTheTransportError) {
    std::optional<HttpResponse> r =
        fetch("http://127.0.0.1:" + std::to_string(LocalHttpServer::unusedPort()) + "/hello");
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->succeeded);
    EXPECT_EQ(r->status, 0);
    // Leaving out the first letter lets the check match both "Connect" and "connect".
    EXPECT_NE(r->error.find("onnect"), std::string::npos) << r->error;
}

TEST_F(HttpClientTest, AnAddressWithABlankIsRejectedAndNothingIsSent) {
    LocalHttpServer server(routes);
    std::optional<HttpResponse> r = fetch(server.url("/hello?cd=Mini Game"));
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->succeeded);
    EXPECT_EQ(r->error, "URL using bad/illegal format or missing URL");
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(HttpClientTest, APeerThatNeverAnswersHitsTheTotalTimeOut) {
    LocalHttpServer server(routes);
    client().setTimeouts(1, 1);
    std::optional<HttpResponse> r = fetch(server.url("/silent"));
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->succeeded);
    EXPECT_EQ(r->status, 0);
    EXPECT_NE(r->error.find("timed out"), std::string::npos) << r->error;
    // One request seen shows that the peer was reached, so the time-out came while waiting for the
    // answer and not while connecting.
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(HttpClientTest, TheCompletionRunsOnTheMainThreadInAFrameWhileTheTargetLives) {
    LocalHttpServer server(routes);
    bool gone = false;
    auto* target = new Probe(gone);
    int runs = 0;
    bool ranInFrame = false;
    bool targetAlive = false;
    std::thread::id ranOn;
    client().get(server.url("/hello"), target, [&](const HttpResponse& r) {
        ++runs;
        ranInFrame = inFrame;
        ranOn = std::this_thread::get_id();
        // gone is tested first so that a destroyed target is not touched. The test has released
        // its own reference by then, so a count of 1 is the client's.
        targetAlive = !gone && target->referenceCount() == 1;
        EXPECT_EQ(r.body, "hello");
    });
    target->release();  // the caller lets go; the client's reference keeps it
    EXPECT_FALSE(gone);
    EXPECT_EQ(client().pendingCount(), 1u);

    // The answer is in, but until a frame runs nothing is delivered.
    for (int i = 0; i < 200 && server.requestCount() == 0; ++i) pause(5);
    // The count rises on the server's side; this pause gives the answer time to reach the client.
    pause(100);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(gone);

    runFramesUntil([&] { return runs > 0; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ranInFrame);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(targetAlive);
    EXPECT_TRUE(gone) << "the target is released once its completion ran";
    EXPECT_EQ(client().pendingCount(), 0u);

    for (int i = 0; i < 5; ++i) Director::instance().stepFrame(1 / 60.f);
    EXPECT_EQ(runs, 1);
}

TEST_F(HttpClientTest, CompletionsStillArriveAfterADirectorReset) {
    LocalHttpServer server(routes);
    // This first fetch makes the client install its hook, so the reset below has one to remove.
    ASSERT_TRUE(fetch(server.url("/hello")).has_value());
    Director::instance().reset();  // drops every frame-start hook
    std::optional<HttpResponse> r = fetch(server.url("/hello"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->body, "hello");

    // Shutting down without a reset keeps the one hook: a completion still runs once.
    client().shutdown();
    int runs = 0;
    client().get(server.url("/hello"), nullptr, [&](const HttpResponse&) { ++runs; });
    runFramesUntil([&] { return runs > 0; });
    EXPECT_EQ(runs, 1);
}

TEST_F(HttpClientTest, ShutdownWithARequestInFlightRunsNoCompletionAndLeavesNoThread) {
    LocalHttpServer server(routes);
    // Long limits keep the silent request from timing out by itself during the waits below, which
    // can take about 2 s.
    client().setTimeouts(30, 30);
    int threadsBefore = threadCount();
    bool gone = false;
    auto* target = new Probe(gone);
    int runs = 0;
    client().get(server.url("/silent"), target, [&](const HttpResponse&) { ++runs; });
    client().get(server.url("/hello"), nullptr, [&](const HttpResponse&) { ++runs; });
    target->release();
    // Two requests were queued but one thread was added, so they share a worker.
    EXPECT_EQ(threadCount(), threadsBefore + 1);
    for (int i = 0; i < 400 && server.requestCount() < 2; ++i) pause(5);
    ASSERT_EQ(server.requestCount(), 2) << "the requests never reached the server";
    pause(50);  // the second answer is waiting to be delivered

    client().shutdown();
    EXPECT_EQ(threadCount(), threadsBefore);
    EXPECT_TRUE(gone) << "the dropped request's target is released";
    EXPECT_EQ(client().pendingCount(), 0u);
    for (int i = 0; i < 10; ++i) Director::instance().stepFrame(1 / 60.f);
    // Bypasses the Director, to show that the client's own queue is empty and not merely unhooked.
    client().dispatchCompletions();
    EXPECT_EQ(runs, 0);

    client().shutdown();  // twice is fine
    EXPECT_EQ(threadCount(), threadsBefore);
}

TEST_F(HttpClientTest, AShutdownFromACompletionStopsTheRest) {
    LocalHttpServer server(routes);
    int runs = 0;
    for (int i = 0; i < 3; ++i) {
        client().get(server.url("/hello"), nullptr, [&](const HttpResponse&) {
            ++runs;
            client().shutdown();
        });
    }
    // All three answers should be waiting before the first frame, so that the first completion's
    // shutdown has two others to drop.
    for (int i = 0; i < 400 && server.requestCount() < 3; ++i) pause(5);
    pause(100);
    runFramesUntil([&] { return runs > 0; });
    for (int i = 0; i < 5; ++i) Director::instance().stepFrame(1 / 60.f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(client().pendingCount(), 0u);

    // A later request starts a fresh worker.
    std::optional<HttpResponse> r = fetch(server.url("/hello"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->status, 200);
}

}  // namespace
}  // namespace eng

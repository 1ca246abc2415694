// Screen-view hits: the query, the trace, and real requests to a local server.

#include "FrameTestSupport.h"
#include "support/LocalHttpServer.h"

#include "frame/GoogleAnalytics.h"
#include "frame/UrlQuery.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/services/HttpClient.h"

#include <gtest/gtest.h>

#include <limits>

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using eng::test::LocalHttpServer;

// The environment names SetUp and TearDown both unset. A case that sets a further variable must
// add its name here, or the value stays in the process for the cases that follow.
const char* const kSettings[] = {"WELLBO_GA_ENDPOINT", "WELLBO_GA_APP_NAME", "WELLBO_GA_PROPERTY_ID",
                                 "WELLBO_GA_APP_ID", "WELLBO_GA_APP_VERSION"};

// Fixed settings for every case; the endpoint only where a case sets it.
class Hits : public ::testing::Test {
protected:
    // The names are unset before four of them get fixed values, so a value from the shell that
    // started the suite cannot leak in and the endpoint starts out absent.
    void SetUp() override {
        for (const char* name : kSettings) unsetenv(name);
        setenv("WELLBO_GA_APP_NAME", "Wellbo", 1);
        setenv("WELLBO_GA_PROPERTY_ID", "UA-12345-6", 1);
        setenv("WELLBO_GA_APP_ID", "com.plimora.wellbogame", 1);
        setenv("WELLBO_GA_APP_VERSION", "1.0.1", 1);
        game_ = std::make_unique<BootedGame>(BootOptions{}, false);
        // Shows up in the query as sr=768x1024, so a change here has to be made in kQueryHello
        // too.
        eng::Director::instance().setDesignResolution({768, 1024});
        eng::HttpClient::instance().setTimeouts(1, 2);
        // The sink captures this fixture, which is why TearDown must take it out before the
        // fixture is destroyed.
        GoogleAnalytics::setDumpSink([this](const std::string& text) { dumps_.push_back(text); });
    }
    // The client is shut down first because a case may end with its request still out. The sink
    // and the game go after that, and the environment is cleared last.
    void TearDown() override {
        eng::HttpClient::instance().shutdown();
        GoogleAnalytics::setDumpSink(nullptr);
        game_.reset();
        for (const char* name : kSettings) unsetenv(name);
    }

    // A screen that sends its hit while it is built, running as the scene.
    GoogleAnalytics* sendFromScreen(const std::string& name) {
        // Follows the game's own order: the hit is sent while the screen is not yet running, then
        // the scene starts. The returned pointer carries no ownership; the sender is a child of
        // the screen and lives as long as something holds it.
        eng::Scene* scene = eng::Scene::create();
        eng::Layer* screen = eng::Layer::create();
        scene->addChild(screen);
        GoogleAnalytics* hits = GoogleAnalytics::sendScreenView(*screen, name);
        game_->harness().run(scene);
        return hits;
    }
    // Frames until the client has no request left (each frame hands completions over); gives
    // up after a few seconds of real time so a broken peer cannot hang the suite.
    void stepUntilAnswered() {
        // A steady clock, so a change of the system time can neither shorten nor stretch the five
        // seconds.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Running out of time is not reported here. The expectations after the call fail instead,
        // since the answer's log lines are missing.
        while (eng::HttpClient::instance().pendingCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
            game_->harness().step();
            // Leaves the network side time to work between frames instead of spinning through
            // them.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // A pointer, so that the game can be built after the settings are in place and destroyed at a
    // fixed point in TearDown.
    std::unique_ptr<BootedGame> game_;
    std::vector<std::string> dumps_;
};

// The expected query for the settings in SetUp. The cid value is the app name and the property id
// joined without a separator: "Wellbo" and "UA-12345-6" give "WellboUA-12345-6". The screen name
// stands in cd; sr comes from the design resolution.
const std::string kQueryHello =
    "v=1&ul=en-us&t=appview&sr=768x1024&an=Wellbo&a=448166238&tid=UA-12345-6"
    "&aid=com.plimora.wellbogame&cid=WellboUA-12345-6&_u=.sB&av=1.0.1&_v=ma1b3&cd=HelloWorld"
    "&qt=2500&z=185";

// Compares the whole string, so a field that moves, disappears or is added fails here.
TEST_F(Hits, QueryHasTheFieldsInTheirOrder) {
    EXPECT_EQ(GoogleAnalytics::buildQuery("HelloWorld"), kQueryHello);
}

struct NameCase {
    const char* screen;
    // The encoded value alone, without the field name around it.
    const char* cd;
};

class HitNames : public Hits, public ::testing::WithParamInterface<NameCase> {};

TEST_P(HitNames, ScreenNameIsPercentEncoded) {
    const std::string query = GoogleAnalytics::buildQuery(GetParam().screen);
    // The search text runs on into the next field, so the value has to end exactly where expected.
    // Looking for "&cd=Mini" alone would also accept a name cut short.
    EXPECT_NE(query.find(std::string("&cd=") + GetParam().cd + "&qt=2500"), std::string::npos) << query;
    EXPECT_EQ(query.find(' '), std::string::npos);
}

// An ampersand or equals sign left raw would split the name into further fields. The last name is
// one letter but two bytes in UTF-8, C3 and BC, hence two escapes.
INSTANTIATE_TEST_SUITE_P(Screens, HitNames,
                         ::testing::Values(NameCase{"Mini Game", "Mini%20Game"}, NameCase{"Mini_Game", "Mini_Game"},
                                           NameCase{"Stomach_HeartView", "Stomach_HeartView"},
                                           NameCase{"a&b=c", "a%26b%3Dc"}, NameCase{"ü", "%C3%BC"}));

TEST_F(Hits, EveryValueIsEncodedNamesAndFixedValuesStay) {
    // Changed after the game has booted, so the case also relies on buildQuery seeing the setting
    // as it is at the time of the call.
    setenv("WELLBO_GA_APP_NAME", "Wellbo Kids", 1);
    const std::string query = GoogleAnalytics::buildQuery("HelloWorld");
    EXPECT_NE(query.find("&an=Wellbo%20Kids&"), std::string::npos);
    // The space has to be encoded inside the joined value as well, not just in the app name's own
    // field.
    EXPECT_NE(query.find("&cid=Wellbo%20KidsUA-12345-6&"), std::string::npos);
    EXPECT_NE(query.find("&_u=.sB&"), std::string::npos);
    EXPECT_EQ(UrlQuery::percentEncode("AZaz09-._~"), "AZaz09-._~");
}

TEST_F(Hits, AScreenViewIsOneSenderOnTheScreenAndOneHitWithItsName) {
    TraceCapture trace;
    eng::Layer* screen = eng::Layer::create();
    // Counted beforehand so that the check below measures what the call added, whatever a new
    // layer starts with.
    const size_t before = screen->getChildrenCount();
    GoogleAnalytics* hits = GoogleAnalytics::sendScreenView(*screen, "LevelScreen");
    ASSERT_NE(hits, nullptr);
    EXPECT_EQ(hits->getParent(), screen);
    EXPECT_EQ(screen->getChildrenCount(), before + 1);
    const auto lines = trace.linesContaining("\"ev\":\"hit\"");
    // Asserted rather than expected, because the next lines index the first element.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"screen\":\"LevelScreen\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("&cd=LevelScreen&"), std::string::npos) << lines[0];
}

TEST_F(Hits, NoEndpointLogsNotSentAndSendsNothing) {
    TraceCapture trace;
    sendFromScreen("HelloWorld");
    EXPECT_EQ(eng::HttpClient::instance().pendingCount(), 0u);
    EXPECT_TRUE(game_->loggedContaining("screen view \"HelloWorld\" not sent"));
    const auto hits = trace.linesContaining("\"ev\":\"hit\"");
    ASSERT_EQ(hits.size(), 1u);
    // With no endpoint set, the traced url begins at the question mark, yet the query is complete:
    // the trace records the hit whether or not it is sent.
    EXPECT_NE(hits[0].find("\"screen\":\"HelloWorld\",\"url\":\"?" + kQueryHello + "\""), std::string::npos)
        << hits[0];
}

// Standard output belongs to the host (the desktop runner prints its state dump there): the
// answer's dump goes to the log, which also feeds the trace.
TEST_F(Hits, WithoutASinkTheDumpIsALogLineAndStandardOutputStaysEmpty) {
    LocalHttpServer server(LocalHttpServer::fixedAnswer(200));
    ASSERT_TRUE(server.listening());
    setenv("WELLBO_GA_ENDPOINT", server.url("/collect").c_str(), 1);
    // Removes the sink SetUp installed, so the dump takes its default way out.
    GoogleAnalytics::setDumpSink(nullptr);
    TraceCapture trace;
    // Empties the stdio buffer before the descriptor is switched; text printed earlier would
    // otherwise land in the capture file.
    std::fflush(stdout);
    std::FILE* captured = std::tmpfile();
    ASSERT_NE(captured, nullptr);
    // Keeps a second descriptor on the real output so it can be put back. No assertion stands
    // between the switch and the restore, since a failed one would return with the output still
    // redirected.
    const int savedOut = dup(STDOUT_FILENO);
    dup2(fileno(captured), STDOUT_FILENO);
    sendFromScreen("HelloWorld");
    stepUntilAnswered();
    // Flushed while the capture file is still in place; buffered text would otherwise go to the
    // real output and be missed.
    std::fflush(stdout);
    dup2(savedOut, STDOUT_FILENO);
    close(savedOut);
    std::rewind(captured);
    std::string printed;
    // Held as an int because EOF lies outside the range of character values.
    for (int c = std::fgetc(captured); c != EOF; c = std::fgetc(captured)) printed += static_cast<char>(c);
    std::fclose(captured);

    ASSERT_EQ(server.targets().size(), 1u);
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(game_->logged("Http Test, dump data: ok"));
    EXPECT_EQ(trace.linesContaining("Http Test, dump data: ok").size(), 1u);
}

TEST_F(Hits, LocalServerReceivesTheExactQuery_TwoBuildsTwoIdenticalHits) {
    LocalHttpServer server(LocalHttpServer::fixedAnswer(200));
    ASSERT_TRUE(server.listening());
    setenv("WELLBO_GA_ENDPOINT", server.url("/collect").c_str(), 1);
    TraceCapture trace;
    sendFromScreen("HelloWorld");
    // Waits for the first answer before the second screen is built, so the order of the two
    // targets and of the two dumps is fixed.
    stepUntilAnswered();
    sendFromScreen("HelloWorld");
    stepUntilAnswered();

    const auto targets = server.targets();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0], "/collect?" + kQueryHello);
    EXPECT_EQ(targets[1], targets[0]);
    EXPECT_TRUE(game_->logged("POST test1 completed"));
    EXPECT_TRUE(game_->logged("response code: 200"));
    EXPECT_TRUE(game_->logged("response code: HTTP Status Code: 200, tag = POST test1"));
    EXPECT_TRUE(game_->logged("Success. Thank You"));
    // The sink gets the text with its line break, while the log line in the case without a sink
    // has none.
    EXPECT_EQ(dumps_, (std::vector<std::string>{"Http Test, dump data: ok\n", "Http Test, dump data: ok\n"}));
    const auto hits = trace.linesContaining("\"ev\":\"hit\"");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NE(hits[0].find(server.url("/collect") + "?" + kQueryHello), std::string::npos);
}

TEST_F(Hits, BlankScreenNameReachesTheServerEncoded) {
    LocalHttpServer server(LocalHttpServer::fixedAnswer(200));
    ASSERT_TRUE(server.listening());
    setenv("WELLBO_GA_ENDPOINT", server.url("/collect").c_str(), 1);
    sendFromScreen("Mini Game");
    stepUntilAnswered();
    ASSERT_EQ(server.targets().size(), 1u);
    EXPECT_NE(server.targets()[0].find("&cd=Mini%20Game&"), std::string::npos);
    EXPECT_TRUE(game_->logged("Success. Thank You"));
}

TEST_F(Hits, NotFoundLogsTheStatusLinesWithoutSuccess) {
    LocalHttpServer server(LocalHttpServer::fixedAnswer(404, "missing"));
    ASSERT_TRUE(server.listening());
    setenv("WELLBO_GA_ENDPOINT", server.url("/collect").c_str(), 1);
    sendFromScreen("LevelScreen");
    stepUntilAnswered();
    // The completion line appears for an error status too; what tells the outcomes apart is the
    // success line.
    EXPECT_TRUE(game_->logged("POST test1 completed"));
    EXPECT_TRUE(game_->logged("response code: 404"));
    EXPECT_TRUE(game_->logged("response code: HTTP Status Code: 404, tag = POST test1"));
    EXPECT_FALSE(game_->logged("Success. Thank You"));
}

TEST_F(Hits, RefusedConnectionLogsTheFailure) {
    // A port with no listener makes the connection fail at once, so there is no HTTP status and
    // the logged code is 0.
    const int port = LocalHttpServer::unusedPort();
    setenv("WELLBO_GA_ENDPOINT", ("http://127.0.0.1:" + std::to_string(port) + "/collect").c_str(), 1);
    sendFromScreen("HelloWorld");
    stepUntilAnswered();
    EXPECT_TRUE(game_->logged("response code: 0"));
    EXPECT_TRUE(game_->logged("response failed"));
    EXPECT_TRUE(game_->loggedContaining("error buffer: "));
    EXPECT_TRUE(dumps_.empty());
}

TEST_F(Hits, ServerThatNeverAnswersDoesNotHoldUpTheFrames) {
    LocalHttpServer server(LocalHttpServer::neverAnswer());
    ASSERT_TRUE(server.listening());
    setenv("WELLBO_GA_ENDPOINT", server.url("/collect").c_str(), 1);
    // The pointer is still good at the end of the case because its screen stays in the running
    // scene.
    GoogleAnalytics* hits = sendFromScreen("HelloWorld");
    const unsigned long before = eng::Director::instance().frameCount();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits until the server has read the request, so the frames counted afterwards run against a
    // request that is really open and not one still being connected.
    while (server.targets().empty() && std::chrono::steady_clock::now() < giveUp) {
        game_->harness().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(server.targets().size(), 1u) << "the request reached the server";
    game_->harness().step(120);
    // Two seconds of frames ran while the request was still out.
    EXPECT_GE(eng::Director::instance().frameCount(), before + 120);
    EXPECT_EQ(eng::HttpClient::instance().pendingCount(), 1u);
    EXPECT_FALSE(game_->logged("POST test1 completed"));
    // One reference belongs to the screen, whose child the sender is; the second is the client's,
    // held while the request is out.
    EXPECT_GE(hits->referenceCount(), 2u) << "the client keeps the sender alive";
}

TEST_F(Hits, StatusLineFitsItsBufferForAnyStatus) {
    GoogleAnalytics* hits = GoogleAnalytics::create();
    eng::HttpResponse response;
    response.succeeded = true;
    // The most negative status the platform's long holds (64 or 32 bits).
    response.status = std::numeric_limits<long>::min();
    // Calls the completion directly, without a request, since no server could answer with such a
    // status. With a 64-bit long the number takes 20 characters including its sign, the longest
    // text a status can give.
    hits->onHttpRequestCompleted(hits, response);
    EXPECT_TRUE(game_->logged("response code: HTTP Status Code: " + std::to_string(std::numeric_limits<long>::min()) +
                              ", tag = POST test1"));
}

}  // namespace

/*
 * Builds a screen-view URL, sends it as an HTTP GET and logs the outcome. sendScreenView attaches
 * a new sender to the screen; call_google_analytics then builds the URL from the current settings,
 * traces it, and either stops at an empty endpoint or hands the request to the client. The answer
 * comes back through onHttpRequestCompleted, which logs the status and passes the body of a
 * successful response to dumpBody. The dump sink is one function shared by the whole process.
 */
#include "frame/GoogleAnalytics.h"

#include "frame/AnalyticsSettings.h"
#include "frame/UrlQuery.h"

#include "engine/core/Director.h"
#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"

#include <cmath>

namespace {

// The local static is built on first use, so a sink can be set at any time without depending on
// initialisation order.
std::function<void(const std::string&)>& dumpSink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

// The answer's body goes to the log (and with it the trace); standard output belongs to
// whoever runs the game (the desktop runner prints its state dump there).
void dumpBody(const std::string& body) {
    const std::string text = "Http Test, dump data: " + body + "\n";
    if (dumpSink()) {
        dumpSink()(text);
    } else {
        eng::log("Http Test, dump data: %s", body.c_str());
    }
}

// Each side is rounded to the nearest whole number: 767.6 by 1024 gives "768x1024".
std::string screenResolution() {
    const eng::Size win = eng::Director::instance().getWinSize();
    return std::to_string(static_cast<long>(std::lround(win.width))) + "x" +
           std::to_string(static_cast<long>(std::lround(win.height)));
}

}  // namespace

GoogleAnalytics* GoogleAnalytics::create() { return eng::createAutoreleased<GoogleAnalytics>(); }

GoogleAnalytics* GoogleAnalytics::sendScreenView(eng::Node& screen, const std::string& screenName) {
    GoogleAnalytics* hits = create();
    if (!hits) return nullptr;
    screen.addChild(hits);
    hits->call_google_analytics(screenName);
    return hits;
}

bool GoogleAnalytics::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// An empty function puts the logging back, since dumpBody tests the sink before calling it.
void GoogleAnalytics::setDumpSink(std::function<void(const std::string&)> sink) {
    dumpSink() = std::move(sink);
}

std::string GoogleAnalytics::buildQuery(const std::string& screenName) {
    const AnalyticsSettings s = AnalyticsSettings::current();
    UrlQuery q;
    // Fields appear in the order they are added. The cid value joins two settings with no
    // separator, so "Game" and "X-1" would give "GameX-1".
    q.add("v", "1")
        .add("ul", "en-us")
        .add("t", "appview")
        .add("sr", screenResolution())
        .add("an", s.appName)
        .add("a", "448166238")
        .add("tid", s.propertyId)
        .add("aid", s.appId)
        .add("cid", s.appName + s.propertyId)
        .add("_u", ".sB")
        .add("av", s.appVersion)
        .add("_v", "ma1b3")
        .add("cd", screenName)
        .add("qt", "2500")
        .add("z", "185");
    return q.str();
}

std::string GoogleAnalytics::buildUrl(const std::string& screenName) {
    return AnalyticsSettings::current().endpoint + "?" + buildQuery(screenName);
}

void GoogleAnalytics::call_google_analytics(const std::string& screenName) {
    const std::string endpoint = AnalyticsSettings::current().endpoint;
    const std::string url = buildUrl(screenName);
    // Traced ahead of the endpoint check, so a hit that is not sent still leaves its event; its
    // URL then starts at the "?".
    if (eng::Trace::enabled()) {
        eng::Trace::emit("\"ev\":\"hit\",\"screen\":" + eng::Trace::quote(screenName) +
                         ",\"url\":" + eng::Trace::quote(url));
    }
    if (endpoint.empty()) {
        eng::log("screen view \"%s\" not sent: no collection endpoint configured",
                 screenName.c_str());
        return;
    }
    // The client retains the sender passed as the second argument, which keeps the captured
    // pointer valid if the screen is gone before the answer arrives.
    eng::HttpClient::instance().get(url, this, [this](const eng::HttpResponse& response) {
        onHttpRequestCompleted(this, response);
    });
}

void GoogleAnalytics::onHttpRequestCompleted(GoogleAnalytics* sender,
                                             const eng::HttpResponse& response) {
    (void)sender;
    const std::string tag = kRequestTag;
    if (!tag.empty()) eng::log("%s completed", tag.c_str());
    eng::log("response code: %ld", response.status);
    // The status line goes through a fixed 64-byte buffer; snprintf cuts it there.
    char statusText[64];
    // Status 200 with the current tag makes 39 characters, well inside the buffer; a much longer
    // tag would lose its end.
    std::snprintf(statusText, sizeof statusText, "HTTP Status Code: %ld, tag = %s",
                  response.status, tag.c_str());
    eng::log("response code: %s", statusText);
    if (response.status == 200) eng::log("Success. Thank You");
    // This test is separate from the status: whenever succeeded is false the body is not dumped,
    // whatever number was logged above.
    if (!response.succeeded) {
        eng::log("response failed");
        eng::log("error buffer: %s", response.error.c_str());
        return;
    }
    dumpBody(response.body);
}

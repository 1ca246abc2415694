#pragma once
// The screen-view hit sender: an invisible layer a screen adds to itself and asks to send one
// hit while it is being built. Every screen does it in one call:
//
//   GoogleAnalytics::sendScreenView(*this, "HelloWorld");
//
// One HTTP GET per call through the engine's HTTP client (worker thread); the completion runs
// on the rendering thread in a later frame and only logs. The layer stays alive until its
// completion has run (the client retains it). Nothing is retried or queued.
//
// Every hit goes to the trace as {"ev":"hit","screen":...,"url":...}. With no endpoint
// configured (AnalyticsSettings) the hit is logged as not sent and nothing goes on the network.

#include "engine/core/Layer.h"
#include "engine/services/HttpClient.h"

#include <cstdio>
#include <functional>
#include <string>

class GoogleAnalytics : public eng::Layer {
public:
    static GoogleAnalytics* create();
    bool init() override;

    // The hit every screen sends while it is built: a new sender added to `screen`, sending
    // `screenName`. Returns the sender (null, and nothing sent, if it could not be made).
    static GoogleAnalytics* sendScreenView(eng::Node& screen, const std::string& screenName);

    // Builds the hit for the screen name and sends it.
    void call_google_analytics(const std::string& screenName);
    // The completion: logs the tag, the status lines, success, or the failure and its text.
    void onHttpRequestCompleted(GoogleAnalytics* sender, const eng::HttpResponse& response);

    // The query of a hit, fields in their fixed order, values percent-encoded.
    static std::string buildQuery(const std::string& screenName);
    // The endpoint, "?", the query.
    static std::string buildUrl(const std::string& screenName);

    static constexpr const char* kRequestTag = "POST test1";

    // Where a successful response's body is dumped (standard output unless set; tests catch it).
    static void setDumpSink(std::function<void(const std::string&)> sink);

protected:
    GoogleAnalytics() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);
};

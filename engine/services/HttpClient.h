#pragma once
// HTTP GET on a worker thread (libcurl) with connect and total time-outs. Completions are
// handed to the main thread and run there inside the frame loop; the request's target is
// retained until its completion has run. shutdown() leaves no thread running and runs no
// completion afterwards.

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct HttpResponse {
    bool succeeded = false;   // transport worked and a status arrived
    long status = 0;          // HTTP status code, 0 when none
    std::string error;        // transport error text, empty when none
    std::string body;
    std::string url;
};

class HttpClient {
public:
    static HttpClient& instance();

    // Applies to requests queued afterwards; 0 or less keeps the default (10 s, 30 s).
    void setTimeouts(long connectSeconds, long totalSeconds);
    // Queues a GET; `onDone` runs on the main thread in a later frame. `target` may be null.
    // Main thread only. Redirects are followed to http and https addresses only.
    // A get() after shutdown() starts a fresh worker.
    void get(const std::string& url, Ref* target, std::function<void(const HttpResponse&)> onDone);
    // Runs finished completions (the director calls this at frame start).
    void dispatchCompletions();
    // Stops the worker, drops pending completions (releasing their targets). Idempotent.
    void shutdown();
    // Requests whose completion has not run yet.
    size_t pendingCount() const;

private:
    HttpClient();
    ~HttpClient();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

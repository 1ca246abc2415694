#pragma once
// The HTTP client's worker: one thread running every transfer through a libcurl multi handle.
// Jobs carry only what the transfer needs (address, time-outs); finished answers wait in a
// queue until the main thread collects them. stop() aborts the transfers in flight at once
// (the worker is woken out of its wait) and joins the thread.

#include "engine/services/HttpClient.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace eng {

class HttpWorker {
public:
    struct Job {
        uint64_t id;
        std::string url;
        long connectSeconds;
        long totalSeconds;
    };
    using Finished = std::pair<uint64_t, HttpResponse>;

    HttpWorker();  // starts the thread
    ~HttpWorker();  // stop()
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // Any thread.
    void submit(Job job);
    // Answers finished since the last call, in the order they finished.
    std::vector<Finished> takeFinished();
    // Aborts what is in flight, drops what has not started, joins the thread. Idempotent.
    void stop();

private:
    struct Transfer;
    void run();
    void startQueued(std::vector<Job>& jobs);
    void collectDone();
    void abortAll();

    void* multi_ = nullptr;  // CURLM*, created before the thread starts, freed after it ends
    std::mutex mutex_;
    std::vector<Job> queued_;          // guarded by mutex_
    std::vector<Finished> finished_;   // guarded by mutex_
    bool stopping_ = false;            // guarded by mutex_
    std::vector<Transfer*> active_;    // worker thread only
    std::thread thread_;
};

}  // namespace eng

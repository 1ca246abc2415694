/*
 * Runs HTTP GETs on one background thread through a libcurl multi handle. submit() queues a job
 * under the mutex and wakes the thread; run() takes the queue, starts the transfers, lets libcurl
 * advance them and turns the finished ones into answers that wait for takeFinished(). The mutex
 * covers the two queues and the stop flag, while transfers in flight belong to the worker thread
 * alone and need no lock. stop() has to join that thread before the multi handle is freed.
 */
#include "engine/services/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>

namespace eng {

namespace {

// Only plain web addresses, also after a redirect (no file://, ftp:// and the like).
const char* const kAllowedSchemes = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kWaitMillis = 1000;

std::once_flag curlInitOnce;

// libcurl takes a return value other than the byte count offered as a write error and ends the
// transfer.
size_t appendBody(char* bytes, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
}

CURLM* multiOf(void* handle) { return static_cast<CURLM*>(handle); }

}  // namespace

// libcurl keeps raw pointers to body and errorText, so a transfer lives on the heap and must not
// move or die before its easy handle is cleaned up.
struct HttpWorker::Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    std::string url;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
};

HttpWorker::HttpWorker() {
    std::call_once(curlInitOnce, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() { stop(); }

void HttpWorker::submit(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        queued_.push_back(std::move(job));
    }
    // A wakeup sent while the worker is not polling makes its next poll return at once, so a job
    // queued just before the wait is not delayed.
    curl_multi_wakeup(multiOf(multi_));
}

std::vector<HttpWorker::Finished> HttpWorker::takeFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Finished> done;
    done.swap(finished_);
    return done;
}

void HttpWorker::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    if (thread_.joinable()) {
        curl_multi_wakeup(multiOf(multi_));
        thread_.join();
    }
    if (multi_) {
        curl_multi_cleanup(multiOf(multi_));
        multi_ = nullptr;
    }
    // Cleared after the join because the worker may still add answers during its last pass.
    std::lock_guard<std::mutex> lock(mutex_);
    finished_.clear();
}

void HttpWorker::run() {
    for (;;) {
        std::vector<Job> jobs;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
            jobs.swap(queued_);
        }
        startQueued(jobs);
        int running = 0;
        curl_multi_perform(multiOf(multi_), &running);
        collectDone();
        curl_multi_poll(multiOf(multi_), nullptr, 0, kWaitMillis, nullptr);
    }
    abortAll();
}

void HttpWorker::startQueued(std::vector<Job>& jobs) {
    for (Job& job : jobs) {
        auto* transfer = new Transfer;
        transfer->id = job.id;
        transfer->url = std::move(job.url);
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
        // Lets collectDone() get from the easy handle back to its transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        // Time-outs must not use signals in a multi-threaded process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, job.connectSeconds);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, job.totalSeconds);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedSchemes);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedSchemes);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_multi_add_handle(multiOf(multi_), easy);
        active_.push_back(transfer);
    }
}

void HttpWorker::collectDone() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Copied now: the message is no longer valid once the handle is removed.
        CURLcode result = message->data.result;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));

        HttpResponse response;
        response.url = transfer->url;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        // Only the transport counts: a 404 page gives succeeded true and status 404, while a
        // refused connection gives false and status 0.
        response.succeeded = result == CURLE_OK;
        if (!response.succeeded) {
            response.error = transfer->errorText[0] ? transfer->errorText
                                                    : curl_easy_strerror(result);
        }
        response.body = std::move(transfer->body);

        curl_multi_remove_handle(multiOf(multi_), easy);
        curl_easy_cleanup(easy);
        active_.erase(std::find(active_.begin(), active_.end(), transfer));
        uint64_t id = transfer->id;
        delete transfer;

        std::lock_guard<std::mutex> lock(mutex_);
        finished_.emplace_back(id, std::move(response));
    }
}

// Runs on the worker thread as run() ends, so no easy handle is left in the multi handle when
// stop() frees it.
void HttpWorker::abortAll() {
    for (Transfer* transfer : active_) {
        curl_multi_remove_handle(multiOf(multi_), transfer->easy);
        curl_easy_cleanup(transfer->easy);
        delete transfer;
    }
    active_.clear();
}

}  // namespace eng

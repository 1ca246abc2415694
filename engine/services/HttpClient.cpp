#include "engine/services/HttpClient.h"

#include "engine/core/Director.h"
#include "engine/services/HttpWorker.h"

#include <map>

namespace eng {

namespace {

constexpr long kDefaultConnectSeconds = 10;
constexpr long kDefaultTotalSeconds = 30;

}  // namespace

// Main-thread side: the completion and the retained target of every request not yet answered,
// keyed by request id. The worker never sees either, so both are created, run and released on
// the main thread only.
struct HttpClient::Impl {
    struct Pending {
        Ref* target;
        std::function<void(const HttpResponse&)> onDone;
    };

    std::unique_ptr<HttpWorker> worker;
    std::map<uint64_t, Pending> pending;
    uint64_t nextId = 1;
    long connectSeconds = kDefaultConnectSeconds;
    long totalSeconds = kDefaultTotalSeconds;
    // True while the director holds our frame-start hook. A director reset drops its hooks;
    // the hook's token then clears this, and the next get() hooks the completions in again.
    std::shared_ptr<bool> hooked = std::make_shared<bool>(false);
};

namespace {

// Rides inside the director's copy of the hook and reports when the director lets it go.
class HookToken {
public:
    explicit HookToken(std::shared_ptr<bool> hooked) : hooked_(std::move(hooked)) {}
    ~HookToken() { *hooked_ = false; }
    HookToken(const HookToken&) = delete;
    HookToken& operator=(const HookToken&) = delete;

private:
    std::shared_ptr<bool> hooked_;
};

void hookCompletions(const std::shared_ptr<bool>& hooked) {
    auto token = std::make_shared<HookToken>(hooked);
    Director::instance().addFrameStartHook([token] { HttpClient::instance().dispatchCompletions(); });
    *hooked = true;
}

}  // namespace

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    // Built first, the director is destroyed last: targets released at exit still find it.
    Director::instance();
}

HttpClient::~HttpClient() { shutdown(); }

void HttpClient::setTimeouts(long connectSeconds, long totalSeconds) {
    impl_->connectSeconds = connectSeconds > 0 ? connectSeconds : kDefaultConnectSeconds;
    impl_->totalSeconds = totalSeconds > 0 ? totalSeconds : kDefaultTotalSeconds;
}

void HttpClient::get(const std::string& url, Ref* target,
                     std::function<void(const HttpResponse&)> onDone) {
    if (!*impl_->hooked) hookCompletions(impl_->hooked);
    if (!impl_->worker) impl_->worker = std::make_unique<HttpWorker>();
    if (target) target->retain();
    uint64_t id = impl_->nextId++;
    impl_->pending[id] = Impl::Pending{target, std::move(onDone)};
    impl_->worker->submit({id, url, impl_->connectSeconds, impl_->totalSeconds});
}

void HttpClient::dispatchCompletions() {
    if (!impl_->worker) return;
    for (HttpWorker::Finished& done : impl_->worker->takeFinished()) {
        // A completion may shut the client down; the rest are then no longer pending.
        auto found = impl_->pending.find(done.first);
        if (found == impl_->pending.end()) continue;
        Impl::Pending request = std::move(found->second);
        impl_->pending.erase(found);
        if (request.onDone) request.onDone(done.second);
        if (request.target) request.target->release();
    }
}

void HttpClient::shutdown() {
    if (impl_->worker) {
        impl_->worker->stop();
        impl_->worker.reset();
    }
    std::map<uint64_t, Impl::Pending> dropped;
    dropped.swap(impl_->pending);
    for (auto& entry : dropped) {
        if (entry.second.target) entry.second.target->release();
    }
}

size_t HttpClient::pendingCount() const { return impl_->pending.size(); }

}  // namespace eng

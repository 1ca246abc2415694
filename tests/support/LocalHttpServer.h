#pragma once
// A tiny HTTP server on 127.0.0.1 (a free port) for the tests of the HTTP client and of the
// screen-view hits. Each accepted connection's request head is read and handed to the reply
// function; an empty reply keeps the connection open and silent until the server stops (a peer
// that never answers). Every request line is recorded.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng::test {

class LocalHttpServer {
public:
    // Gets the request line ("GET /path HTTP/1.1"); returns the raw answer or "" for silence.
    using Reply = std::function<std::string(const std::string& requestLine)>;

    // Answers every request with the same status and body.
    static Reply fixedAnswer(int status, std::string body = "ok");
    // Never answers: every connection stays open and silent until the server stops.
    static Reply neverAnswer();

    explicit LocalHttpServer(Reply reply);  // throws when it cannot listen
    ~LocalHttpServer();                     // stop()
    void stop();

    bool listening() const { return listener_ >= 0; }
    int port() const { return port_; }
    std::string url(const std::string& path) const;  // "http://127.0.0.1:<port><path>"
    int requestCount() const { return requests_.load(); }
    // Request lines seen so far, in order.
    std::vector<std::string> requestLines() const;
    // The targets of those lines ("/collect?v=1&..."), in order.
    std::vector<std::string> targets() const;

    // A whole answer with the given status, extra header lines and body.
    static std::string answer(int status, const std::string& body,
                              const std::string& extraHeaders = {});
    // A port on 127.0.0.1 where nothing listens.
    static int unusedPort();

private:
    void serve();
    void handle(int connection);

    Reply reply_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<int> silent_;  // server thread only
    std::thread thread_;
};

}  // namespace eng::test

#pragma once
// A tiny HTTP server on 127.0.0.1 (a free port) for the screen-view tests: records each
// request's target and answers with a fixed status, or never answers at all.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
public:
    enum class Mode { Answer, NeverAnswer };

    explicit LocalHttpServer(int status = 200, Mode mode = Mode::Answer, std::string body = "ok");
    ~LocalHttpServer();

    bool listening() const { return listenFd_ >= 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>/collect"
    std::string endpoint() const;
    // Request targets seen so far ("/collect?v=1&..."), in order.
    std::vector<std::string> targets() const;
    size_t connections() const { return connections_.load(); }

private:
    void serve();
    void handle(int fd);

    int status_;
    Mode mode_;
    std::string body_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<size_t> connections_{0};
    mutable std::mutex lock_;
    std::vector<std::string> targets_;
    std::vector<int> heldOpen_;
    std::thread thread_;
};

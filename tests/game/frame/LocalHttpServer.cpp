/*
 * Runs a small blocking server on one background thread. The constructor binds, listens and starts
 * the thread; the loop accepts one connection at a time, reads its request, stores the target and
 * then answers or holds the connection open. The target list is shared with the test's thread
 * under a mutex, the stop flag and connection count are atomic.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

LocalHttpServer::LocalHttpServer(int status, Mode mode, std::string body)
    : status_(status), mode_(mode), body_(std::move(body)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listenFd_);
        // Makes listening() false, and the thread is not started.
        listenFd_ = -1;
        return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    // The thread must have ended before the descriptors are closed, since it uses them without a
    // lock.
    if (thread_.joinable()) thread_.join();
    for (int fd : heldOpen_) ::close(fd);
    if (listenFd_ >= 0) ::close(listenFd_);
}

std::string LocalHttpServer::endpoint() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/collect";
}

std::vector<std::string> LocalHttpServer::targets() const {
    std::lock_guard<std::mutex> guard(lock_);
    return targets_;
}

// Polls with a short period so the destructor can stop the loop without closing the socket
// under it.
void LocalHttpServer::serve() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        ++connections_;
        handle(fd);
    }
}

void LocalHttpServer::handle(int fd) {
    std::string request;
    char buffer[4096];
    // Reads until the blank line that ends the headers, as a request may come in pieces. The size
    // limit, a closed connection or two seconds of silence also end the loop.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) break;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // "GET <target> HTTP/1.1"
    const size_t start = request.find(' ');
    // For "GET /collect?v=1 HTTP/1.1" the spaces are at 3 and 16, so the 12 characters from 4 on
    // are stored. Without two spaces nothing is recorded.
    const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    if (end != std::string::npos) {
        std::lock_guard<std::mutex> guard(lock_);
        targets_.push_back(request.substr(start + 1, end - start - 1));
    }
    if (mode_ == Mode::NeverAnswer) {
        heldOpen_.push_back(fd);  // closed when the server goes away
        return;
    }
    const std::string reply = "HTTP/1.1 " + std::to_string(status_) + " Status\r\nContent-Length: " +
                              std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
    ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    ::close(fd);
}

/*
 * Serves HTTP connections one after another on a background thread. The constructor opens the
 * listener and a wake-up pipe before it starts the thread, which polls both: a connection is read,
 * recorded and answered, while a byte in the pipe ends the loop. Recorded lines are shared with
 * the test's thread under a mutex, and the request count is atomic.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace eng::test {

namespace {

int listenOnLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname() then reads back.
    address.sin_port = 0;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// Reads until the blank line that ends the request head, the peer goes away, the head grows
// past 64 KiB or the peer stays quiet for 2 s (so a stalled client cannot hold up the server).
std::string readHead(int connection) {
    std::string head;
    char buffer[4096];
    // The whole head is searched each time, since the blank line may arrive split over two reads.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 2000) <= 0) break;
        ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, static_cast<size_t>(got));
    }
    return head;
}

void sendAll(int connection, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        // send() may take only part of the text, hence the loop. MSG_NOSIGNAL turns a vanished
        // peer into an error return instead of a SIGPIPE that would end the test process.
        ssize_t n = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

LocalHttpServer::Reply LocalHttpServer::fixedAnswer(int status, std::string body) {
    return [status, body = std::move(body)](const std::string&) { return answer(status, body); };
}

LocalHttpServer::Reply LocalHttpServer::neverAnswer() {
    return [](const std::string&) { return std::string(); };
}

LocalHttpServer::LocalHttpServer(Reply reply) : reply_(std::move(reply)) {
    listener_ = listenOnLoopback(port_);
    if (::pipe2(wake_, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() { stop(); }

void LocalHttpServer::stop() {
    // The thread is joined before the descriptors are closed, because it still polls them. Setting
    // them to -1 afterwards makes a second stop(), such as the destructor's, do nothing.
    if (thread_.joinable()) {
        char byte = 0;
        (void)!::write(wake_[1], &byte, 1);
        thread_.join();
    }
    for (int fd : {listener_, wake_[0], wake_[1]}) {
        if (fd >= 0) ::close(fd);
    }
    listener_ = wake_[0] = wake_[1] = -1;
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LocalHttpServer::requestLines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

std::vector<std::string> LocalHttpServer::targets() const {
    std::vector<std::string> found;
    for (const std::string& line : requestLines()) {
        // "GET <target> HTTP/1.1"
        const size_t start = line.find(' ');
        // For "GET /collect?v=1 HTTP/1.1" the spaces are at 3 and 16, giving the 12 characters
        // between them. A line without two spaces is left out.
        const size_t end = start == std::string::npos ? start : line.find(' ', start + 1);
        if (end != std::string::npos) found.push_back(line.substr(start + 1, end - start - 1));
    }
    return found;
}

std::string LocalHttpServer::answer(int status, const std::string& body,
                                    const std::string& extraHeaders) {
    // Each extra header has to bring its own line end, as the blank line follows directly.
    return "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" +
           body;
}

int LocalHttpServer::unusedPort() {
    int port = 0;
    int fd = listenOnLoopback(port);
    ::close(fd);  // bound and closed: connections to it are refused
    return port;
}

void LocalHttpServer::serve() {
    for (;;) {
        pollfd watched[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) continue;
        // Checked before the listener, so a stop wins over a connection that is still waiting.
        if (watched[1].revents) break;
        if (!(watched[0].revents & POLLIN)) continue;
        int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) handle(connection);
    }
    for (int fd : silent_) ::close(fd);
    silent_.clear();
}

void LocalHttpServer::handle(int connection) {
    std::string head = readHead(connection);
    std::string line = head.substr(0, head.find("\r\n"));
    {
        // The line is recorded before the reply is sent, so a client holding its answer can
        // already find its request. The lock is released before reply_ runs.
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
    }
    ++requests_;
    std::string reply = reply_(line);
    if (reply.empty()) {
        // Kept open for serve() to close when it ends.
        silent_.push_back(connection);
        return;
    }
    sendAll(connection, reply);
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

}  // namespace eng::test

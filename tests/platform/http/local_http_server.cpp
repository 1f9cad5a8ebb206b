/*
 * A small HTTP/1.1 server on the loopback address. The constructor binds a port and starts an
 * accept thread, which starts one more thread for each connection; that thread reads one request,
 * asks route_ for the reply, records the request, answers and closes. The recorded requests are
 * shared with the test thread under mutex_. Waiting loops wake at short intervals to look at
 * stopping_, which is how the destructor gets the threads to finish before it joins them.
 */
#include "platform/http/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace platform::testing {

namespace {

// Bounds how long a waiting thread takes to notice stopping_ or a released reply.
constexpr int POLL_MS = 20;

// send may take only part of the bytes, so the rest is offered again until nothing is left.
// MSG_NOSIGNAL turns writing to a closed connection into an error; otherwise SIGPIPE could end the
// whole test process.
bool sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string lower(std::string text) {
    // The parameter is an unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

LocalHttpServer::LocalHttpServer(Route route) : route_(std::move(route)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, so parallel runs do not clash; getsockname then
    // tells which it was.
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0)
        throw std::runtime_error("test server cannot listen");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, once listener_ and port_ are set.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    // The accept thread is joined first because it is the one that adds to connections_; only
    // after that can the vector be walked without it changing.
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    ::close(listener_);
}

int LocalHttpServer::closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);  // bound but never listening: connections are refused
    return ntohs(address.sin_port);
}

std::vector<ReceivedRequest> LocalHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can inspect it while connections go on
    // adding requests.
    return requests_;
}

std::size_t LocalHttpServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void LocalHttpServer::acceptLoop() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, POLL_MS) <= 0) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        connections_.emplace_back([this, client] { serve(client); });
    }
}

void LocalHttpServer::serve(int client) {
    std::string data;
    char buffer[16 * 1024];
    // Appends the next bytes to data. False means that the peer closed, an error occurred or the
    // server is stopping, so callers give up in each of these cases.
    auto readMore = [&]() -> bool {
        while (!stopping_) {
            pollfd waiting{client, POLLIN, 0};
            if (::poll(&waiting, 1, POLL_MS) <= 0) continue;
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return false;
            data.append(buffer, static_cast<std::size_t>(got));
            return true;
        }
        return false;
    };

    std::size_t headerEnd;
    // A request can arrive split at any byte, so reading goes on until the blank line is there.
    // Part of the body may already follow it in data.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos)
        if (!readMore()) return (void)::close(client);

    ReceivedRequest request;
    const std::string head = data.substr(0, headerEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    request.method = requestLine.substr(0, requestLine.find(' '));
    const std::size_t pathStart = requestLine.find(' ') + 1;
    request.path = requestLine.substr(pathStart, requestLine.find(' ', pathStart) - pathStart);
    // lineEnd is the position of the line break before the header to parse. For "GET / HTTP/1.1"
    // followed by "Host: a" it is 14, so the header starts at 16 and is stored as "host" with the
    // value "a".
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        const std::string line = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
        if (const auto colon = line.find(':'); colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            // Names are stored in lower case, which is why lookups here and in the tests use
            // lower-case names.
            request.headers[lower(line.substr(0, colon))] = value;
        }
        lineEnd = next;
    }
    const std::size_t length =
        request.headers.contains("content-length") ? std::stoul(request.headers["content-length"]) : 0;
    data.erase(0, headerEnd + 4);
    while (data.size() < length)
        if (!readMore()) return (void)::close(client);
    request.body = data.substr(0, length);

    const Reply reply = route_(request);
    {
        // Recorded before any byte of the reply goes out, so a client that has its answer can rely
        // on the request being listed.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    if (reply.hang) {
        // Reads and ignores input until the connection ends. The check of stopping_ then tells a
        // client that left from the server's own shutdown, which must not be counted.
        while (readMore()) {
        }
        if (!stopping_) ++abandoned_;
        ::close(client);
        return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
    for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    if (sendAll(client, out)) {
        // Without a piece size the whole body goes out in one piece. The minimum of 1 keeps the
        // step above zero.
        const std::size_t piece = reply.pieceSize ? reply.pieceSize : std::max<std::size_t>(reply.body.size(), 1);
        for (std::size_t at = 0; at < reply.body.size(); at += piece) {
            // substr shortens the last piece: 300 KiB in pieces of 16 KiB makes 18 full ones and
            // one of 12 KiB.
            if (!sendAll(client, std::string_view(reply.body).substr(at, piece))) break;
            if (at == 0 && reply.holdAfterFirstPiece)
                while (!released_ && !stopping_) ::poll(nullptr, 0, POLL_MS);
        }
    }
    ::shutdown(client, SHUT_WR);
    while (readMore()) {  // let the client read everything before the close
    }
    ::close(client);
}

}  // namespace platform::testing

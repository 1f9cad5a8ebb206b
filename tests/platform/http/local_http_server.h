#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: one thread accepts, one thread per connection
// answers with what the route function returns, then closes. A route can hang (never answer) to
// stand in for a dead server; the server notes when the client gives up on it.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::testing {

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct Reply {
    int status = 200;
    std::string reason = "OK";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool hang = false;           // send nothing; wait for the client to close
    std::size_t pieceSize = 0;   // send the body in pieces of this size (0: at once)
    bool holdAfterFirstPiece = false;  // then wait for releaseHeldReplies()
};

class LocalHttpServer {
public:
    using Route = std::function<Reply(const ReceivedRequest&)>;

    explicit LocalHttpServer(Route route);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    std::vector<ReceivedRequest> requests() const;
    std::size_t requestCount() const;
    std::size_t abandonedCount() const { return abandoned_; }  // hanging answers the client closed

    void releaseHeldReplies() { released_ = true; }

    // A port on 127.0.0.1 where nothing listens.
    static int closedPort();

private:
    void acceptLoop();
    void serve(int client);

    Route route_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> released_{false};
    std::atomic<std::size_t> abandoned_{0};
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace platform::testing

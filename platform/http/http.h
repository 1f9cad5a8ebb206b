#pragma once
// Asynchronous HTTP(S) through libcurl's multi interface, with no thread of its own: update(),
// called by the frame loop, moves every transfer on and calls the listeners, so answers always
// arrive as events of the game's thread. TLS certificates and host names are verified; only http
// and https URLs (and redirects to them) are followed.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/files.h"
#include "platform/files/result.h"

namespace platform {

enum class HttpPhase { began, progress, ended };
// "began", "progress", "ended"
std::string_view httpPhaseName(HttpPhase phase);

struct HttpHeader {
    std::string name;
    std::string value;
};

using HttpRequestId = std::uint64_t;

struct HttpRequest {
    std::string url;
    std::string method = "GET";  // any case; sent upper-cased
    // Sent as given, except Content-Length, which libcurl always works out from the real body.
    std::vector<HttpHeader> headers;
    std::string body;  // with an upload, the file is the body and this must be empty
    double timeoutSeconds = 30.0;  // for the whole exchange, connection included
    // Also report "began" (answer headers in, or an upload under way) and "progress" (at most once
    // per update, when the byte counts moved). "ended" always comes, exactly once.
    bool reportProgress = false;
};

struct HttpEvent {
    HttpRequestId id = 0;
    HttpPhase phase = HttpPhase::ended;
    // The exchange did not complete: no connection, time-out, broken transfer, or a download that
    // could not be written. An answer with an error status (404, 500) is not an error here.
    bool isError = false;
    int status = -1;           // the HTTP status of the answer; -1 when no answer came
    std::string errorMessage;  // why isError
    // The answer's body. For a download it stays empty when the body went to the file; an answer
    // that is not 2xx is never written to the file and comes here instead.
    std::string response;
    std::string statusLine;  // "HTTP/1.1 404 Not Found"; empty when no answer came
    std::vector<HttpHeader> responseHeaders;  // in the order they came, without the status line
    // Bytes of the body so far, downloaded (or uploaded, for uploads), and the expected total
    // (the Content-Length or the upload's size; 0 when not known).
    std::int64_t bytesTransferred = 0;
    std::int64_t bytesEstimated = 0;

    // The first header of that name (letter case ignored).
    std::optional<std::string_view> header(std::string_view name) const;
};

using HttpListener = std::function<void(const HttpEvent&)>;

class Http {
public:
    // Downloads and uploads name their files inside the folders of `files`, which must outlive this.
    explicit Http(const Files& files);
    // Drops every transfer without calling its listener.
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Starts the request; bad requests (no http(s) URL, bad method or header, timeout not above 0)
    // are refused at once and nothing is sent.
    Result<HttpRequestId> request(HttpRequest request, HttpListener listener);
    // Fetches into `path` of `folder`, written atomically once the whole body is in.
    Result<HttpRequestId> download(HttpRequest request, Folder folder, std::string_view path, HttpListener listener);
    // Sends the file `path` of `folder` as the body (method as given, usually POST or PUT).
    Result<HttpRequestId> upload(HttpRequest request, Folder folder, std::string_view path, HttpListener listener);

    // Stops the transfer; its listener is not called again, even for events already collected.
    // Returns false when the id is unknown or already ended.
    bool cancel(HttpRequestId id);
    std::size_t activeCount() const;

    // Moves every transfer on without blocking and delivers its events.
    void update();
    // Blocks until some transfer has something to do, or the time is up. For tools and tests that
    // have no frame loop; the game never calls it.
    void waitForActivity(std::chrono::milliseconds atMost);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform

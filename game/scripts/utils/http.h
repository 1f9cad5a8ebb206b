#pragma once
// The game's HTTP requests on top of the platform's asynchronous client: request bodies (form
// fields, text or JSON) and headers (cookies), answers sorted into success, retry or failure,
// bounded retries (a second's wait when the network is unreachable), a registry of the requests
// in flight so they can be cancelled, and file download, upload and multipart form upload.
//
// Every answer arrives as an event of the game's thread (the platform client is polled by the
// frame loop). A request gets exactly one of `success` or `error`, except after
// cancelCurrentRequests, which drops it silently; a cancelled request never hears from a late
// answer or a resend that was still waiting.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/files.h"
#include "platform/http/http.h"
#include "platform/timer/timers.h"
#include "scripts/utils/value_text.h"

namespace utils {

class Http {
public:
    // Body encodings, as the options name them.
    struct RequestType {
        static constexpr std::string_view FORM = "form";
        static constexpr std::string_view STRING = "string";
        static constexpr std::string_view JSON = "json";
    };
    struct Method {
        static constexpr std::string_view DELETE = "DELETE";
        static constexpr std::string_view GET = "GET";
        static constexpr std::string_view HEAD = "HEAD";
        static constexpr std::string_view POST = "POST";
        static constexpr std::string_view PUT = "PUT";
    };
    static constexpr int GET_RETRIES = 2;
    static constexpr int OTHER_RETRIES = 1;
    static constexpr double GET_TIMEOUT_SECONDS = 10;
    static constexpr double OTHER_TIMEOUT_SECONDS = 30;
    static constexpr double UNREACHABLE_RETRY_DELAY_MS = 1000;
    static constexpr int CANCELLED_STATUS = -2;

    using Cookies = std::map<std::string, std::string>;
    struct Details {
        Cookies cookies;                           // set by the answer, name to value
        std::vector<platform::HttpHeader> headers;  // as the platform gives them
    };
    using SuccessCallback = std::function<void(const Value& body, const Details& details)>;
    // status, status message, error body (text, or decoded JSON with formattedErrors; null when
    // the request was cancelled), url.
    using ErrorCallback = std::function<void(int status, const std::string& statusMessage, const Value& errorBody,
                                             const std::string& url)>;
    using StartCallback = std::function<void(std::int64_t bytesEstimated)>;
    using ProgressCallback = std::function<void(std::int64_t bytesTransferred, std::int64_t bytesEstimated)>;

    struct RequestOptions {
        std::string method;            // any case; empty: GET
        std::optional<Value> reqData;  // a text, or a map (a list too for JSON)
        std::string reqType;           // a RequestType; empty: plain text
        std::string respType;          // "json" decodes the success body
        std::optional<std::string> contentType;
        std::optional<std::int64_t> contentLength;
        std::optional<Cookies> cookies;
        bool isBinary = false;
        std::optional<int> retries;
        std::optional<double> timeout;  // seconds
        bool background = false;        // survives cancelCurrentRequests
        bool formattedErrors = false;   // a failure's body is decoded from JSON
        SuccessCallback success;
        ErrorCallback error;
        StartCallback start;
        ProgressCallback progress;
    };

    // Downloads and uploads: success gets the file, its folder and (uploads) the answer's body.
    struct TransferOptions {
        std::string method;
        std::optional<std::string> contentType;
        std::optional<Cookies> cookies;
        bool isBinary = false;
        std::optional<double> timeout;
        std::function<void(const std::string& filePath, platform::Folder folder, const std::string& responseBody)> success;
        ErrorCallback error;
        StartCallback start;  // downloads only
        ProgressCallback progress;
    };

    struct FormField {
        std::string name, value;
    };
    struct FileField {
        std::string name, filename, contentType, path;
        platform::Folder baseDirectory = platform::Folder::documents;
    };
    struct MultipartOptions {
        std::vector<FormField> fields;
        std::vector<FileField> files;
        std::optional<double> timeout;
        std::function<void(const std::string& responseBody)> success;
        ErrorCallback error;
        ProgressCallback progress;
    };

    using Console = std::function<void(std::string_view line)>;

    // Everything given must outlive this. Multipart bodies are written to the temporary folder of
    // `files`; `epochSeconds` stamps their boundary.
    Http(platform::Http& client, platform::Timers& timers, const platform::Files& files,
         std::function<std::int64_t()> epochSeconds);
    // Drops every request without a callback.
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Returns the request's id at once. Throws std::invalid_argument for an empty url ("The url
    // was null.") and for data that does not fit its request type; nothing is sent then.
    std::string request(const std::string& url, RequestOptions options);
    // The platform's handle of the transfer (0 when the platform refused it; `error` is then
    // called at once with status -1).
    platform::HttpRequestId download(const std::string& url, const std::string& filePath, platform::Folder baseDirectory,
                                     TransferOptions options);
    platform::HttpRequestId upload(const std::string& url, const std::string& filePath, platform::Folder baseDirectory,
                                   TransferOptions options);
    // Throws std::runtime_error "File [path] does not exist." for a file part that cannot be read.
    platform::HttpRequestId multipartUpload(const std::string& url, MultipartOptions options);

    // Stops the request and calls its `error` with -2, "User cancelled request.", once; the entry
    // stays registered. Also stops a resend that is waiting.
    void cancelRequest(const std::string& requestId);
    // Drops every request not marked background: no callback runs, not even a waiting resend.
    void cancelCurrentRequests();

    bool isRegistered(const std::string& requestId) const;
    std::size_t registeredCount() const;

    // Where the registry's warnings and the retry notes go (standard output unless replaced).
    void setConsole(Console console);

    // The pieces of the algorithm, for the error report and for tests.
    static std::string urlEncode(std::string_view text);
    static std::string formEncode(const Value& fields);
    static std::string statusMessage(const platform::HttpEvent& event);
    // The cookies of a "Set-Cookie" header (several headers joined by ","); names are trimmed.
    static Cookies parseCookies(std::optional<std::string_view> setCookieHeader);
    static bool isSuccessStatus(int status) { return status >= 200 && status <= 299; }

    struct Entry;

private:
    void send(const std::string& id);
    void answer(const std::string& id, const platform::HttpEvent& event);
    void succeed(const std::string& id, const platform::HttpEvent& event);
    void fail(const std::string& id, const platform::HttpEvent& event);
    void retry(const std::string& id, const platform::HttpEvent& event);
    void print(const std::string& line) const;
    platform::HttpRequestId transfer(bool isDownload, const std::string& url, const std::string& filePath,
                                     platform::Folder baseDirectory, TransferOptions options);

    platform::Http& client_;
    platform::Timers& timers_;
    const platform::Files& files_;
    std::function<std::int64_t()> epochSeconds_;
    Console console_;
    std::map<std::string, std::unique_ptr<Entry>> registry_;
    std::shared_ptr<bool> alive_;
};

}  // namespace utils

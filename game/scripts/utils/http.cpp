/*
 * Sends HTTP requests with retries, and moves files to and from a server. A request is registered
 * under a fresh id, sent, and then settled by its answer: success and failure both remove the
 * entry before calling back, while a retry sends the same entry again, at once or after a timer.
 * Downloads and uploads bypass the registry, so they are neither retried nor reached by the cancel
 * methods here. A multipart upload writes its body to a temporary file and hands that to the
 * ordinary upload. Callbacks given to the client and the timers hold a weak token that expires
 * with this object.
 */
#include "scripts/utils/http.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "scripts/utils/uuid.h"

namespace utils {

// One registered request: what is needed to send it again and where it stands.
struct Http::Entry {
    std::string url;
    platform::HttpRequest request;
    int retryLimit = 0;
    // Counts from -1 because send adds one each time, the first included. With a limit of 2 the
    // request goes out at most three times.
    int retriesMade = -1;
    bool background = false;
    bool formattedErrors = false;
    std::string respType;
    SuccessCallback success;
    ErrorCallback error;
    // Set while the client is working on a send and empty during the wait before a resend; answer
    // uses it to tell the current send from an earlier one.
    std::optional<platform::HttpRequestId> inFlight;
    platform::TimerHandle resend;  // the wait before a resend, while it runs
    bool cancelled = false;         // by cancelRequest: its error has been called
};

namespace {

std::string upper(std::string text) {
    // The cast to unsigned char matters: std::toupper is undefined for negative values, which a
    // plain char can hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Upper case lets later comparisons with the Method constants work for "post" as well as "POST".
std::string settleMethod(const std::string& method) { return method.empty() ? std::string(Http::Method::GET) : upper(method); }

std::string trim(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    const auto end = text.find_last_not_of(" \t");
    return std::string(text.substr(begin, end - begin + 1));
}

// The pieces are views into the text, so they are valid only as long as it is. Empty pieces
// vanish: "a==b" split at '=' gives "a" and "b".
std::vector<std::string_view> splitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Strings pass through unchanged for every request type, so a caller may supply text that is
// already encoded. Structured data is serialised only for JSON and FORM, and FORM takes objects
// but not arrays. Without data the body is empty, except for PUT, which sends an empty JSON
// object.
std::string body(const Http::RequestOptions& options, const std::string& method) {
    if (!options.reqData || options.reqData->is_null()) return method == Http::Method::PUT ? "{}" : "";
    const Value& data = *options.reqData;
    if (options.reqType == Http::RequestType::JSON) {
        if (data.is_string()) return data.get<std::string>();
        if (data.is_object() || data.is_array()) return data.dump();
        throw std::invalid_argument("Request type was JSON but data was not a String or a Table.");
    }
    if (options.reqType == Http::RequestType::FORM) {
        if (data.is_string()) return data.get<std::string>();
        if (data.is_object()) return Http::formEncode(data);
        throw std::invalid_argument("Request type was FORM but data was not a String or a Table.");
    }
    if (!data.is_string()) throw std::invalid_argument("Request type was default, but data was not a String.");
    return data.get<std::string>();
}

void addCookieHeader(std::vector<platform::HttpHeader>& headers, const std::optional<Http::Cookies>& cookies) {
    if (!cookies) return;
    std::string line;
    for (const auto& [name, value] : *cookies) {
        if (!line.empty()) line += ";";
        line += name + "=" + value;
    }
    headers.push_back({"Cookie", line});
}

// A type given by the caller wins, then the request type, then the binary flag. When none applies,
// no Content-Type header is added.
std::optional<std::string> contentTypeFor(const std::optional<std::string>& given, std::string_view reqType, bool isBinary) {
    if (given) return given;
    if (reqType == Http::RequestType::JSON) return "application/json";
    if (reqType == Http::RequestType::FORM) return "application/x-www-form-urlencoded";
    if (isBinary) return "application/octet-stream";
    return std::nullopt;
}

// Every "Set-Cookie" header of the answer, joined as one header would carry them.
std::optional<std::string> setCookieHeader(const platform::HttpEvent& event) {
    std::optional<std::string> joined;
    for (const auto& header : event.responseHeaders) {
        if (upper(header.name) != "SET-COOKIE") continue;
        joined = joined ? *joined + "," + header.value : header.value;
    }
    return joined;
}

}  // namespace

Http::Http(platform::Http& client, platform::Timers& timers, const platform::Files& files,
           std::function<std::int64_t()> epochSeconds)
    : client_(client),
      timers_(timers),
      files_(files),
      epochSeconds_(std::move(epochSeconds)),
      console_([](std::string_view line) { std::printf("%.*s\n", static_cast<int>(line.size()), line.data()); }),
      alive_(std::make_shared<bool>(true)) {}

// Stops what is still running without calling any of the requests' callbacks from here.
Http::~Http() {
    for (auto& [id, entry] : registry_) {
        if (entry->inFlight) client_.cancel(*entry->inFlight);
        timers_.cancel(entry->resend);
    }
}

void Http::setConsole(Console console) { console_ = std::move(console); }
void Http::print(const std::string& line) const {
    if (console_) console_(line);
}

// Works byte by byte, so a UTF-8 character becomes one escape per byte: "é" gives "%C3%A9". Only
// ASCII letters and digits stay as they are; even '-' turns into "%2D". A line feed is written as
// a carriage return and line feed pair.
std::string Http::urlEncode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n') {
            out += "%0D%0A";
        } else if (byte == ' ') {
            out += '+';
        } else if (std::isalnum(byte) && byte < 128) {
            out += c;
        } else {
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 15];
        }
    }
    return out;
}

std::string Http::formEncode(const Value& fields) {
    std::string out;
    for (const auto& [key, value] : fields.items()) {
        if (!out.empty()) out += "&";
        // Strings are taken directly, since dumping a JSON string would add quotes; other values
        // go through valueText.
        out += urlEncode(key) + "=" + urlEncode(value.is_string() ? value.get<std::string>() : valueText(value));
    }
    return out;
}

std::string Http::statusMessage(const platform::HttpEvent& event) {
    if (event.responseHeaders.empty() && event.statusLine.empty()) return "Unknown Status";
    if (event.statusLine.empty()) return "Status Unavailable";
    // The message is all that follows the second space: "HTTP/1.1 404 Not Found" has spaces at 8
    // and 12, so the text from 13 on is "Not Found". With fewer than two spaces the status counts
    // as unknown.
    const auto first = event.statusLine.find(' ');
    const auto second = first == std::string::npos ? first : event.statusLine.find(' ', first + 1);
    if (second == std::string::npos) return "Unknown Status";
    return event.statusLine.substr(second + 1);
}

// Splits at commas into cookies, then at '=' into name and value, and cuts the value at the first
// ';'. For "a=1; Path=/,b=2; Path=/" the result is a = 1 and b = 2. A piece without both a name
// and a value is skipped, and a repeated name keeps its last value.
Http::Cookies Http::parseCookies(std::optional<std::string_view> header) {
    Cookies cookies;
    if (!header) return cookies;
    for (const std::string_view piece : splitDroppingEmpty(*header, ',')) {
        const auto parts = splitDroppingEmpty(piece, '=');
        if (parts.size() < 2) continue;
        const std::string_view value = parts[1].substr(0, parts[1].find(';'));
        cookies[trim(parts[0])] = std::string(value);
    }
    return cookies;
}

std::string Http::request(const std::string& url, RequestOptions options) {
    if (url.empty()) throw std::invalid_argument("The url was null.");
    const std::string method = settleMethod(options.method);
    auto entry = std::make_unique<Entry>();
    // May throw when the data does not fit the request type. Nothing is registered yet, so a throw
    // leaves no entry behind.
    entry->request.body = body(options, method);
    entry->request.url = url;
    entry->request.method = method;
    const bool isGet = method == Method::GET;
    entry->retryLimit = options.retries.value_or(isGet ? GET_RETRIES : OTHER_RETRIES);
    entry->request.timeoutSeconds = options.timeout.value_or(isGet ? GET_TIMEOUT_SECONDS : OTHER_TIMEOUT_SECONDS);
    // The platform sends the real length of the body whatever this header says; it is kept for
    // the record of what was asked for.
    entry->request.headers.push_back(
        {"Content-Length", std::to_string(options.contentLength.value_or(static_cast<std::int64_t>(entry->request.body.size())))});
    addCookieHeader(entry->request.headers, options.cookies);
    if (const auto type = contentTypeFor(options.contentType, options.reqType, options.isBinary))
        entry->request.headers.push_back({"Content-Type", *type});
    entry->url = url;
    entry->background = options.background;
    entry->formattedErrors = options.formattedErrors;
    entry->respType = options.respType;
    entry->success = std::move(options.success);
    entry->error = std::move(options.error);

    const std::string id = UUID::getUUID();
    // Must be registered before sending, because send finds the entry by its id. If the client
    // refuses the request, the error callback runs inside this call, before the caller has
    // received the id.
    registry_[id] = std::move(entry);
    send(id);
    return id;
}

// Used for the first send and for every resend. Each adds one to the retry count, and the entry
// may be gone on return, since a refusal goes straight to fail.
void Http::send(const std::string& id) {
    const auto found = registry_.find(id);
    if (found == registry_.end()) {
        print("WARNING: Trying to record a network request as having started when no requestData object is available for [" + id + "].");
        return;
    }
    Entry& entry = *found->second;
    if (entry.inFlight) {
        print("WARNING: Trying to record a network request as having started when a network request is already available for [" + id + "]. Cancelling it.");
        client_.cancel(*entry.inFlight);
        entry.inFlight.reset();
    }
    // The listener can run after this object has been destroyed, so it tests the token before
    // touching any member.
    std::weak_ptr<bool> alive = alive_;
    auto sent = client_.request(entry.request, [this, alive, id](const platform::HttpEvent& event) {
        if (!alive.expired()) answer(id, event);
    });
    ++entry.retriesMade;
    if (sent) {
        entry.inFlight = *sent;
        return;
    }
    // Refused by the platform (a malformed url): nothing will answer, so fail now.
    platform::HttpEvent refused;
    refused.isError = true;
    refused.errorMessage = sent.error();
    fail(id, refused);
}

// Decides what an ended send leads to. A success status without an error succeeds. A success
// status with an error is retried for GET, but fails for other methods, whose resend could repeat
// their effect on the server. An error with no real HTTP status, such as -1, is retried for any
// method. Everything else fails at once: a 404 is an answer, and is not asked for again.
void Http::answer(const std::string& id, const platform::HttpEvent& event) {
    if (event.phase != platform::HttpPhase::ended) return;
    const auto found = registry_.find(id);
    // An entry that is missing or cancelled has already been dealt with, so a late answer is
    // dropped without a warning.
    if (found == registry_.end() || found->second->cancelled) return;
    Entry& entry = *found->second;
    if (!entry.inFlight || *entry.inFlight != event.id) {
        print("WARNING: Trying to record a network request as having finished when no network request is available for [" + id + "].");
        return;
    }
    const bool isGet = entry.request.method == Method::GET;
    const bool noAnswer = event.status < 100 || event.status >= 600;
    if (isSuccessStatus(event.status) && !event.isError) {
        succeed(id, event);
    } else if (isSuccessStatus(event.status) && event.isError) {
        isGet ? retry(id, event) : fail(id, event);
    } else if (event.isError && noAnswer) {
        retry(id, event);
    } else {
        fail(id, event);
    }
}

void Http::succeed(const std::string& id, const platform::HttpEvent& event) {
    const auto found = registry_.find(id);
    // The callback and the flag are taken out before the entry is erased, and the callback runs
    // last. It can then start or cancel requests freely, with this id already unregistered.
    SuccessCallback success = std::move(found->second->success);
    const bool asJson = found->second->respType == "json";
    registry_.erase(found);
    Details details{parseCookies(setCookieHeader(event)), event.responseHeaders};
    Value decoded;
    if (!asJson) {
        decoded = event.response;
    } else if (event.response.empty()) {
        // An empty JSON answer reaches the callback as an empty object, not as null or an empty
        // string.
        decoded = Value::object();
    } else {
        // With exceptions switched off, the parser returns a discarded value for malformed text
        // instead of throwing.
        decoded = Value::parse(event.response, nullptr, false);
        if (decoded.is_discarded()) decoded = event.response;  // not JSON after all: the text as it came
    }
    if (success) success(decoded, details);
}

void Http::fail(const std::string& id, const platform::HttpEvent& event) {
    const auto found = registry_.find(id);
    ErrorCallback error = std::move(found->second->error);
    // Copied, because erasing the entry destroys the original before the callback receives it.
    const std::string url = found->second->url;
    const bool formatted = found->second->formattedErrors;
    registry_.erase(found);
    Value errorBody = event.response;
    if (formatted) {
        if (event.response.empty()) {
            print("Reponse: nil");
            errorBody = Value::object();
        } else {
            errorBody = Value::parse(event.response, nullptr, false);
            if (errorBody.is_discarded()) errorBody = event.response;
        }
    }
    if (error) error(event.status, statusMessage(event), errorBody, url);
}

void Http::retry(const std::string& id, const platform::HttpEvent& event) {
    Entry& entry = *registry_.at(id);
    // Cleared before the resend; otherwise send would take the finished transfer for a running
    // one, warn and cancel it.
    entry.inFlight.reset();
    if (entry.retriesMade >= entry.retryLimit) {
        fail(id, event);
        return;
    }
    print("Server errored with status [" + std::to_string(event.status) + "] for [" + entry.url + "], retrying.");
    // Any status but -1 is sent again immediately; -1 waits for the timer, so an unreachable
    // network is not hammered.
    if (event.status != -1) {
        send(id);
        return;
    }
    print("Network was unreachable, waiting a second before retrying.");
    std::weak_ptr<bool> alive = alive_;
    // The handle is kept in the entry so that the wait can be cancelled. The timer looks the entry
    // up again by id, as it may have been removed in the meantime.
    entry.resend = timers_.performWithDelay(UNREACHABLE_RETRY_DELAY_MS, [this, alive, id](const platform::TimerEvent&) {
        if (alive.expired()) return;
        const auto found = registry_.find(id);
        if (found == registry_.end() || found->second->cancelled) return;
        found->second->resend = {};
        send(id);
    });
}

void Http::cancelRequest(const std::string& requestId) {
    const auto found = registry_.find(requestId);
    if (found == registry_.end()) {
        print("WARNING: Trying to cancel a network request as having finished when no requestData object is available for [" + requestId + "].");
        return;
    }
    Entry& entry = *found->second;
    // A live request is either in flight or waiting for its resend. An entry in neither state,
    // such as one already cancelled, gets the warning and no second error call.
    const bool waiting = timers_.isActive(entry.resend);
    if (!entry.inFlight && !waiting) {
        print("WARNING: Trying to cancel a network request as having finished when no network request is available for [" + requestId + "].");
        return;
    }
    if (entry.inFlight) client_.cancel(*entry.inFlight);
    timers_.cancel(entry.resend);
    entry.inFlight.reset();
    entry.resend = {};
    // The entry stays registered with this mark, which answer and the resend timer check before
    // acting.
    entry.cancelled = true;
    // Called last: the callback may cancel or start other requests.
    const ErrorCallback error = entry.error;
    // Like the callback, the url is copied out: the callback may erase this entry, for example
    // through cancelCurrentRequests.
    const std::string url = entry.url;
    if (error) error(CANCELLED_STATUS, "User cancelled request.", Value(), url);
}

// Drops every request not marked as background, without calling its error callback; cancelRequest,
// by contrast, reports the cancellation. Cancelled entries that are not background ones are
// removed here too.
void Http::cancelCurrentRequests() {
    for (auto it = registry_.begin(); it != registry_.end();) {
        Entry& entry = *it->second;
        if (entry.background) {
            ++it;
            continue;
        }
        if (entry.inFlight) client_.cancel(*entry.inFlight);
        timers_.cancel(entry.resend);
        it = registry_.erase(it);
    }
}

bool Http::isRegistered(const std::string& requestId) const { return registry_.contains(requestId); }
std::size_t Http::registeredCount() const { return registry_.size(); }

// Returns the client's own transfer id, not a registry id. A refused transfer calls the error
// callback before returning 0.
platform::HttpRequestId Http::transfer(bool isDownload, const std::string& url, const std::string& filePath,
                                       platform::Folder baseDirectory, TransferOptions options) {
    platform::HttpRequest request;
    request.url = url;
    request.method = settleMethod(options.method);
    request.timeoutSeconds =
        options.timeout.value_or(request.method == Method::GET ? GET_TIMEOUT_SECONDS : OTHER_TIMEOUT_SECONDS);
    request.reportProgress = true;
    // No Content-Length here: the platform sends the file's (or the empty body's) real length.
    addCookieHeader(request.headers, options.cookies);
    if (const auto type = contentTypeFor(options.contentType, {}, options.isBinary))
        request.headers.push_back({"Content-Type", *type});

    // Every field needed for the request must be read before this move. The shared pointer lets
    // copies of the listener use one set of callbacks.
    auto shared = std::make_shared<TransferOptions>(std::move(options));
    std::weak_ptr<bool> alive = alive_;
    auto listener = [alive, shared, url, filePath, baseDirectory, isDownload](const platform::HttpEvent& event) {
        if (alive.expired()) return;
        const TransferOptions& o = *shared;
        // Without this status check, a transfer that ended with a 404 but no transport error would
        // be reported as a success.
        const bool failed = event.isError || (event.phase == platform::HttpPhase::ended && !isSuccessStatus(event.status));
        if (failed) {
            if (o.error) o.error(event.status, statusMessage(event), Value(event.response), url);
        } else if (event.phase == platform::HttpPhase::began) {
            if (isDownload && o.start) o.start(event.bytesEstimated);
        } else if (event.phase == platform::HttpPhase::progress) {
            if (o.progress) o.progress(event.bytesTransferred, event.bytesEstimated);
        } else if (o.success) {
            o.success(filePath, baseDirectory, event.response);
        }
    };
    auto sent = isDownload ? client_.download(request, baseDirectory, filePath, listener)
                           : client_.upload(request, baseDirectory, filePath, listener);
    if (sent) return *sent;
    if (shared->error) shared->error(-1, sent.error(), Value(), url);
    return 0;
}

platform::HttpRequestId Http::download(const std::string& url, const std::string& filePath,
                                       platform::Folder baseDirectory, TransferOptions options) {
    return transfer(true, url, filePath, baseDirectory, std::move(options));
}

platform::HttpRequestId Http::upload(const std::string& url, const std::string& filePath, platform::Folder baseDirectory,
                                     TransferOptions options) {
    return transfer(false, url, filePath, baseDirectory, std::move(options));
}

platform::HttpRequestId Http::multipartUpload(const std::string& url, MultipartOptions options) {
    static constexpr std::string_view CRLF = "\r\n";
    // Separates the parts. At epoch second 1000 each part opens with "--QUACK1000" and the body
    // closes with "--QUACK1000--".
    const std::string boundary = "QUACK" + std::to_string(epochSeconds_());
    std::string out;
    out += CRLF;
    out += CRLF;
    for (const FormField& field : options.fields) {
        out += "--" + boundary + std::string(CRLF);
        out += "Content-Disposition: form-data; name=\"" + field.name + "\"" + std::string(CRLF) + std::string(CRLF);
        out += field.value + std::string(CRLF);
    }
    for (const FileField& file : options.files) {
        // Files are read whole into memory. All of them are read before the temporary file is
        // written, so a missing one throws without leaving a body file behind.
        const auto bytes = files_.read(file.baseDirectory, file.path);
        if (!bytes) {
            const auto full = files_.resolve(file.baseDirectory, file.path);
            throw std::runtime_error("File [" + (full ? full->string() : file.path) + "] does not exist.");
        }
        out += "--" + boundary + std::string(CRLF);
        out += "Content-Disposition: form-data; name=\"" + file.name + "\"; filename=\"" + file.filename + "\"" +
               std::string(CRLF);
        out += "Content-Type: " + file.contentType + std::string(CRLF) + std::string(CRLF);
        out += *bytes + std::string(CRLF);
    }
    out += std::string(CRLF) + "--" + boundary + "--" + std::string(CRLF);

    const std::string bodyFile = UUID::getUUID();
    if (const auto written = files_.write(platform::Folder::temporary, bodyFile, out); !written)
        throw std::runtime_error("Could not write the multipart body [" + bodyFile + "]: " + written.error());

    // The body file goes once the upload has ended either way: nothing reads it again.
    const platform::Files& files = files_;
    // Captures the Files object and not this, so that object has to outlive the upload.
    auto removeBody = [&files, bodyFile] { (void)files.remove(platform::Folder::temporary, bodyFile); };
    TransferOptions transfer;
    transfer.method = std::string(Method::POST);
    transfer.contentType = "multipart/form-data; boundary=" + boundary;
    transfer.timeout = options.timeout;
    transfer.progress = std::move(options.progress);
    transfer.success = [removeBody, success = std::move(options.success)](const std::string&, platform::Folder,
                                                                          const std::string& responseBody) {
        removeBody();
        if (success) success(responseBody);
    };
    // Also runs when the client refuses the upload, since transfer reports that through the error
    // callback; the body file is removed then too.
    transfer.error = [removeBody, error = std::move(options.error)](int status, const std::string& message,
                                                                    const Value& errorBody, const std::string& u) {
        removeBody();
        if (error) error(status, message, errorBody, u);
    };
    return upload(url, bodyFile, platform::Folder::temporary, std::move(transfer));
}

}  // namespace utils

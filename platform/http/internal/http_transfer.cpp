/*
 * Carries one HTTP exchange on a curl easy handle. prepare() opens the upload file if there is one
 * and sets the handle up, and it must succeed before the transfer runs. While curl works, static
 * callbacks get the object back through their user pointer and fill in headers, body, file and
 * byte counts. progressEvent() and endedEvent() turn that state into events; the callbacks never
 * call the listener themselves. Download bytes reach the file only under a 2xx status and are
 * otherwise kept in memory. A file error is stored, so that it can explain the abort curl then
 * reports.
 */
#include "platform/http/internal/http_transfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace platform::detail {

namespace {

// Returns a copy, because the text curl hands to onHeader is valid only during that callback.
std::string trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// The size test keeps std::equal from reading past the end of b. The casts are needed because
// std::tolower is undefined for negative char values.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool safeHeaderText(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

}  // namespace

HttpTransfer::HttpTransfer(HttpRequestId id, HttpRequest request, HttpListener listener, FilePaths files)
    : id_(id), request_(std::move(request)), listener_(std::move(listener)), files_(std::move(files)) {}

// The handle goes first, since it still refers to the header list. libcurl requires that it has
// left any multi handle by now.
HttpTransfer::~HttpTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
    if (headerList_) curl_slist_free_all(headerList_);
    if (uploadFd_ >= 0) ::close(uploadFd_);
}

// The upload file is opened before anything else because isUpload() goes by the descriptor, and
// configureMethod() asks it at the end. On an early return the destructor releases whatever was
// already acquired.
Result<void> HttpTransfer::prepare() {
    if (files_.uploadFrom) {
        uploadFd_ = ::open(files_.uploadFrom->c_str(), O_RDONLY | O_CLOEXEC);
        if (uploadFd_ < 0)
            return failure("Cannot upload [" + files_.uploadFrom->string() + "]: " + std::strerror(errno),
                           errno == ENOENT ? ErrorKind::notFound : ErrorKind::failed);
        struct stat info {};
        // Opening a directory read-only succeeds, so the type has to be tested separately. It also
        // makes st_size a real body length.
        if (::fstat(uploadFd_, &info) != 0 || !S_ISREG(info.st_mode))
            return failure("Cannot upload [" + files_.uploadFrom->string() + "]: not a file");
        uploadSize_ = info.st_size;
        estimated_ = uploadSize_;
    }

    easy_ = curl_easy_init();
    if (!easy_) return failure("Cannot start an HTTP request: libcurl has no handle to give");
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without this, curl may use signals for time-outs, and those affect the whole process.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Rounded up because curl reads 0 as "no limit of your own": 0.0004 s is 0.4 ms and becomes 1,
    // where truncation would give 0.
    const long timeoutMs = static_cast<long>(std::ceil(request_.timeoutSeconds * 1000.0));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // curl keeps this pointer and the `this` pointers below without copying what they point to, so
    // the object must stay at one address while the handle lives.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // curl does not call the progress callback unless NOPROGRESS is switched off.
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::onProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);

    for (const HttpHeader& header : request_.headers) {
        // A line break would start another header line, and a colon inside the name would move the
        // point where name and value are split.
        if (header.name.empty() || !safeHeaderText(header.name) || !safeHeaderText(header.value) ||
            header.name.find(':') != std::string::npos)
            return failure("HTTP header [" + header.name + "] is not a valid header");
        if (sameName(header.name, "Content-Length")) continue;
        // An empty value would tell curl to drop the header; the ';' form sends it empty.
        const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    // Servers that never answer "100 Continue" would stall every larger body for a second.
    headerList_ = curl_slist_append(headerList_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    return configureMethod();
}

// Expects the method in upper case, as the comparisons are exact. CUSTOMREQUEST changes only the
// word sent, so each branch first picks the curl mode with the right body handling. For example, a
// DELETE without a body runs in GET mode and a DELETE with one in POST mode, both under their own
// name.
Result<void> HttpTransfer::configureMethod() {
    const std::string& method = request_.method;
    if (isUpload()) {
        curl_easy_setopt(easy_, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy_, CURLOPT_READFUNCTION, &HttpTransfer::onUploadRead);
        curl_easy_setopt(easy_, CURLOPT_READDATA, this);
        curl_easy_setopt(easy_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(uploadSize_));
        if (method != "PUT") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else if (method == "HEAD") {
        // Merely renaming a GET to HEAD would leave curl waiting for a body that never comes.
        curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    } else if (!request_.body.empty() || method == "POST" || method == "PUT" || method == "PATCH") {
        // The size must be set before COPYPOSTFIELDS; otherwise curl measures the body with strlen
        // and cuts it at the first zero byte.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request_.body.c_str());
        if (method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
        if (method != "GET") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    return {};
}

// curl calls this once per complete header line, without a terminating zero. The split is at the
// first colon, so "X-Time: 10:30" gives the name "X-Time" and the value "10:30".
size_t HttpTransfer::onHeader(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new answer (after "100 Continue" or a redirect) replaces what came before.
        transfer.statusLine_ = trimmed(line);
        transfer.headers_.clear();
        transfer.headersDone_ = false;
    } else if (line == "\r\n" || line == "\n") {
        transfer.headersDone_ = true;
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        transfer.headers_.push_back({trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1))});
    }
    // Any other count would make curl abort the transfer.
    return size * count;
}

// May run many times per answer, with a piece of the body each time. Returning 0 for a non-empty
// piece makes curl fail the transfer, and endedEvent() then reports fileError_ as the reason.
size_t HttpTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::string_view bytes(data, size * count);
    if (transfer.files_.downloadTo && transfer.successStatus()) {
        if (transfer.fileError_) return 0;
        if (!transfer.file_ && !transfer.openDownloadFile()) return 0;  // aborts the transfer
        if (auto written = transfer.file_->write(bytes); !written) {
            transfer.fileError_ = written.errorInfo();
            return 0;
        }
        return bytes.size();
    }
    transfer.body_.append(bytes);
    return bytes.size();
}

// Called at the first 2xx body bytes, or from endedEvent() when there were none, so a 404 creates
// neither folder nor file. On false the reason is in fileError_. Folders that already exist are no
// error.
bool HttpTransfer::openDownloadFile() {
    std::error_code error;
    std::filesystem::create_directories(files_.downloadTo->parent_path(), error);
    if (error) {
        fileError_ = failure("Cannot create the folders of [" + files_.downloadTo->string() + "]: " + error.message());
        return false;
    }
    auto opened = AtomicFileWriter::open(*files_.downloadTo);
    if (!opened) {
        fileError_ = opened.errorInfo();
        return false;
    }
    file_.emplace(std::move(*opened));
    return true;
}

// A short read is fine, as curl asks again; 0 at the end of the file tells it the body is
// complete. A read interrupted by a signal is retried instead of ending the upload.
size_t HttpTransfer::onUploadRead(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    for (;;) {
        const ssize_t got = ::read(transfer.uploadFd_, data, size * count);
        if (got >= 0) return static_cast<size_t>(got);
        if (errno != EINTR) return CURL_READFUNC_ABORT;
    }
}

int HttpTransfer::onProgress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                             curl_off_t upNow) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    if (transfer.isUpload()) {
        transfer.transferred_ = upNow;
        // curl's total can still be 0 early on; the size taken in prepare() stands in until then.
        transfer.estimated_ = upTotal > 0 ? upTotal : transfer.uploadSize_;
    } else {
        transfer.transferred_ = downNow;
        transfer.estimated_ = downTotal;
    }
    return 0;
}

// curl reports 0 until an answer has arrived, which becomes -1 here.
int HttpTransfer::status() const {
    long code = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    return code > 0 ? static_cast<int>(code) : -1;
}

HttpEvent HttpTransfer::baseEvent(HttpPhase phase) const {
    HttpEvent event;
    event.id = id_;
    event.phase = phase;
    event.status = status();
    event.statusLine = statusLine_;
    event.responseHeaders = headers_;
    event.bytesTransferred = transferred_;
    event.bytesEstimated = std::max<std::int64_t>(estimated_, 0);
    return event;
}

// Yields at most one event per call and remembers the counts it reported. After "began" at 0 of
// 1000 bytes, an unchanged call gives nothing, and 400 of 1000 gives one "progress". An upload can
// begin before any answer, so its first event may have status -1.
std::optional<HttpEvent> HttpTransfer::progressEvent() {
    if (!request_.reportProgress) return std::nullopt;
    if (!beganSent_) {
        if (!headersDone_ && !isUpload()) return std::nullopt;
        beganSent_ = true;
        reportedTransferred_ = transferred_;
        reportedEstimated_ = estimated_;
        return baseEvent(HttpPhase::began);
    }
    if (transferred_ == reportedTransferred_ && estimated_ == reportedEstimated_) return std::nullopt;
    reportedTransferred_ = transferred_;
    reportedEstimated_ = estimated_;
    return baseEvent(HttpPhase::progress);
}

// Call once: the body is moved out into the event, and the file is committed or discarded.
HttpEvent HttpTransfer::endedEvent(CURLcode result) {
    HttpEvent event = baseEvent(HttpPhase::ended);
    curl_off_t size = 0;
    // Asks curl for the final count, because the last progress callback may have run before the
    // last bytes moved.
    curl_easy_getinfo(easy_, isUpload() ? CURLINFO_SIZE_UPLOAD_T : CURLINFO_SIZE_DOWNLOAD_T, &size);
    event.bytesTransferred = size;
    if (event.bytesEstimated == 0) event.bytesEstimated = size;
    event.response = std::move(body_);

    if (result != CURLE_OK) {
        event.isError = true;
        // The file error comes first, since curl itself knows only that a callback refused the
        // data. Next is curl's detailed text, then the generic one for the code.
        event.errorMessage = fileError_ ? fileError_->message : (*errorText_ ? errorText_ : curl_easy_strerror(result));
        if (file_) file_->discard();
        return event;
    }
    // The exchange can succeed and the event still be an error, when the file cannot be opened or
    // committed.
    if (files_.downloadTo && successStatus()) {
        if (!file_) openDownloadFile();  // an empty body still makes an (empty) file
        if (file_) {
            if (auto committed = file_->commit(); !committed) fileError_ = committed.errorInfo();
        }
        if (fileError_) {
            event.isError = true;
            event.errorMessage = fileError_->message;
        }
    }
    return event;
}

}  // namespace platform::detail

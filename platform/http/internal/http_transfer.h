#pragma once
// One exchange in flight: the curl easy handle and everything its callbacks fill in. Internal to
// the http facility: the one header here that names curl, so only http.cpp includes it.
#include <curl/curl.h>

#include <filesystem>
#include <optional>

#include "platform/files/atomic_file_writer.h"
#include "platform/http/http.h"

namespace platform::detail {

class HttpTransfer {
public:
    struct FilePaths {
        std::optional<std::filesystem::path> downloadTo;
        std::optional<std::filesystem::path> uploadFrom;
    };

    HttpTransfer(HttpRequestId id, HttpRequest request, HttpListener listener, FilePaths files);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Sets the handle up; an error means nothing may be sent.
    Result<void> prepare();

    CURL* handle() const { return easy_; }
    HttpRequestId id() const { return id_; }
    const HttpListener& listener() const { return listener_; }

    // The "began" or "progress" event due now, if any (only when progress was asked for).
    std::optional<HttpEvent> progressEvent();
    // The final event, once curl reports the transfer done with `result`. Commits or drops the
    // downloaded file.
    HttpEvent endedEvent(CURLcode result);

private:
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onUploadRead(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow);

    Result<void> configureMethod();
    bool openDownloadFile();
    HttpEvent baseEvent(HttpPhase phase) const;
    int status() const;
    bool isUpload() const { return uploadFd_ >= 0; }
    bool successStatus() const { int s = status(); return s >= 200 && s < 300; }

    HttpRequestId id_;
    HttpRequest request_;
    HttpListener listener_;
    FilePaths files_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    char errorText_[CURL_ERROR_SIZE] = {};

    std::string statusLine_;
    std::vector<HttpHeader> headers_;
    bool headersDone_ = false;
    std::string body_;
    std::optional<AtomicFileWriter> file_;
    std::optional<Error> fileError_;

    int uploadFd_ = -1;
    std::int64_t uploadSize_ = 0;

    std::int64_t transferred_ = 0;
    std::int64_t estimated_ = 0;
    bool beganSent_ = false;
    std::int64_t reportedTransferred_ = -1;
    std::int64_t reportedEstimated_ = -1;
};

}  // namespace platform::detail

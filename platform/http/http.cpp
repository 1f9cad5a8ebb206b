/*
 * Runs HTTP transfers side by side on one libcurl multi handle, moved forward by calls to
 * update(). Requests, downloads and uploads all go through Impl::start, which checks the request,
 * prepares a transfer and registers it under a new id. Each update() lets libcurl work, collects
 * progress and final events, and calls the listeners last, when no loop over the transfers is
 * running any more. An ended transfer is destroyed before its final event is delivered, so until
 * then its id is kept in endingNow. Waiting for activity delivers nothing; update() must follow.
 */
#include "platform/http/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <unordered_set>

#include "platform/http/internal/http_transfer.h"

namespace platform {

using detail::HttpTransfer;

std::string_view httpPhaseName(HttpPhase phase) {
    switch (phase) {
        case HttpPhase::began: return "began";
        case HttpPhase::progress: return "progress";
        case HttpPhase::ended: return "ended";
    }
    return "ended";
}

// Header names compare without regard to case, and the first match wins when a name is repeated.
// The returned view does not own its text.
std::optional<std::string_view> HttpEvent::header(std::string_view name) const {
    for (const HttpHeader& h : responseHeaders) {
        if (h.name.size() == name.size() &&
            std::equal(name.begin(), name.end(), h.name.begin(), [](char a, char b) {
                // The casts matter: tolower() is undefined for a negative char, which a byte above
                // 127 can be.
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return std::string_view(h.value);
    }
    return std::nullopt;
}

namespace {

// Also changes the request: the method is put in upper case in place, so "get" is sent on as
// "GET".
Result<void> checkRequest(HttpRequest& request) {
    std::string scheme = request.url.substr(0, request.url.find("://"));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (request.url.find("://") == std::string::npos || (scheme != "http" && scheme != "https"))
        return failure("HTTP request refused: [" + request.url + "] is not an http or https URL");
    if (request.url.find_first_of(" \r\n\t") != std::string::npos)
        return failure("HTTP request refused: [" + request.url + "] holds blanks or line breaks");
    std::transform(request.method.begin(), request.method.end(), request.method.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (request.method.empty() ||
        !std::all_of(request.method.begin(), request.method.end(), [](unsigned char c) { return std::isupper(c); }))
        return failure("HTTP request refused: [" + request.method + "] is not a method");
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too.
    if (!(request.timeoutSeconds > 0.0) || !std::isfinite(request.timeoutSeconds))
        return failure("HTTP request refused: the time-out must be a number of seconds above 0");
    return {};
}

// libcurl's global set-up is shared by the whole process, so every Http object goes through this
// one call, and a second thread waits until the first has finished it.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct Http::Impl {
    const Files& files;
    CURLM* multi = nullptr;
    HttpRequestId nextId = 1;
    std::map<HttpRequestId, std::unique_ptr<HttpTransfer>> transfers;
    // Ended transfers whose final event is collected but not yet delivered: cancel() can still
    // silence them.
    std::unordered_set<HttpRequestId> endingNow;

    explicit Impl(const Files& files) : files(files) {
        initialiseCurlOnce();
        multi = curl_multi_init();
    }
    ~Impl() {
        // The order matters: handles leave the multi handle before the transfers owning them are
        // destroyed, and the multi handle goes last.
        for (auto& [id, transfer] : transfers) curl_multi_remove_handle(multi, transfer->handle());
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    Result<HttpRequestId> start(HttpRequest request, HttpListener listener, HttpTransfer::FilePaths paths) {
        if (auto checked = checkRequest(request); !checked) return checked.errorInfo();
        if (!multi) return failure("HTTP is unavailable: libcurl could not start");
        // The number is used up even if a later step fails, so ids may have gaps but do not name
        // two transfers.
        const HttpRequestId id = nextId++;
        auto transfer = std::make_unique<HttpTransfer>(id, std::move(request), std::move(listener), std::move(paths));
        if (auto prepared = transfer->prepare(); !prepared) return prepared.errorInfo();
        if (curl_multi_add_handle(multi, transfer->handle()) != CURLM_OK)
            return failure("HTTP request refused: libcurl would not take it");
        // Registered only once libcurl has accepted it; on an earlier failure the unique_ptr frees
        // the transfer. Moving that pointer into the map leaves the transfer's address unchanged,
        // which update() needs to find it again.
        transfers.emplace(id, std::move(transfer));
        return id;
    }
};

Http::Http(const Files& files) : impl_(std::make_unique<Impl>(files)) {}
Http::~Http() = default;

Result<HttpRequestId> Http::request(HttpRequest request, HttpListener listener) {
    return impl_->start(std::move(request), std::move(listener), {});
}

Result<HttpRequestId> Http::download(HttpRequest request, Folder folder, std::string_view path, HttpListener listener) {
    Result<std::filesystem::path> target = impl_->files.resolve(folder, path);
    if (!target) return target.errorInfo();
    // resolve() accepts the path of a folder, so an existing one is turned away here, before any
    // transfer starts.
    if (impl_->files.isFolder(folder, path))
        return failure("Cannot download into [" + std::string(path) + "]: it is a folder");
    return impl_->start(std::move(request), std::move(listener), {.downloadTo = *target});
}

Result<HttpRequestId> Http::upload(HttpRequest request, Folder folder, std::string_view path, HttpListener listener) {
    if (!request.body.empty()) return failure("HTTP upload refused: the file is the body, so the body must be empty");
    Result<std::filesystem::path> source = impl_->files.resolve(folder, path);
    if (!source) return source.errorInfo();
    return impl_->start(std::move(request), std::move(listener), {.uploadFrom = *source});
}

bool Http::cancel(HttpRequestId id) {
    // An ended transfer is already gone from the map; forgetting its id is enough to keep update()
    // from delivering its final event.
    if (impl_->endingNow.erase(id) > 0) return true;
    auto found = impl_->transfers.find(id);
    if (found == impl_->transfers.end()) return false;
    // Has to come before the erase, which destroys the transfer.
    curl_multi_remove_handle(impl_->multi, found->second->handle());
    impl_->transfers.erase(found);
    return true;
}

// Ended transfers are not counted, even while their final event still waits for delivery.
std::size_t Http::activeCount() const { return impl_->transfers.size(); }

void Http::update() {
    Impl& impl = *impl_;
    if (impl.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(impl.multi, &running);

    struct Delivery {
        HttpEvent event;
        HttpListener listener;  // a copy: the transfer may be gone, or cancel itself, by then
    };
    std::vector<Delivery> deliveries;
    // Collected before the ended events, so a transfer that moves and finishes in the same update
    // reports its progress first.
    for (auto& [id, transfer] : impl.transfers)
        if (auto event = transfer->progressEvent()) deliveries.push_back({std::move(*event), transfer->listener()});

    impl.endingNow.clear();  // left over only if a listener threw out of the last update
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpTransfer* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        // Copied now because the message is no longer valid once its handle is removed from the
        // multi handle.
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(impl.multi, owner->handle());
        // The event and the listener are taken before the erase below destroys their transfer.
        deliveries.push_back({owner->endedEvent(result), owner->listener()});
        impl.endingNow.insert(owner->id());
        impl.transfers.erase(owner->id());
    }

    // Listeners may cancel or start requests; a cancelled one hears nothing more.
    for (Delivery& delivery : deliveries) {
        const HttpRequestId id = delivery.event.id;
        // Say transfer 7 has both a progress and an ended event here, and its listener cancels it
        // on the first: 7 is then in neither set, and the second is skipped.
        const bool live = impl.transfers.contains(id) || impl.endingNow.contains(id);
        if (!live) continue;
        // Forgotten before the call, so cancelling from inside the final event returns false:
        // there is nothing left to silence.
        if (delivery.event.phase == HttpPhase::ended) impl.endingNow.erase(id);
        if (delivery.listener) delivery.listener(delivery.event);
    }
}

void Http::waitForActivity(std::chrono::milliseconds atMost) {
    // With no transfers this returns at once instead of waiting out `atMost`, so a loop must not
    // rely on it for its pace.
    if (impl_->transfers.empty()) return;
    int ready = 0;
    curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(atMost.count()), &ready);
}

}  // namespace platform

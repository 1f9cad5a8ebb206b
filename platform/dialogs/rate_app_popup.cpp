/*
 * Works out from the system's store target whether a store would open, files the answer in a list
 * of records and posts it to the completion. The list doubles as a sign of life: the posted
 * callback holds it weakly and stays silent once the popup has gone.
 */
#include "platform/dialogs/rate_app_popup.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace platform {

namespace {

// Empty means no store: target "amazon" with only "google" listed gives "", while "apple" depends
// on the app id alone.
std::string storeFor(const std::string& target, const RateAppRequest& request) {
    if (target == "apple") return request.iOSAppId.empty() ? "" : target;
    const auto& stores = request.androidStores;
    return std::find(stores.begin(), stores.end(), target) != stores.end() ? target : "";
}

}  // namespace

RateAppPopup::RateAppPopup(Runtime& runtime)
    : runtime_(runtime), requests_(std::make_shared<std::vector<RateAppRecord>>()) {}

RateAppPopup::~RateAppPopup() = default;

void RateAppPopup::show(RateAppRequest request, Completion completion) {
    std::string store = storeFor(runtime_.systemInfo().storeTarget, request);
    // Read before store is moved into the record.
    const bool opened = !store.empty();
    requests_->push_back({std::move(request), std::move(store), runtime_.milliseconds()});
    if (!completion) return;
    std::weak_ptr<std::vector<RateAppRecord>> alive = requests_;
    runtime_.post([alive, opened, completion = std::move(completion)] {
        if (alive.lock()) completion(opened);
    });
}

}  // namespace platform

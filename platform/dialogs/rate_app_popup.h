#pragma once
// The store's rate-app popup. The desktop has no store, so this stand-in records each request
// with the store ids it was given and the store the device would have opened (from its store
// target: "apple" needs an App Store id, the Android stores must be listed), then calls back as
// a later loop event with whether a store would have opened. Tests read the requests back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Runtime;

struct RateAppRequest {
    std::string iOSAppId;                    // the App Store id; a build setting
    std::vector<std::string> androidStores;  // store targets, "google", "amazon", ...
};

struct RateAppRecord {
    RateAppRequest request;
    std::string store;  // the store target that would have opened; empty when none
    double time = 0.0;  // loop milliseconds
};

class RateAppPopup {
public:
    using Completion = std::function<void(bool storeOpened)>;

    // Must not outlive the runtime; a completion still on its way when this ends never runs.
    explicit RateAppPopup(Runtime& runtime);
    ~RateAppPopup();
    RateAppPopup(const RateAppPopup&) = delete;
    RateAppPopup& operator=(const RateAppPopup&) = delete;

    void show(RateAppRequest request, Completion completion = {});
    const std::vector<RateAppRecord>& requests() const { return *requests_; }

private:
    Runtime& runtime_;
    std::shared_ptr<std::vector<RateAppRecord>> requests_;
};

}  // namespace platform

#pragma once
// The local stand-in for the analytics service: each event is appended as one JSON line to
// "analytics.log" in the documents folder,
//   {"time":"2026-01-02T03:04:05Z","event":"scene[scripts.scenes.title]","params":{"value":"true"}}
// with the time in UTC from the platform clock. Nothing is sent anywhere, so the key it is
// started with is neither kept nor written out.
#include <map>
#include <string>
#include <string_view>

#include "platform/files/files.h"
#include "platform/files/result.h"
#include "platform/runtime/clock.h"

namespace platform {

class Analytics {
public:
    static constexpr std::string_view LOG_FILE = "analytics.log";

    // `files` and `clock` must outlive this.
    Analytics(const Files& files, const Clock& clock) : files_(files), clock_(clock) {}

    void start(std::string_view key);
    bool started() const { return started_; }

    // Appends the event; before start() nothing is written and the result says so.
    Result<void> logEvent(std::string_view name, const std::map<std::string, std::string>& params = {});

private:
    const Files& files_;
    const Clock& clock_;
    bool started_ = false;
};

}  // namespace platform

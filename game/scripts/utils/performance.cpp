/*
 * Adds up the time of named timers over a window of frames, logs one summary line at its end and
 * begins the next window. The frame listener drives this through frame(), and interval_ doubles as
 * the on/off switch that isLogging reads.
 */
#include "scripts/utils/performance.h"

#include "platform/runtime/runtime.h"
#include "scripts/utils/format.h"
#include "scripts/utils/log.h"

namespace utils {

void Performance::startLogging(std::optional<int> interval) {
    // Tested before interval_ is set, so a restart while logging keeps the one listener. It
    // captures this, so the object must stay in place while logging.
    if (!isLogging()) frameListener_ = runtime_.onFrame([this](const platform::FrameEvent&) { frame(); });
    interval_ = interval && *interval > 0 ? *interval : DEFAULT_INTERVAL;
    timers_.clear();
    order_.clear();
    values_.clear();
    frames_ = 0;
    startTimer("spf");
}

void Performance::stopLogging() {
    if (!isLogging()) return;
    frameListener_.reset();
    interval_ = 0;
}

void Performance::startTimer(const std::string& key) {
    if (!isLogging()) return;
    auto [timer, isNew] = timers_.try_emplace(key);
    if (isNew) order_.push_back(key);
    timer->second.startedAt = runtime_.milliseconds();
}

void Performance::stopTimer(const std::string& key) {
    if (!isLogging()) return;
    const auto found = timers_.find(key);
    if (found == timers_.end() || !found->second.startedAt) return;
    found->second.totalMs += runtime_.milliseconds() - *found->second.startedAt;
    found->second.startedAt.reset();
}

void Performance::setValue(const std::string& key, Value value) {
    if (isLogging()) values_[key] = std::move(value);
}

// The open stretch of a running timer is not counted here; frame() books it just before calling
// this. With 30 frames in 500 ms the line opens "fps:60.00 spf:0.50 ".
std::string Performance::summary() const {
    const auto spf = timers_.find("spf");
    const double spfSeconds = spf == timers_.end() ? 0 : spf->second.totalMs / 1000.0;
    std::string line = formatText("fps:%.2f ", spfSeconds > 0 ? interval_ / spfSeconds : 0.0);
    for (const std::string& key : order_) line += key + formatText(":%.2f ", timers_.at(key).totalMs / 1000.0);
    for (const auto& [name, value] : values_) line += name + formatText(":%s ", value);
    return line;
}

void Performance::frame() {
    if (++frames_ != interval_) return;
    const double now = runtime_.milliseconds();
    // Running timers are booked up to now and restarted at that same instant, so no time is lost
    // between windows and a timer may span several.
    for (auto& [key, timer] : timers_) {
        if (!timer.startedAt) continue;
        timer.totalMs += now - *timer.startedAt;
        timer.startedAt = now;
    }
    log.debugf("%s", summary());
    frames_ = 0;
    for (auto& [key, timer] : timers_) timer.totalMs = 0;
    for (auto& [name, value] : values_) value = 0;
}

}  // namespace utils

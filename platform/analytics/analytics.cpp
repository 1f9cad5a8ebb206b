#include "platform/analytics/analytics.h"

#include "platform/core/utc_time.h"
#include "platform/json/json.h"

namespace platform {

namespace {

std::string isoUtc(std::int64_t epochSeconds) { return formatUtc(epochSeconds, "%Y-%m-%dT%H:%M:%SZ"); }

}  // namespace

void Analytics::start(std::string_view /*key*/) {
    // A networked service would sign its requests with the key; the local log needs none.
    started_ = true;
}

Result<void> Analytics::logEvent(std::string_view name, const std::map<std::string, std::string>& params) {
    if (!started_) return failure("Analytics event [" + std::string(name) + "] dropped: analytics has not been started");
    Json line = Json::object();
    line["time"] = isoUtc(clock_.epochSeconds());
    line["event"] = std::string(name);
    line["params"] = Json::object();
    for (const auto& [key, value] : params) line["params"][key] = value;
    // Compact JSON escapes line breaks, so one event is always exactly one line.
    return files_.append(Folder::documents, LOG_FILE, encodeJson(line) + "\n");
}

}  // namespace platform

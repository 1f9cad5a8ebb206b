/*
 * Brings event parameters to text and hands them to the connected platform service. connect stores
 * the connection in the running game's state and points the sink at logEvent, so events from both
 * routes meet there; logScene and the memory readers use the same connection. Without a connection
 * events are dropped, and the readers fall back to the allocator's figure and to 0.
 */
#include "scripts/services/analytics.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "scripts/globals.h"
#include "scripts/services/analytics_sink.h"
#include "scripts/utils/log.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/running_game.h"

namespace services::AnalyticsService {

namespace {

Connection& connection() { return utils::runningGame().state<Connection>(); }

std::string durationBucket(double milliseconds, double unitMs, const std::string& unit) {
    // Upper bounds are exclusive: 90000 ms in minutes is 1.5 and gives "1-5 minutes", exactly 5
    // gives "5-10 minutes", and exactly 30 falls through to "> 30 minutes".
    const double n = milliseconds / unitMs;
    if (n < 0) return "negative time (this is probably a bug)";
    if (n < 1) return "< 1 " + unit;
    static constexpr struct {
        double below;
        const char* text;
    } BUCKETS[] = {{5, "1-5 "}, {10, "5-10 "}, {15, "10-15 "}, {20, "15-20 "}, {25, "20-25 "}, {30, "25-30 "}};
    for (const auto& bucket : BUCKETS)
        if (n < bucket.below) return bucket.text + unit + "s";
    return "> 30 " + unit + "s";
}

}  // namespace

void connect(Connection next) {
    if (next.analytics && !next.scriptMemoryBytes) next.scriptMemoryBytes = allocatorBytesInUse;
    // Read before the move below, after which next must not be asked.
    const bool connected = next.analytics != nullptr;
    connection() = std::move(next);
    if (!connected) {
        AnalyticsSink::connect({});
        return;
    }
    AnalyticsSink::connect([](std::string_view name, const AnalyticsSink::Params& params) {
        // logEvent rewrites its parameters in place, so the sink's read-only map is copied first.
        Params values(params.begin(), params.end());
        logEvent(name, values);
    });
}

void logEvent(std::string_view eventName, Params& params) {
    if (Globals::dev()) return;
    std::map<std::string, std::string> texts;
    for (auto& [key, value] : params) {
        if (!value.is_string()) value = utils::valueText(value);
        texts[key] = value.get<std::string>();
    }
    if (utils::Platform::flags().IS_SIMULATOR) return;
    platform::Analytics* analytics = connection().analytics;
    if (!analytics) return;
    // A refused event leaves a warning in the log and is dropped, with no second attempt.
    if (const auto logged = analytics->logEvent(eventName, texts); !logged)
        utils::log.warn("Analytics event [" + std::string(eventName) + "] not logged: " + logged.error());
}

void logEvent(std::string_view eventName) {
    Params none;
    logEvent(eventName, none);
}

double scriptMemoryBytes() {
    const Connection& c = connection();
    return c.scriptMemoryBytes ? c.scriptMemoryBytes() : allocatorBytesInUse();
}

double textureMemoryBytes() {
    const Connection& c = connection();
    return c.textureMemoryBytes ? c.textureMemoryBytes() : 0.0;
}

void logScene() {
    const Connection& c = connection();
    const std::string scene = c.currentSceneName ? c.currentSceneName() : std::string();
    const double memoryBytes = scriptMemoryBytes();
    const double textureBytes = textureMemoryBytes();
    utils::log.debugf("-=-=-=-=-=- Scene (%s) Started -=-=-=-=-=-=-=-", scene);
    utils::log.debugf("Memory = %.3f KB", memoryBytes / 1024.0);
    utils::log.debugf("Texture Memory = %f MB", textureBytes / 1048576.0);
    logEvent("scene[" + scene + "]");
}

std::string normalizePercentage(double f) {
    if (f < 0) return "< 0%";
    if (f == 0) return "0%";
    // 0.005 gives "< 1%" while 0.01 already gives "1-10%"; 0.1 belongs to "10-20%", and exactly 1
    // misses the last bucket and has its own text.
    if (f < 0.01) return "< 1%";
    static constexpr struct {
        double below;
        const char* text;
    } BUCKETS[] = {{0.1, "1-10%"},  {0.2, "10-20%"}, {0.3, "20-30%"}, {0.4, "30-40%"}, {0.5, "40-50%"},
                   {0.6, "50-60%"}, {0.7, "60-70%"}, {0.8, "70-80%"}, {0.9, "80-90%"}, {1.0, "90-100%"}};
    for (const auto& bucket : BUCKETS)
        if (f < bucket.below) return bucket.text;
    if (f == 1) return "100%";
    return "> 100%";
}

std::string normalizeMillisecondsToMinutes(double milliseconds) { return durationBucket(milliseconds, 60000, "minute"); }
std::string normalizeMillisecondsToSeconds(double milliseconds) { return durationBucket(milliseconds, 1000, "second"); }

double allocatorBytesInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // mallinfo2 came with glibc 2.33, hence the version test around it; the older mallinfo counts
    // in int and wraps on large heaps.
    return static_cast<double>(mallinfo2().uordblks);
#else
    return 0.0;
#endif
}

}  // namespace services::AnalyticsService

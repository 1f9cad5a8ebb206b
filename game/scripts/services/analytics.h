#pragma once
// The game's one road to the analytics service: named events with text parameters, the entry
// of every menu scene, and the bucket texts that make fractions and durations group well.
// Developer builds send nothing; the simulator converts the parameters but sends nothing either.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/analytics/analytics.h"
#include "scripts/utils/value_text.h"

namespace services::AnalyticsService {

using Params = std::map<std::string, utils::Value>;

// What the service reads from the platform; start-up connects it, tests their own.
struct Connection {
    platform::Analytics* analytics = nullptr;  // events go nowhere without one
    std::function<std::string()> currentSceneName;
    std::function<double()> textureMemoryBytes;
    // Bytes of memory the program holds; the C allocator's figure unless replaced.
    std::function<double()> scriptMemoryBytes;
};

// Also routes the settings' and the graphics level's events (AnalyticsSink) through logEvent.
// An empty connection disconnects both.
void connect(Connection connection);

// Turns every value of `params` into its text in place (true becomes "true", 5 becomes "5"),
// then sends the event, except in developer builds (nothing at all) and in the simulator.
void logEvent(std::string_view eventName, Params& params);
void logEvent(std::string_view eventName);

// Three debug lines (scene name, memory in KB, texture memory in MB), then "scene[name]".
void logScene();

std::string normalizePercentage(double percentage);
std::string normalizeMillisecondsToMinutes(double milliseconds);
std::string normalizeMillisecondsToSeconds(double milliseconds);

// What the connection reports now: the program's memory and the textures' (0 without a source).
double scriptMemoryBytes();
double textureMemoryBytes();

// Bytes in use by the C allocator (mallinfo2's allocated total), 0 where it is not available.
double allocatorBytesInUse();

}  // namespace services::AnalyticsService

#pragma once
// Frame timers for profiling by hand: named timers and values, logged as one debug line every
// so many frames, led by the frames per second over that stretch. Nothing in the game starts
// them; a developer calls startLogging while looking into a slow screen.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "scripts/utils/value_text.h"

namespace platform {
class Runtime;
}

namespace utils {

class Performance {
public:
    static constexpr int DEFAULT_INTERVAL = 30;

    // Must not outlive the runtime.
    explicit Performance(platform::Runtime& runtime) : runtime_(runtime) {}

    // Absent, 0 or negative: every 30 frames. Forgets every timer and value, then starts "spf".
    void startLogging(std::optional<int> interval = std::nullopt);
    void stopLogging();
    bool isLogging() const { return interval_ > 0; }

    // All three do nothing while logging is off.
    void startTimer(const std::string& key);
    void stopTimer(const std::string& key);
    void setValue(const std::string& key, Value value);

    // The line logged at the end of each interval; exposed for tests.
    std::string summary() const;

private:
    struct Timer {
        double totalMs = 0;
        std::optional<double> startedAt;
    };
    void frame();

    platform::Runtime& runtime_;
    int interval_ = 0;
    int frames_ = 0;
    std::map<std::string, Timer> timers_;
    std::vector<std::string> order_;  // keys in the order of their first start
    std::map<std::string, Value> values_;
    platform::Subscription frameListener_;
};

}  // namespace utils

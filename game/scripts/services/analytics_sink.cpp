#include "scripts/services/analytics_sink.h"

#include <utility>

namespace services::AnalyticsSink {

namespace {

Listener& current() {
    static Listener listener;
    return listener;
}

}  // namespace

void connect(Listener listener) { current() = std::move(listener); }

void logEvent(std::string_view name, const Params& params) {
    if (const Listener& listener = current()) listener(name, params);
}

}  // namespace services::AnalyticsSink

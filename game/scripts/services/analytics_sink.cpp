/*
 * Holds one listener in the running game's state and calls it directly for each event; with none
 * connected the event is dropped, not queued.
 */
#include "scripts/services/analytics_sink.h"

#include <utility>

#include "scripts/utils/running_game.h"

namespace services::AnalyticsSink {

namespace {

struct State {
    Listener listener;
};

Listener& current() { return utils::runningGame().state<State>().listener; }

}  // namespace

void connect(Listener listener) { current() = std::move(listener); }

void logEvent(std::string_view name, const Params& params) {
    if (const Listener& listener = current()) listener(name, params);
}

}  // namespace services::AnalyticsSink

/*
 * Keeps the debug flags, developer flag and error handler in one state object fetched from the
 * running game, so the accessors return references into it and writes through them are seen by
 * later reads.
 */
#include "scripts/globals.h"

#include <utility>

#include "scripts/utils/log.h"
#include "scripts/utils/running_game.h"

namespace Globals {

namespace {

struct State {
    DebugFlags debug;
    bool dev = developmentBuild();
    ErrorHandler handler;
};

State& state() { return utils::runningGame().state<State>(); }

ErrorHandler& registeredHandler() { return state().handler; }

}  // namespace

DebugFlags& debug() { return state().debug; }

bool& dev() { return state().dev; }

bool developmentBuild() { return HOGS_DEV_BUILD != 0; }

bool isDebugOn(bool DebugFlags::*flag) {
    // Answered before the master switch is looked at: fpsMonitor acts with enabled false, while
    // hitBox would not.
    if (flag == &DebugFlags::fpsMonitor) return debug().fpsMonitor;
    return debug().enabled && debug().*flag;
}

void registerErrorHandler(ErrorHandler errorHandler) { registeredHandler() = std::move(errorHandler); }

bool unhandledErrorListener(const UnhandledErrorEvent& event) {
    // An empty std::function tests false, so registering one brings back the logging below.
    if (const auto& handler = registeredHandler()) return handler(event);
    utils::log.error("An unhandled error has occurred.");
    utils::log.print(utils::Value{{"name", event.name}, {"message", event.message}, {"stackTrace", event.stackTrace}},
                     "Error Event");
    return false;
}

}  // namespace Globals

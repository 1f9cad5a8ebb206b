#pragma once
// Program-wide switches: the debug flags (all off; the debug options screen sets them at run
// time and nothing saves them), the developer-build flag, and the hook that unhandled errors
// reach the error handler through.
#include <functional>
#include <string>

namespace Globals {

struct DebugFlags {
    bool enabled = false;  // master switch: every other flag acts only with it, except fpsMonitor
    bool attackRange = false;
    bool hitBox = false;
    bool sightRadius = false;
    bool movementFootprint = false;
    bool orders = false;
    bool physics = false;
    bool lockOn = false;
    bool fpsMonitor = false;  // acts alone
    bool screenShots = false;
    bool controllerInput = false;
    bool controllerOutput = false;
    bool forceVirtualInput = false;
    bool hideAds = false;
    bool unlockAllLevels = false;
};

// Read where a flag acts, so a change takes effect at the next reading.
DebugFlags& debug();
// Developer build: starts as the build says (developmentBuild()) and stays so for the run; off
// in release builds. Tests set it to try either kind.
bool& dev();
// Whether this is a development build: the build option HOGS_DEV (tools/run --dev, the test
// builds).
bool developmentBuild();

// Whether a debug flag acts now: fpsMonitor on its own, every other flag only with `enabled`.
bool isDebugOn(bool DebugFlags::*flag);

// What the platform's unhandled-error event carries.
struct UnhandledErrorEvent {
    std::string name;
    std::string message;
    std::string stackTrace;
};

// Returns true when the error is handled, false to leave it to the platform's own handling.
using ErrorHandler = std::function<bool(const UnhandledErrorEvent&)>;

// Stores the one handler unhandled errors go to; a later call replaces it.
void registerErrorHandler(ErrorHandler errorHandler);

// The listener of the platform's unhandled-error event: hands the event to the registered
// handler and returns its answer; without one, logs and dumps the event and returns false.
bool unhandledErrorListener(const UnhandledErrorEvent& event);

}  // namespace Globals

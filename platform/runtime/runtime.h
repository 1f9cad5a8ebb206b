#pragma once
// The single event thread's loop. Each frame, in this order: the window's events, the frame
// listeners, the timers, the transitions, the events posted for later, then one draw of the
// stage. An exception that escapes any of these callbacks is caught here and handed to the
// unhandled-error hook; when that does not handle it the error is logged and the loop ends
// with a failure status.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/signal.h"
#include "platform/display/display_resources.h"
#include "platform/display/stage.h"
#include "platform/display/viewport.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/error_event.h"
#include "platform/runtime/orientation.h"
#include "platform/runtime/system_info.h"
#include "platform/timer/timers.h"
#include "platform/transition/transitions.h"

union SDL_Event;
struct SDL_Window;

namespace platform {

class Renderer;

inline constexpr double FRAMES_PER_SECOND = 30.0;
inline constexpr double FRAME_MS = 1000.0 / FRAMES_PER_SECOND;

// The content area in portrait terms: width along the device's short side.
struct ContentSize {
    double width = 0.0, height = 0.0;
};
// The game's rule for its content area, from the device's short and long side in pixels.
using ContentAreaRule = std::function<ContentSize(double pixelShortSide, double pixelLongSide)>;

// What screen geometry reads from the platform.
struct ScreenMetrics {
    double contentWidth = 0.0, contentHeight = 0.0;    // as shown: the landscape content area
    double originX = 0.0, originY = 0.0;               // content position of the window's top-left corner
    double contentScaleX = 1.0, contentScaleY = 1.0;   // content units per window pixel
    int pixelWidth = 0, pixelHeight = 0;               // the device's pixels in portrait terms
    double statusBarHeight = 0.0;                      // content units; none on the desktop
};

struct FrameEvent {
    double time = 0.0;        // loop time in milliseconds (time spent suspended left out)
    std::uint64_t frame = 0;  // 1 on the first frame
};

struct RuntimeOptions {
    std::string title = "Hogsworth";
    // Unset: the profile HOGS_DEVICE names.
    std::optional<SystemInfo> identity;
    // Unset: one content unit per device pixel.
    ContentAreaRule contentArea;
    // Unset: a real clock. Pass a ManualClock to drive frames with step().
    Clock* clock = nullptr;
    // Unset: headless when HOGS_HEADLESS=1 or when there is neither DISPLAY nor WAYLAND_DISPLAY.
    std::optional<bool> headless;
    // Unset: HOGS_RESOURCE_ROOT, else the "res" folder beside the executable's folder.
    std::string resourceRoot;
};

class Runtime {
public:
    // Opens the window (resizable; offscreen when headless) and the renderer. Throws
    // std::runtime_error when SDL cannot start, std::invalid_argument for a bad identity.
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime alive at the moment, if any (one at a time).
    static Runtime* current();

    // Runs frames at 30 per second on the clock until quit() or the window closes; returns the
    // exit status. On a manual clock, waiting advances the clock instead of sleeping.
    int run();
    // One frame now, at the clock's current time, without waiting.
    void step();
    // Off: frames run without drawing (a headless run that saves no picture of them); saveFrame
    // still draws what it saves. On by default.
    void setDrawFrames(bool draw);
    void quit(int status = 0);
    bool quitRequested() const;
    int exitStatus() const;
    std::uint64_t frameCount() const;

    // Listeners are called in registration order; adding or removing them during a frame is safe.
    [[nodiscard]] Subscription onFrame(std::function<void(const FrameEvent&)> listener);
    [[nodiscard]] Subscription onOrientation(std::function<void(Orientation)> listener);
    [[nodiscard]] Subscription onSuspend(std::function<void()> listener);
    [[nodiscard]] Subscription onResume(std::function<void()> listener);
    // Runs `event` as a later loop event: after this frame's transitions, or next frame's when
    // posted from a posted event.
    void post(std::function<void()> event);
    // Listeners registered now: frame, orientation, suspend and resume listeners together.
    std::size_t listenerCount() const;

    // The one listener of unhandled errors; a later call replaces it.
    void setUnhandledErrorHandler(UnhandledErrorHandler handler);
    // Routes an exception caught by another facility's callback (`where` names the callback).
    void reportError(std::exception_ptr error, std::string_view where);

    Timers& timers();
    Transitions& transitions();

    const Clock& clock() const;
    // Milliseconds since start, with fraction.
    double milliseconds() const;
    std::int64_t epochSeconds() const;

    const SystemInfo& systemInfo() const;
    Orientation orientation() const;
    // Turns the simulated device; the change event follows with the next frame's window events.
    void setOrientation(Orientation orientation);
    bool isSuspended() const;
    bool isHeadless() const;

    ContentSize contentArea() const;  // portrait terms
    ScreenMetrics screen() const;
    const Viewport& viewport() const;

    // The display list (scene layer and top layer), drawn every frame; sprites move on to the
    // frame's time just before the draw.
    Stage& stage();
    Renderer& renderer();
    // The images and fonts of the resource root, for making texts and images.
    const DisplayResourcesPtr& resources() const;
    const std::string& resourceRoot() const;
    // Saves the display as the last frame drew it, as a PNG; false (logged) on failure.
    bool saveFrame(const std::string& path);

    struct Impl;

private:
    friend Subscription addSdlEventListener(Runtime& runtime, std::function<void(const SDL_Event&)> listener);
    friend SDL_Window* runtimeWindow(Runtime& runtime);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform

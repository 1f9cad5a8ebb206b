#pragma once
// The platform for tests: a headless runtime on a manual clock, stepped frame by frame, with
// injected touches, keys and controllers, a readable display list and frames saved as PNG.
// Injected input is pushed into SDL's queue and arrives with the next step, as real input would.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/synthetic_events.h"

namespace harness {

struct HarnessOptions {
    // Unset: the "desktop" profile, whatever HOGS_DEVICE says.
    std::optional<platform::SystemInfo> identity;
    // Unset: one content unit per device pixel.
    platform::ContentAreaRule contentArea;
    // Unset: as the runtime decides (HOGS_RESOURCE_ROOT in tests).
    std::string resourceRoot;
    std::int64_t epochStart = 1'800'000'000;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});

    platform::Runtime& runtime() { return *runtime_; }
    platform::ManualClock& clock() { return clock_; }
    platform::Stage& stage() { return runtime_->stage(); }

    // Advances the clock by one frame time (1000/30 ms) and runs a frame, `frames` times.
    void step(int frames = 1);

    // Input, at content positions; it arrives with the next step.
    void touch(platform::TouchPhase phase, double x, double y, int id = 1);
    // began then ended at one point, both arriving with the next step.
    void tap(double x, double y, int id = 1);
    // The mouse moved to a content position, or a button pressed or released there; holding
    // the left button is touch 1.
    void mouse(platform::MouseAction action, double x, double y,
               platform::MouseButton button = platform::MouseButton::left);
    // A key by its SDL name ("Left", "Space", "A", "Escape").
    void key(const std::string& name, bool down, bool repeat = false);
    // down then up.
    void pressKey(const std::string& name);
    // Plugs in a controller; it stays until the harness ends or removeController.
    platform::VirtualController& addController(const std::string& name, int axes = 6, int buttons = 15);
    void removeController(const platform::VirtualController& controller);
    // Resizes the window; the letterbox follows with the next step.
    void resizeWindow(int width, int height);

    // The first object named `name` in the display list, depth first from the root.
    platform::DisplayObject* find(const std::string& name) const;
    // The display list as indented lines: kind, name, position, size, and hidden/alpha when set.
    std::string describeDisplayList() const;
    bool saveFrame(const std::string& path) { return runtime_->saveFrame(path); }

private:
    platform::ManualClock clock_;
    std::unique_ptr<platform::Runtime> runtime_;
    std::vector<std::unique_ptr<platform::VirtualController>> controllers_;
};

}  // namespace harness

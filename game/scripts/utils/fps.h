#pragma once
// The frame-rate monitor, a developer's tool: a small box at the right edge of the visible area,
// just under the row of buttons a level's header keeps at the top (the pause button is in its
// corner), with the average and lowest frame rate of the last 30 frames and the texture memory in
// use, refreshed every 30 frames. It belongs to no scene, so it stays across scene changes.
#include <array>
#include <optional>

#include "platform/core/signal.h"
#include "platform/display/display_object.h"
#include "platform/display/text.h"

namespace platform {
class Runtime;
}

namespace utils {

// The monitor's arithmetic: a ring of the last 30 frame rates and the sums since the last display.
class FpsCounter {
public:
    static constexpr int RING_SIZE = 30;

    struct Display {
        int averageRate = 0;
        int lowestRate = 0;
        int averageMemoryMb = 0;
    };

    // One frame at `nowMs` on the platform's millisecond timer (the first frame measures from 0)
    // with `textureBytes` in use. Returns what the box shows when this frame refreshes it.
    // A frame that took no time (two readings alike) repeats the previous rate.
    std::optional<Display> frame(double nowMs, double textureBytes);

private:
    double previousMs_ = 0;
    int previousRate_ = 0;
    std::array<int, RING_SIZE> ring_{};
    int slot_ = 0;
    long frames_ = 0;
    long rateSum_ = 0;
    double memorySum_ = 0;
};

class FpsMonitor {
public:
    static constexpr double WIDTH = 120;
    static constexpr double HEIGHT = 35;
    static constexpr double PADDING = 3;
    // Its top edge below the visible area's: clear of the level's pause button (47 high) there.
    static constexpr double TOP_OFFSET = 50;

    // Must not outlive the runtime.
    explicit FpsMonitor(platform::Runtime& runtime) : runtime_(runtime) {}
    ~FpsMonitor() { hide(); }
    FpsMonitor(const FpsMonitor&) = delete;
    FpsMonitor& operator=(const FpsMonitor&) = delete;

    void show();
    void hide();
    bool isShowing() const { return box_ != nullptr; }

    // The box (named "fpsMonitor") and its two lines, while shown.
    const platform::GroupPtr& box() const { return box_; }
    const platform::Text* memoryLine() const { return memoryLine_.get(); }
    const platform::Text* rateLine() const { return rateLine_.get(); }

private:
    platform::Runtime& runtime_;
    FpsCounter counter_;
    platform::GroupPtr box_;
    std::shared_ptr<platform::Text> memoryLine_, rateLine_;
    platform::Subscription frames_;
};

}  // namespace utils

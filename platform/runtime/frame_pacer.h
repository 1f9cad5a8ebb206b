#pragma once
// Decides when the next frame is due at a fixed rate. A frame late by more than one period
// (a stall, a debugger) resets the schedule instead of running a burst of frames to catch up.

namespace platform {

class FramePacer {
public:
    explicit FramePacer(double periodMs, double startMs = 0.0) : period_(periodMs), next_(startMs) {}

    // Milliseconds to wait before the next frame is due (0 when it is due now).
    double waitMs(double nowMs) const { return nowMs >= next_ ? 0.0 : next_ - nowMs; }
    // Records that a frame runs at nowMs.
    void frameRan(double nowMs) {
        next_ += period_;
        if (nowMs - next_ >= period_) next_ = nowMs + period_;
    }
    double period() const { return period_; }

private:
    double period_;
    double next_;
};

}  // namespace platform

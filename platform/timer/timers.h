#pragma once
// Timers that fire on frame boundaries. The runtime calls update() once a frame; a timer never
// fires inside the event that made it (a 0 ms timer fires on the next pass) and at most once a
// frame, however short its delay. Handles are plain values: pausing, resuming or cancelling a
// finished or cancelled timer does nothing.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

struct TimerHandle {
    std::uint64_t id = 0;  // 0: no timer
    explicit operator bool() const { return id != 0; }
    bool operator==(const TimerHandle&) const = default;
};

struct TimerEvent {
    int count = 0;        // firings so far, this one included (1 on the first)
    double time = 0.0;    // the frame's time in milliseconds
    TimerHandle source;   // the timer that fired
};

using TimerListener = std::function<void(const TimerEvent&)>;

// Iteration counts: this many firings, or endless for 0 and below.
inline constexpr int TIMER_ENDLESS = 0;

class Timers {
public:
    Timers();
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    // Fires `listener` after `delayMs`, `iterations` times (TIMER_ENDLESS or below: until
    // cancelled), each firing `delayMs` after the one before.
    TimerHandle performWithDelay(double delayMs, TimerListener listener, int iterations = 1);
    // Stops the timer for good; it never fires again.
    void cancel(TimerHandle handle);
    // Holds a running timer; returns the milliseconds it had left, or nothing when the timer is
    // not running (finished, cancelled or already paused).
    std::optional<double> pause(TimerHandle handle);
    // Lets a paused timer go on with the time it had left; returns that time, or nothing.
    std::optional<double> resume(TimerHandle handle);
    // True while the timer may still fire (running or paused).
    bool isActive(TimerHandle handle) const;
    std::size_t activeCount() const;

    // One pass, at the frame's time in milliseconds (times must not go backwards). Fires every
    // due timer made before this pass, in order of due time, then of creation.
    void update(double nowMs);
    // The time of the latest pass: new timers count their delay from it.
    double now() const;

    // Where an exception thrown by a listener goes; without a sink it propagates out of update().
    void setErrorSink(std::function<void(std::exception_ptr)> sink);

    struct State;

private:
    friend class TimerScope;
    std::shared_ptr<State> state_;
};

// Owns the timers made through it and cancels them when it ends, so a scene or level can tie
// its timers to its lifetime. It may outlive the Timers it uses.
class TimerScope {
public:
    explicit TimerScope(Timers& timers);
    ~TimerScope();
    TimerScope(const TimerScope&) = delete;
    TimerScope& operator=(const TimerScope&) = delete;

    TimerHandle performWithDelay(double delayMs, TimerListener listener, int iterations = 1);
    void cancelAll();
    void pauseAll();
    void resumeAll();

private:
    std::weak_ptr<Timers::State> state_;
    std::vector<TimerHandle> handles_;
};

}  // namespace platform

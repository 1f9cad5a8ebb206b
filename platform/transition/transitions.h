#pragma once
// Tweened transitions of a display object's x, y, rotation, alpha, width, height, xScale and
// yScale, advanced by the runtime once a frame. A transition holds its object weakly: when the
// object is destroyed or leaves the display, the transition ends quietly (no onComplete).
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/transition/easing.h"

namespace platform {

inline constexpr double TRANSITION_DEFAULT_TIME_MS = 500.0;

struct TransitionParams {
    // The values to tween; unset ones are left alone. For to() they are the end values, for
    // from() the start values; with `delta` set they are offsets from the current values.
    std::optional<double> x, y, rotation, alpha, width, height, xScale, yScale;
    double time = TRANSITION_DEFAULT_TIME_MS;  // milliseconds
    double delay = 0.0;                        // milliseconds before the tween starts
    Easing easing = easing::linear;            // nullptr counts as linear
    bool delta = false;
    std::function<void()> onComplete;          // after the end values are set
};

struct TransitionHandle {
    std::uint64_t id = 0;  // 0: no transition
    explicit operator bool() const { return id != 0; }
    bool operator==(const TransitionHandle&) const = default;
};

class Transitions {
public:
    Transitions();
    ~Transitions();
    Transitions(const Transitions&) = delete;
    Transitions& operator=(const Transitions&) = delete;

    // Tweens from the values the object has when the tween starts (after the delay) to the
    // given ones.
    TransitionHandle to(const DisplayObjectPtr& object, TransitionParams params);
    // Sets the given values at once and tweens back to the values the object had.
    TransitionHandle from(const DisplayObjectPtr& object, TransitionParams params);
    // Pausing, resuming or cancelling a finished or cancelled transition does nothing.
    void pause(TransitionHandle handle);
    void resume(TransitionHandle handle);
    void cancel(TransitionHandle handle);
    bool isActive(TransitionHandle handle) const;
    std::size_t activeCount() const;

    // One pass at the frame's time in milliseconds, in creation order. Transitions made during a
    // pass start counting from it but move first on the next pass.
    void update(double nowMs);

    // Where an exception thrown by onComplete goes; without a sink it propagates out of update().
    void setErrorSink(std::function<void(std::exception_ptr)> sink);

    struct State;

private:
    friend class TransitionScope;
    std::shared_ptr<State> state_;
};

// Owns the transitions made through it and cancels them when it ends. It may outlive the
// Transitions it uses.
class TransitionScope {
public:
    explicit TransitionScope(Transitions& transitions);
    ~TransitionScope();
    TransitionScope(const TransitionScope&) = delete;
    TransitionScope& operator=(const TransitionScope&) = delete;

    TransitionHandle to(const DisplayObjectPtr& object, TransitionParams params);
    TransitionHandle from(const DisplayObjectPtr& object, TransitionParams params);
    void cancelAll();
    void pauseAll();
    void resumeAll();

private:
    TransitionHandle keep(TransitionHandle handle);
    std::weak_ptr<Transitions::State> state_;
    std::vector<TransitionHandle> handles_;
};

}  // namespace platform

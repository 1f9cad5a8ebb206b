#pragma once
// The animated effects of scene changes and overlays, tweened on the scenes' views.
// Names, case-insensitive: "fade", "crossFade", "zoomInOutFade", "zoomOutInFade", "zoomInOut",
// "zoomOutIn", "zoomIn", "zoomOut", "fromLeft", "fromRight", "fromTop", "fromBottom",
// "slideLeft", "slideRight", "slideUp", "slideDown". Any other name means no effect.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/transition/transitions.h"

namespace platform {

class SceneEffects {
public:
    SceneEffects(Transitions& transitions, double contentWidth, double contentHeight);
    ~SceneEffects();
    SceneEffects(const SceneEffects&) = delete;
    SceneEffects& operator=(const SceneEffects&) = delete;

    static bool isKnown(std::string_view effect);

    // Animates from `outgoing` (may be null) to `incoming` (may be null); `done` runs once when
    // the effect ends, at once (inside the call) when there is no effect or no time.
    void play(std::string_view effect, double time, const GroupPtr& outgoing, const GroupPtr& incoming,
              std::function<void()> done);
    // Ends a running effect now: the views take their end states and its `done` runs.
    void finishNow();
    bool running() const { return static_cast<bool>(done_); }

    void setContentSize(double width, double height);

private:
    struct Motion;
    void animate(const GroupPtr& view, const Motion& motion, double delay, double time, bool last);
    void settle();

    Transitions& transitions_;
    double width_, height_;
    std::vector<TransitionHandle> handles_;
    std::vector<GroupPtr> views_;
    std::function<void()> done_;
};

}  // namespace platform

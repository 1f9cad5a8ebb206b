#pragma once
// The platform's busy indicator: twelve spokes turning one step every SPOKE_MS around the
// middle of the window, in the stage's top layer, on a dark rounded square. While it shows,
// touches anywhere are swallowed (the game beneath waits too); keys are left alone. Showing it
// twice shows it once; the group is named "activityIndicator".
#include <memory>
#include <optional>

#include "platform/core/signal.h"
#include "platform/display/display_object.h"

namespace platform {

class Runtime;
struct FrameEvent;

class ActivityIndicator {
public:
    static constexpr int SPOKES = 12;
    static constexpr double SPOKE_MS = 80.0;

    // Must not outlive the runtime.
    explicit ActivityIndicator(Runtime& runtime);
    ~ActivityIndicator();
    ActivityIndicator(const ActivityIndicator&) = delete;
    ActivityIndicator& operator=(const ActivityIndicator&) = delete;

    void show();
    void hide();
    bool isShown() const { return group_ != nullptr; }
    // The turning part: its rotation is the indicator's state, for tests.
    const DisplayObject* wheel() const { return wheel_.get(); }

private:
    void frame(const FrameEvent& event);

    Runtime& runtime_;
    GroupPtr group_, wheel_;
    DisplayObjectPtr blocker_;
    std::optional<double> shownAt_;  // the first frame's time while shown
    Subscription frames_;
};

}  // namespace platform

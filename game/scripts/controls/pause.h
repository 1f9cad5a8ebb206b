#pragma once
// The pause and resume pair in the level's header: one 47 x 47 button of the two is shown. Pause
// opens the pause overlay over the level; resume calls the function the overlay handed in. The
// back key and the controller's menu and start buttons press whichever is shown (`trigger`).
//
// One pair per running level: its state is module state of the running game, set up by `init`
// in the level's "Pause" step; its display belongs to the parent it was given and goes with it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/rectangle.h"
#include "scripts/controls/button.h"

namespace levels {
class Level;
}

namespace controls {

inline constexpr const char* PAUSE_OVERLAY = "scripts.overlays.pause";

// What the pause overlay is shown with.
struct PauseOverlayParams {
    std::weak_ptr<levels::Level> level;
    std::shared_ptr<components::AbsoluteLayout> headerLayout;
    std::shared_ptr<components::Rectangle> pauseOverlayBackground;
    std::string levelCaption;
    // Run when the overlay is entered, and when its resume slide ends.
    std::function<void()> onPause, onResume;
};

namespace PauseControl {

inline constexpr double BUTTON_SIZE = 47;
inline constexpr const char* PAUSE_UP = "images/buttons/pause_up.png";
inline constexpr const char* PAUSE_DOWN = "images/buttons/pause_down.png";
inline constexpr const char* PAUSE_FOCUSED = "images/buttons/pause_focused.png";
inline constexpr const char* RESUME_UP = "images/buttons/resume_up.png";
inline constexpr const char* RESUME_DOWN = "images/buttons/resume_down.png";
inline constexpr const char* RESUME_FOCUSED = "images/buttons/resume_focused.png";

struct InitParams {
    std::optional<double> x;         // required: the pair's centre
    std::optional<double> y, top;    // one required: the centre, else the top edge
    components::ComponentPtr parent;  // required
    // Handed on to the pause overlay.
    std::weak_ptr<levels::Level> level;
    std::shared_ptr<components::AbsoluteLayout> headerLayout;
    std::shared_ptr<components::Rectangle> pauseOverlayBackground;
    std::string levelCaption;
    std::function<void()> onPause, onResume;
    // With a controller: the A button's picture on resume always, not only while focused.
    bool alwaysShowButtonIndicator = false;
};

// components::AssertionError "The pause control requires an x coordinate.", "The pause control
// requires a y coordinate." (neither y nor top) or "The pause control must have a parent.". A
// second init removes the earlier pair first.
void init(InitParams params);
// What the resume button calls; the pause overlay sets it when it is created.
void setResumeFunction(std::function<void()> resume);
// Presses the button shown; nothing while the pair is hidden or not made.
void trigger();
// Nothing before init.
void show();
void hide();
bool isVisible();
void position(double x, double y);
double getLeft();
double getY();
// The pause overlay's first focusable; null before init.
ButtonPtr getResumeButton();
ButtonPtr getPauseButton();
// Takes the pair off the display and forgets it (the level scene's exit).
void destroy();

}  // namespace PauseControl

}  // namespace controls

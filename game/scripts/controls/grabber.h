#pragma once
// The grab and drop buttons of the level's HUD, in one place, of which one is shown, following
// what the hero's grabber can take or holds:
//
//   state            grab button        drop button
//   nothing in reach shown, disabled    hidden, disabled
//   can grab         shown, enabled     hidden, disabled
//   holding          hidden, disabled   shown, enabled
//
// The pair follows the grabber's "updateGrabbable" announcements; a tap on grab asks the hero to
// grab and the pair shows what he then holds, a tap on drop drops and settles the pair at
// once. It is also where the player's grab input lands (toggleGrab).
//
// While the pair is hidden (paused, a cut scene) a change of state is kept for the next `show`
// instead of bringing a button back onto the screen.
//
// One pair per running level: its state is module state of the running game, set up by `init` in
// the level's "Grabber" step and forgotten by `destroy` when the level scene exits.
#include <optional>

#include "scripts/components/component_api.h"
#include "scripts/controls/button.h"
#include "scripts/engine/entity_handle.h"

namespace controls::GrabberControl {

inline constexpr double CONTROL_SIZE = 40;
inline constexpr double CONTROLLER_HINT_SIZE = 20;
inline constexpr const char* GRAB_UP = "images/controls/grabber/grab_up.png";
inline constexpr const char* GRAB_DOWN = "images/controls/grabber/grab_down.png";
inline constexpr const char* GRAB_DISABLED = "images/controls/grabber/grab_disabled.png";
inline constexpr const char* DROP_UP = "images/controls/grabber/drop_up.png";
inline constexpr const char* DROP_DOWN = "images/controls/grabber/drop_down.png";
inline constexpr const char* DROP_DISABLED = "images/controls/grabber/drop_disabled.png";

struct InitParams {
    std::optional<double> x, y;       // required: the pair's centre in the parent
    components::ComponentPtr parent;  // required
    engine::EntityHandle playerEntity;  // required: the hero
};

// components::AssertionError, in this order: "The grabber control requires an x coordinate.", "The
// grabber control requires a y coordinate.", "The grabber control must have a parent.", "The
// grabber control must be passed the player entity." (an empty handle). Builds the pair anew in
// the state nothing in reach and starts following "updateGrabbable".
void init(InitParams params);
// The player's grab input: nothing while both buttons are disabled; else drops what the hero
// holds, or grabs.
void toggleGrab();
// Hides both buttons, remembering which was shown; show brings back what the last hide found.
void hide();
void show();
// Binds another hero; the one bound before drops what it holds first.
void updatePlayerEntity(engine::EntityHandle hero);
// Stops following "updateGrabbable", takes the pair away and forgets the hero.
void destroy();

// The buttons, null before init.
ButtonPtr getGrabButton();
ButtonPtr getDropButton();

}  // namespace controls::GrabberControl

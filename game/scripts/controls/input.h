#pragma once
// The player's move, aim, fire, charge and grab events for the level being played, whatever the
// hero is steered with: the desktop's keyboard and mouse, a connected game controller, or the
// on-screen sticks with their fire button (and a whole-screen aim area when the player has
// switched the aim stick off). One level at a time: init builds the source, destroy ends it.
//
// Angles are degrees with 0 right and 90 down: in [0, 360) from controller sticks and keys, in
// (-180, 180] from on-screen sticks and touches. Listeners take either range.
#include <functional>
#include <optional>

#include "platform/display/geometry.h"
#include "scripts/components/component_api.h"

namespace InputControl {

enum class InputType {
    MOVED = 0,       // angle
    STOPPED = 1,     // nothing
    ROTATED = 2,     // angle
    FIRED_DOWN = 3,  // the trigger value with a controller, else nothing
    FIRED_UP = 4,    // the trigger value with a controller, else nothing
    CHARGED = 5,     // nothing
    GRABBED = 6,     // nothing: grab, or drop what is held
};
inline constexpr int INPUT_TYPE_COUNT = 7;

// "MOVED", ..., for logs and tests.
const char* inputTypeName(InputType type);

// The owner id of the controller listeners.
inline constexpr const char* LISTENER_ID = "player1Input";

using Payload = std::optional<double>;
using Listener = std::function<void(Payload)>;

struct InitParams {
    // Receives the on-screen parts and the mouse's aim area; the controller needs none.
    components::ComponentPtr layout;
    // Aims without firing from the start only when exactly true.
    std::optional<bool> aimWithoutFire;
};

// Reads the joystick settings and sets up one source: the on-screen one when the debug flags
// force it, else the keyboard and mouse in the simulator, else a connected controller, else the
// on-screen one. Neither clears the listeners nor changes `paused`. A source set up by an
// earlier init is torn down first.
void init(const InitParams& params = {});
// Appends to that event's listeners; asserts for an empty function. There is no removal.
void registerListener(InputType type, Listener listener);
// Events are dropped, never queued, while paused; the on-screen controls are hidden. What the
// player holds meanwhile is still followed.
void pause();
// Shows the on-screen controls again (the aim stick only when the player has it on), and the
// hero takes up what the player holds now: the movement held (MOVED, or STOPPED when it ended
// during the pause), a fire still held (FIRED_DOWN again: the pause ended auto-fire) or one
// released during the pause (FIRED_UP).
void resume();
bool isPaused();
// Drops every listener and tears down the source; `paused` and aim-without-fire stay.
void destroy();
// After the screen geometry changed: the aim area, the sticks and the fire button follow it.
void reposition();
// While true, touching the aim stick or the aim area aims without firing.
void setAimWithoutFire(bool value);
bool isAimWithoutFire();

// Centres (content units) for the heads-up display's ammo and grab controls: the top-left
// corner with a keyboard or controller, else resting on the fire button at the right edge.
platform::Point getAmmoPosition(double ammoControlSize);
platform::Point getGrabberPosition(double ammoControlSize);

// Back to the program's start (no source, no listeners, not paused), for tests.
void reset();

}  // namespace InputControl

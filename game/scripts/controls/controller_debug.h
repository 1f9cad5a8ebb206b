#pragma once
// In development, a small draggable panel stands in for a game controller: it registers a
// controller of a chosen model with the controller layer and sends the key events its d-pad and
// face buttons would send. The panel is built of the toolkit's parts: an absolute layout holding
// the background rectangle, the radio buttons of the model choice, the d-pad composite and the
// face button images. Start-up starts it when the debug flags `enabled` and `controllerInput`
// are both on, before GameController::init:
//   ControllerDebug::init({.events = input.events(), .layer = runtime.stage().top()});
// Its touches go through the toolkit's touch dispatcher (components::services::touches()).
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/display_object.h"
#include "platform/input/input_events.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/controls/radio_buttons.h"

namespace ControllerDebug {

inline constexpr const char* DEBUG_CONTROLLER_DESCRIPTOR = "Debug Controller";
inline constexpr double DIALOG_WIDTH = 150, DIALOG_HEIGHT = 60;
inline constexpr double DPAD_WIDTH = 45, DPAD_HEIGHT = 45, DPAD_X = 25, DPAD_Y = 37.5;
inline constexpr double FACE_BUTTON_SIZE = 20, FACE_BUTTON_OFFSET = 12.5, FACE_BUTTON_X = 75, FACE_BUTTON_Y = 37.5;

struct Services {
    platform::InputEvents& events;  // where the panel's keys are sent
    platform::GroupPtr layer;       // the panel goes in here, at the content origin
};

// Registers the debug controller as an Xbox 360 pad and shows the panel.
void init(Services services);
// Unregisters the debug controller and removes the panel.
void destroy();

// What the panel's model choice does: the controller registered again under `type` (one of
// GameController::ControllerTypes) and the face buttons drawn anew for it; the choice shows
// the model when it is one of its options. Nothing when `type` is the current model.
void setControllerType(std::string_view type);
std::string_view currentControllerType();

// The panel (named "controllerDebug") and its model choice while shown, else nullptr.
std::shared_ptr<components::AbsoluteLayout> panel();
controls::RadioButtonsPtr modelChoice();

}  // namespace ControllerDebug

#pragma once
// In development, a small draggable panel stands in for a game controller: it registers a
// controller of a chosen model with the controller layer and sends the key events its d-pad and
// face buttons would send. Start-up starts it when the debug flags `enabled` and
// `controllerInput` are both on, before GameController::init:
//   ControllerDebug::init({.events = input.events(), .touches = input.touches(),
//                          .layer = runtime.stage().top(), .resources = runtime.resources()});
#include <string>
#include <string_view>

#include "platform/display/display_object.h"
#include "platform/display/display_resources.h"
#include "platform/input/input_events.h"
#include "platform/input/touch_dispatcher.h"

namespace ControllerDebug {

inline constexpr const char* DEBUG_CONTROLLER_DESCRIPTOR = "Debug Controller";
inline constexpr double DIALOG_WIDTH = 150, DIALOG_HEIGHT = 60;
inline constexpr double DPAD_WIDTH = 45, DPAD_HEIGHT = 45, DPAD_X = 25, DPAD_Y = 37.5;
inline constexpr double FACE_BUTTON_SIZE = 20, FACE_BUTTON_OFFSET = 12.5, FACE_BUTTON_X = 75, FACE_BUTTON_Y = 37.5;

struct Services {
    platform::InputEvents& events;
    platform::TouchDispatcher& touches;
    platform::GroupPtr layer;  // the panel goes in here, at the content origin
    platform::DisplayResourcesPtr resources;
};

// Registers the debug controller as an Xbox 360 pad and shows the panel.
void init(Services services);
// Unregisters the debug controller and removes the panel.
void destroy();

// What the panel's model choice does: the controller registered again under `type` (one of
// GameController::ControllerTypes) and the face buttons drawn anew for it.
void setControllerType(std::string_view type);
std::string_view currentControllerType();

// The panel while it is shown, else nullptr.
platform::GroupPtr panel();

}  // namespace ControllerDebug

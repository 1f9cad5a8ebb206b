#pragma once
// The one door through which physical game controllers reach the game. It recognises a
// controller's model by the start of its device name, maps that model's axes to two sticks and
// two triggers, and turns the platform's key and axis events into one numbered set of controller
// events, handed to listeners registered under an owner id (oldest first, until one handles it).
//
// Controllers live on Android (the Android, OUYA and Fire identities). Elsewhere the layer stays
// silent unless the debug flags `enabled` and `controllerInput` are both on at init; then it
// hears key events too, and counts as connected whatever is plugged in.
//
// Start-up wiring (once, after the debug controller has registered itself, before any poll):
//   GameController::init({.events = input.events(),
//                         .inputDevices = [&input] { return input.inputDevices(); },
//                         .logAnalyticsEvent = ..., .overlayHost = &runtime});
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_device.h"
#include "platform/input/input_events.h"

namespace platform {
class Runtime;
}

namespace GameController {

enum class EventType {
    A_BUTTON = 0,
    B_BUTTON = 1,
    X_BUTTON = 2,
    Y_BUTTON = 3,
    DPAD_UP = 4,
    DPAD_RIGHT = 5,
    DPAD_DOWN = 6,
    DPAD_LEFT = 7,
    SELECT_BUTTON = 8,
    START_BUTTON = 9,
    MODE_BUTTON = 10,
    MENU_BUTTON = 11,
    LEFT_SHOULDER_BUTTON = 12,
    RIGHT_SHOULDER_BUTTON = 13,
    LEFT_TRIGGER_DOWN = 14,
    RIGHT_TRIGGER_DOWN = 15,
    LEFT_TRIGGER_MOVED = 16,
    RIGHT_TRIGGER_MOVED = 17,
    LEFT_TRIGGER_UP = 18,
    RIGHT_TRIGGER_UP = 19,
    LEFT_JOYSTICK_BUTTON = 20,
    RIGHT_JOYSTICK_BUTTON = 21,
    LEFT_JOYSTICK_MOVED = 22,
    RIGHT_JOYSTICK_MOVED = 23,
    LEFT_JOYSTICK_STOPPED = 24,
    RIGHT_JOYSTICK_STOPPED = 25,
};
inline constexpr int EVENT_TYPE_COUNT = 26;

// "A_BUTTON", ..., for logs and test names.
const char* eventTypeName(EventType type);

// Each model is known by this upper-case start of its device name.
namespace ControllerTypes {
inline constexpr std::string_view AMAZON = "AMAZON FIRE GAME CONTROLLER";
inline constexpr std::string_view OUYA = "OUYA GAME CONTROLLER";
inline constexpr std::string_view NVIDIA = "NVIDIA CORPORATION NVIDIA CONTROLLER";
inline constexpr std::string_view XBOX_360 = "XBOX 360 WIRELESS RECEIVER";
inline constexpr std::string_view PS3 = "PLAYSTATION(R)3 CONTROLLER";
inline constexpr std::string_view MOGA_PRO = "MOGA PRO HID";
inline constexpr std::string_view GREEN_THROTTLE = "GREEN THROTTLE";
}  // namespace ControllerTypes

// The axis map used for a model that has none of its own.
inline constexpr std::string_view DEFAULT_AXIS_MAP_NAME = ControllerTypes::OUYA;

// A stick is at rest while |x| + |y| is below this.
inline constexpr double JOYSTICK_NOISE_THRESHOLD = 0.4;
// A trigger counts as pressed from this value on.
inline constexpr double TRIGGER_NOISE_THRESHOLD = 0.3;

// What registerController takes: the platform's input-device entry. Only the length of `axes`
// matters; axis events name an axis by its position in it, from 1.
using ControllerDevice = platform::InputDevice;

// A device of `axisCount` axes, for controllers that are not in the platform's list.
ControllerDevice makeDevice(std::string descriptor, std::string displayName, int axisCount);

// The model name of a device name: the known prefix it begins with (ignoring case), else the
// whole name upper-cased.
std::string modelName(std::string_view displayName);

// Axis numbers (from 1) carrying each role; 0 where no axis does.
struct AxisRecord {
    int left_x = 0, left_y = 0, right_x = 0, right_y = 0, left_trigger = 0, right_trigger = 0;
    bool operator==(const AxisRecord&) const = default;
};

// The axis map of a model, or nothing for a model without one.
std::optional<AxisRecord> axisMapOf(std::string_view modelName);

// Payload: nothing for buttons and STOPPED, the value for triggers, the angle for sticks.
using Payload = std::optional<double>;
// Returns true when it handled the event: later listeners do not hear it.
using Listener = std::function<bool(Payload)>;
// A listener's identity: register one pointer under several event types to have unregisterId
// take it out of all of them.
using ListenerPtr = std::shared_ptr<const Listener>;

// A further source of controllers, polled with the native ones.
class ControllerDriver {
public:
    virtual ~ControllerDriver() = default;
    virtual void detectControllers() = 0;
    virtual void destroy() = 0;
};

struct Services {
    platform::InputEvents& events;
    // The platform's device list, polled on each detection.
    std::function<std::vector<platform::InputDevice>()> inputDevices;
    // Optional: where "Controller Connected" goes as an analytics event.
    std::function<void(const std::string& name, const std::map<std::string, std::string>& params)> logAnalyticsEvent;
    // Optional: where the debug overlay is shown (its top layer); without it messages are only logged.
    platform::Runtime* overlayHost = nullptr;
};

// Keeps the services; on Android, or with both debug flags on, empties the driver list and
// starts hearing the platform's key and axis events.
void init(Services services);
// On Android: drops every listener registration, stops hearing the platform, removes the debug
// overlay and destroys every driver. Elsewhere nothing.
void destroy();
// Forgets everything, on every platform: a fresh layer for tests.
void reset();

// On Android: registers every joystick in the platform's list, unregisters "Joystick 1" to
// "Joystick 4" and any other descriptor detection registered when gone from it, then polls the
// drivers.
void detectControllers();
void registerController(const ControllerDevice& device);
void unregisterController(const std::string& descriptor);
bool isControllerConnected();

// Nothing in the game adds a driver; init empties the list.
void addControllerDriver(std::shared_ptr<ControllerDriver> driver);

// Appends the listener to the id's list and the event type's list. No test for duplicates.
void registerListener(const std::string& id, EventType type, ListenerPtr listener);
ListenerPtr registerListener(const std::string& id, EventType type, Listener listener);
// Takes every listener of the id out of every event type's list, then forgets the id.
void unregisterId(const std::string& id);

// "A", "B", "X", "Y" (OUYA: "O", "A", "U", "Y"); "" for other event types.
std::string getButtonCaption(EventType type);
// The picture of a button for the controller in use, or nothing outside the table.
std::optional<std::string> getButtonImage(EventType type);

// The key whose event the layer is turning into controller events at this moment; empty
// otherwise. Lets a listener tell a B raised by the system back key from the B button.
const std::string& dispatchingKey();

// Read-only views for diagnostics and tests.
const std::map<std::string, std::string>& connectedControllers();
int connectedControllersCount();
// Listeners registered now, counted once per event type they hear.
std::size_t listenerCount();
std::optional<AxisRecord> axisRecord(const std::string& descriptor);
// Whether the layer hears the platform's events now.
bool isListening();

}  // namespace GameController

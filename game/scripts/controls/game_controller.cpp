/*
 * Converts platform key and axis events into controller events and offers them to registered
 * listeners. Key releases go through a name table, while axis events go through a per-controller
 * role record that registration fills in, so an axis event from a descriptor that was never
 * registered is dropped. Both paths end in one dispatch function that walks the listeners of a
 * single event type. Everything mutable sits in one State object fetched from the running game,
 * including the services that init stores; detection does nothing until init has run. Captions and
 * pictures depend on the model registered last.
 */
#include "scripts/controls/game_controller.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>
#include <utility>

#include "scripts/controls/controller_overlay.h"
#include "scripts/globals.h"
#include "scripts/utils/format.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/log.h"
#include "scripts/utils/number.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/running_game.h"

namespace GameController {

namespace {

// Ties a device-name prefix to the axis numbers of that model. The same prefix doubles as the
// model name once a device has been recognised.
struct ModelMap {
    std::string_view prefix;
    AxisRecord axes;
};

// The numbers follow the field order of AxisRecord: left x, left y, right x, right y, left
// trigger, right trigger. In the AMAZON row, for example, axis 6 is the left trigger and axis 5
// the right one. Prefixes must be upper case, because modelName compares them with an upper-cased
// device name, and the first matching row wins.
const std::array<ModelMap, 7> MODELS{{
    {ControllerTypes::AMAZON, {1, 2, 3, 4, 6, 5}},
    {ControllerTypes::OUYA, {1, 2, 4, 5, 3, 6}},
    {ControllerTypes::NVIDIA, {1, 2, 4, 5, 3, 6}},
    {ControllerTypes::XBOX_360, {1, 2, 4, 5, 3, 6}},
    {ControllerTypes::PS3, {1, 2, 3, 4, 13, 14}},
    {ControllerTypes::MOGA_PRO, {1, 2, 3, 4, 6, 5}},
    {ControllerTypes::GREEN_THROTTLE, {1, 2, 4, 5, 3, 6}},
}};

// The platform's key names and the button each raises on release; the same for every model.
const std::map<std::string, EventType, std::less<>> KEY_MAP{
    {"buttonA", EventType::A_BUTTON},
    {"center", EventType::A_BUTTON},
    {"buttonB", EventType::B_BUTTON},
    {"back", EventType::B_BUTTON},
    {"buttonX", EventType::X_BUTTON},
    {"buttonY", EventType::Y_BUTTON},
    {"up", EventType::DPAD_UP},
    {"right", EventType::DPAD_RIGHT},
    {"down", EventType::DPAD_DOWN},
    {"left", EventType::DPAD_LEFT},
    {"buttonSelect", EventType::SELECT_BUTTON},
    {"buttonStart", EventType::START_BUTTON},
    {"buttonMode", EventType::MODE_BUTTON},
    {"menu", EventType::MENU_BUTTON},
    {"leftShoulderButton1", EventType::LEFT_SHOULDER_BUTTON},
    {"rightShoulderButton1", EventType::RIGHT_SHOULDER_BUTTON},
    {"leftJoystickButton", EventType::LEFT_JOYSTICK_BUTTON},
    {"rightJoystickButton", EventType::RIGHT_JOYSTICK_BUTTON},
};

// Last known position of one stick. Both coordinates are remembered because an axis event brings
// just one of them, while rest and angle are worked out from the pair.
struct Stick {
    double x = 0.0, y = 0.0;
};
// Kept per controller. The trigger fields hold the value of the previous event, which triggerMoved
// needs to recognise the moment of pressing.
struct StickState {
    Stick left, right;
    double leftTrigger = 0.0, rightTrigger = 0.0;
};

// All the mutable data of the layer. A listener is stored twice, by owner id and by event type, as
// the same shared pointer; unregisterId relies on that identity to find it in the second index.
struct State {
    std::unique_ptr<Services> services;
    std::map<std::string, std::vector<ListenerPtr>> listenersById;
    std::array<std::vector<ListenerPtr>, EVENT_TYPE_COUNT> listenersByType;
    // Descriptor to model name. Its keys and the entries of connectionOrder must stay the same
    // set, because modelInUse looks up the last entry with at(), which throws on a missing key.
    std::map<std::string, std::string> connectedControllers;
    // Descriptors in the order they were last registered: the latest decides captions and images.
    std::vector<std::string> connectionOrder;
    // What detection registered from the platform's list, so it can tell when one has gone.
    std::set<std::string> nativeDescriptors;
    // Descriptor to axis roles. An entry outlives the controller's connection, so finding one here
    // does not mean that the controller is still plugged in.
    std::map<std::string, AxisRecord> axis;
    std::map<std::string, StickState> joystickState;
    std::vector<std::shared_ptr<ControllerDriver>> additionalControllerDrivers;
    // Created by the first debug message and dropped by destroy; a later message creates it again.
    std::unique_ptr<ControllerOverlay> overlay;
    platform::Subscription keyListener, axisListener;
    // Set by handleKey for the duration of a dispatch and put back afterwards.
    std::string dispatchingKey;
};

State& state() { return utils::runningGame().state<State>(); }

// Read anew on each call, so switching a flag at run time changes isControllerConnected at once,
// whereas the choice to listen is made in init.
bool debugFlagsOn() { return Globals::debug().enabled && Globals::debug().controllerInput; }
bool debugOutputOn() { return Globals::debug().enabled && Globals::debug().controllerOutput; }
bool isAndroid() { return utils::Platform::flags().IS_ANDROID; }

// Can run before init: the overlay is then built with a null host, and it keeps that host until it
// is dropped.
void showDebugMessage(const std::string& message) {
    State& s = state();
    if (!s.overlay) s.overlay = std::make_unique<ControllerOverlay>(s.services ? s.services->overlayHost : nullptr);
    s.overlay->show(message);
}

// Offers an event to the listeners of one type in registration order until one returns true. The
// copied vector shares ownership, so a listener that unregisters itself while running is not
// destroyed in the middle of its own call.
void fire(EventType type, Payload payload) {
    const auto index = static_cast<std::size_t>(type);
    // Listeners added meanwhile wait for the next event; removed ones are not called any more.
    const std::vector<ListenerPtr> snapshot = state().listenersByType[index];
    for (const ListenerPtr& listener : snapshot) {
        // Fetched again in each round, because the listener called before may have registered or
        // unregistered others, or emptied the list through destroy.
        const auto& live = state().listenersByType[index];
        if (std::find(live.begin(), live.end(), listener) == live.end()) continue;
        if ((*listener)(payload)) return;
    }
}

// Only a release of a mapped key fires anything, so one press and release of "center" gives a
// single A_BUTTON. The debug message comes before that filter and therefore also shows unmapped
// keys and other phases.
bool handleKey(const platform::KeyEvent& event) {
    const char* phase = platform::keyPhaseName(event.phase);
    if (debugOutputOn())
        showDebugMessage(utils::formatText("Key event with key [%s] fired with phase [%s].", event.keyName, phase));
    const auto key = KEY_MAP.find(event.keyName);
    if (key == KEY_MAP.end() || event.phase != platform::KeyPhase::up) return false;
    // Keeps the name that was current before this call, so that a key event handled from inside a
    // listener does not leave the outer dispatch with the wrong key.
    std::string outer = std::exchange(state().dispatchingKey, event.keyName);
    // Restoring in a destructor also covers a listener that throws. For a plain "back" release the
    // key reads "back" during the dispatch and is empty again after it.
    struct Restore {
        std::string outer;
        ~Restore() { state().dispatchingKey = std::move(outer); }
    } restore{std::move(outer)};
    fire(key->second, std::nullopt);
    // Other key listeners (the back handlers, the system) still get the key.
    return false;
}

// Stores one coordinate, then judges the stick as a whole. Each event that leaves it at rest fires
// the stopped event again, not just the first one.
void stickMoved(Stick& stick, bool isX, double value, EventType moved, EventType stopped) {
    (isX ? stick.x : stick.y) = value;
    if (std::abs(stick.x) + std::abs(stick.y) < JOYSTICK_NOISE_THRESHOLD) {
        // Both coordinates are cleared, so small values do not add up over several events. With x
        // at 0.3 the stick rests and x becomes 0; a following y of 0.3 gives a sum of 0.3, still
        // at rest, where a kept x would have made it 0.6 and a move.
        stick = {};
        fire(stopped, std::nullopt);
        return;
    }
    // Brings the angle into the range from 0 up to but not including 360: -90 becomes 270, and 360
    // becomes 0.
    double angle = utils::Geometry::degreesBetweenVelocities(stick.x, stick.y) + 360.0;
    angle -= 360.0 * std::floor(angle / 360.0);
    fire(moved, angle);
}

// Picks the event by comparing the new value with the previous one. The values 0.5, 0.8 and 0.2,
// starting from 0, fire down, moved and up. Further values below the threshold fire up again each
// time.
void triggerMoved(double& previous, double value, EventType down, EventType moved, EventType up) {
    if (previous < TRIGGER_NOISE_THRESHOLD && value >= TRIGGER_NOISE_THRESHOLD) {
        fire(down, value);
    } else if (value < TRIGGER_NOISE_THRESHOLD) {
        fire(up, value);
    } else {
        fire(moved, value);
    }
    // Written last, since the test for the down event needs the old value.
    previous = value;
}

// Looks up which role the axis number plays for this controller and passes the value on to that
// stick or trigger. Stick events are reported as handled; triggers, unknown descriptors and axes
// without a role return false.
bool handleAxis(const platform::AxisEvent& event) {
    State& s = state();
    const auto found = s.axis.find(event.descriptor);
    if (found == s.axis.end()) return false;
    if (debugOutputOn())
        showDebugMessage(utils::formatText("Controller [%s] moved axis [%d] with value [%s].", event.descriptor,
                                           event.axisNumber, utils::Number::text(event.normalizedValue)));
    const AxisRecord roles = found->second;
    // Creates a resting state when the descriptor has none yet. The reference stays valid if a
    // listener registers another controller, as inserting into a std::map moves no elements.
    StickState& js = s.joystickState[event.descriptor];
    const int n = event.axisNumber;
    const double v = event.normalizedValue;
    // The first role with this number takes the event; roles at 0 carry no axis.
    if (n == roles.left_x) {
        stickMoved(js.left, true, v, EventType::LEFT_JOYSTICK_MOVED, EventType::LEFT_JOYSTICK_STOPPED);
    } else if (n == roles.left_y) {
        stickMoved(js.left, false, v, EventType::LEFT_JOYSTICK_MOVED, EventType::LEFT_JOYSTICK_STOPPED);
    } else if (n == roles.right_x) {
        stickMoved(js.right, true, v, EventType::RIGHT_JOYSTICK_MOVED, EventType::RIGHT_JOYSTICK_STOPPED);
    } else if (n == roles.right_y) {
        stickMoved(js.right, false, v, EventType::RIGHT_JOYSTICK_MOVED, EventType::RIGHT_JOYSTICK_STOPPED);
    } else if (n == roles.left_trigger) {
        triggerMoved(js.leftTrigger, v, EventType::LEFT_TRIGGER_DOWN, EventType::LEFT_TRIGGER_MOVED,
                     EventType::LEFT_TRIGGER_UP);
        return false;
    } else if (n == roles.right_trigger) {
        triggerMoved(js.rightTrigger, v, EventType::RIGHT_TRIGGER_DOWN, EventType::RIGHT_TRIGGER_MOVED,
                     EventType::RIGHT_TRIGGER_UP);
        return false;
    } else {
        return false;
    }
    return true;
}

// Fills the controller's axis record from its model's map, limited to the axes the device really
// has.
void mapAxes(const ControllerDevice& device, const std::string& model) {
    State& s = state();
    // Leaves a record even for a device without axes. Its roles are all 0, so axisRecord answers
    // with a record although axes numbered from 1 match nothing in it.
    s.axis.try_emplace(device.descriptor);
    const int count = static_cast<int>(device.axes.size());
    if (count == 0) {
        utils::log.warn(device.descriptor + ": No axes found.");
        return;
    }
    utils::log.debug("found axes", count);
    std::optional<AxisRecord> map = axisMapOf(model);
    if (!map) {
        // Most controllers put their sticks first, as the default map does, so their sticks
        // work rather than staying silent.
        utils::log.warn(device.descriptor + ": No mapping found.");
        if (debugOutputOn()) showDebugMessage(model + ": No mapping found, using defaults.");
        map = axisMapOf(DEFAULT_AXIS_MAP_NAME);
    }
    // Pairs each role's log name with its field, so one loop can read the field from the map and
    // write the same field in the record.
    const std::array<std::pair<const char*, int AxisRecord::*>, 6> roles{{
        {"left_x", &AxisRecord::left_x},
        {"left_y", &AxisRecord::left_y},
        {"right_x", &AxisRecord::right_x},
        {"right_y", &AxisRecord::right_y},
        {"left_trigger", &AxisRecord::left_trigger},
        {"right_trigger", &AxisRecord::right_trigger},
    }};
    AxisRecord& record = s.axis[device.descriptor];
    // A role whose axis lies beyond the count is not written and stays 0 in a new record. A PS3
    // device with four axes gets both sticks, but not the triggers at 13 and 14.
    for (int position = 1; position <= count; ++position) {
        for (const auto& [role, member] : roles) {
            if ((*map).*member != position) continue;
            utils::log.debug("Mapped axis [" + std::string(role) + "] to [" + std::to_string(position) + "]");
            record.*member = position;
            // Puts sticks and triggers back to rest, so values seen under an earlier mapping do
            // not mix with the new one.
            s.joystickState[device.descriptor] = StickState{};
        }
    }
}

// The model registered last, or an empty view with nothing connected. The view points into the
// stored string, so use it before that controller is registered anew or removed.
std::string_view modelInUse() {
    const State& s = state();
    if (s.connectionOrder.empty()) return {};
    return s.connectedControllers.at(s.connectionOrder.back());
}

}  // namespace

// The names must stand in the numeric order of EventType, since the value is the index. A value
// outside the table gives an empty string.
const char* eventTypeName(EventType type) {
    static constexpr std::array<const char*, EVENT_TYPE_COUNT> NAMES{
        "A_BUTTON",           "B_BUTTON",           "X_BUTTON",
        "Y_BUTTON",           "DPAD_UP",            "DPAD_RIGHT",
        "DPAD_DOWN",          "DPAD_LEFT",          "SELECT_BUTTON",
        "START_BUTTON",       "MODE_BUTTON",        "MENU_BUTTON",
        "LEFT_SHOULDER_BUTTON", "RIGHT_SHOULDER_BUTTON", "LEFT_TRIGGER_DOWN",
        "RIGHT_TRIGGER_DOWN", "LEFT_TRIGGER_MOVED", "RIGHT_TRIGGER_MOVED",
        "LEFT_TRIGGER_UP",    "RIGHT_TRIGGER_UP",   "LEFT_JOYSTICK_BUTTON",
        "RIGHT_JOYSTICK_BUTTON", "LEFT_JOYSTICK_MOVED", "RIGHT_JOYSTICK_MOVED",
        "LEFT_JOYSTICK_STOPPED", "RIGHT_JOYSTICK_STOPPED",
    };
    const auto index = static_cast<std::size_t>(type);
    return index < NAMES.size() ? NAMES[index] : "";
}

// Numbers the axes from 1, so an axisCount of 6 gives axes 1 to 6; zero or less gives none, and
// registering such a device maps no roles.
ControllerDevice makeDevice(std::string descriptor, std::string displayName, int axisCount) {
    ControllerDevice device;
    device.type = "joystick";
    device.descriptor = std::move(descriptor);
    device.displayName = std::move(displayName);
    for (int i = 1; i <= axisCount; ++i) device.axes.push_back({i, ""});
    return device;
}

// "Xbox 360 Wireless Receiver for Windows" becomes "XBOX 360 WIRELESS RECEIVER", while an unlisted
// "My Pad" becomes "MY PAD".
std::string modelName(std::string_view displayName) {
    std::string upper(displayName);
    // The cast to unsigned char matters for names with non-ASCII bytes: std::toupper has undefined
    // behaviour for negative values other than EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const ModelMap& model : MODELS)
        if (upper.starts_with(model.prefix)) return std::string(model.prefix);
    return upper;
}

// Compares for equality, not by prefix, so pass the result of modelName; a raw device name with a
// longer ending finds nothing.
std::optional<AxisRecord> axisMapOf(std::string_view model) {
    for (const ModelMap& m : MODELS)
        if (m.prefix == model) return m.axes;
    return std::nullopt;
}

// Services holds the event source by reference, so that source has to outlive the layer's use of
// it.
void init(Services services) {
    State& s = state();
    s.services = std::make_unique<Services>(std::move(services));
    // The services are already stored at this point, so registration can still send its analytics
    // event where the layer does not listen.
    if (!isAndroid() && !debugFlagsOn()) return;
    s.additionalControllerDrivers.clear();
    s.keyListener = s.services->events.addKeyListener([](platform::KeyEvent& e) { return handleKey(e); });
    s.axisListener = s.services->events.addAxisListener([](platform::AxisEvent& e) { return handleAxis(e); });
}

// Connected controllers, axis records, the services and the driver list itself are kept. Called
// from inside a listener, it also ends the current dispatch, because fire finds the live list
// empty.
void destroy() {
    if (!isAndroid()) return;
    State& s = state();
    s.listenersById.clear();
    for (auto& list : s.listenersByType) list.clear();
    s.keyListener.reset();
    s.axisListener.reset();
    s.overlay.reset();
    // Iterates over a copy, so a driver may change the list from its own destroy.
    const auto drivers = s.additionalControllerDrivers;
    for (const auto& driver : drivers) driver->destroy();
}

// Unlike destroy, this lets go of the drivers without calling their destroy, and forgets
// connections and services too. Detection then needs another init.
void reset() {
    State& s = state();
    s.keyListener.reset();
    s.axisListener.reset();
    s = State{};
}

// Compares the platform's list with what earlier polls registered. If one poll saw descriptors a
// and b and the next sees just b, then a is unregistered. Repeated polling is cheap because
// registerController returns early for a known device.
void detectControllers() {
    State& s = state();
    if (!isAndroid() || !s.services) return;
    std::set<std::string> seen;
    if (s.services->inputDevices) {
        for (const platform::InputDevice& device : s.services->inputDevices()) {
            if (device.type != "joystick") continue;
            registerController(device);
            seen.insert(device.descriptor);
            s.nativeDescriptors.insert(device.descriptor);
        }
    }
    // Whatever detection registered and the list no longer holds has been unplugged, whatever
    // the platform named it; drivers and the debug controller unregister their own.
    for (auto it = s.nativeDescriptors.begin(); it != s.nativeDescriptors.end();) {
        if (seen.contains(*it)) {
            ++it;
            continue;
        }
        unregisterController(*it);
        // Erasing yields the next iterator; advancing the erased one would be undefined behaviour.
        it = s.nativeDescriptors.erase(it);
    }
    const auto drivers = s.additionalControllerDrivers;
    for (const auto& driver : drivers) driver->detectControllers();
}

// Records the model, makes this controller the latest one and maps its axes.
void registerController(const ControllerDevice& device) {
    State& s = state();
    const std::string model = modelName(device.displayName);
    const auto known = s.connectedControllers.find(device.descriptor);
    // A known descriptor with an unchanged model stops here, so a poll neither repeats the
    // analytics event, resets a held stick nor changes which controller counts as the latest.
    if (known != s.connectedControllers.end() && known->second == model) return;
    s.connectedControllers[device.descriptor] = model;
    // Removing the old position first keeps a descriptor unique in the order when it returns under
    // another model.
    std::erase(s.connectionOrder, device.descriptor);
    s.connectionOrder.push_back(device.descriptor);
    utils::log.debug("Controller Connected", device.descriptor, model);
    if (s.services && s.services->logAnalyticsEvent)
        s.services->logAnalyticsEvent("Controller Connected",
                                      {{"descriptor", device.descriptor}, {"displayName", model}, {"type", device.type}});
    mapAxes(device, model);
}

// An unknown descriptor is ignored. When the latest controller goes, captions and images fall back
// to the one registered before it: with an OUYA and then an Xbox pad connected, removing the Xbox
// pad brings the OUYA captions back.
void unregisterController(const std::string& descriptor) {
    State& s = state();
    // The axis record and stick state stay: late axis events still become controller events.
    if (s.connectedControllers.erase(descriptor) == 0) return;
    std::erase(s.connectionOrder, descriptor);
}

bool isControllerConnected() { return debugFlagsOn() || !state().connectedControllers.empty(); }

void addControllerDriver(std::shared_ptr<ControllerDriver> driver) {
    state().additionalControllerDrivers.push_back(std::move(driver));
}

void registerListener(const std::string& id, EventType type, ListenerPtr listener) {
    State& s = state();
    // Copied here and moved on the next line; the other way round this list would receive a null
    // pointer.
    s.listenersById[id].push_back(listener);
    s.listenersByType[static_cast<std::size_t>(type)].push_back(std::move(listener));
}

// Wraps the function in a new shared pointer and returns it, so the caller can register that same
// pointer for further event types.
ListenerPtr registerListener(const std::string& id, EventType type, Listener listener) {
    auto shared = std::make_shared<const Listener>(std::move(listener));
    registerListener(id, type, shared);
    return shared;
}

// Removal goes by pointer across all event types and takes out duplicates as well. A pointer also
// registered under a second id therefore goes silent too. An unknown id does nothing.
void unregisterId(const std::string& id) {
    State& s = state();
    const auto found = s.listenersById.find(id);
    if (found == s.listenersById.end()) return;
    // Taken out before the map entry is erased, which would otherwise destroy the pointers still
    // needed for the search below.
    const std::vector<ListenerPtr> owned = std::move(found->second);
    s.listenersById.erase(found);
    for (const ListenerPtr& listener : owned)
        for (auto& list : s.listenersByType) std::erase(list, listener);
}

// With no controller connected the model is empty and the standard letters apply. On OUYA the
// caption "A" belongs to B_BUTTON, so a caption does not identify the event type.
std::string getButtonCaption(EventType type) {
    const bool ouya = modelInUse() == ControllerTypes::OUYA;
    switch (type) {
        case EventType::A_BUTTON: return ouya ? "O" : "A";
        case EventType::B_BUTTON: return ouya ? "A" : "B";
        case EventType::X_BUTTON: return ouya ? "U" : "X";
        case EventType::Y_BUTTON: return "Y";
        default: return "";
    }
}

// RIGHT_TRIGGER_DOWN gives "images/buttons/ouya/OUYA_R2.png" with an OUYA pad in use. Models other
// than OUYA and AMAZON, and no controller at all, get the Xbox pictures.
std::optional<std::string> getButtonImage(EventType type) {
    struct Images {
        EventType type;
        const char *ouya, *amazon, *standard;
    };
    static constexpr std::array<Images, 10> IMAGES{{
        {EventType::A_BUTTON, "ouya/OUYA_O.png", "amazon/a.png", "xbox/a.png"},
        {EventType::B_BUTTON, "ouya/OUYA_A.png", "amazon/b.png", "xbox/b.png"},
        {EventType::X_BUTTON, "ouya/OUYA_U.png", "amazon/x.png", "xbox/x.png"},
        {EventType::Y_BUTTON, "ouya/OUYA_Y.png", "amazon/y.png", "xbox/y.png"},
        {EventType::RIGHT_SHOULDER_BUTTON, "ouya/OUYA_R1.png", "amazon/R1.png", "xbox/360_RB.png"},
        {EventType::RIGHT_TRIGGER_DOWN, "ouya/OUYA_R2.png", "amazon/R2.png", "xbox/360_RT.png"},
        {EventType::RIGHT_JOYSTICK_MOVED, "ouya/OUYA_RS_LEFT.png", "amazon/R_stick.png", "xbox/360_Right_Stick.png"},
        {EventType::LEFT_SHOULDER_BUTTON, "ouya/OUYA_L1.png", "amazon/L1.png", "xbox/360_LB.png"},
        {EventType::LEFT_TRIGGER_DOWN, "ouya/OUYA_L2.png", "amazon/L2.png", "xbox/360_LT.png"},
        {EventType::LEFT_JOYSTICK_MOVED, "ouya/OUYA_LS_RIGHT.png", "amazon/L_stick.png", "xbox/360_Left_Stick.png"},
    }};
    const std::string_view model = modelInUse();
    for (const Images& images : IMAGES) {
        if (images.type != type) continue;
        const char* file = model == ControllerTypes::OUYA     ? images.ouya
                           : model == ControllerTypes::AMAZON ? images.amazon
                                                              : images.standard;
        return std::string("images/buttons/") + file;
    }
    return std::nullopt;
}

// Returns a reference to the live value, which changes when the dispatch ends; copy it if it is
// needed later.
const std::string& dispatchingKey() { return state().dispatchingKey; }

const std::map<std::string, std::string>& connectedControllers() { return state().connectedControllers; }

std::size_t listenerCount() {
    std::size_t n = 0;
    for (const auto& list : state().listenersByType) n += list.size();
    return n;
}

int connectedControllersCount() { return static_cast<int>(state().connectedControllers.size()); }

// Returns a copy, and still finds the record of a controller that has been unregistered.
std::optional<AxisRecord> axisRecord(const std::string& descriptor) {
    const auto found = state().axis.find(descriptor);
    if (found == state().axis.end()) return std::nullopt;
    return found->second;
}

// Testing the key subscription is enough, as init, destroy and reset set or clear it together with
// the axis one.
bool isListening() { return state().keyListener.active(); }

}  // namespace GameController

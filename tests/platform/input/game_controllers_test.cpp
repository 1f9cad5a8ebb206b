/*
 * Feeds controller events into an InputSystem and compares what its listeners record with the
 * expected text. The fixture attaches virtual SDL joysticks and keeps their instance ids, which
 * the hand-made axis and button events carry to say which controller they come from. Tests list
 * the devices after plugging in and before sending events, and the descriptors they then expect
 * are the numbered names from that list. One test goes the whole way through SDL's own update and
 * event queue, while others check the name and value mapping functions directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/input/controller_models.h"
#include "platform/input/input_system.h"
#include "platform/input/sdl_input.h"

namespace platform {
namespace {

// Virtual controllers stand in for plugged-in ones; SDL maps them like a standard gamepad.
struct GameControllerInput : ::testing::Test {
    // Content and window have the same size here, as controller events carry no position that
    // would need scaling.
    InputSystem input{std::make_shared<Group>(), Viewport::letterbox(480, 320, 480, 320)};
    std::vector<SDL_JoystickID> attached;
    std::vector<std::string> heard;
    // Returns false so that events stay unhandled. The subscription is declared after input and
    // heard and is therefore destroyed before them, so the callback cannot outlive the vector it
    // writes to.
    Subscription keys = input.events().addKeyListener([this](KeyEvent& e) {
        heard.push_back(e.descriptor + " " + e.keyName + " " + keyPhaseName(e.phase));
        return false;
    });
    // std::to_string prints six decimals, so a full deflection is recorded as "Joystick 1 #4
    // 1.000000".
    Subscription axes = input.events().addAxisListener([this](AxisEvent& e) {
        heard.push_back(e.descriptor + " #" + std::to_string(e.axisNumber) + " " + std::to_string(e.normalizedValue));
        return false;
    });

    // SDL's queue belongs to the process, not to the fixture, so events left over from an earlier
    // test are dropped before this one starts.
    GameControllerInput() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }
    // unplug() erases the id from attached, which is what ends this loop. The flush comes last
    // because detaching queues events of its own.
    ~GameControllerInput() override {
        while (!attached.empty()) unplug(attached.back());
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Attaches a virtual controller with the full set of SDL axes and buttons and returns its
    // instance id. The name is the only thing that differs between devices, so it alone decides
    // which model the input system sees.
    SDL_JoystickID plugIn(const char* name) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        // The attach call returns a device index, which can shift when other devices come or go.
        // The instance id stays the same while the device is attached, so that is what gets
        // stored.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        attached.push_back(id);
        return id;
    }
    // Detaching needs a device index, so the current one is looked up from the instance id. The id
    // is taken by value, which lets the destructor pass an element of the vector erased from here.
    void unplug(SDL_JoystickID id) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        std::erase(attached, id);
    }
    // Flattens each device to "type|descriptor|displayName|number of axes", so that a failed
    // comparison shows the whole list and its order.
    std::vector<std::string> deviceSummary() {
        std::vector<std::string> out;
        for (const auto& d : input.inputDevices())
            out.push_back(d.type + "|" + d.descriptor + "|" + d.displayName + "|" + std::to_string(d.axes.size()));
        return out;
    }
    // Hands the event straight to handleSdlEvent instead of queueing it, so heard is already
    // filled when this returns. SDL's own state of the device does not change.
    void axis(SDL_JoystickID id, SDL_GameControllerAxis a, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = id;
        e.caxis.axis = static_cast<Uint8>(a);
        e.caxis.value = value;
        handleSdlEvent(input, e);
    }
    // Sets the event type and the state field to agree with each other, as SDL does for a real
    // press or release.
    void button(SDL_JoystickID id, SDL_GameControllerButton b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = id;
        e.cbutton.button = static_cast<Uint8>(b);
        e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        handleSdlEvent(input, e);
    }
};

TEST_F(GameControllerInput, TheDeviceListFollowsWhatIsPluggedIn) {
    const SDL_JoystickID ouya = plugIn("OUYA Game Controller");
    plugIn("Generic USB Pad");
    EXPECT_EQ(deviceSummary(), (std::vector<std::string>{
                                   "joystick|Joystick 1|OUYA Game Controller|6",
                                   "joystick|Joystick 2|Xbox 360 Wireless Receiver (Generic USB Pad)|6"}));
    // The remaining pad keeps number 2 when number 1 goes away, so a descriptor stays with its
    // controller.
    unplug(ouya);
    EXPECT_EQ(deviceSummary(),
              (std::vector<std::string>{"joystick|Joystick 2|Xbox 360 Wireless Receiver (Generic USB Pad)|6"}));
    // The newcomer gets number 1 but is listed last, so the order of the list is not the order of
    // the numbers. It reports 14 axes although the virtual device has six: the count follows the
    // model's layout, whose triggers are numbered 13 and 14 in the axis order test.
    plugIn("PLAYSTATION(R)3 Controller");
    EXPECT_EQ(deviceSummary(), (std::vector<std::string>{
                                   "joystick|Joystick 2|Xbox 360 Wireless Receiver (Generic USB Pad)|6",
                                   "joystick|Joystick 1|PLAYSTATION(R)3 Controller|14"}))
        << "a new controller takes the lowest free number";
}

// On this model the right trigger comes before the left one, which agrees with the 6, 5 at the end
// of its row in the next test.
TEST_F(GameControllerInput, TheAxisListNamesWhatEachPositionCarries) {
    plugIn("Amazon Fire Game Controller");
    const auto devices = input.inputDevices();
    ASSERT_EQ(devices.size(), 1u);
    std::vector<std::string> roles;
    for (const auto& a : devices[0].axes) roles.push_back(std::to_string(a.number) + ":" + a.role);
    EXPECT_EQ(roles, (std::vector<std::string>{"1:leftX", "2:leftY", "3:rightX", "4:rightY", "5:rightTrigger",
                                               "6:leftTrigger"}));
}

TEST_F(GameControllerInput, AxesArriveInTheOrderOfEachModel) {
    struct Case {
        const char* name;
        // The entries follow SDL's axis order, so the index is the SDL axis and the value is the
        // number reported. For the OUYA pad, index 2 (right x) gives 4 and index 4 (left trigger)
        // gives 3.
        std::array<int, 6> numbers;  // of left x, left y, right x, right y, left trigger, right trigger
    };
    const Case cases[] = {
        {"Amazon Fire Game Controller", {1, 2, 3, 4, 6, 5}},
        {"OUYA Game Controller", {1, 2, 4, 5, 3, 6}},
        {"NVIDIA Corporation NVIDIA Controller v01.03", {1, 2, 4, 5, 3, 6}},
        {"Xbox 360 Wireless Receiver", {1, 2, 4, 5, 3, 6}},
        {"PLAYSTATION(R)3 Controller", {1, 2, 3, 4, 13, 14}},
        {"Moga Pro HID", {1, 2, 3, 4, 6, 5}},
        {"Green Throttle Atlas", {1, 2, 4, 5, 3, 6}},
        {"Some Other Pad", {1, 2, 4, 5, 3, 6}},
    };
    for (const auto& c : cases) {
        const SDL_JoystickID id = plugIn(c.name);
        input.inputDevices();
        heard.clear();
        // 32767 is the top of the range for sticks and triggers alike, so each axis must report
        // exactly 1.
        for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) axis(id, static_cast<SDL_GameControllerAxis>(a), 32767);
        std::vector<std::string> expected;
        for (int n : c.numbers) expected.push_back("Joystick 1 #" + std::to_string(n) + " 1.000000");
        // Comparing whole vectors also proves that each axis raises one event and no more.
        EXPECT_EQ(heard, expected) << c.name;
        unplug(id);
        // Lists the devices again once the pad is gone, as each round expects its own pad to be
        // "Joystick 1".
        input.inputDevices();
    }
}

// The two halves of a stick's range have different divisors, so both ends reach exactly 1: -16384
// / 32768 is -0.5, while 16384 / 32767 is slightly above 0.5. Triggers have no negative side, so
// -5 becomes 0.
TEST(ControllerModels, AxisValuesAreNormalised) {
    struct Case {
        SDL_GameControllerAxis axis;
        Sint16 raw;
        double value;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, -1.0},  {SDL_CONTROLLER_AXIS_LEFTX, 32767, 1.0},
        {SDL_CONTROLLER_AXIS_LEFTY, 0, 0.0},         {SDL_CONTROLLER_AXIS_RIGHTY, 16384, 16384 / 32767.0},
        {SDL_CONTROLLER_AXIS_RIGHTX, -16384, -0.5}, {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 1.0},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0, 0.0}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -5, 0.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(normalizedAxisValue(c.axis, c.raw), c.value) << c.raw;
}

TEST_F(GameControllerInput, ButtonsArriveAsKeysWithTheirControllersDescriptor) {
    plugIn("Generic USB Pad");
    // The buttons are sent from the second controller, so a descriptor that ignored the event's
    // instance id would show up as "Joystick 1".
    const SDL_JoystickID second = plugIn("OUYA Game Controller");
    input.inputDevices();
    const std::pair<SDL_GameControllerButton, const char*> cases[] = {
        {SDL_CONTROLLER_BUTTON_A, "buttonA"},
        {SDL_CONTROLLER_BUTTON_B, "buttonB"},
        {SDL_CONTROLLER_BUTTON_X, "buttonX"},
        {SDL_CONTROLLER_BUTTON_Y, "buttonY"},
        {SDL_CONTROLLER_BUTTON_BACK, "buttonSelect"},
        {SDL_CONTROLLER_BUTTON_START, "buttonStart"},
        {SDL_CONTROLLER_BUTTON_GUIDE, "buttonMode"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftShoulderButton1"},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rightShoulderButton1"},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, "leftJoystickButton"},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "rightJoystickButton"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "up"},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right"},
    };
    for (const auto& [b, name] : cases) {
        heard.clear();
        button(second, b, true);
        button(second, b, false);
        EXPECT_EQ(heard, (std::vector<std::string>{std::string("Joystick 2 ") + name + " down",
                                                   std::string("Joystick 2 ") + name + " up"}));
    }
}

// No controller is attached in this test, so the id matches no device and neither listener may be
// called.
TEST_F(GameControllerInput, EventsOfUnknownControllersAreIgnored) {
    axis(4242, SDL_CONTROLLER_AXIS_LEFTX, 100);
    button(4242, SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(heard.empty());
}

TEST_F(GameControllerInput, AControllerMovedForRealReachesTheListeners) {
    plugIn("OUYA Game Controller");
    input.inputDevices();
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(attached[0]);
    // SDL finds a joystick by instance id only while it is open, so this also checks that listing
    // the devices has opened it.
    ASSERT_NE(joystick, nullptr);
    // Clears what plugging in has queued, leaving only events caused by the changes below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, -32768);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // Virtual values only take effect on an update, which then queues the matching events.
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleSdlEvent(input, event);
    // Right x is axis 4 in the OUYA layout and -32768 normalises to -1. SDL also queues raw
    // joystick events for the same changes, and those must not add entries.
    EXPECT_EQ(heard, (std::vector<std::string>{"Joystick 1 #4 -1.000000", "Joystick 1 buttonA down"}));
}

TEST(ControllerModels, NamesOfKnownModelsStayAndOthersStandInForAnXbox360Pad) {
    EXPECT_EQ(reportedControllerName("Moga Pro HID v2"), "Moga Pro HID v2");
    EXPECT_EQ(reportedControllerName("PS4 Controller"), "Xbox 360 Wireless Receiver (PS4 Controller)");
    EXPECT_EQ(reportedControllerName(""), "Xbox 360 Wireless Receiver ()");
    // Matching ignores case and needs the whole prefix at the start of the name. Text may follow
    // it, as in "Moga Pro HID v2", but the shorter "OUYA" falls back to the Xbox 360 layout.
    EXPECT_STREQ(controllerAxisLayout("ouya game controller").namePrefix, "OUYA GAME CONTROLLER");
    EXPECT_STREQ(controllerAxisLayout("OUYA").namePrefix, "XBOX 360 WIRELESS RECEIVER") << "a prefix is whole";
}

}  // namespace
}  // namespace platform

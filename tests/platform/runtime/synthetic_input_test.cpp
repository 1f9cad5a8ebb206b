// The contract between the harness (and playtest scripts) and the input facility: what arrives
// in the frame's raw SDL events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/input/runtime_input.h"
#include "platform/runtime/input_script.h"
#include "platform/runtime/sdl_event_hook.h"
#include "testing/harness/harness.h"

using namespace platform;

namespace {

// Keeps a copy of each SDL event the runtime hands out, in order of arrival. The listener captures
// this, so a Recorder must stay where it was built and must not outlive its runtime. The
// subscription is declared after the vector so that it is set up once the vector exists and
// destroyed before it.
struct Recorder {
    std::vector<SDL_Event> events;
    Subscription sub;
    explicit Recorder(Runtime& rt) : sub(addSdlEventListener(rt, [this](const SDL_Event& e) { events.push_back(e); })) {}
    // Returns copies in arrival order, so index 0 is the first event of that type even when others
    // came between.
    std::vector<SDL_Event> ofType(Uint32 type) const {
        std::vector<SDL_Event> out;
        for (const auto& e : events)
            if (e.type == type) out.push_back(e);
        return out;
    }
};

}  // namespace

// Follows content points out to the window and back. SDL gives finger positions as fractions of
// the window, so the checks multiply by 1280 and 720 to get pixels. The point 240,160 becomes 100
// + 240 x 2.25 = 640 across and 160 x 2.25 = 360 down; the right edge at 480 becomes 1180, where
// the right bar starts.
TEST(SyntheticInput, TouchesArriveAsFingerEventsAtTheWindowPositionOfTheContentPoint) {
    harness::HarnessOptions options;
    options.contentArea = [](double, double) { return ContentSize{320, 480}; };  // 480 x 320 shown
    harness::Harness h(options);
    h.resizeWindow(1280, 720);  // scale 2.25, bars of 100 px left and right
    h.step();
    Recorder r(h.runtime());
    h.touch(TouchPhase::began, 0, 0, 3);
    h.touch(TouchPhase::moved, 240, 160, 3);
    h.touch(TouchPhase::ended, 480, 320, 3);
    h.touch(TouchPhase::cancelled, 1, 1, 4);
    EXPECT_TRUE(r.events.empty());  // not before the next frame
    h.step();
    const auto down = r.ofType(SDL_FINGERDOWN), motion = r.ofType(SDL_FINGERMOTION), up = r.ofType(SDL_FINGERUP);
    // Fatal size checks come before any indexing, here and in the tests below, so that a missing
    // event fails the test and does not read past the end.
    ASSERT_EQ(down.size(), 1u);
    ASSERT_EQ(motion.size(), 1u);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(down[0].tfinger.fingerId, 3);
    EXPECT_NEAR(down[0].tfinger.x * 1280, 100, 1e-3);
    EXPECT_NEAR(down[0].tfinger.y * 720, 0, 1e-3);
    EXPECT_NEAR(motion[0].tfinger.x * 1280, 640, 1e-3);
    EXPECT_NEAR(motion[0].tfinger.y * 720, 360, 1e-3);
    EXPECT_NEAR(up[0].tfinger.x * 1280, 1180, 1e-3);
    // SDL 2 has no finger event for a cancelled touch, so it travels as a user event of a type of
    // its own, with the touch id in the code field.
    const auto cancelled = r.ofType(touchCancelledEventType());
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].user.code, 4);
    // The window position maps back onto the content point through the viewport.
    EXPECT_NEAR(h.runtime().viewport().toContentX(motion[0].tfinger.x * 1280), 240, 1e-3);
}

// Listens at both ends of the path: the recorder sees the raw mouse events and the input's touch
// listener sees what is made of them. Every scripted move and button must show up in the first,
// but only the span in which the left button is held may show up in the second.
TEST(SyntheticInput, TheMouseArrivesAsMouseEventsAndItsLeftButtonAsTouchOneAtTheContentPoint) {
    harness::HarnessOptions options;
    options.contentArea = [](double, double) { return ContentSize{320, 480}; };  // 480 x 320 shown
    harness::Harness h(options);
    h.resizeWindow(1280, 720);  // scale 2.25, bars of 100 px left and right
    h.step();
    RuntimeInput input(h.runtime());
    std::vector<std::string> touches;
    Subscription heard = input.input().touches().addGlobalListener([&](const TouchEvent& e) {
        // Coordinates return from window pixels by subtracting the bar and dividing by the scale,
        // so they are rounded before being compared as text: (1000 - 100) / 2.25 gives 400.
        touches.push_back(std::string(touchPhaseName(e.phase)) + " " + std::to_string(e.id) + " " +
                          std::to_string(static_cast<int>(std::lround(e.x))) + "," +
                          std::to_string(static_cast<int>(std::lround(e.y))));
        return true;
    });
    Recorder r(h.runtime());
    InputScript script = InputScript::parse(
        "{\"frame\": 1, \"event\": {\"type\": \"mouse\", \"phase\": \"moved\", \"x\": 40, \"y\": 40}}\n"
        "{\"frame\": 1, \"event\": {\"type\": \"mouse\", \"phase\": \"down\", \"x\": 240, \"y\": 160}}\n"
        "{\"frame\": 1, \"event\": {\"type\": \"mouse\", \"phase\": \"moved\", \"x\": 400, \"y\": 80}}\n"
        "{\"frame\": 1, \"event\": {\"type\": \"mouse\", \"phase\": \"up\", \"x\": 480, \"y\": 320, \"button\": \"right\"}}\n"
        "{\"frame\": 2, \"event\": {\"type\": \"mouse\", \"phase\": \"up\", \"x\": 480, \"y\": 320}}\n");
    for (std::uint64_t frame = 1; frame <= 2; ++frame) {
        // The script plays the frame number it is given here, not the runtime's own count, which
        // the earlier step has already moved on. Pushing comes before the step, because the step
        // is what delivers the events.
        script.pushFrame(h.runtime(), frame);
        h.step();
    }
    const auto motion = r.ofType(SDL_MOUSEMOTION), down = r.ofType(SDL_MOUSEBUTTONDOWN), up = r.ofType(SDL_MOUSEBUTTONUP);
    ASSERT_EQ(motion.size(), 2u);
    ASSERT_EQ(down.size(), 1u);
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(motion[0].motion.x, 190);  // 100 + 40 x 2.25
    EXPECT_EQ(motion[0].motion.y, 90);
    EXPECT_EQ(down[0].button.button, SDL_BUTTON_LEFT);
    EXPECT_EQ(down[0].button.x, 640);
    EXPECT_EQ(down[0].button.y, 360);
    // The right button goes up in frame 1 and the left in frame 2, so the right one is first in
    // the list. The touch is still held at that moment and must not end until the left button's
    // release.
    EXPECT_EQ(up[0].button.button, SDL_BUTTON_RIGHT);
    // Without the button the pointer is no touch; the right button is none either.
    EXPECT_EQ(touches, (std::vector<std::string>{"began 1 240,160", "moved 1 400,80", "ended 1 480,320"}));
}

// Checks that keys and a virtual controller reach listeners as SDL's own event types with SDL's
// own values, and that SDL's joystick functions see the controller as well.
TEST(SyntheticInput, KeysAndControllersArriveAsSdlReportsThem) {
    harness::Harness h;
    Recorder r(h.runtime());
    // The second flag marks the press as an automatic repeat, which must come through in the
    // event's repeat field.
    h.key("Left", true, true);
    auto& pad = h.addController("OUYA Game Controller");
    // The controller's state is changed only after this frame, so its arrival and its input are
    // seen in separate frames.
    h.step();  // the device arrives
    pad.setAxis(1, -1.0);
    pad.setButton(0, true);
    h.step();
    const auto keys = r.ofType(SDL_KEYDOWN);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].key.keysym.sym, SDLK_LEFT);
    EXPECT_EQ(keys[0].key.repeat, 1);
    bool added = false, axis = false, button = false;
    for (const auto& e : r.events) {
        if (e.type == SDL_JOYDEVICEADDED) added = true;
        // Joystick events name the device by instance id, which is not the index that
        // SDL_JoystickNameForIndex takes. SDL counts axes from 0, so axis 1 is the second one, and
        // full negative deflection, -1.0, is the lowest 16-bit value, -32768.
        if (e.type == SDL_JOYAXISMOTION && e.jaxis.which == pad.instanceId() && e.jaxis.axis == 1)
            axis = e.jaxis.value == -32768;
        if (e.type == SDL_JOYBUTTONDOWN && e.jbutton.which == pad.instanceId()) button = true;
    }
    EXPECT_TRUE(added);
    EXPECT_TRUE(axis);
    EXPECT_TRUE(button);
    EXPECT_STREQ(SDL_JoystickNameForIndex(0), "OUYA Game Controller");
    // An unknown key name is refused at the call itself, not in the next frame.
    EXPECT_THROW(h.key("NoSuchKey", true), std::invalid_argument);
}

// Only parses and never plays: the blank line in the middle leaves no event, so three lines give
// two events. Fractions in positions are kept, and a key's phase is stored as a flag that is true
// for down.
TEST(InputScript, ReadsTouchAndKeyLinesAndSkipsBlankOnes) {
    const InputScript script = InputScript::parse(
        "{\"frame\": 2, \"event\": {\"type\": \"touch\", \"phase\": \"moved\", \"x\": 1.5, \"y\": 2, \"id\": 2}}\n"
        "\n"
        "{\"frame\": 5, \"event\": {\"type\": \"key\", \"key\": \"Escape\", \"phase\": \"up\"}}\n");
    ASSERT_EQ(script.events().size(), 2u);
    const ScriptedEvent& t = script.events()[0];
    EXPECT_EQ(t.frame, 2u);
    EXPECT_EQ(t.kind, ScriptedEvent::Kind::touch);
    EXPECT_EQ(t.touch.phase, TouchPhase::moved);
    EXPECT_DOUBLE_EQ(t.touch.x, 1.5);
    EXPECT_EQ(t.touch.id, 2);
    const ScriptedEvent& k = script.events()[1];
    EXPECT_EQ(k.kind, ScriptedEvent::Kind::key);
    EXPECT_EQ(k.key.key, "Escape");
    EXPECT_FALSE(k.key.down);
}

// The button is optional and falls back to the left one, for a move as well as for a press or
// release.
TEST(InputScript, ReadsMouseLinesWithTheLeftButtonUnlessOneIsNamed) {
    const InputScript script = InputScript::parse(
        "{\"frame\": 1, \"event\": {\"type\": \"mouse\", \"phase\": \"moved\", \"x\": 10, \"y\": 20.5}}\n"
        "{\"frame\": 2, \"event\": {\"type\": \"mouse\", \"phase\": \"down\", \"x\": 10, \"y\": 20}}\n"
        "{\"frame\": 3, \"event\": {\"type\": \"mouse\", \"phase\": \"up\", \"x\": 1, \"y\": 2, \"button\": \"right\"}}\n");
    ASSERT_EQ(script.events().size(), 3u);
    // One row for each script line, in the same order; the loop's index is streamed into the
    // messages to tell which row failed.
    const struct {
        MouseAction action;
        double x, y;
        MouseButton button;
    } expected[] = {{MouseAction::moved, 10, 20.5, MouseButton::left},
                    {MouseAction::down, 10, 20, MouseButton::left},
                    {MouseAction::up, 1, 2, MouseButton::right}};
    for (std::size_t i = 0; i < 3; ++i) {
        const ScriptedEvent& e = script.events()[i];
        EXPECT_EQ(e.kind, ScriptedEvent::Kind::mouse) << i;
        EXPECT_EQ(e.mouse.action, expected[i].action) << i;
        EXPECT_DOUBLE_EQ(e.mouse.x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(e.mouse.y, expected[i].y) << i;
        EXPECT_EQ(e.mouse.button, expected[i].button) << i;
    }
}

// A script's pad is a controller SDL adds as it would a real one: the game's input meets it in
// the device list, its buttons as key events and its sticks and trigger as axis events of the
// model it reports, until the script pulls it out.
TEST(InputScript, APadConnectsPressesMovesAndGoesAsARealControllerDoes) {
    harness::Harness h;
    RuntimeInput input(h.runtime());
    std::vector<std::string> heard;
    // Both listeners write to one list as plain text, made of the device's descriptor, the key or
    // axis, and the phase or value. A d-pad press on the second pad therefore reads "Joystick 2
    // down down", the key's name followed by its phase.
    Subscription keys = input.input().events().addKeyListener([&heard](KeyEvent& e) {
        heard.push_back(e.descriptor + " " + e.keyName + " " + keyPhaseName(e.phase));
        return false;
    });
    Subscription axes = input.input().events().addAxisListener([&heard](AxisEvent& e) {
        char value[16];
        // Two decimals hide the small error left when a value such as 0.5 passes through SDL's
        // 16-bit axis range.
        std::snprintf(value, sizeof value, "%.2f", e.normalizedValue);
        heard.push_back(e.descriptor + " axis " + std::to_string(e.axisNumber) + " " + value);
        return false;
    });
    // The line breaks sit in ordinary literals joined to the raw ones, since a raw string would
    // keep the backslash and the n as two characters. Lines without an id speak of pad 1, and a
    // pad without a name gets the Xbox model that the device check below expects.
    InputScript script = InputScript::parse(
        R"({"frame": 1, "event": {"type": "pad", "phase": "connected"}})" "\n"
        R"({"frame": 1, "event": {"type": "pad", "phase": "connected", "name": "OUYA Game Controller", "id": 2}})" "\n"
        R"({"frame": 2, "event": {"type": "padButton", "button": "a", "phase": "down"}})" "\n"
        R"({"frame": 2, "event": {"type": "padAxis", "axis": "leftx", "value": 0.5}})" "\n"
        R"({"frame": 2, "event": {"type": "padAxis", "axis": "righttrigger", "value": 1}})" "\n"
        R"({"frame": 2, "event": {"type": "padAxis", "axis": "righty", "value": 1}})" "\n"
        R"({"frame": 2, "event": {"type": "padButton", "button": "dpdown", "phase": "down", "id": 2}})" "\n"
        R"({"frame": 2, "event": {"type": "padButton", "button": "dpright", "phase": "down"}})" "\n"
        R"({"frame": 2, "event": {"type": "padButton", "button": "start", "phase": "down"}})" "\n"
        R"({"frame": 3, "event": {"type": "padButton", "button": "a", "phase": "up"}})" "\n"
        R"({"frame": 3, "event": {"type": "padButton", "button": "dpright", "phase": "up"}})" "\n"
        R"({"frame": 3, "event": {"type": "padAxis", "axis": "righttrigger", "value": 0}})" "\n"
        R"({"frame": 3, "event": {"type": "padAxis", "axis": "lefty", "value": -1, "id": 2}})" "\n"
        R"({"frame": 4, "event": {"type": "pad", "phase": "disconnected"}})" "\n");
    // Plays one script frame and returns only what was heard during it. The list is cleared first
    // and returned as a copy, so the results of frames 2 and 3 remain intact while later frames
    // run. Frames must be played in rising order, since later ones use pads connected by earlier
    // ones.
    const auto run = [&](std::uint64_t frame) {
        heard.clear();
        script.pushFrame(h.runtime(), frame);
        h.step();
        return heard;
    };
    // Looks for an exact text anywhere in the frame, so neither the order of events nor extra ones
    // among them matter.
    const auto has = [](const std::vector<std::string>& events, const std::string& event) {
        return std::find(events.begin(), events.end(), event) != events.end();
    };
    run(1);
    // Devices are listed in the order in which the script connected them, which makes pad 1 the
    // first and pad 2 the second.
    const std::vector<InputDevice> devices = input.input().inputDevices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].displayName, "Xbox 360 Wireless Receiver (Xbox 360 Controller)");
    EXPECT_EQ(devices[1].displayName, "OUYA Game Controller");
    const std::vector<std::string> pressed = run(2);
    EXPECT_TRUE(has(pressed, "Joystick 1 buttonA down")) << testing::PrintToString(pressed);
    EXPECT_TRUE(has(pressed, "Joystick 1 axis 1 0.50")) << testing::PrintToString(pressed);
    // Axis numbers in game events count from 1 and follow the model the pad reports, not the names
    // used in the script: on this pad righttrigger is heard as axis 6 and righty as axis 5.
    EXPECT_TRUE(has(pressed, "Joystick 1 axis 6 1.00")) << "the Xbox pad's right trigger; " << testing::PrintToString(pressed);
    EXPECT_TRUE(has(pressed, "Joystick 1 axis 5 1.00")) << "its right stick's y; " << testing::PrintToString(pressed);
    EXPECT_TRUE(has(pressed, "Joystick 2 down down")) << testing::PrintToString(pressed);
    // SDL maps the Xbox pad as the real model: its d-pad on a hat, its start button in its place.
    EXPECT_TRUE(has(pressed, "Joystick 1 right down")) << testing::PrintToString(pressed);
    EXPECT_TRUE(has(pressed, "Joystick 1 buttonStart down")) << testing::PrintToString(pressed);
    const std::vector<std::string> released = run(3);
    EXPECT_TRUE(has(released, "Joystick 1 buttonA up")) << testing::PrintToString(released);
    EXPECT_TRUE(has(released, "Joystick 1 right up")) << testing::PrintToString(released);
    // A released trigger must read 0.00, not -1.00: its range in the game's events begins at rest,
    // unlike a stick, which rests in the middle.
    EXPECT_TRUE(has(released, "Joystick 1 axis 6 0.00")) << testing::PrintToString(released);
    EXPECT_TRUE(has(released, "Joystick 2 axis 2 -1.00")) << testing::PrintToString(released);
    run(4);
    const std::vector<InputDevice> left = input.input().inputDevices();
    ASSERT_EQ(left.size(), 1u);
    // The remaining pad keeps its descriptor and is not renumbered when the first one goes, so a
    // game can go on telling its player by it.
    EXPECT_EQ(left[0].descriptor, "Joystick 2");
}

TEST(InputScript, RefusesPadEventsItCannotPlayNamingTheLine) {
    // Each case pairs a whole script with the full text of its error. The one script that should
    // be accepted lists no error.
    const struct {
        const char* lines;
        const char* error;
    } cases[] = {
        {R"({"frame": 1, "event": {"type": "padButton", "button": "a", "phase": "down"}})",
         "input script line 1: pad 1 is not connected"},
        {R"({"frame": 1, "event": {"type": "pad", "phase": "connected"}})" "\n"
         R"({"frame": 2, "event": {"type": "pad", "phase": "disconnected"}})" "\n"
         R"({"frame": 3, "event": {"type": "padAxis", "axis": "leftx", "value": 1}})",
         "input script line 3: pad 1 is not connected"},
        // File order is not frame order: the pad is checked in frame order.
        {R"({"frame": 5, "event": {"type": "padButton", "button": "a", "phase": "down", "id": 3}})" "\n"
         R"({"frame": 2, "event": {"type": "pad", "phase": "connected", "id": 3}})",
         ""},
        {R"({"frame": 1, "event": {"type": "pad", "phase": "connected"}})" "\n"
         R"({"frame": 1, "event": {"type": "pad", "phase": "connected"}})",
         "input script line 2: pad 1 is connected already"},
        {R"({"frame": 1, "event": {"type": "pad", "phase": "disconnected", "id": 2}})",
         "input script line 1: pad 2 is not connected"},
        {R"({"frame": 1, "event": {"type": "pad", "phase": "connected"}})" "\n"
         R"({"frame": 4, "event": {"type": "padButton", "button": "b", "phase": "down"}})" "\n"
         R"({"frame": 4, "event": {"type": "padButton", "button": "b", "phase": "up"}})",
         "input script line 3: pad 1's button \"b\" goes both down and up in frame 4: SDL reads a pad once a frame and "
         "would not see it; give the second a later frame"},
        {R"({"frame": 1, "event": {"type": "pad", "phase": "plugged"}})",
         "input script line 1: pad phase \"plugged\" is not connected or disconnected"},
        {R"({"frame": 1, "event": {"type": "padButton", "button": "z", "phase": "down"}})",
         "input script line 1: no such pad button \"z\" (a, b, x, y, back, guide, start, leftstick, rightstick, "
         "leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright)"},
        {R"({"frame": 1, "event": {"type": "padButton", "button": "a", "phase": "held"}})",
         "input script line 1: pad button phase \"held\" is not down or up"},
        {R"({"frame": 1, "event": {"type": "padAxis", "axis": "wheel", "value": 0}})",
         "input script line 1: no such pad axis \"wheel\" (leftx, lefty, rightx, righty, lefttrigger, righttrigger)"},
        {R"({"frame": 1, "event": {"type": "padAxis", "axis": "leftx", "value": 1.5}})",
         "input script line 1: a stick's \"value\" goes from -1 to 1"},
        {R"({"frame": 1, "event": {"type": "padAxis", "axis": "lefttrigger", "value": -0.5}})",
         "input script line 1: a trigger's \"value\" goes from 0 to 1"},
        {R"({"frame": 1, "event": {"type": "padAxis", "axis": "leftx"}})", "input script line 1: \"value\" must be a number"},
        {R"({"frame": 1, "event": {"type": "pad", "phase": "connected", "id": 0}})",
         "input script line 1: a pad's \"id\" must be a whole number from 1 to 1000"},
        {R"({"frame": 1, "event": {"type": "pad", "phase": "connected", "name": ""}})",
         "input script line 1: a pad's \"name\" must not be empty"},
    };
    // A case can end in two ways. If parse returns, the case passes only when it lists no error;
    // if parse throws, the message must equal the listed one in full. The trace adds the script to
    // a failure, since the messages alone may not tell which case it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        try {
            InputScript::parse(c.lines);
            EXPECT_STREQ(c.error, "") << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

// The type is judged before any other field. The first line lacks everything an event needs
// besides its type and the second carries fields a mouse event would have, yet both must give the
// same message, not one about a missing or unexpected field.
TEST(InputScript, AnUnknownEventTypeIsNamedWhateverElseTheLineHolds) {
    for (const char* line : {R"({"frame": 1, "event": {"type": "wheel"}})",
                             R"({"frame": 1, "event": {"type": "wheel", "phase": "down", "x": 1, "y": 1}})"}) {
        try {
            InputScript::parse(line);
            ADD_FAILURE() << "accepted " << line;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "input script line 1: event type \"wheel\" is not touch, key, mouse, pad, padButton or padAxis");
        }
    }
}

TEST(InputScript, AFileWithABadLineIsNamedInTheError) {
    // Both the writer and the loader use this one path, and it is also part of the expected
    // message.
    const std::string path = ::testing::TempDir() + "bad_script.jsonl";
    std::ofstream(path) << "{\"frame\": 1, \"event\": {\"type\": \"key\", \"key\": \"A\", \"phase\": \"down\"}}\n"
                           "{\"frame\": 2, \"event\": {\"type\": \"mouse\", \"phase\": \"clicked\", \"x\": 1, \"y\": 1}}\n";
    try {
        InputScript::load(path);
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()),
                  "input script " + path + " line 2: mouse phase \"clicked\" is not moved, down or up");
    }
    // The checks above do not leave the test when they fail, so the file is removed after a failed
    // comparison as well.
    std::remove(path.c_str());
}

// Covers text that is no JSON, JSON that is no object, missing fields, and fields of the wrong
// kind or value. A frame must be a whole number from 1 up, so 0 and 1.5 are both refused, and a
// position given as the text "1" does not count as a number. Key names are looked up while
// parsing, so a misspelt key is found before the script is played.
TEST(InputScript, RefusesBadLinesNamingTheLine) {
    const char* bad[] = {
        "not json",
        "[1, 2]",
        "{\"event\": {\"type\": \"key\", \"key\": \"A\", \"phase\": \"down\"}}",
        "{\"frame\": 0, \"event\": {\"type\": \"key\", \"key\": \"A\", \"phase\": \"down\"}}",
        "{\"frame\": 1.5, \"event\": {\"type\": \"key\", \"key\": \"A\", \"phase\": \"down\"}}",
        "{\"frame\": 1, \"event\": {\"type\": \"mouse\", \"phase\": \"down\"}}",
        "{\"frame\": 1, \"event\": {\"type\": \"touch\", \"phase\": \"tapped\", \"x\": 1, \"y\": 1}}",
        "{\"frame\": 1, \"event\": {\"type\": \"touch\", \"phase\": \"began\", \"x\": \"1\", \"y\": 1}}",
        "{\"frame\": 1, \"event\": {\"type\": \"key\", \"key\": \"NoSuchKey\", \"phase\": \"down\"}}",
        "{\"frame\": 1, \"event\": {\"type\": \"key\", \"key\": \"A\", \"phase\": \"held\"}}",
        "{\"frame\": 1, \"event\": {\"type\": \"mouse\", \"phase\": \"moved\", \"x\": 1}}",
        "{\"frame\": 1, \"event\": {\"type\": \"mouse\", \"phase\": \"down\", \"x\": 1, \"y\": 1, \"button\": \"fourth\"}}",
        "{\"frame\": 1, \"event\": {\"phase\": \"down\"}}",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        try {
            InputScript::parse(std::string("\n") + line + "\n");
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // Only the start of the message is compared, so the wording after the line number can
            // change without breaking this test.
            EXPECT_EQ(std::string(e.what()).rfind("input script line 2: ", 0), 0u) << e.what();
        }
    }
    // A file that cannot be opened gives a different kind of exception from a bad line:
    // std::invalid_argument is not derived from std::runtime_error, so callers can tell the two
    // apart.
    EXPECT_THROW(InputScript::load("/nonexistent/script.jsonl"), std::runtime_error);
}

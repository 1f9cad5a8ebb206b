// The contract between the harness (and playtest scripts) and the input facility: what arrives
// in the frame's raw SDL events.
#include <SDL.h>
#include <gtest/gtest.h>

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

struct Recorder {
    std::vector<SDL_Event> events;
    Subscription sub;
    explicit Recorder(Runtime& rt) : sub(addSdlEventListener(rt, [this](const SDL_Event& e) { events.push_back(e); })) {}
    std::vector<SDL_Event> ofType(Uint32 type) const {
        std::vector<SDL_Event> out;
        for (const auto& e : events)
            if (e.type == type) out.push_back(e);
        return out;
    }
};

}  // namespace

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
    ASSERT_EQ(down.size(), 1u);
    ASSERT_EQ(motion.size(), 1u);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(down[0].tfinger.fingerId, 3);
    EXPECT_NEAR(down[0].tfinger.x * 1280, 100, 1e-3);
    EXPECT_NEAR(down[0].tfinger.y * 720, 0, 1e-3);
    EXPECT_NEAR(motion[0].tfinger.x * 1280, 640, 1e-3);
    EXPECT_NEAR(motion[0].tfinger.y * 720, 360, 1e-3);
    EXPECT_NEAR(up[0].tfinger.x * 1280, 1180, 1e-3);
    const auto cancelled = r.ofType(touchCancelledEventType());
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].user.code, 4);
    // The window position maps back onto the content point through the viewport.
    EXPECT_NEAR(h.runtime().viewport().toContentX(motion[0].tfinger.x * 1280), 240, 1e-3);
}

TEST(SyntheticInput, TheMouseArrivesAsMouseEventsAndItsLeftButtonAsTouchOneAtTheContentPoint) {
    harness::HarnessOptions options;
    options.contentArea = [](double, double) { return ContentSize{320, 480}; };  // 480 x 320 shown
    harness::Harness h(options);
    h.resizeWindow(1280, 720);  // scale 2.25, bars of 100 px left and right
    h.step();
    RuntimeInput input(h.runtime());
    std::vector<std::string> touches;
    Subscription heard = input.input().touches().addGlobalListener([&](const TouchEvent& e) {
        touches.push_back(std::string(touchPhaseName(e.phase)) + " " + std::to_string(e.id) + " " +
                          std::to_string(static_cast<int>(std::lround(e.x))) + "," +
                          std::to_string(static_cast<int>(std::lround(e.y))));
        return true;
    });
    Recorder r(h.runtime());
    const InputScript script = InputScript::parse(
        "{\"frame\": 1, \"event\": {\"type\": \"mouse\", \"phase\": \"moved\", \"x\": 40, \"y\": 40}}\n"
        "{\"frame\": 1, \"event\": {\"type\": \"mouse\", \"phase\": \"down\", \"x\": 240, \"y\": 160}}\n"
        "{\"frame\": 1, \"event\": {\"type\": \"mouse\", \"phase\": \"moved\", \"x\": 400, \"y\": 80}}\n"
        "{\"frame\": 1, \"event\": {\"type\": \"mouse\", \"phase\": \"up\", \"x\": 480, \"y\": 320, \"button\": \"right\"}}\n"
        "{\"frame\": 2, \"event\": {\"type\": \"mouse\", \"phase\": \"up\", \"x\": 480, \"y\": 320}}\n");
    for (std::uint64_t frame = 1; frame <= 2; ++frame) {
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
    EXPECT_EQ(up[0].button.button, SDL_BUTTON_RIGHT);
    // Without the button the pointer is no touch; the right button is none either.
    EXPECT_EQ(touches, (std::vector<std::string>{"began 1 240,160", "moved 1 400,80", "ended 1 480,320"}));
}

TEST(SyntheticInput, KeysAndControllersArriveAsSdlReportsThem) {
    harness::Harness h;
    Recorder r(h.runtime());
    h.key("Left", true, true);
    auto& pad = h.addController("OUYA Game Controller");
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
        if (e.type == SDL_JOYAXISMOTION && e.jaxis.which == pad.instanceId() && e.jaxis.axis == 1)
            axis = e.jaxis.value == -32768;
        if (e.type == SDL_JOYBUTTONDOWN && e.jbutton.which == pad.instanceId()) button = true;
    }
    EXPECT_TRUE(added);
    EXPECT_TRUE(axis);
    EXPECT_TRUE(button);
    EXPECT_STREQ(SDL_JoystickNameForIndex(0), "OUYA Game Controller");
    EXPECT_THROW(h.key("NoSuchKey", true), std::invalid_argument);
}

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

TEST(InputScript, ReadsMouseLinesWithTheLeftButtonUnlessOneIsNamed) {
    const InputScript script = InputScript::parse(
        "{\"frame\": 1, \"event\": {\"type\": \"mouse\", \"phase\": \"moved\", \"x\": 10, \"y\": 20.5}}\n"
        "{\"frame\": 2, \"event\": {\"type\": \"mouse\", \"phase\": \"down\", \"x\": 10, \"y\": 20}}\n"
        "{\"frame\": 3, \"event\": {\"type\": \"mouse\", \"phase\": \"up\", \"x\": 1, \"y\": 2, \"button\": \"right\"}}\n");
    ASSERT_EQ(script.events().size(), 3u);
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

TEST(InputScript, AnUnknownEventTypeIsNamedWhateverElseTheLineHolds) {
    for (const char* line : {R"({"frame": 1, "event": {"type": "wheel"}})",
                             R"({"frame": 1, "event": {"type": "wheel", "phase": "down", "x": 1, "y": 1}})"}) {
        try {
            InputScript::parse(line);
            ADD_FAILURE() << "accepted " << line;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "input script line 1: event type \"wheel\" is not touch, key or mouse");
        }
    }
}

TEST(InputScript, AFileWithABadLineIsNamedInTheError) {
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
    std::remove(path.c_str());
}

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
            EXPECT_EQ(std::string(e.what()).rfind("input script line 2: ", 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(InputScript::load("/nonexistent/script.jsonl"), std::runtime_error);
}

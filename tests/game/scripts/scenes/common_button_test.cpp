// The common menu button and background, and a screen of buttons in each of their looks drawn
// headless to a PNG (under the temporary folder, or $HOGS_SHOTS_DIR) for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/scripts/controls/widget_fixture.h"
#include "platform/display/image.h"
#include "scripts/services/sound.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/scenes/common.h"
#include "scripts/utils/screen.h"

namespace {

using namespace controls_test;

// Runs on the widget fixture with the screen helpers attached, so the tests can ask for the
// visible area's edges and centre as well as build widgets.
struct CommonButtonTest : WidgetTest {
    // Held as a member so the attachment lasts for the whole test. Base-class members are built
    // before this initializer runs and destroyed after it.
    platform::Subscription screen = utils::Screen::attach(h.runtime());

    // The cast is unchecked: the component must be non-null and its primary object must really be
    // a platform image, otherwise the behaviour is undefined.
    static std::string fileOf(const components::ComponentPtr& image) {
        return static_cast<const platform::Image&>(*image->display.primaryObject).file();
    }
};

// Builds one button per case and records which indicator pictures are visible before and after it
// takes the focus, then compares the whole list, so a missing, extra or reordered picture fails
// too.
TEST_F(CommonButtonTest, ButtonIndicatorsFollowTheController) {
    struct Shown {
        std::string file;  // the end of the picture's path
        bool unfocused, focused;
        bool operator==(const Shown&) const = default;
    };
    struct Case {
        const char* name;
        bool controller, isBack, alwaysShow;
        std::vector<Shown> images;  // back to front
    };
    // The O picture shows without focus only where alwaysShow is set. The A picture of a back
    // button shows either way. Without a controller there are no pictures, even with isBack and
    // alwaysShow both set.
    const std::vector<Case> cases{
        {"no controller", false, true, true, {}},
        {"controller", true, false, false, {{"OUYA_O.png", false, true}}},
        {"controller, always shown", true, false, true, {{"OUYA_O.png", true, true}}},
        {"controller, back", true, true, false, {{"OUYA_A.png", true, true}, {"OUYA_O.png", false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(ANDROID);
        // The cases share one fixture, so the joystick plugged in by the round before must go
        // first. Detection then runs before rendering, so the button is built for this case's
        // controller state.
        devices.clear();
        if (c.controller) plugIn("Joystick 1", "OUYA Game Controller");
        GameController::detectControllers();
        auto button = SceneCommon::renderCommonButton(
            {.caption = "Back", .width = 120, .isBack = c.isBack, .alwaysShowButtonIndicator = c.alwaysShow});
        std::vector<Shown> shown;
        for (const auto& image : button->display.images) {
            // Keeps what follows the last slash, so "a/b.png" gives "b.png". With no slash, npos +
            // 1 wraps to 0 and the whole name is kept.
            const std::string file = fileOf(image.component);
            // The last flag is a placeholder until the button has been focused below.
            shown.push_back({file.substr(file.rfind('/') + 1), image.component->isVisible(), false});
            EXPECT_DOUBLE_EQ(image.component->getWidth(), 22.5);
            EXPECT_DOUBLE_EQ(image.component->getHeight(), 22.5);
            // 120 is the button's width, so the pictures sit flush with its right edge. In the
            // back case both have the same size and right edge, which is why their order matters.
            EXPECT_DOUBLE_EQ(image.component->getRight(), 120);
        }
        button->focus();
        // Pairs pictures by index, so focusing must neither reorder nor remove them.
        for (std::size_t i = 0; i < shown.size(); ++i) shown[i].focused = button->display.images[i].component->isVisible();
        EXPECT_EQ(shown, c.images);
        button->destroy();
    }
}

// Width and height are left out and must come from the defaults, while the right edge, top,
// caption and parent come from the params. A touch then checks the listener and the sound
// together.
TEST_F(CommonButtonTest, BuiltFromTheDefaultsAndTheParams) {
    start(IPHONE);
    std::vector<int> sounds;
    // Collects the ids instead of playing them, to compare with the button's own id after the
    // press.
    controls::setButtonSoundPlayer([&](int id) { sounds.push_back(id); });
    auto parent = components::AbsoluteLayout::create({});
    int released = 0;
    auto button = SceneCommon::renderCommonButton(
        {.caption = "Play", .listener = [&] { ++released; }, .parent = parent, .right = 300.0, .top = 20.0});
    EXPECT_EQ(button->getParent(), parent);
    EXPECT_DOUBLE_EQ(button->getWidth(), 100);
    EXPECT_DOUBLE_EQ(button->getHeight(), 25);
    EXPECT_DOUBLE_EQ(button->getRight(), 300);
    EXPECT_DOUBLE_EQ(button->getTop(), 20);
    EXPECT_TRUE(fileOf(button->display.up).ends_with("images/buttons/button_up.png"));
    EXPECT_TRUE(fileOf(button->display.down).ends_with("images/buttons/button_down.png"));
    // An ASSERT, because fileOf dereferences the pointer on the next line; the label and sound id
    // checks below stop the test for the same reason.
    ASSERT_TRUE(button->display.disabled);
    EXPECT_TRUE(fileOf(button->display.disabled).ends_with("images/buttons/button_disabled.png"));
    ASSERT_TRUE(button->label);
    EXPECT_EQ(button->label->getText(), "Play");
    EXPECT_EQ(button->label->highlightColor(), (components::ColorList{0, 0, 0, 128}));
    EXPECT_EQ(button->label->shadowColor(), (components::ColorList{0, 0, 0, 0}));
    ASSERT_TRUE(button->soundId());
    // Either press sound is accepted, so the later check compares against the id this button holds
    // and not against a fixed constant.
    EXPECT_TRUE(*button->soundId() == services::SoundService::BUTTON_PRESS || *button->soundId() == services::SoundService::BUTTON_PRESS1);

    // With right 300, top 20 and the default size of 100 by 25, the button covers x 200 to 300 and
    // y 20 to 45, so (250, 30) is inside it.
    touch(platform::TouchPhase::began, 250, 30);
    touch(platform::TouchPhase::ended, 250, 30);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(sounds, std::vector<int>{*button->soundId()});

    auto disabled = SceneCommon::renderCommonButton({.caption = "Later", .disabled = true});
    EXPECT_FALSE(disabled->isEnabled());
}

// Runs the same walk through three buttons with two input sources; both must trigger the same
// button and leave the highlight on it.
TEST_F(CommonButtonTest, AScreenOfButtonsNavigatedByKeyboardAndController) {
    struct Case {
        const char* name;
        bool controller;
        std::vector<std::string> keys;
    };
    // Focus starts on the first button inserted, so down, down, up goes from Play to Options,
    // Credits and back to Options, and the last key triggers it.
    for (const Case& c : {Case{"keyboard", false, {"down", "down", "up", "enter"}},
                          Case{"controller", true, {"down", "down", "up", "buttonA"}}}) {
        SCOPED_TRACE(c.name);
        if (c.controller) {
            startWithController();
        } else {
            start(DESKTOP);
            controls::FocusManager::setKeyEvents(&events);
        }
        std::vector<std::string> released;
        std::vector<controls::ButtonPtr> buttons;
        auto manager = controls::FocusManager::create();
        for (const char* caption : {"Play", "Options", "Credits"}) {
            // The caption is captured as a pointer, which stays valid because it points to a
            // string literal. The released list is captured by reference and outlives the buttons,
            // which are destroyed at the end of the round.
            buttons.push_back(SceneCommon::renderCommonButton({.caption = caption, .listener = [&released, caption] {
                                                                   released.push_back(caption);
                                                               }}));
            manager->insert(buttons.back());
        }
        for (const std::string& key : c.keys) release(key);
        EXPECT_EQ(released, std::vector<std::string>{"Options"});
        EXPECT_TRUE(buttons[1]->display.highlight->isVisible());
        EXPECT_FALSE(buttons[0]->display.highlight->isVisible());
        // The manager goes first, so it is never left holding destroyed buttons.
        manager->destroy();
        for (const auto& b : buttons) b->destroy();
    }
}

TEST_F(CommonButtonTest, ScreenOfButtonsInEachLook) {
    start(ANDROID);
    plugIn("Joystick 1", "OUYA Game Controller");
    GameController::detectControllers();
    auto scene = components::AbsoluteLayout::create({});
    auto background = SceneCommon::renderBackground(scene);
    EXPECT_DOUBLE_EQ(background->getWidth(), utils::Screen::width());
    EXPECT_DOUBLE_EQ(background->getTop(), utils::Screen::top());
    EXPECT_DOUBLE_EQ(background->getX(), utils::Screen::centerX());

    const double x = utils::Screen::centerX();
    auto normal = SceneCommon::renderCommonButton({.caption = "Normal", .parent = scene, .x = x, .y = 60.0, .width = 140.0});
    auto pressed = SceneCommon::renderCommonButton({.caption = "Pressed", .parent = scene, .x = x, .y = 110.0, .width = 140.0});
    auto focused = SceneCommon::renderCommonButton({.caption = "Focused", .parent = scene, .x = x, .y = 160.0, .width = 140.0});
    auto back = SceneCommon::renderCommonButton(
        {.caption = "Back", .parent = scene, .x = x, .y = 210.0, .width = 140.0, .isBack = true});
    auto disabled = SceneCommon::renderCommonButton(
        {.caption = "Disabled", .parent = scene, .x = x, .y = 260.0, .width = 140.0, .disabled = true});
    // The pressed and disabled buttons stay out of the manager. The one inserted first takes the
    // focus, which gives the Focused button its highlight.
    auto manager = controls::FocusManager::create();
    manager->insert(focused);
    manager->insert(back);
    manager->insert(normal);
    // The touch begins on the Pressed button, at y 110, and is not ended, so its down picture is
    // still showing when the frame is saved.
    touch(platform::TouchPhase::began, x, 110);
    EXPECT_TRUE(pressed->display.down->isVisible());
    EXPECT_TRUE(focused->display.highlight->isVisible());
    EXPECT_FALSE(back->display.highlight->isVisible());

    h.step(2);
    const char* shots = std::getenv("HOGS_SHOTS_DIR");
    // The temporary path is turned into a string so that both branches of the conditional have a
    // common type.
    const std::filesystem::path out =
        std::filesystem::path(shots ? shots : std::filesystem::temp_directory_path().string()) / "common_buttons.png";
    // Checks that the picture was written, not what it looks like.
    EXPECT_TRUE(h.saveFrame(out.string()));
    touch(platform::TouchPhase::cancelled, x, 110);
}

}  // namespace

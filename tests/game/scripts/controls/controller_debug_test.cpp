/*
 * Touches the on-screen controller panel and checks the keys it sends, the pictures it shows and
 * the controller it registers with GameController. The fixture gives the panel a root group and an
 * input system of its own and records each key event sent through that system. A touch on the
 * d-pad or a face button becomes a key event, which the controller layer can hear like one from a
 * real pad. Choosing a model swaps the face buttons and registers the same controller under
 * another name. The panel can be dragged, so most touches are given relative to its corner.
 */
#include "scripts/controls/controller_debug.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "controller_fixture.h"
#include "platform/display/image.h"
#include "platform/input/input_system.h"
#include "scripts/components/display_services.h"
#include "support/game_harness.h"

namespace {

using namespace controls_test;
using platform::TouchPhase;

// The panel on its own display, touched at content positions; the layer hears its keys as it
// does on the desktop with the debug flags on.
struct DebugPanel : ControllerLayer {
    // The order of these members matters: the input system is built on root, and the key listener
    // on the input system.
    harness::GameHarness h;
    platform::GroupPtr root = std::make_shared<platform::Group>();
    // Content and screen have the same size, so touch positions are content positions without
    // scaling.
    platform::InputSystem input{root, platform::Viewport::letterbox(480, 320, 480, 320)};
    std::vector<std::string> keys;
    // Returns false so that the key goes on to other listeners; the controller layer depends on
    // that when it shares these events.
    platform::Subscription heard = input.events().addKeyListener([this](platform::KeyEvent& e) {
        keys.push_back(e.keyName + " " + platform::keyPhaseName(e.phase));
        return false;
    });

    // The flags, the platform and the touch dispatcher are all set before the panel is made, as
    // its init runs under them.
    DebugPanel() {
        Globals::debug().enabled = true;
        Globals::debug().controllerInput = true;
        utils::Platform::init(DESKTOP);
        components::services::setTouchDispatcher(&input.touches());
        ControllerDebug::init({.events = input.events(), .layer = root});
    }
    // The panel goes first, while the dispatcher and the input system its parts were made with
    // still exist. The dispatcher is then cleared because it points into this fixture.
    ~DebugPanel() override {
        ControllerDebug::destroy();
        components::services::setTouchDispatcher(nullptr);
    }

    // A touch at a point of the panel, which may have been dragged.
    void touch(TouchPhase phase, double x, double y) {
        // The corner is read on each call, so a position in the panel stays right after a drag. It
        // is unsuited to dragging itself, where the corner moves between two touches.
        const auto panel = ControllerDebug::panel();
        input.touch(phase, 1, panel->getLeft() + x, panel->getTop() + y);
    }
    // A tap on the middle of the model choice's option (from 1), wherever the panel is.
    void tapOption(std::size_t index) {
        // Options count from 1 here and from 0 in the list. An index out of range throws through
        // at().
        const auto& option = ControllerDebug::modelChoice()->display.options.at(index - 1).layout;
        const platform::Rect bounds = option->display.primaryObject->contentBounds();
        const double x = (bounds.xMin + bounds.xMax) / 2, y = (bounds.yMin + bounds.yMax) / 2;
        input.touch(TouchPhase::began, 1, x, y);
        input.touch(TouchPhase::ended, 1, x, y);
    }
    void tap(double x, double y) {
        touch(TouchPhase::began, x, y);
        touch(TouchPhase::ended, x, y);
    }
    // The name must belong to something in the panel, since the search result is used without a
    // null check.
    bool shown(const std::string& name) {
        return findIn(*ControllerDebug::panel()->display.primaryObject, name)->isVisible();
    }
    // Searches depth first, beginning with the object itself, and returns the first match or null.
    // With a duplicate name, the earlier child wins.
    static platform::DisplayObject* findIn(platform::DisplayObject& object, const std::string& name) {
        if (object.name == name) return &object;
        if (auto* group = dynamic_cast<platform::Group*>(&object))
            for (const auto& child : group->children())
                if (auto* found = findIn(*child, name)) return found;
        return nullptr;
    }
    // The cast is unchecked, so the key must name one of the face button pictures.
    std::string faceImage(const std::string& key) {
        return static_cast<platform::Image*>(findIn(*ControllerDebug::panel()->display.primaryObject, key))->file();
    }
    std::vector<std::string> take() { return std::exchange(keys, {}); }
};

TEST_F(DebugPanel, RegistersAnXbox360PadWithSixAxes) {
    EXPECT_EQ(GameController::connectedControllers(),
              (std::map<std::string, std::string>{{"Debug Controller", "XBOX 360 WIRELESS RECEIVER"}}));
    EXPECT_EQ(GameController::axisRecord("Debug Controller"), (GameController::AxisRecord{1, 2, 4, 5, 3, 6}));
}

// Pressing sends nothing; the lift sends a single event in the up phase, so "up up" means the up
// key being released. Where regions share a point, the one tested first gets it.
TEST_F(DebugPanel, EachDpadRegionSendsItsKeyOnTheLift) {
    const struct {
        double dx, dy;  // from the d-pad's centre
        const char* key;
    } cases[] = {{-7, -16, "up"}, {5, -6, "up"},       // corners of up; up is tested first
                 {16, 5, "right"}, {0, 16, "down"}, {-17, -6, "left"}};
    for (const auto& c : cases) {
        touch(TouchPhase::began, ControllerDebug::DPAD_X + c.dx, ControllerDebug::DPAD_Y + c.dy);
        EXPECT_TRUE(take().empty());
        touch(TouchPhase::ended, ControllerDebug::DPAD_X + c.dx, ControllerDebug::DPAD_Y + c.dy);
        EXPECT_EQ(take(), std::vector<std::string>{std::string(c.key) + " up"}) << c.dx << "," << c.dy;
    }
}

// The highlight stays with the region first pressed, while the key is chosen by where the finger
// is lifted. Sliding from up to right therefore lights "up" but sends "right".
TEST_F(DebugPanel, APressSlidingIntoAnotherRegionSendsTheKeyWhereItIsLifted) {
    touch(TouchPhase::began, ControllerDebug::DPAD_X, ControllerDebug::DPAD_Y - 10);
    EXPECT_TRUE(shown("up"));
    touch(TouchPhase::moved, ControllerDebug::DPAD_X + 10, ControllerDebug::DPAD_Y);
    EXPECT_TRUE(shown("up"));
    EXPECT_FALSE(shown("right"));
    touch(TouchPhase::ended, ControllerDebug::DPAD_X + 10, ControllerDebug::DPAD_Y);
    EXPECT_EQ(take(), std::vector<std::string>{"right up"});
    for (const char* region : {"up", "right", "down", "left"}) EXPECT_FALSE(shown(region)) << region;

    touch(TouchPhase::began, ControllerDebug::DPAD_X, ControllerDebug::DPAD_Y + 10);
    // This point lies outside the d-pad, and the touch that began on it neither sends a key nor
    // starts dragging the panel.
    touch(TouchPhase::moved, 140, 50);
    touch(TouchPhase::ended, 140, 50);  // lifted outside every region: no key
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(shown("down"));
}

// Unlike the d-pad, a face button sends its key at the began, so the log is read before the lift.
TEST_F(DebugPanel, FaceButtonsSendTheirKeyWhenTouched) {
    using namespace ControllerDebug;
    const struct {
        double x, y;
        const char* key;
    } cases[] = {{FACE_BUTTON_X, FACE_BUTTON_Y + FACE_BUTTON_OFFSET, "buttonA"},
                 {FACE_BUTTON_X + FACE_BUTTON_OFFSET, FACE_BUTTON_Y, "buttonB"},
                 {FACE_BUTTON_X - FACE_BUTTON_OFFSET, FACE_BUTTON_Y, "buttonX"},
                 {FACE_BUTTON_X, FACE_BUTTON_Y - FACE_BUTTON_OFFSET, "buttonY"}};
    for (const auto& c : cases) {
        touch(TouchPhase::began, c.x, c.y);
        EXPECT_EQ(take(), std::vector<std::string>{std::string(c.key) + " up"});
        // If the lift sent a key as well, it would turn up in the next case's log and fail it.
        touch(TouchPhase::ended, c.x, c.y);
    }
}

TEST_F(DebugPanel, ItsKeysReachTheControllerLayer) {
    start(DESKTOP);
    // The layer is started again on the panel's own events, because keys sent there would not
    // reach a layer listening elsewhere.
    GameController::reset();
    GameController::init({.events = input.events(), .inputDevices = {}});
    int presses = 0;
    GameController::registerListener("test", GameController::EventType::X_BUTTON, [&](GameController::Payload) {
        ++presses;
        return false;
    });
    // The X button sits one offset to the left of the centre of the face buttons.
    tap(ControllerDebug::FACE_BUTTON_X - ControllerDebug::FACE_BUTTON_OFFSET, ControllerDebug::FACE_BUTTON_Y);
    EXPECT_EQ(presses, 1);
}

TEST_F(DebugPanel, ATouchElsewhereDragsThePanel) {
    const auto panel = ControllerDebug::panel();
    // Sent straight to the input system, since the helper would add the panel's changing corner.
    // Moving from (140, 55) to (240, 155) shifts the panel by 100 both ways from its start at 0,
    // 0.
    input.touch(TouchPhase::began, 1, 140, 55);
    input.touch(TouchPhase::moved, 1, 240, 155);
    EXPECT_DOUBLE_EQ(panel->getLeft(), 100);
    EXPECT_DOUBLE_EQ(panel->getTop(), 100);
    input.touch(TouchPhase::ended, 1, 240, 155);
    tap(ControllerDebug::DPAD_X, ControllerDebug::DPAD_Y - 10);  // the d-pad moved with it
    EXPECT_EQ(take(), std::vector<std::string>{"up up"});
}

TEST_F(DebugPanel, ChoosingOuyaTurnsTheFaceButtonsAndCaptions) {
    EXPECT_EQ(faceImage("buttonA"), "images/buttons/xbox/a.png");
    tapOption(2);
    EXPECT_EQ(ControllerDebug::currentControllerType(), GameController::ControllerTypes::OUYA);
    EXPECT_EQ(faceImage("buttonA"), "images/buttons/ouya/OUYA_O.png");
    EXPECT_EQ(faceImage("buttonY"), "images/buttons/ouya/OUYA_Y.png");
    // Joined in the order A, B, X, Y, so the A button is captioned O, B is A, X is U and Y stays
    // Y.
    EXPECT_EQ(GameController::getButtonCaption(GameController::EventType::A_BUTTON) +
                  GameController::getButtonCaption(GameController::EventType::B_BUTTON) +
                  GameController::getButtonCaption(GameController::EventType::X_BUTTON) +
                  GameController::getButtonCaption(GameController::EventType::Y_BUTTON),
              "OAUY");
    // The change of model replaces the registered controller and does not add a second one.
    EXPECT_EQ(GameController::connectedControllersCount(), 1);
}

// Positions are checked against the panel's constants, so a changed constant moves the expectation
// too. The fixed values, such as the top of 2 and the ring width of 10, have to be changed by
// hand.
TEST_F(DebugPanel, IsBuiltOfTheToolkitsLayoutRectangleAndRadioButtons) {
    const auto panel = ControllerDebug::panel();
    EXPECT_EQ(panel->display.primaryObject->parent(), root.get()) << "above the scenes";
    EXPECT_DOUBLE_EQ(panel->getLeft(), 0);
    EXPECT_DOUBLE_EQ(panel->getTop(), 0);
    const auto* background = findIn(*panel->display.primaryObject, "background");
    ASSERT_NE(background, nullptr);
    const platform::Rect box = background->contentBounds();
    EXPECT_DOUBLE_EQ(box.xMin, 0);
    EXPECT_DOUBLE_EQ(box.yMin, 0);
    EXPECT_DOUBLE_EQ(box.width(), ControllerDebug::DIALOG_WIDTH);
    EXPECT_DOUBLE_EQ(box.height(), ControllerDebug::DIALOG_HEIGHT);

    const auto choice = ControllerDebug::modelChoice();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getParent(), panel);
    EXPECT_DOUBLE_EQ(choice->getX(), ControllerDebug::DIALOG_WIDTH / 2);
    EXPECT_DOUBLE_EQ(choice->getTop(), 2);
    std::vector<std::string> captions;
    // The captions are read in option order, which tapOption's numbers depend on: 2 is Ouya and 3
    // is Amazon.
    for (const auto& option : choice->display.options) captions.push_back(option.caption->getText());
    EXPECT_EQ(captions, (std::vector<std::string>{"Default", "Ouya", "Amazon"}));
    EXPECT_EQ(choice->getValue(), controls::RadioValue(GameController::ControllerTypes::XBOX_360));
    EXPECT_DOUBLE_EQ(choice->display.options[0].bg->getWidth(), 10) << "rings of radius 5";
    EXPECT_LE(choice->getRight(), ControllerDebug::DIALOG_WIDTH) << "the choice fits the panel";

    const auto* dpad = findIn(*panel->display.primaryObject, "dpad");
    ASSERT_NE(dpad, nullptr);
    EXPECT_DOUBLE_EQ(dpad->x(), ControllerDebug::DPAD_X);
    EXPECT_DOUBLE_EQ(dpad->y(), ControllerDebug::DPAD_Y);
}

TEST_F(DebugPanel, TheChoiceFollowsAModelSetFromOutsideAndTheAmazonOptionPicksThatModel) {
    // Set by code and not by a tap, so the radio buttons must be brought into line by the panel.
    // The selected index counts from 1.
    ControllerDebug::setControllerType(GameController::ControllerTypes::OUYA);
    EXPECT_EQ(ControllerDebug::modelChoice()->selectedIndex(), 2u);
    EXPECT_EQ(faceImage("buttonA"), "images/buttons/ouya/OUYA_O.png");
    tapOption(3);
    EXPECT_EQ(ControllerDebug::currentControllerType(), GameController::ControllerTypes::AMAZON);
    // The key of the map stays the same and only the model name changes, so the earlier entry is
    // overwritten.
    EXPECT_EQ(GameController::connectedControllers(),
              (std::map<std::string, std::string>{{"Debug Controller", "AMAZON FIRE GAME CONTROLLER"}}));
    tapOption(1);
    EXPECT_EQ(faceImage("buttonA"), "images/buttons/xbox/a.png");
    int faces = 0;
    // Adds one for each of the four names that is found after three changes of model.
    for (const char* key : {"buttonA", "buttonB", "buttonX", "buttonY"})
        faces += findIn(*ControllerDebug::panel()->display.primaryObject, key) != nullptr;
    EXPECT_EQ(faces, 4) << "the old face buttons are gone, the new ones in";
}

TEST_F(DebugPanel, AfterDestroyNoControllerCountsWithTheFlagsOff) {
    // The fixture's destructor calls destroy again, so a second call without a panel has to be
    // accepted.
    ControllerDebug::destroy();
    EXPECT_EQ(ControllerDebug::panel(), nullptr);
    EXPECT_TRUE(root->children().empty());
    // The flags are cleared as well as the panel, since the answer checked next is the one for
    // both being gone.
    Globals::debug() = {};
    EXPECT_FALSE(GameController::isControllerConnected());
}

}  // namespace

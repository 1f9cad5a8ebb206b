/*
 * Everything the panel needs between calls sits in one State record kept with the running game,
 * and its services pointer is set only while the panel is up. init registers the device and builds
 * the panel, destroy undoes both and resets the record, and setControllerType swaps the device and
 * the face images in place. A touch on the d-pad or a face button turns into a key event through
 * sendKey; what those handlers decline falls to the background, which drags the panel. Touches
 * that take focus are recorded, so destroy can release them.
 */
#include "scripts/controls/controller_debug.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/components/composite.h"
#include "scripts/components/display_services.h"
#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"
#include "scripts/controls/game_controller.h"
#include "scripts/utils/running_game.h"

namespace ControllerDebug {

namespace {

using GameController::EventType;
namespace Types = GameController::ControllerTypes;

// The key serves both as the key name sent and as the name of the matching pressed image.
struct Region {
    double x1, x2, y1, y2;
    const char* key;
};
// In the d-pad's own coordinates (origin at its centre), bounds included, tested in this order.
constexpr std::array<Region, 4> REGIONS{{
    {-7, 5, -16, -6, "up"},
    {5, 16, -6, 5, "right"},
    {-7, 5, 5, 16, "down"},
    {-17, -7, -6, 5, "left"},
}};
constexpr const char* DPAD_IMAGE = "images/buttons/ouya/OUYA_DPAD.png";
// Same order as REGIONS: onDpadTouch uses the index of the region it found to pick the image, so
// the two lists must change together.
constexpr std::array<const char*, 4> DPAD_PRESSED{
    "images/buttons/ouya/OUYA_DPAD_UP.png", "images/buttons/ouya/OUYA_DPAD_RIGHT.png",
    "images/buttons/ouya/OUYA_DPAD_DOWN.png", "images/buttons/ouya/OUYA_DPAD_LEFT.png"};

// dx and dy are offsets from the middle of the button cluster, not panel coordinates. With the
// middle at (75, 37.5) and an offset of 12.5, buttonA sits at (75, 50) and buttonY at (75, 25).
struct FaceButton {
    EventType type;
    const char* key;
    double dx, dy;
};
constexpr std::array<FaceButton, 4> FACE_BUTTONS{{
    {EventType::A_BUTTON, "buttonA", 0, FACE_BUTTON_OFFSET},
    {EventType::B_BUTTON, "buttonB", FACE_BUTTON_OFFSET, 0},
    {EventType::X_BUTTON, "buttonX", -FACE_BUTTON_OFFSET, 0},
    {EventType::Y_BUTTON, "buttonY", 0, -FACE_BUTTON_OFFSET},
}};

// The type is compared with the current model to find the selected option, so it has to be one of
// the controller types rather than a caption.
struct ModelOption {
    const char* caption;
    std::string_view type;
};
constexpr std::array<ModelOption, 3> MODEL_OPTIONS{{
    {"Default", Types::XBOX_360}, {"Ouya", Types::OUYA}, {"Amazon", Types::AMAZON}}};
constexpr double OPTION_RADIUS = 5, OPTION_FONT_SIZE = 10, OPTION_TOP = 2;

// A default-constructed State is the "not shown" condition; destroy returns to it by assigning a
// fresh one, so a new field needs a sensible default.
struct State {
    std::unique_ptr<Services> services;
    std::string currentControllerType{Types::XBOX_360};
    std::shared_ptr<components::AbsoluteLayout> panel;
    std::shared_ptr<components::Composite> dpad;
    std::shared_ptr<components::Image> dpadImage;
    std::array<std::shared_ptr<components::Image>, 4> dpadPressed;
    std::vector<std::shared_ptr<components::Image>> faceButtons;
    controls::RadioButtonsPtr modelChoice;
    std::set<int> heldTouches;  // by the d-pad or the background
    // Finger position minus the panel's top-left corner, taken when a drag begins.
    platform::Point dragOffset;
};

State& state() { return utils::runningGame().state<State>(); }

platform::TouchDispatcher& touches() { return components::services::touches(); }

// One press gives a single event in the up phase; no down event is sent. Does nothing while the
// panel is not up.
void sendKey(const char* key) {
    if (!state().services) return;
    state().services->events.dispatchKey({.keyName = key, .phase = platform::KeyPhase::up, .descriptor = key});
}

// Reads the model from the state, so currentControllerType must be set before the call.
void registerDebugController() {
    GameController::registerController(
        GameController::makeDevice(DEBUG_CONTROLLER_DESCRIPTOR, state().currentControllerType, 6));
}

// Bounds overlap at the corners and the first match wins: (5, -6) lies in both "up" and "right"
// and gives "up". The middle, such as (0, 0), belongs to no region and gives nullptr.
const Region* regionAt(platform::Point p) {
    for (const Region& r : REGIONS)
        if (p.x >= r.x1 && p.x <= r.x2 && p.y >= r.y1 && p.y <= r.y2) return &r;
    return nullptr;
}

// Focus and the record are set together and cleared together in letGo, so heldTouches lists the
// touches whose focus destroy still has to clear.
void hold(platform::DisplayObject& object, int touchId) {
    touches().setFocus(object, touchId);
    state().heldTouches.insert(touchId);
}

void letGo(int touchId) {
    touches().clearFocus(touchId);
    state().heldTouches.erase(touchId);
}

// A cancelled touch must free its focus and restore the images just as an ended one does, though
// it sends no key.
bool isLast(platform::TouchPhase phase) {
    return phase == platform::TouchPhase::ended || phase == platform::TouchPhase::cancelled;
}

// The arm lights up when the finger lands, but the key goes out when it lifts and follows the
// region under it then. A finger that lands on "up" and lifts over "right" shows the up image
// throughout and sends "right"; lifted outside the regions, it sends nothing.
bool onDpadTouch(const platform::TouchEvent& event) {
    State& s = state();
    const platform::Point local = s.dpad->toLocalCoordinates(event.x, event.y);
    const Region* region = regionAt(local);
    const bool held = s.heldTouches.contains(event.id);
    if (region) {
        if (event.phase == platform::TouchPhase::began) {
            s.dpadPressed[static_cast<std::size_t>(region - REGIONS.data())]->setVisible(true);
            s.dpadImage->setVisible(false);
        } else if (event.phase == platform::TouchPhase::ended) {
            sendKey(region->key);
        }
    } else if (!held) {
        // A touch that neither hits an arm nor started on one is declined, so the panel can also
        // be dragged by the gaps of the d-pad.
        return false;
    }
    if (event.phase == platform::TouchPhase::began) {
        hold(*s.dpad->display.primaryObject, event.id);
    } else if (isLast(event.phase) && held) {
        // The finger may have left the arm it pressed, so all four pressed images are hidden
        // rather than the one under it now.
        letGo(event.id);
        s.dpadImage->setVisible(true);
        for (const auto& image : s.dpadPressed) image->setVisible(false);
    }
    return true;
}

// The panel follows the finger so that the point where the touch landed stays under it.
bool onBackgroundTouch(const platform::TouchEvent& event) {
    State& s = state();
    switch (event.phase) {
        case platform::TouchPhase::began:
            if (event.target) hold(*event.target, event.id);
            // With the panel at (10, 5) and a touch at (40, 30) the offset is (30, 25); a move to
            // (60, 40) then puts the panel at (30, 15). Falling through to the move step changes
            // nothing yet, since it yields the present corner again.
            s.dragOffset = {event.x - s.panel->getLeft(), event.y - s.panel->getTop()};
            [[fallthrough]];
        case platform::TouchPhase::moved:
            s.panel->setLeft(event.x - s.dragOffset.x);
            s.panel->setTop(event.y - s.dragOffset.y);
            break;
        case platform::TouchPhase::ended:
        case platform::TouchPhase::cancelled:
            letGo(event.id);
            break;
    }
    return true;
}

// Makes a square image: size is used for both width and height.
std::shared_ptr<components::Image> image(const std::string& file, double size, const components::ComponentPtr& parent,
                                         const std::string& name) {
    components::ImageParams p;
    p.file = file;
    p.width = size;
    p.height = size;
    p.parent = parent;
    auto made = components::Image::create(p);
    made->display.primaryObject->name = name;
    return made;
}

// Runs at start-up and again for each change of model, so it first removes the old images;
// otherwise they would stay in the panel under the new ones.
void buildFaceButtons() {
    State& s = state();
    for (const auto& button : s.faceButtons) button->remove();
    s.faceButtons.clear();
    for (const FaceButton& button : FACE_BUTTONS) {
        auto face = image(GameController::getButtonImage(button.type).value_or(""), FACE_BUTTON_SIZE, s.panel, button.key);
        face->setX(FACE_BUTTON_X + button.dx);
        face->setY(FACE_BUTTON_Y + button.dy);
        face->setOnTouch([key = button.key](const platform::TouchEvent& event) {
            // Unlike the d-pad, a face button sends its key when the finger lands, because the
            // declined touch may go on to become a drag of the panel.
            if (event.phase == platform::TouchPhase::began) sendKey(key);
            return false;  // the touch goes on to the background
        });
        s.faceButtons.push_back(std::move(face));
    }
}

void buildBackground() {
    components::RectangleParams p;
    p.parent = state().panel;
    p.width = DIALOG_WIDTH;
    p.height = DIALOG_HEIGHT;
    p.left = 0;
    p.top = 0;
    p.color = components::ColorList{255, 255, 255, 128};
    p.strokeColor = components::ColorList{0, 0, 0};
    p.strokeWidth = 1;
    p.onTouch = onBackgroundTouch;
    components::Rectangle::create(p)->display.primaryObject->name = "background";
}

void buildModelChoice() {
    State& s = state();
    controls::RadioButtonsParams p;
    for (const ModelOption& option : MODEL_OPTIONS)
        p.options.push_back({option.caption, std::string(option.type), option.type == s.currentControllerType});
    // A pick by the user comes in here and goes through setControllerType, the same path as a
    // change made from code.
    p.onChange = [](const std::optional<controls::RadioValue>&, const controls::RadioValue& model) {
        setControllerType(model.get<std::string>());
    };
    p.optionRadius = OPTION_RADIUS;
    p.fontSize = OPTION_FONT_SIZE;
    p.textColor = {0, 0, 0};
    p.textHighlightColor = {0, 0, 0, 0};
    p.textShadowColor = {0, 0, 0, 0};
    p.parent = s.panel;
    p.x = DIALOG_WIDTH / 2;
    p.top = OPTION_TOP;
    s.modelChoice = controls::RadioButtons::create(p);
    s.modelChoice->getLayout()->display.primaryObject->name = "model";
}

void buildDpad() {
    State& s = state();
    components::ComponentParams p;
    p.parent = s.panel;
    p.x = DPAD_X;
    p.y = DPAD_Y;
    p.onTouch = onDpadTouch;
    s.dpad = components::Composite::create(p);
    s.dpad->display.primaryObject->name = "dpad";
    s.dpadImage = image(DPAD_IMAGE, DPAD_WIDTH, s.dpad, "dpadImage");
    for (std::size_t i = 0; i < DPAD_PRESSED.size(); ++i) {
        s.dpadPressed[i] = image(DPAD_PRESSED[i], DPAD_WIDTH, s.dpad, REGIONS[i].key);
        s.dpadPressed[i]->setVisible(false);
    }
}

void buildPanel() {
    State& s = state();
    s.panel = components::AbsoluteLayout::create();
    s.panel->display.primaryObject->name = "controllerDebug";
    // Above the scenes, so it stays through every scene change.
    s.services->layer->insert(s.panel->display.primaryObject);
    s.panel->setLeft(0);
    s.panel->setTop(0);
    // The background goes in first so that the controls lie above it and get a touch before it
    // does.
    buildBackground();
    buildModelChoice();
    buildDpad();
    buildFaceButtons();
}

// Indexes of the choice start at 1: "Ouya" is entry 1 of MODEL_OPTIONS and index 2 of the choice.
// When the user's own pick caused the change, the index already matches and nothing is set. A
// model outside the options leaves the selection as it was.
void showModelInChoice() {
    State& s = state();
    for (std::size_t i = 0; i < MODEL_OPTIONS.size(); ++i)
        if (MODEL_OPTIONS[i].type == s.currentControllerType && s.modelChoice->selectedIndex() != i + 1)
            s.modelChoice->setSelected(i + 1);
}

}  // namespace

// Starting with destroy makes a second init replace the panel instead of registering the device
// twice. The services are stored before buildPanel, which takes the layer from them.
void init(Services services) {
    destroy();
    State& s = state();
    s.services = std::make_unique<Services>(std::move(services));
    s.currentControllerType = Types::XBOX_360;
    registerDebugController();
    buildPanel();
}

// Does nothing when the panel is not up, which is what lets init call it unconditionally. Focus is
// cleared before the panel goes, while the focused objects are still in place.
void destroy() {
    State& s = state();
    if (!s.services) return;
    GameController::unregisterController(DEBUG_CONTROLLER_DESCRIPTOR);
    for (int id : s.heldTouches) touches().clearFocus(id);
    if (s.panel) s.panel->remove();
    s = State{};
}

void setControllerType(std::string_view type) {
    State& s = state();
    if (!s.services || type == s.currentControllerType) return;
    s.currentControllerType = type;
    // Both models share one descriptor, so the old device is taken out before the new one goes in.
    // The model was stored just above because registerDebugController reads it.
    GameController::unregisterController(DEBUG_CONTROLLER_DESCRIPTOR);
    registerDebugController();
    buildFaceButtons();
    showModelInChoice();
}

// The view points into the state's string: copy it to keep it beyond the next model change or
// destroy.
std::string_view currentControllerType() { return state().currentControllerType; }

std::shared_ptr<components::AbsoluteLayout> panel() { return state().panel; }

controls::RadioButtonsPtr modelChoice() { return state().modelChoice; }

}  // namespace ControllerDebug

#include "scripts/controls/controller_debug.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "scripts/controls/game_controller.h"
#include "scripts/utils/running_game.h"

namespace ControllerDebug {

namespace {

using GameController::EventType;
namespace Types = GameController::ControllerTypes;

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
constexpr std::array<const char*, 4> DPAD_PRESSED{
    "images/buttons/ouya/OUYA_DPAD_UP.png", "images/buttons/ouya/OUYA_DPAD_RIGHT.png",
    "images/buttons/ouya/OUYA_DPAD_DOWN.png", "images/buttons/ouya/OUYA_DPAD_LEFT.png"};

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

struct ModelOption {
    const char* label;
    std::string_view type;
};
constexpr std::array<ModelOption, 3> MODEL_OPTIONS{{
    {"Default", Types::XBOX_360}, {"Ouya", Types::OUYA}, {"Amazon", Types::AMAZON}}};
constexpr double OPTION_WIDTH = 48, OPTION_RADIUS = 5, OPTION_FONT_SIZE = 10, OPTION_TOP = 2;
constexpr const char* OPTION_FONT = "fonts/RobotoCondensed-Regular.ttf";

struct State {
    std::unique_ptr<Services> services;
    std::string currentControllerType{Types::XBOX_360};
    platform::GroupPtr panel;
    platform::GroupPtr dpad;
    std::shared_ptr<platform::Image> dpadImage;
    std::array<std::shared_ptr<platform::Image>, 4> dpadPressed;
    std::vector<std::shared_ptr<platform::Image>> faceButtons;
    std::vector<std::shared_ptr<platform::Circle>> optionMarks;
    std::set<int> dpadTouches;
    platform::Point dragOffset;
};

State& state() { return utils::runningGame().state<State>(); }

void sendKey(const char* key) {
    if (!state().services) return;
    state().services->events.dispatchKey({.keyName = key, .phase = platform::KeyPhase::up, .descriptor = key});
}

void registerDebugController() {
    GameController::registerController(
        GameController::makeDevice(DEBUG_CONTROLLER_DESCRIPTOR, state().currentControllerType, 6));
}

const Region* regionAt(platform::Point p) {
    for (const Region& r : REGIONS)
        if (p.x >= r.x1 && p.x <= r.x2 && p.y >= r.y1 && p.y <= r.y2) return &r;
    return nullptr;
}

bool onDpadTouch(const platform::TouchEvent& event) {
    State& s = state();
    const platform::Point local = s.dpad->contentToLocal({event.x, event.y});
    const Region* region = regionAt(local);
    const bool held = s.dpadTouches.contains(event.id);
    if (region) {
        if (event.phase == platform::TouchPhase::began) {
            s.dpadPressed[static_cast<std::size_t>(region - REGIONS.data())]->setVisible(true);
            s.dpadImage->setVisible(false);
        } else if (event.phase == platform::TouchPhase::ended) {
            sendKey(region->key);
        }
    } else if (!held) {
        return false;
    }
    if (event.phase == platform::TouchPhase::began) {
        s.services->touches.setFocus(*s.dpad, event.id);
        s.dpadTouches.insert(event.id);
    } else if ((event.phase == platform::TouchPhase::ended || event.phase == platform::TouchPhase::cancelled) && held) {
        s.services->touches.clearFocus(event.id);
        s.dpadTouches.erase(event.id);
        s.dpadImage->setVisible(true);
        for (const auto& image : s.dpadPressed) image->setVisible(false);
    }
    return true;
}

bool onBackgroundTouch(const platform::TouchEvent& event) {
    State& s = state();
    switch (event.phase) {
        case platform::TouchPhase::began:
            if (event.target) s.services->touches.setFocus(*event.target, event.id);
            s.dragOffset = {event.x - s.panel->x(), event.y - s.panel->y()};
            [[fallthrough]];
        case platform::TouchPhase::moved:
            s.panel->setPosition(event.x - s.dragOffset.x, event.y - s.dragOffset.y);
            break;
        case platform::TouchPhase::ended:
        case platform::TouchPhase::cancelled:
            s.services->touches.clearFocus(event.id);
            break;
    }
    return true;
}

void buildFaceButtons() {
    State& s = state();
    for (const auto& image : s.faceButtons) image->removeSelf();
    s.faceButtons.clear();
    for (const FaceButton& button : FACE_BUTTONS) {
        auto image = s.panel->make<platform::Image>(GameController::getButtonImage(button.type).value_or(""),
                                                    FACE_BUTTON_SIZE, FACE_BUTTON_SIZE);
        image->name = button.key;
        image->setPosition(FACE_BUTTON_X + button.dx, FACE_BUTTON_Y + button.dy);
        image->addTouchListener([key = button.key](const platform::TouchEvent& event) {
            if (event.phase == platform::TouchPhase::began) sendKey(key);
            return false;  // the touch goes on to the background
        });
        s.faceButtons.push_back(image);
    }
}

void markChosenModel() {
    State& s = state();
    for (std::size_t i = 0; i < s.optionMarks.size(); ++i) {
        const bool chosen = MODEL_OPTIONS[i].type == s.currentControllerType;
        s.optionMarks[i]->setFill(chosen ? platform::Color{0, 0, 0, 1} : platform::Color{0, 0, 0, 0});
    }
}

// Three options in a row, centred on the panel, each a round mark and its label.
void buildModelChoice() {
    State& s = state();
    const double left = DIALOG_WIDTH / 2 - OPTION_WIDTH * MODEL_OPTIONS.size() / 2;
    const double y = OPTION_TOP + OPTION_RADIUS;
    for (std::size_t i = 0; i < MODEL_OPTIONS.size(); ++i) {
        const double x = left + OPTION_WIDTH * static_cast<double>(i);
        auto mark = s.panel->make<platform::Circle>(OPTION_RADIUS);
        mark->setPosition(x + OPTION_RADIUS, y);
        mark->setStrokeColor({0, 0, 0, 1});
        mark->setStrokeWidth(1);
        mark->name = std::string("model ") + MODEL_OPTIONS[i].label;
        auto label = std::make_shared<platform::Text>(
            s.services->resources,
            platform::TextOptions{.text = MODEL_OPTIONS[i].label, .font = OPTION_FONT, .fontSize = OPTION_FONT_SIZE});
        s.panel->insert(label);
        label->setFill(platform::Color{0, 0, 0, 1});
        label->setPosition(x + 2 * OPTION_RADIUS + 2 + label->width() / 2, y);
        auto choose = [type = MODEL_OPTIONS[i].type](const platform::TouchEvent& event) {
            if (event.phase == platform::TouchPhase::ended) setControllerType(type);
            return true;
        };
        mark->addTouchListener(choose);
        label->addTouchListener(choose);
        s.optionMarks.push_back(mark);
    }
    markChosenModel();
}

void buildPanel() {
    State& s = state();
    s.panel = s.services->layer->make<platform::Group>();
    s.panel->name = "controllerDebug";
    auto background = s.panel->make<platform::Rectangle>(DIALOG_WIDTH, DIALOG_HEIGHT);
    background->name = "background";
    background->setPosition(DIALOG_WIDTH / 2, DIALOG_HEIGHT / 2);
    background->setFill(platform::Color{1, 1, 1, 128.0 / 255.0});
    background->setStrokeColor({0, 0, 0, 1});
    background->setStrokeWidth(1);
    background->addTouchListener(onBackgroundTouch);

    buildModelChoice();

    s.dpad = s.panel->make<platform::Group>();
    s.dpad->name = "dpad";
    s.dpad->setPosition(DPAD_X, DPAD_Y);
    s.dpadImage = s.dpad->make<platform::Image>(DPAD_IMAGE, DPAD_WIDTH, DPAD_HEIGHT);
    for (std::size_t i = 0; i < DPAD_PRESSED.size(); ++i) {
        s.dpadPressed[i] = s.dpad->make<platform::Image>(DPAD_PRESSED[i], DPAD_WIDTH, DPAD_HEIGHT);
        s.dpadPressed[i]->name = REGIONS[i].key;
        s.dpadPressed[i]->setVisible(false);
    }
    s.dpad->addTouchListener(onDpadTouch);

    buildFaceButtons();
}

}  // namespace

void init(Services services) {
    destroy();
    State& s = state();
    s.services = std::make_unique<Services>(std::move(services));
    s.currentControllerType = Types::XBOX_360;
    registerDebugController();
    buildPanel();
}

void destroy() {
    State& s = state();
    if (!s.services) return;
    GameController::unregisterController(DEBUG_CONTROLLER_DESCRIPTOR);
    for (int id : s.dpadTouches) s.services->touches.clearFocus(id);
    if (s.panel) s.panel->removeSelf();
    s = State{};
}

void setControllerType(std::string_view type) {
    State& s = state();
    if (!s.services) return;
    s.currentControllerType = type;
    GameController::unregisterController(DEBUG_CONTROLLER_DESCRIPTOR);
    registerDebugController();
    buildFaceButtons();
    markChosenModel();
}

std::string_view currentControllerType() { return state().currentControllerType; }

platform::GroupPtr panel() { return state().panel; }

}  // namespace ControllerDebug

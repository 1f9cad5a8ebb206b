/*
 * Sets up the level and puts a tutorial between its loading and the start of play. The parameters
 * hand the tutorial to the level's start and a listener to the pit's event. The tutorial picks one
 * of two lists of dialogue steps, and its completion saves that the player has been told and then
 * calls the callback that begins the play.
 */
#include "r/worlds/paradise/levels/1-1/level.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scripts/controls/game_controller.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/levels/campaign_factory.h"
#include "scripts/services/settings.h"
#include "scripts/services/strings.h"

namespace levels::paradise::level1_1 {

namespace {

using GameController::EventType;
namespace Setting = services::SettingsService::Setting;
namespace Strings = services::StringsService;

// The sheets are drawn at their frame size: 64 x 64, in rows of eight and of four.
constexpr double FRAME_SIZE = 64;
// The frame count must agree with the sheet: 512 / 64 = 8 columns by 128 / 64 = 2 rows make 16
// frames.
const engine::DialogAnimation JOYSTICK{
    .file = JOYSTICK_ANIMATION, .width = FRAME_SIZE, .height = FRAME_SIZE, .nbrOfFrames = 16, .sheetWidth = 512, .sheetHeight = 128, .time = 2000};
// Here 256 / 64 = 4 columns by 2 rows make 8 frames.
const engine::DialogAnimation GRAB{
    .file = GRAB_ANIMATION, .width = FRAME_SIZE, .height = FRAME_SIZE, .nbrOfFrames = 8, .sheetWidth = 256, .sheetHeight = 128, .time = 10000};

std::string caption(EventType button) { return GameController::getButtonCaption(button); }

engine::DialogImage still(std::string file) { return {.file = std::move(file), .width = PICTURE_SIZE, .height = PICTURE_SIZE}; }

// A step shows a still, an animation or, when both are unset, its text alone.
engine::CutSceneAction step(std::string text, std::optional<engine::DialogImage> image, std::optional<engine::DialogAnimation> animation = {}) {
    return {.kind = engine::DialogAction{.text = std::move(text), .image = std::move(image), .animation = std::move(animation)}};
}

// A controller's button picture, where it has one.
std::optional<engine::DialogImage> buttonPicture(EventType button) {
    const std::optional<std::string> file = GameController::getButtonImage(button);
    // Without a picture for the button the step falls back to text alone, so a missing file name
    // is no error.
    return file ? std::optional(still(*file)) : std::nullopt;
}

// Covers the same topics in the same order as touchSteps, so a step added to one belongs in the
// other and in TUTORIAL_STEPS. Captions are passed in the order the text expects them: the welcome
// takes B's first, then A's.
std::vector<engine::CutSceneAction> controllerSteps() {
    return {
        step(Strings::getFormatted("levels.1-1.welcomePad", caption(EventType::B_BUTTON), caption(EventType::A_BUTTON)), still(HERO_PORTRAIT)),
        step(Strings::getString("levels.1-1.move"), buttonPicture(EventType::LEFT_JOYSTICK_MOVED)),
        step(Strings::getString("levels.1-1.aim"), buttonPicture(EventType::RIGHT_JOYSTICK_MOVED)),
        step(Strings::getString("levels.1-1.firePad"), buttonPicture(EventType::RIGHT_TRIGGER_DOWN)),
        step(Strings::getFormatted("levels.1-1.ammoPad", caption(EventType::Y_BUTTON)), still(AMMO_PICTURE)),
        step(Strings::getString("levels.1-1.oink"), still(OINK_PICTURE)),
        step(Strings::getFormatted("levels.1-1.grabPad", caption(EventType::A_BUTTON)), std::nullopt, GRAB),
        step(Strings::getString("levels.1-1.practise"), still(HERO_PORTRAIT)),
    };
}

// Moving and aiming share one animation here, and no text takes a button caption.
std::vector<engine::CutSceneAction> touchSteps() {
    return {
        step(Strings::getString("levels.1-1.welcome"), still(HERO_PORTRAIT)),
        step(Strings::getString("levels.1-1.move"), std::nullopt, JOYSTICK),
        step(Strings::getString("levels.1-1.aim"), std::nullopt, JOYSTICK),
        step(Strings::getString("levels.1-1.fire"), still(FIRE_PICTURE)),
        step(Strings::getString("levels.1-1.ammo"), still(AMMO_PICTURE)),
        step(Strings::getString("levels.1-1.oink"), still(OINK_PICTURE)),
        step(Strings::getString("levels.1-1.grab"), std::nullopt, GRAB),
        step(Strings::getString("levels.1-1.practise"), still(HERO_PORTRAIT)),
    };
}

// The intro before the tutorial has set the World running: the tutorial pauses it, so the pen
// stands still while it is read, and the play's start resumes it.
void playTutorial(Level& level, std::function<void()> onStart) {
    engine::CutSceneScript tutorial;
    // Chosen once, as the tutorial starts: a controller connected halfway through does not change
    // the steps.
    tutorial.actions = GameController::isControllerConnected() ? controllerSteps() : touchSteps();
    tutorial.pauseWorld = true;
    // The callback is moved into the closure because the cut scene ends after this function has
    // returned.
    tutorial.onComplete = [onStart = std::move(onStart)] {
        // Saved before the play begins. The tutorial does not consult this setting itself, which
        // is why it is shown again in every play.
        services::SettingsService::save(Setting::HAS_RECIEVED_INSTRUCTIONS, true);
        onStart();
    };
    level.executeCutScene(std::move(tutorial));
}

// Removes crates that reach the pit. The event's first argument is the entity that entered; one
// that no longer resolves has already left the World and needs nothing done.
void intoTheVoid(Level&, const utils::EventArgs& args) {
    if (!args.has(0)) return;
    engine::Entity* entity = engine::World::resolve(args.get<engine::EntityHandle>(0));
    if (entity && entity->name == Enums::EntityName::PUSHABLE_OBJECT) engine::World::unregisterEntity(*entity);
}

}  // namespace

LevelParams params() {
    LevelParams params;
    params.mapName = MAP_NAME;
    params.hps = 100;
    params.hasVegans = false;
    params.targetEnemies = 0;
    // The play waits for the callback that playTutorial is given, so every way out of the tutorial
    // has to call it.
    params.onLevelStart = playTutorial;
    params.eventListeners.emplace_back("callback.void", intoTheVoid);
    return params;
}

platform::SceneManager::Factory build() { return CampaignFactory::build(params()); }

}  // namespace levels::paradise::level1_1

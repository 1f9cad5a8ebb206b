/*
 * Answers each gate's switch by opening the door pieces of that gate, with a cut scene for the
 * first gate switched in a play and directly for the later ones. gateSwitched keeps the count of
 * closed gates and a flag per gate, while openGate does the opening for both paths. A separate
 * flag records that a gate has really opened, which lets the end of the cut scene tell whether its
 * own opening step was reached.
 */
#include "r/worlds/paradise/levels/1-2/level.h"

#include <string>
#include <utility>
#include <vector>

#include "r/templates/hero_stopped.h"
#include "r/templates/pan_dialogue.h"
#include "scripts/engine/world.h"
#include "scripts/entities/door_entity.h"
#include "scripts/levels/campaign_factory.h"
#include "scripts/services/sound.h"
#include "scripts/services/strings.h"

namespace levels::paradise {

namespace {

namespace World = engine::World;
namespace T = levels::templates;

// Draws the entity's sprite once now, so that a change shows while the World stands still.
void showAtOnce(const engine::Entity& entity) {
    if (engine::Sprite* sprite = World::getSprite(entity.worldIndex)) sprite->frame(World::getWorldTime(), World::getCurrentFrame());
}

}  // namespace

platform::SceneManager::Factory ThreeGatesLevel::build() { return CampaignFactory::build(params(std::make_shared<ThreeGatesLevel>())); }

LevelParams ThreeGatesLevel::params(const std::shared_ptr<ThreeGatesLevel>& module) {
    LevelParams params;
    params.mapName = "r/worlds/paradise/levels/1-2/level.json";
    params.hps = 100;
    params.hasVegans = false;
    params.targetEnemies = 0;
    params.onSceneCreated = [module](Level&) { module->startPlay(); };
    // Each listener captures its gate number by value, so one handler serves every switch: gate 2
    // listens to "switch.door2Switch.down".
    for (int gate = 1; gate <= GATES; ++gate)
        params.eventListeners.emplace_back("switch.door" + std::to_string(gate) + "Switch.down",
                                           [module, gate](Level& level, const utils::EventArgs&) { module->gateSwitched(level, gate); });
    return params;
}

void ThreeGatesLevel::startPlay() {
    firstDoorHasBeenOpened_ = false;
    gatesClosed_ = GATES;
    gatesOpened_.fill(false);
}

void ThreeGatesLevel::gateSwitched(Level& level, int gate) {
    bool& opened = gatesOpened_.at(static_cast<std::size_t>(gate - 1));
    // A switch can go down again, and without this return a repeat would lower gatesClosed_ twice
    // for one gate.
    if (opened) return;
    // The count is lowered only further down, so it equals GATES just for the first gate,
    // whichever one that is.
    if (gatesClosed_ == GATES) {
        T::executeWithHeroStopped(level, gateCutScene(gate));
    } else {
        openGate(gate, false);
    }
    --gatesClosed_;
    opened = true;
    // Repeats return earlier, so the count reaches zero once and the sound plays once per play.
    if (gatesClosed_ == 0)
        if (services::SoundService* sound = services::SoundService::current()) sound->play(services::SoundService::SUCCESS);
}

engine::CutSceneScript ThreeGatesLevel::gateCutScene(int gate) {
    const std::string number = std::to_string(gate);
    std::vector<engine::CutSceneAction> actions;
    actions.push_back(T::panAlong("openDoor" + number));
    actions.push_back({.kind = engine::PauseAction{}, .time = GATE_SHOWN_PAUSE});
    actions.push_back({.kind = engine::FunctionAction{.func = [this, gate] { openGate(gate, true); }}});
    actions.push_back(T::dialogue(services::StringsService::getString("levels.1-2.switchOpensGate"), T::Speaker::HOGSWORTH));
    actions.push_back(T::panAlong("backToSwitch" + number));
    actions.push_back(T::dialogue(services::StringsService::getString("levels.1-2.someGatesShutAgain"), T::Speaker::HOGSWORTH));
    // A skip before the gate opened still leaves it open.
    return T::panAndDialogue(std::move(actions), [this, gate] {
        // The cut scene belongs to the first gate only, so a false flag here means its function
        // action never ran.
        if (!firstDoorHasBeenOpened_) openGate(gate, false);
    });
}

void ThreeGatesLevel::openGate(int gate, bool withSwitch) {
    const std::string number = std::to_string(gate);
    for (int piece = 1; piece <= DOORS_PER_GATE; ++piece) {
        // Door pieces are named with a space and a hyphen, such as "Door 2-1" for the first piece
        // of gate 2, while its switch is "Door2Switch".
        const std::string name = "Door " + number + "-" + std::to_string(piece);
        auto* door = dynamic_cast<entities::DoorEntity*>(World::resolve(World::getEntityByMapName(name)));
        // A piece that is missing, destroyed or not a door is passed over, and the rest of the
        // gate still opens.
        if (!door || door->isDestroyed()) continue;
        door->open();
        showAtOnce(*door);
    }
    // The cut scene asks for the switch to be redrawn too, so its changed state also shows while
    // the World stands still.
    if (withSwitch)
        if (const engine::Entity* plate = World::resolve(World::getEntityByMapName("Door" + number + "Switch"))) showAtOnce(*plate);
    firstDoorHasBeenOpened_ = true;
}

}  // namespace levels::paradise

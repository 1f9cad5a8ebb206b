/*
 * Keeps the state of two gates in one module object, captured by the scene hook and by the
 * listeners, and turns plate and area events into layer swaps, sounds and swarms. Both openings
 * pass through gateOpened, which counts the gates still closed.
 */
#include "r/worlds/testering/levels/x-1/x-1.h"

#include "scripts/engine/world.h"
#include "scripts/levels/campaign_factory.h"
#include "scripts/services/sound.h"

namespace levels::testering {

namespace {

void swapSubsets(const char* shown, const char* hidden) {
    map::Map* map = engine::World::getMap();
    // Without a map only the layer swap is skipped; the callers have already changed the gate
    // state.
    if (!map) return;
    map->showLayerSubset(shown);
    map->hideLayerSubset(hidden);
}

}  // namespace

platform::SceneManager::Factory X1Level::build() { return CampaignFactory::build(params(std::make_shared<X1Level>())); }

LevelParams X1Level::params(const std::shared_ptr<X1Level>& module) {
    LevelParams params;
    params.mapName = "r/worlds/city/levels/x-1/x-1.json";
    // One module serves each scene made from these parameters, so its state is reset here;
    // otherwise a replay would keep the gates and the swarm flag of the play before.
    params.onCreateScene = [module](Level&) { module->startPlay(); };
    params.eventListeners.emplace_back("switch.gate.down", [module](Level& level, const utils::EventArgs&) { module->plateDown(level); });
    params.eventListeners.emplace_back("switch.gate.up", [module](Level& level, const utils::EventArgs&) { module->plateUp(level); });
    params.eventListeners.emplace_back("callback.area2", [module](Level&, const utils::EventArgs& args) { module->enteredArea2(args); });
    return params;
}

void X1Level::startPlay() {
    gatesClosed_ = GATES;
    gate1Open_ = gate2Open_ = swarm1Triggered_ = false;
}

void X1Level::gateOpened() {
    // Counted down before the sound is chosen: the first opening goes from 2 to 1 and plays GATE,
    // a second with the other gate still open goes from 1 to 0 and plays SUCCESS.
    --gatesClosed_;
    if (services::SoundService* sound = services::SoundService::current())
        sound->play(gatesClosed_ == 0 ? services::SoundService::SUCCESS : services::SoundService::GATE);
}

void X1Level::plateDown(Level& level) {
    if (gate1Open_) return;
    gate1Open_ = true;
    gateOpened();
    swapSubsets("gate1open", "gate1closed");
    // plateUp leaves this flag alone, so stepping on the plate again opens the gate without a
    // second swarm.
    if (swarm1Triggered_) return;
    swarm1Triggered_ = true;
    engine::World::unleashSwarm({.swarmName = "swarm1", .target = level.playerEntity});
}

void X1Level::plateUp(Level&) {
    if (!gate1Open_) return;
    ++gatesClosed_;
    gate1Open_ = false;
    swapSubsets("gate1closed", "gate1open");
}

void X1Level::enteredArea2(const utils::EventArgs& args) {
    if (gate2Open_) return;
    gate2Open_ = true;
    gateOpened();
    swapSubsets("gate2open", "gate2closed");
    engine::World::unleashSwarm({.swarmName = "swarm2", .target = args.has(0) ? args.get<engine::EntityHandle>(0) : engine::EntityHandle{}});
}

}  // namespace levels::testering

/*
 * Turns three switch events into calls of one shared listener and hands the level parameters to
 * the campaign factory; each call of the listener makes and registers SPAWNED_PER_TURN new
 * entities.
 */
#include "r/worlds/testering/levels/switch_test/switch_test.h"

#include <string>
#include <utility>

#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/levels/campaign_factory.h"

namespace levels::testering {

LevelParams SwitchTest::params() {
    LevelParams params;
    params.mapName = "r/worlds/testering/levels/switch_test/switch_test.json";
    params.endConditions.noMoreBadGuys = false;
    for (const char* name : {"switch.spawn1.triggered", "switch.spawn2.triggered", "switch.spawn3.triggered"})
        params.eventListeners.emplace_back(name, [](Level& level, const utils::EventArgs&) { callUpEnthusiasts(level); });
    return params;
}

platform::SceneManager::Factory SwitchTest::build() { return CampaignFactory::build(params()); }

void SwitchTest::callUpEnthusiasts(Level&) {
    // The parameters are built anew in each pass because constructEntity is handed them by move;
    // all the entities of a turn start on the same point.
    for (int i = 0; i < SPAWNED_PER_TURN; ++i) {
        engine::EntityParams enthusiast;
        enthusiast.values = {{"x", SPAWN_X}, {"y", SPAWN_Y}};
        engine::World::registerEntity(
            engine::World::constructEntity(std::string(Enums::EntityName::MOB_01), std::move(enthusiast)));
    }
}

}  // namespace levels::testering

// Swarms: swarm areas collect the entities they sense, hidden but for every hideMod-th one, and
// a swarm trigger or a level script releases them one after another with an order.
#include "scripts/engine/world_state.h"
#include "scripts/utils/log.h"

namespace engine::World {

void addToSwarm(const std::string& swarmName, Entity& entity, int hideMod) {
    auto& members = detail::state().swarms[swarmName];
    const int n = static_cast<int>(members.size());
    if (hideMod <= 0 || n % hideMod != 0) hideEntity(entity);
    members.push_back(entity.handle());
}

void unleashSwarm(UnleashParams params) {
    utils::log.debug(params.swarmName, "unleashSwarm");
    detail::State& s = detail::state();
    auto swarm = s.swarms.find(params.swarmName);
    if (swarm == s.swarms.end() || !s.scope) return;
    if (!params.order) {
        if (const Entity* target = resolve(params.target); target && target->exists()) {
            Order attack;
            attack.type = Enums::OrderType::ATTACK;
            attack.target = params.target;
            attack.relentless = true;
            attack.cancelWhenUnreachable = false;
            params.order = attack;
        }
    }
    int i = 0;
    // A copy: releasing may add members to the swarm.
    const std::vector<EntityHandle> members = swarm->second;
    for (const EntityHandle& handle : members) {
        ++i;
        Entity* member = resolve(handle);
        if (!member || !member->exists()) continue;
        unhideEntity(*member);
        const bool wasCullable = member->cullable;
        member->cullable = false;
        // On the World's timers: they end with it, and pausing does not hold them back.
        s.scope->performWithDelay(params.interval * i, [handle, order = params.order, wasCullable](const platform::TimerEvent&) {
            Entity* released = resolve(handle);
            if (!released) return;
            if (order) released->setOrder(*order);
            released->cullable = wasCullable;
        });
    }
}

}  // namespace engine::World

#pragma once
// An invisible point of the map that keeps making entities of one kind: one on the first of its
// ticks at or after `nextSpawnTick`, then again after a cooldown with random variance, while it
// is enabled and within its caps (`limit` spawns in all, `alive` living at once, `exists`
// registered at once). Each new entity is built from the map property subtree `spawned` (with
// the spawner's own position, layer, tile and map properties where the subtree gives none) and
// handed copies of the spawner's orders, the last one given on top.
//
// It has no body and no sprite, and it never runs orders itself: the orders it is given are the
// spawns'.
#include <optional>
#include <vector>

#include "scripts/engine/entity.h"

namespace entities {

class SpawnerEntity : public engine::Entity {
public:
    static constexpr int FIRST_SPAWN_TICK = 5;
    static constexpr int DEFAULT_COOLDOWN = 20;  // ticks

    // std::invalid_argument (which the World adds the map and object to) "A spawner needs an
    // spawned.name param." without the text `spawned.entityName`, and for a kind the running
    // World cannot build, a property of the wrong kind, or a `variance` that is negative or not
    // whole.
    explicit SpawnerEntity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;
    void setEnabled(bool on) { enabled = on; }
    // Kept for the spawns made from now on.
    void appendOrder(engine::Order order) override { initialOrders.push_back(std::move(order)); }

    bool enabled = true;
    int nextSpawnTick = FIRST_SPAWN_TICK;
    int spawnCooldown = DEFAULT_COOLDOWN;
    int spawnCooldownVariance = 0;
    int spawnedCount = 0;
    std::optional<int> limit, alive, exists;
    std::vector<engine::EntityHandle> previouslySpawned;
    std::vector<engine::Order> initialOrders;
    // What every spawn is built from.
    utils::Value spawnedParams;
    std::string spawnedEntityName;

private:
    bool maySpawn(int tickNbr);
    // Counts the leading entries that `counts` accepts, dropping the first one it refuses.
    template <typename Counts>
    int countAndPrune(Counts counts);
    void spawn(int tickNbr);
};

}  // namespace entities

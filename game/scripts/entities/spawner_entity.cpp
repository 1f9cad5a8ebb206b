/*
 * Creates entities of one kind at its own place, on a timer and within optional limits. The
 * constructor checks the map properties and prepares one parameter set that every spawn copies.
 * Each tick asks maySpawn, which tests the time, the total and then the population, and spawn
 * builds and registers the entity, records its handle and draws the next due tick. The list of
 * handles is shared by both population checks.
 */
#include "scripts/entities/spawner_entity.h"

#include <cmath>
#include <stdexcept>

#include "scripts/engine/entity_fields.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/map/map.h"
#include "scripts/utils/random.h"

namespace entities {

namespace World = engine::World;

namespace {

engine::EntityParams named(engine::EntityParams params) {
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::SPAWNER));
    return params;
}

std::optional<int> wholeNumber(const utils::Value& properties, const char* key) {
    const std::optional<double> value = engine::numberIn(properties, key);
    if (!value) return std::nullopt;
    // 30 passes and 2.5 throws. A missing key gives an empty result, so that each caller can
    // choose its own default.
    if (*value != std::floor(*value))
        throw std::invalid_argument(std::string("The entity parameter [") + key + "] must be a whole number of ticks, not " +
                                    utils::valueText(*value) + ".");
    return static_cast<int>(*value);
}

}  // namespace

SpawnerEntity::SpawnerEntity(engine::EntityParams p) : Entity(named(std::move(p))) {
    auto subtree = mapProperties.find("spawned");
    if (subtree != mapProperties.end() && !subtree->is_null() && !subtree->is_object())
        throw std::invalid_argument("The entity parameter [spawned] cannot be " + utils::valueText(*subtree) + ".");
    // An absent or null subtree yields no kind and throws just below, so the later code may
    // dereference `subtree` freely.
    const std::optional<std::string> kind =
        subtree == mapProperties.end() || subtree->is_null() ? std::nullopt : engine::textIn(*subtree, "entityName");
    if (!kind) throw std::invalid_argument("A spawner needs an spawned.name param.");
    if (!World::hasEntityType(*kind))
        throw std::invalid_argument("The spawner's spawned.entityName [" + *kind + "] is not an entity kind of this level.");
    spawnedEntityName = *kind;

    enabled = engine::booleanIn(params, "enabled").value_or(true);
    // Counted from the tick of construction: built at tick 200 with a delay of 50, the spawner
    // first becomes due at tick 250.
    if (auto delay = wholeNumber(mapProperties, "delay")) nextSpawnTick = World::getCurrentTick() + *delay;
    spawnCooldown = wholeNumber(mapProperties, "cooldown").value_or(DEFAULT_COOLDOWN);
    spawnCooldownVariance = wholeNumber(mapProperties, "variance").value_or(0);
    // A negative variance would swap the lower and upper bounds of the random draw in spawn.
    if (spawnCooldownVariance < 0) throw std::invalid_argument("The entity parameter [variance] cannot be below 0.");
    limit = wholeNumber(mapProperties, "limit");
    alive = wholeNumber(mapProperties, "alive");
    exists = wholeNumber(mapProperties, "exists");
    if (auto target = engine::textIn(mapProperties, "attackTargetName")) {
        engine::Order attack;
        attack.type = Enums::OrderType::ATTACK;
        attack.targetName = *target;
        attack.relentless = true;
        initialOrders.push_back(std::move(attack));
    }

    // The spawns take the spawner's place, layer, tile and map properties unless the subtree
    // gives its own; never the spawner's name, which would make them spawners.
    spawnedParams = *subtree;
    // A key the subtree already holds is kept; the others are copied from the spawner.
    for (const auto& [key, value] : params.items())
        if (key != "name" && !spawnedParams.contains(key)) spawnedParams[key] = value;
    // Written last and without a check, so every spawn starts at the spawner's own position.
    spawnedParams["x"] = x;
    spawnedParams["y"] = y;
}

void SpawnerEntity::tick4realz(int tickNbr) {
    // While disabled the due tick does not move, so a spawner enabled after it may spawn on its
    // next tick.
    if (enabled && maySpawn(tickNbr)) spawn(tickNbr);
}

template <typename Counts>
int SpawnerEntity::countAndPrune(Counts counts) {
    int count = 0;
    for (auto entry = previouslySpawned.begin(); entry != previouslySpawned.end(); ++entry) {
        if (!counts(World::resolve(*entry))) {
            previouslySpawned.erase(entry);
            break;
        }
        ++count;
    }
    return count;
}

bool SpawnerEntity::maySpawn(int tickNbr) {
    // The time and total tests come first because the checks after them also remove entries from
    // the list.
    if (tickNbr < nextSpawnTick) return false;
    // The total counts every spawn ever made, and deaths do not lower it: with a limit of 3
    // nothing follows the third.
    if (limit && spawnedCount >= *limit) return false;
    // A kind without a life to lose counts as alive for as long as it is registered.
    if (alive && *alive <= countAndPrune([](const Entity* e) { return e && e->exists() && e->isAlive().value_or(true); }))
        return false;
    if (exists && *exists <= countAndPrune([](const Entity* e) { return e && e->exists(); })) return false;
    return true;
}

void SpawnerEntity::spawn(int tickNbr) {
    engine::EntityParams made;
    // A copy, so that the prepared set stays whole for the next spawn.
    made.values = spawnedParams;
    engine::SpriteParams look;
    // The tile's image is added only if `gid` is an unsigned number and a map is loaded; otherwise
    // the entity is registered with no extra child.
    if (auto gid = params.find("gid"); gid != params.end() && gid->is_number_unsigned())
        if (map::Map* tileMap = World::getMap())
            look.children.push_back({tileMap->getTileImage(gid->get<std::uint32_t>()), std::nullopt, std::nullopt});
    const engine::EntityHandle spawned = World::registerEntity(World::constructEntity(spawnedEntityName, std::move(made)), std::move(look));
    if (Entity* entity = World::resolve(spawned))
        for (auto order = initialOrders.rbegin(); order != initialOrders.rend(); ++order) entity->appendOrder(*order);
    // A handle is kept and not a pointer, so an entity that has gone can be noticed when it is
    // resolved.
    previouslySpawned.push_back(spawned);
    ++spawnedCount;
    // With a cooldown of 100 and a variance of 20, a spawn at tick 500 sets the next between ticks
    // 580 and 620, any fraction dropped. A variance above the cooldown can give a tick already
    // past, which makes the spawner due at once.
    nextSpawnTick = tickNbr + static_cast<int>(utils::sharedRandom().between(spawnCooldown - spawnCooldownVariance,
                                                                             spawnCooldown + spawnCooldownVariance));
}

}  // namespace entities

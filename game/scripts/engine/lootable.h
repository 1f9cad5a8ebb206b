#pragma once
// Gems dropped at death: the rows built in for the Vido Enthusiasts and the rows given to the
// entity (`additionalLoot`) are rolled on the shared random generator, each list's gems split
// over the gem values separately and scattered beside the body, alternately left and right of
// it across all entities, 50 to 82 px away, smaller values slightly lower.
#include <string>
#include <vector>

#include "scripts/engine/entity.h"

namespace engine {

// A row of loot: `quantity` in gem value, always dropped at `probability` 1, otherwise with that
// chance. Only "gem" rows drop anything.
struct LootEntry {
    double probability = 1;
    double quantity = 0;
    std::string type;
};

struct LootRecord {
    bool hasDroppedLoot = false;
    bool dropBasicLoot = true;  // roll the rows built in for the entity's name
    double gemMultiplier = 1;
};

class Lootable : public EntityMixin {
public:
    // Reads the parameter record `lootable` (its own fields win), `dropBasicLoot` and
    // `gemMultiplier` (the map object's property, else the parameter) and the parameter list
    // `additionalLoot`; a row of another type than "gem" is left out with a warning. Composes
    // the layer. std::logic_error when a later mixin is already there; std::invalid_argument
    // naming a field of the wrong kind, a gemMultiplier outside 0 to MAX_GEM_MULTIPLIER or a
    // row's quantity outside 0 to MAX_GEM_AMOUNT.
    static Lootable& addTo(Entity& entity);

    // Drops the loot as "gem" entities registered with the World. Each call drops again.
    void dropLoot();

    // The rows built in for an entity name; empty for names without any.
    static const std::vector<LootEntry>& basicLoot(const std::string& entityName);

    LootRecord lootable;
    std::vector<LootEntry> additionalLoot;

private:
    explicit Lootable(Entity& entity);
    void drop(const std::vector<LootEntry>& rows);
    void dropGems(double quantity);

    Entity& entity_;
};

}  // namespace engine

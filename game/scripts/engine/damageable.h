#pragma once
// Hit points, damage and healing: the layer of every entity that can be hurt. A survived hit
// leaves the entity "damaged" for a few of its ticks; a fatal one marks it "dead", turns off its
// bodies, drops its loot, fires "death." + its name, and the World removes it 50 world ticks
// later, so it lies on the map, drawn dead, for about five seconds. Every applied damage fires
// "damage.<name>.<world index>" with the entity, the source and the damage.
//
// Entities made with hit points below 0 (the plain pushable object, the hurtful object) have no
// damage bookkeeping: they count as alive while they exist and refuse damage and healing.
#include <optional>
#include <string>

#include "scripts/engine/entity.h"

namespace engine {

// What a Damageable entity keeps of its hits.
struct DamageRecord {
    int damageCounter = 0;  // entity ticks left in the damaged state
    int deadCounter = 0;    // the tick after which the dead entity is removed; 0 while alive
    int damageTicks = 0;    // how long each survived hit leaves it damaged
};

class Damageable : public EntityMixin {
public:
    static constexpr double DEFAULT_HPS = 100;
    static constexpr int DEFAULT_DAMAGED_TICKS = 5;
    static constexpr int DEAD_TICKS = 50;  // world ticks from death to removal

    // Reads `hps`, `totalHps`, `minimumHps` and `maximumHps` (the map object's property, else the
    // parameter) and the parameter record `damageable` (a class may give its own `damageTicks`),
    // composes the layer and registers the damage tick. std::logic_error when a later mixin is
    // already there; std::invalid_argument naming a field of the wrong kind.
    static Damageable& addTo(Entity& entity);

    // A negative damage heals, up to `maximumHps` when there is one. True when the damage was
    // applied, or when the class's beforeDamage stopped it but asked to count it as applied.
    bool applyDamage(double damage, Entity* source = nullptr, const std::optional<std::string>& bodyName = std::nullopt);
    // Up to `totalHps`; false when the entity is not alive.
    bool heal(double amount);
    // The entity exists and has hit points above 0.
    bool isAlive() const;
    double getHps() const { return hps; }
    std::optional<double> getTotalHps() const { return totalHps; }
    // Both the full mark and the hit points.
    void setTotalHps(double value);
    void setMaximumHps(double value) { maximumHps = value; }

    double hps = DEFAULT_HPS;
    std::optional<double> totalHps;  // none for an entity made with hit points below 0
    double minimumHps = 0;
    std::optional<double> maximumHps;
    std::optional<DamageRecord> damageable;  // none for an entity made with hit points below 0
    // Set by heal; the hero's sprite shows the healing effect and clears it.
    bool healed = false;

private:
    explicit Damageable(Entity& entity);
    void damageTick();
    // A damage or heal on an entity without bookkeeping: warned about once per entity.
    bool refuse(const char* what);

    Entity& entity_;
    bool refusalWarned_ = false;
};

}  // namespace engine

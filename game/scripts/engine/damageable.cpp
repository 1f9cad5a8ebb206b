/*
 * Keeps an entity's hit points and turns hits and heals into state marks and events. The
 * constructor reads the starting numbers, addTo hangs the layer on the entity and hooks damageTick
 * into its ticks; applyDamage and heal then change the points, and damageTick runs out the
 * counters applyDamage has set. The damaged and dead marks live in the entity's own state, the
 * counters in the optional record, whose absence makes the layer refuse damage and healing.
 */
#include "scripts/engine/damageable.h"

#include <algorithm>

#include "scripts/engine/entity_fields.h"
#include "scripts/engine/lootable.h"
#include "scripts/engine/world.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/format.h"
#include "scripts/utils/log.h"

namespace engine {

Damageable* Entity::damageable() const { return mixinOf<Damageable>(*this, MixinKind::damageable); }

// Negative starting points end the constructor early: hps becomes 1 so that isAlive can hold,
// while totalHps and the record stay empty. Past that check both are set, which heal relies on
// when it reads totalHps.
Damageable::Damageable(Entity& entity) : entity_(entity) {
    hps = numberField(entity, "hps").value_or(DEFAULT_HPS);
    minimumHps = numberField(entity, "minimumHps").value_or(0);
    maximumHps = numberField(entity, "maximumHps");
    if (hps < 0) {
        hps = 1;
        return;
    }
    totalHps = numberField(entity, "totalHps").value_or(hps);
    const utils::Value* given = nullptr;
    if (auto found = entity.params.find("damageable"); found != entity.params.end() && found->is_object()) given = &*found;
    DamageRecord record;
    record.damageTicks = DEFAULT_DAMAGED_TICKS;
    if (given) {
        record.damageCounter = static_cast<int>(numberIn(*given, "damageCounter").value_or(0));
        record.deadCounter = static_cast<int>(numberIn(*given, "deadCounter").value_or(0));
        record.damageTicks = static_cast<int>(numberIn(*given, "damageTicks").value_or(DEFAULT_DAMAGED_TICKS));
    }
    damageable = record;
}

// Composing comes first, so a refused composition throws before the tick callback is registered.
// `added` stays valid because moving the unique_ptr does not move the object.
Damageable& Damageable::addTo(Entity& entity) {
    std::unique_ptr<Damageable> layer(new Damageable(entity));
    Damageable& added = *layer;
    entity.compose(MixinKind::damageable, std::move(layer));
    if (added.damageable) entity.registerOnTick([](Entity& self, int) { self.damageable()->damageTick(); });
    return added;
}

bool Damageable::isAlive() const { return entity_.exists() && hps > 0; }

bool Damageable::refuse(const char* what) {
    if (!refusalWarned_)
        utils::log.warnf("The entity %s (world index %d) was made without hit points to lose; its %s is refused.", entity_.name,
                         entity_.worldIndex, what);
    refusalWarned_ = true;
    return false;
}

bool Damageable::applyDamage(double damage, Entity* source, const std::optional<std::string>& bodyName) {
    if (!isAlive()) return false;
    // The class's hook is asked before the record is checked, so it can settle a hit even on an
    // entity without bookkeeping.
    if (auto verdict = entity_.beforeDamage(damage, source, bodyName); verdict && !verdict->apply)
        return verdict->actAsApplied.value_or(false);
    if (!damageable) return refuse("damage");

    // With 30 points, a hit of 50 and a minimum of 0 the entity ends at 0 and dies; with a minimum
    // of 1 it survives at 1. Damage of -20 at 90 gives 110, cut to 100 when that is the maximum.
    hps = std::max(hps - damage, minimumHps);
    if (maximumHps && hps > *maximumHps) hps = *maximumHps;
    entity_.afterDamage(damage, source, bodyName);

    // What the events need is taken now: a listener may end the level, and the entity with it.
    Entity& entity = entity_;
    const EntityHandle handle = entity.handle();
    const bool hasSource = source != nullptr;
    const EntityHandle sourceHandle = hasSource ? source->handle() : EntityHandle{};
    const std::string damageEvent = utils::formatText(utils::EventNames::DAMAGE_FORMAT, entity.name, entity.worldIndex);
    utils::EventBus& bus = utils::EventBus::shared();

    if (isAlive()) {
        entity.state[Entity::DAMAGED] = true;
        // A further hit restarts the countdown, it does not add to it.
        damageable->damageCounter = damageable->damageTicks;
    } else {
        entity.state[Entity::DAMAGED] = false;
        entity.state[Entity::DEAD] = true;
        // A tick number, not a countdown like damageCounter: death at tick 200 stores 250, and
        // damageTick removes the entity on its first tick past 250.
        damageable->deadCounter = entity.currentTick + DEAD_TICKS;
        if (entity.disablePhysicsOnDeath) World::disablePhysicsOnEntity(entity);
        if (Lootable* loot = entity.lootable()) loot->dropLoot();
        bus.fire(std::string(utils::EventNames::DEATH_PREFIX) + entity.name, handle);
    }
    // From here on `this` is not used; the entity only while the World still holds it.
    if (!handle || World::resolve(handle) == &entity) entity.updated();
    if (hasSource)
        bus.fire(damageEvent, handle, sourceHandle, damage);
    else
        bus.fire(damageEvent, handle, nullptr, damage);
    return true;
}

bool Damageable::heal(double amount) {
    if (!isAlive()) return false;
    if (!damageable) return refuse("healing");
    hps = std::min(hps + amount, *totalHps);
    healed = true;
    entity_.updated();
    return true;
}

void Damageable::setTotalHps(double value) {
    totalHps = value;
    hps = value;
}

void Damageable::damageTick() {
    // The short circuit stops the decrement at 0, so the damaged mark is cleared once, on the tick
    // that takes the counter from 1 to 0.
    if (damageable->damageCounter > 0 && --damageable->damageCounter == 0) {
        entity_.state[Entity::DAMAGED] = false;
        entity_.updated();
    }
    if (damageable->deadCounter > 0 && entity_.currentTick > damageable->deadCounter) World::unregisterEntity(entity_);
}

}  // namespace engine

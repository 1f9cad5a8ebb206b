/*
 * Plays a boss whose tick takes one of two paths, chosen by the IS_WOLF flag that convertToWolf
 * sets. As Grandma it keeps a single ATTACK order on the order stack. As the wolf it chains MOVE
 * orders: the hook that ends one phase appends the next, and the last one starts a howl that the
 * tick counts down. When the howl is over and the stack is empty, the tick begins a new cycle. The
 * phases share `cycleTarget_`, and the howl lives in the HOWLING flag, `howlingTicks` and
 * `howlChannel`, which have to be kept in step.
 */
#include "scripts/entities/boss03_entity.h"

#include <utility>
#include <vector>

#include "scripts/engine/damageable.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/orders.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/entities/common/body_element.h"
#include "scripts/entities/common/boss_basics.h"
#include "scripts/enums.h"
#include "scripts/services/sound.h"

namespace entities {

namespace World = engine::World;
namespace Category = Enums::EntityCategory;
namespace G = Enums::CollisionGroups;
using engine::Entity;
using engine::Order;
using services::SoundService;

namespace {

constexpr double BITE_RADIUS = 100;
// Wider than the bite, and used only for the look: a hero who touches this circle but not the bite
// circle sees the teeth and is not hurt.
constexpr double ATTACKING_RADIUS = 128;
constexpr double EVASION_RADIUS = 96;
constexpr double SENSING_RADIUS = 2000;
constexpr double HALF_FRAME = 64;  // its pictures are 128 px square
constexpr double FOOTPRINT_RADIUS = 40;
constexpr double FOOTPRINT_DENSITY = 1;

// The hit box is a sensor the size of its picture, so the hero and the mobs walk through the
// boss; only the footprint round its feet meets the terrain.
std::vector<map::BodyElement> grandmaBodies() {
    map::BodyElement footprint = element(platform::CircleShape{FOOTPRINT_RADIUS, 0, 0}, G::WALKING_FOOTPRINT, false);
    footprint.density = FOOTPRINT_DENSITY;
    return {element(platform::CircleShape{BITE_RADIUS, 0, 0}, G::ATTACK_RANGE, true),
            element(platform::CircleShape{ATTACKING_RADIUS, 0, 0}, G::SENSING_RADIUS, true, Boss03Entity::ATTACKING_SENSOR),
            element(platform::CircleShape{EVASION_RADIUS, 0, 0}, G::SENSING_RADIUS, true, Boss03Entity::EVASION_SENSOR),
            element(platform::CircleShape{SENSING_RADIUS, 0, 0}, G::SENSING_RADIUS, true),
            element(platform::BoxShape{HALF_FRAME, HALF_FRAME, 0, 0, 0}, G::HITBOX, true),
            std::move(footprint)};
}

void play(int soundId) {
    if (SoundService* sound = SoundService::current()) sound->play(soundId);
}

}  // namespace

engine::EntityParams Boss03Entity::defaults(engine::EntityParams params) {
    fillBossDefaults(params.values, {Enums::EntityName::BOSS_03, GRANDMA_HPS, GRANDMA_VELOCITY, false});
    // Shots are let into the sensing circles because getHogsworth traces a shot back to its
    // shooter.
    engine::fillMissing(params.values, "collisionFilters",
                        {{std::string(G::ATTACK_RANGE), utils::Value::array({std::string(Category::HERO)})},
                         {std::string(G::SENSING_RADIUS), utils::Value::array({std::string(Category::HERO), std::string(Category::PROJECTILE)})}});
    return params;
}

Boss03Entity::Boss03Entity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    readBossFlags(*this);
    // The map property wins over the parameter, even when it is false; with neither, the boss acts
    // by itself.
    if (const std::optional<bool> placed = engine::booleanIn(mapProperties, "unmotivated"))
        unmotivated = *placed;
    else
        unmotivated = engine::booleanIn(this->params, "unmotivated").value_or(false);
    bodies.physicsBodies = grandmaBodies();
    bodies.rotatables[BASE_ROTATABLE] = {};
    engine::SelfPropelled::addTo(*this);
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

Boss03Entity::~Boss03Entity() { silenceHowl(); }

// Finders.

Entity* Boss03Entity::getVictim() {
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(G::ATTACK_RANGE))) {
        if (record->endedTime) continue;
        // The contact may outlive the entity, so a record that no longer resolves is skipped.
        Entity* other = World::resolve(record->entity);
        if (other && other->isAlive() != false && other->isCategory({Category::HERO})) return other;
    }
    return nullptr;
}

Entity* Boss03Entity::getHogsworth(const std::optional<std::string>& sensorName, bool heroOnly) {
    Entity* found = nullptr;
    // The search stops at the first match, so the order of the contacts decides, not the distance.
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(G::SENSING_RADIUS), {.name = sensorName})) {
        if (record->endedTime) continue;
        Entity* other = World::resolve(record->entity);
        if (!other || other->isAlive() == false) continue;
        if (other->isCategory({Category::HERO}) || (!heroOnly && other->isCategory({Category::ALLY, Category::PROJECTILE}))) {
            found = other;
            break;
        }
    }
    // A hero outside the circle is thus found through a shot of his inside it. The shooter may be
    // gone or be no hero or ally, so the category is checked again below.
    if (found && found->isCategory({Category::PROJECTILE})) found = World::resolve(found->firingEntity);
    return found && found->isCategory({Category::HERO, Category::ALLY}) ? found : nullptr;
}

// Asks for heroes only, so that a shot flying past does not make the wolf show its teeth.
bool Boss03Entity::canAttack() { return getHogsworth(std::string(ATTACKING_SENSOR), true) != nullptr; }

// Thinking.

void Boss03Entity::tick4realz(int tickNbr) {
    (void)tickNbr;
    // A dead wolf gets no further ticks here and would not count its howl down, which is why
    // afterDamage has to silence it.
    if (unmotivated || !damageable()->isAlive()) return;
    if (hasState(IS_WOLF))
        tickAsWolf();
    else
        tickAsGrandma();
}

// The ATTACK order walks her to the hero and calls doAttack while he is within her reach.
void Boss03Entity::tickAsGrandma() {
    // One order at a time: a new target is looked for only after the current order has left the
    // stack.
    if (hasOrders()) return;
    Entity* hero = getHogsworth();
    if (!hero) return;
    Order attack;
    attack.type = Enums::OrderType::ATTACK;
    attack.target = hero->handle();
    attack.requireVisibility = false;
    appendOrder(std::move(attack));
}

void Boss03Entity::doAttack(Entity& target) {
    if (engine::Damageable* bitten = target.damageable()) bitten->applyDamage(GRANDMA_DAMAGE_BUCKS);
}

// The bite runs beside the cycle, in whatever phase the wolf is.
void Boss03Entity::tickAsWolf() {
    // Worked out on every tick, whatever the phase; setFlag redraws only when the answer changes.
    setFlag(ATTACKING, canAttack());
    if (hasState(HOWLING)) {
        // Read before the howl is counted down, so a hero who is close on the howl's last tick
        // still makes the wolf dodge. The count is used up by then, and the howl after that dodge
        // is a full one.
        const bool crowded = getHogsworth(std::string(EVASION_SENSOR)) != nullptr;
        handleHowling();
        // The dodge clears HOWLING as it starts, so the following ticks do not append another.
        if (crowded) evade();
    } else if (!movement()->isMoving() && !hasOrders()) {
        if (Entity* hero = getHogsworth()) prepareToCharge(*hero);
    }
    // Comes after the cycle's step, so the rest between bites holds back only the bite and never
    // the walking or howling.
    if (onCooldown()) return;
    Entity* victim = getVictim();
    if (!victim) return;
    if (engine::Damageable* bitten = victim->damageable()) bitten->applyDamage(WOLF_DAMAGE_BUCKS);
    setCooldown(WOLF_BITE_COOLDOWN);
}

// The cycle. Each phase is a walk whose hooks start and end it; the end of one appends the next,
// which the order stack starts at once.

void Boss03Entity::prepareToCharge(Entity& target) {
    // Kept for charge and escape, which run later from hooks and look the hero up again by this
    // handle.
    cycleTarget_ = target.handle();
    startPhase(Phase::runUp, randomPlaceAtDistance(*this, target.x, target.y, TILES_TO_PREP_CHARGE * TILE_SIZE, MARGINS));
}

// To where the hero stands now, the end of the run-up: he is not followed.
void Boss03Entity::charge() {
    const Entity* target = World::resolve(cycleTarget_);
    // With the hero gone the cycle just ends here; the stack runs empty and the tick looks for
    // another hero.
    if (!target) return;
    startPhase(Phase::charge, map::MapPoint{target->x, target->y});
}

void Boss03Entity::escape() {
    const Entity* target = World::resolve(cycleTarget_);
    if (!target) return;
    // Measured from where the hero stands when the charge ends, which need not be the spot the
    // wolf ran to.
    startPhase(Phase::escape, randomPlaceAtDistance(*this, target->x, target->y, TILES_TO_ESCAPE * TILE_SIZE, MARGINS));
}

// Measured from the wolf's own place, not from the hero, so a dodge may also lead past him.
void Boss03Entity::evade() { startPhase(Phase::evade, randomPlaceAtDistance(*this, x, y, TILES_TO_EVADE * TILE_SIZE, MARGINS)); }

// The hooks reach the wolf by handle and hand on only the phase: appending the next phase moves
// the order stack, and with it the hook being run.
void Boss03Entity::startPhase(Phase phase, const std::optional<map::MapPoint>& destination) {
    // Without a spot the chain breaks but nothing hangs: a failed dodge leaves the wolf howling,
    // and after any other failed phase the next idle tick tries a new run-up.
    if (!destination) return;
    Order walk = engine::Orders::moveOrder(destination->x, destination->y);
    const engine::EntityHandle self = handle();
    walk.onStarted = [self, phase] {
        if (auto* wolf = dynamic_cast<Boss03Entity*>(World::resolve(self))) wolf->phaseStarted(phase);
    };
    walk.onStopped = [self, phase] {
        if (auto* wolf = dynamic_cast<Boss03Entity*>(World::resolve(self))) wolf->phaseStopped(phase);
    };
    appendOrder(std::move(walk));
}

// Each modifier added here is removed under the same id in phaseStopped; a new phase needs its
// pair in both places.
void Boss03Entity::phaseStarted(Phase phase) {
    engine::SelfPropelled& move = *movement();
    switch (phase) {
        case Phase::runUp: move.addVelocityModifier(PREP_CHARGE_MODIFIER, PREP_CHARGE_SPEED_UP); return;
        case Phase::charge:
            setFlag(CHARGING, true);
            move.addVelocityModifier(CHARGE_MODIFIER, CHARGE_SPEED_UP);
            return;
        case Phase::escape:
            setFlag(ESCAPING, true);
            move.addVelocityModifier(ESCAPE_MODIFIER, ESCAPE_SPEED_UP);
            return;
        case Phase::evade:
            // Stops the sound and the pose but leaves `howlingTicks`, from which startHowling goes
            // on after the dodge.
            stopHowling();
            move.addVelocityModifier(EVADE_MODIFIER, EVADE_SPEED_UP);
            return;
    }
}

void Boss03Entity::phaseStopped(Phase phase) {
    engine::SelfPropelled& move = *movement();
    switch (phase) {
        case Phase::runUp:
            // Removed before charge() is called, because the appended walk starts at once and adds
            // its own modifier; the other order would let both speed-ups act together. The charge
            // and escape cases keep the same order.
            move.removeVelocityModifier(PREP_CHARGE_MODIFIER);
            charge();
            return;
        case Phase::charge:
            setFlag(CHARGING, false);
            move.removeVelocityModifier(CHARGE_MODIFIER);
            escape();
            return;
        case Phase::escape:
            setFlag(ESCAPING, false);
            move.removeVelocityModifier(ESCAPE_MODIFIER);
            startHowling();
            return;
        case Phase::evade:
            startHowling();
            move.removeVelocityModifier(EVADE_MODIFIER);
            return;
    }
}

// The howl. An evasion stops it and starts it again with the ticks it had left.

void Boss03Entity::startHowling() {
    // Only a finished howl has no count. One broken off by a dodge on its 15th tick has 25 left
    // and goes on from there.
    if (!howlingTicks) howlingTicks = HOWLING_TICKS;
    state[HOWLING] = true;
    if (SoundService* sound = SoundService::current())
        if (const int channel = sound->play(SoundService::WOLF_HOWL)) howlChannel = channel;
    updated();
}

void Boss03Entity::handleHowling() {
    // A howl set to 40 passes here 39 times and ends on the 40th. Without a count it is not ended
    // here at all.
    if (!howlingTicks || --*howlingTicks > 0) return;
    // Cleared here and not in stopHowling, which a dodge also calls and which must keep the
    // remaining ticks.
    howlingTicks.reset();
    stopHowling();
}

void Boss03Entity::stopHowling() {
    state[HOWLING] = false;
    silenceHowl();
    updated();
}

void Boss03Entity::silenceHowl() {
    if (!howlChannel) return;
    if (SoundService* sound = SoundService::current()) sound->stopChannel(*howlChannel);
    // Forgetting the channel lets this be called repeatedly, as by stopHowling and then the
    // destructor, without stopping another sound that has since taken the channel.
    howlChannel.reset();
}

void Boss03Entity::setFlag(const char* flag, bool on) {
    if (hasState(flag) == on) return;
    state[flag] = on;
    updated();
}

// Damage and the turn into the wolf.

void Boss03Entity::afterDamage(double damage, Entity* source, const std::optional<std::string>& bodyName) {
    (void)damage;
    (void)source;
    (void)bodyName;
    engine::Damageable& life = *damageable();
    if (!hasState(IS_WOLF)) {
        // With 3 hit points left, a hit of 10 leaves her at 1. Nothing here starts the turn;
        // convertToWolf has to be called from outside.
        if (life.hps <= 0) life.hps = 1;
        return;
    }
    if (life.isAlive()) {
        play(SoundService::WOLF_HURT);
        return;
    }
    // A dead wolf howls no more.
    silenceHowl();
    play(SoundService::WOLF_DEAD);
}

// Its speed stays Grandma's until the first run-up adds its modifier and works it out again.
void Boss03Entity::convertToWolf() {
    // Both the orders and the movement must go: tickAsWolf starts its first run-up only when the
    // stack is empty and the boss stands still.
    cancelAllOrders();
    engine::SelfPropelled& move = *movement();
    move.stopMoving();
    move.normalVelocity = WOLF_VELOCITY;
    engine::Damageable& life = *damageable();
    // The total and the maximum are both replaced, so the wolf starts at full health whatever
    // Grandma had left.
    life.setTotalHps(WOLF_HPS);
    life.setMaximumHps(WOLF_HPS);
    state[IS_WOLF] = true;
    state[TRANSITIONING] = true;
    // Shows the turn for one tick; the second updated() is needed to redraw the wolf without it.
    scheduleAction(
        [this] {
            state[TRANSITIONING] = false;
            updated();
        },
        1);
    updated();
}

}  // namespace entities

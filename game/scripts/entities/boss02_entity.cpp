/*
 * Runs the boss from two sides, the tick and the damage hooks. Each tick of a live boss who is not
 * on cooldown puts an ATTACK order for a sensed hero on the order stack and then moves the shove
 * cycle on, which lives in two flags of `state` and one scheduled action. A bite in doAttack drops
 * the orders and sets the cooldown, so hunting and shoving both wait until he has chewed. Damage
 * first passes beforeDamage, which refuses most sources, and afterDamage then turns its effect
 * round.
 */
#include "scripts/entities/boss02_entity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scripts/engine/damageable.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/entities/common/body_element.h"
#include "scripts/entities/common/boss_basics.h"
#include "scripts/entities/mob02_entity.h"
#include "scripts/enums.h"
#include "scripts/services/sound.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/random.h"

namespace entities {

namespace World = engine::World;
namespace C = Enums::EntityCategory;
using engine::Entity;
using engine::Order;
using Enums::OrderType;

namespace {

namespace G = Enums::CollisionGroups;

constexpr double HITBOX_DENSITY = 1;
constexpr double HURT_SOUND_STEP = 10;  // he groans at hit points that are a multiple of this

// Only the footprint is solid; the other four are sensors. Two of them share the SENSING_RADIUS
// group, so the smaller one carries a name by which vegansInReach can ask for it alone.
std::vector<map::BodyElement> bodies() {
    map::BodyElement hitbox = element(platform::PolygonShape{{{-30, -40}, {30, -40}, {30, 75}, {-30, 75}}}, G::HITBOX, true);
    hitbox.density = HITBOX_DENSITY;
    return {element(platform::CircleShape{Boss02Entity::ATTACK_RADIUS, 0, 0}, G::ATTACK_RANGE, true),
            element(platform::CircleShape{Boss02Entity::SIGHT_RADIUS, 0, 0}, G::SENSING_RADIUS, true),
            element(platform::CircleShape{Boss02Entity::VEGAN_REACH, 0, 0}, G::SENSING_RADIUS, true, Boss02Entity::VEGAN_SENSOR),
            std::move(hitbox),
            element(platform::PolygonShape{{{-30, -21}, {-10, -44}, {10, -44}, {30, -21}, {30, 54}, {10, 74}, {-10, 74}, {-30, 54}}},
                    G::WALKING_FOOTPRINT, false)};
}

void play(int sound) {
    if (auto* service = services::SoundService::current()) service->play(sound);
}

// His movement, while the World holds him.
engine::SelfPropelled* movementOf(const engine::EntityHandle& handle) {
    Entity* self = World::resolve(handle);
    return self ? self->movement() : nullptr;
}

}  // namespace

engine::EntityParams Boss02Entity::defaults(engine::EntityParams params) {
    fillBossDefaults(params.values, {Enums::EntityName::BOSS_02, HPS, VELOCITY});
    // One filter serves both sensing circles, so huntTheHero and vegansInReach each have to pick
    // their own kind out of the contacts.
    engine::fillMissing(params.values, "collisionFilters",
                        {{std::string(G::ATTACK_RANGE), utils::Value::array({std::string(C::HERO)})},
                         {std::string(G::SENSING_RADIUS), utils::Value::array({std::string(C::NEUTRAL_THIRD_PARTY), std::string(C::HERO)})}});
    return params;
}

Boss02Entity::Boss02Entity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    // A value that is not a boolean is ignored and leaves the default, false. The flag is only
    // stored here for skipsRise(); the constructor does not touch RISING.
    if (auto found = this->params.find("skipRise"); found != this->params.end() && found->is_boolean()) skipRise_ = found->get<bool>();
    readBossFlags(*this);
    // The qualified name is needed: inside the class, plain `bodies` is the member being filled.
    bodies.physicsBodies = entities::bodies();
    bodies.rotatables[BASE_ROTATABLE] = {};
    engine::SelfPropelled::addTo(*this);
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

void Boss02Entity::setRising(bool rising) { state[RISING] = rising; }

// Only Vegans and the hero's harmful shots change his hit points; a shot stands for its shooter.
std::optional<engine::DamageVerdict> Boss02Entity::beforeDamage(double damage, Entity* source, const std::optional<std::string>& bodyName) {
    (void)bodyName;
    const Entity* from = source;
    // If the shooter can no longer be resolved, `from` becomes null and the damage is refused
    // below, just like damage that came without a source.
    if (from && from->isCategory({C::PROJECTILE})) from = World::resolve(from->firingEntity);
    const bool fromVegan = from && from->name == Enums::EntityName::MOB_02;
    // The sign matters for the hero only: his shots with zero or negative damage are refused,
    // while a Vegan's damage passes with either sign.
    const bool heroHarms = from && from->isCategory({C::HERO}) && damage > 0;
    if (fromVegan || heroHarms) return std::nullopt;
    return engine::DamageVerdict{.apply = false};
}

// Damage works backwards on him: what was taken off is given back twice over.
void Boss02Entity::afterDamage(double damage, Entity* source, const std::optional<std::string>& bodyName) {
    (void)source;
    (void)bodyName;
    engine::Damageable& life = *damageable();
    // From 100 hit points a shot of 10 leaves 90, and adding 20 makes 110, a net gain of 10. A
    // feeding of -200 at 150 takes off 400 after the engine's own change, which ends at the
    // minimum. The clamp is needed because this writes `hps` directly; without a maximum there is
    // no upper bound.
    life.hps = std::clamp(life.hps + 2 * damage, life.minimumHps, life.maximumHps.value_or(std::numeric_limits<double>::infinity()));
    if (!life.isAlive()) {
        play(services::SoundService::RUVAVAR_DEAD);
    } else if (damage < 0 && std::fmod(life.hps, HURT_SOUND_STEP) == 0) {
        // Only a loss makes him groan, and here a loss has negative damage. Landing on 190 is
        // heard, landing on 195 is not.
        play(services::SoundService::RUVAVAR_HURT);
    }
}

void Boss02Entity::doAttack(Entity& target) {
    if (engine::Damageable* bitten = target.damageable()) bitten->applyDamage(BITE_DAMAGE);
    // With the ATTACK order gone, huntTheHero no longer returns early and can set him on the hero
    // afresh once the cooldown ends.
    cancelAllOrders();
    movement()->stopMoving();
    state[GOBBLING] = true;
    setCooldown(CHEWING_TICKS);
    // Runs for as many ticks as the cooldown, so the chewing look and the pause in tick4realz end
    // together.
    scheduleAction(
        [this] {
            state[GOBBLING] = false;
            updated();
        },
        CHEWING_TICKS);
}

void Boss02Entity::tick4realz(int tickNbr) {
    (void)tickNbr;
    if (isAlive() == false || onCooldown()) return;
    huntTheHero();
    armShoveCycle();
    // LOOKING_FOR_VEGANS stays set through ticks with no Vegan in reach, so the shove falls on the
    // first tick that finds one. Only then are both flags cleared, and the next active tick arms a
    // new wait.
    if (!hasState(LOOKING_FOR_VEGANS)) return;
    const std::vector<Entity*> vegans = vegansInReach();
    if (vegans.empty()) return;
    shove(vegans);
    state[LOOKING_FOR_VEGANS] = false;
    state[READY_FOR_VEGANS] = false;
}

// Unless he is already after someone or walking where the level sends him.
void Boss02Entity::huntTheHero() {
    // Without this check every tick would prepend another ATTACK. Any other kind of order on top
    // is pushed down by the attack.
    if (const Order* top = getCurrentOrder(); top && (top->type == OrderType::ATTACK || top->type == OrderType::MOVE)) return;
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(G::SENSING_RADIUS))) {
        if (record->endedTime) continue;
        const Entity* hero = World::resolve(record->entity);
        if (!hero || hero->isAlive() != true || !hero->isCategory({C::HERO})) continue;
        Order attack;
        attack.type = OrderType::ATTACK;
        attack.target = hero->handle();
        attack.requireVisibility = false;
        // The hooks hold a handle and not `this`, so one that runs after he has left the World
        // finds nothing and does nothing.
        attack.onStarted = [self = handle()] {
            if (engine::SelfPropelled* move = movementOf(self)) move->addVelocityModifier(ATTACKING_MODIFIER, ATTACKING_SPEED_UP);
        };
        attack.onStopped = [self = handle()] {
            if (engine::SelfPropelled* move = movementOf(self)) move->removeVelocityModifier(ATTACKING_MODIFIER);
        };
        prependOrder(std::move(attack));
        return;
    }
}

void Boss02Entity::armShoveCycle() {
    // READY_FOR_VEGANS is set from arming until the shove, which keeps a second timer from being
    // scheduled while one is running or he is already looking.
    if (hasState(READY_FOR_VEGANS)) return;
    state[READY_FOR_VEGANS] = true;
    const auto wait = utils::sharedRandom().between(SHOVE_MIN_TICKS, SHOVE_MAX_TICKS);
    scheduleAction([this] { state[LOOKING_FOR_VEGANS] = true; }, static_cast<int>(wait));
}

std::vector<Entity*> Boss02Entity::vegansInReach() {
    std::vector<Entity*> vegans;
    for (engine::CollisionRecord* record :
         getCurrentCollisions(std::string(G::SENSING_RADIUS), {.name = std::string(VEGAN_SENSOR), .requireVisibility = true})) {
        if (record->endedTime) continue;
        Entity* vegan = World::resolve(record->entity);
        // The cast is also what makes the static_cast in shove valid; a list filled in another way
        // would have to keep to Mob02Entity.
        if (vegan && vegan->isAlive() == true && dynamic_cast<Mob02Entity*>(vegan)) vegans.push_back(vegan);
    }
    return vegans;
}

// Every Vegan is pushed off and carried by the push for a moment; the first three then leave.
void Boss02Entity::shove(const std::vector<Entity*>& vegans) {
    int found = 0;
    for (Entity* vegan : vegans) {
        const utils::Geometry::Point away = utils::Geometry::coordinatesFromDegrees(utils::Geometry::degreesBetweenCoordinates(x, y, vegan->x, vegan->y));
        // Its own walking is held while the push acts, and the scheduled action below gives it
        // back before any walk home.
        if (engine::SelfPropelled* move = vegan->movement()) move->paralyze();
        vegan->applyForce(SHOVE_FORCE * away.x, SHOVE_FORCE * away.y);
        const bool sentHome = found < VEGANS_SENT_HOME;
        ++found;
        // The Vegan's own schedule: it ends with the Vegan.
        vegan->scheduleAction(
            [vegan, sentHome] {
                if (engine::SelfPropelled* move = vegan->movement()) move->unparalyze();
                if (sentHome) static_cast<Mob02Entity*>(vegan)->leaveOutOfBoredom();
            },
            SHOVE_HOLD_TICKS);
    }
    if (found > VEGANS_TOLERATED) {
        auto fast = std::make_shared<engine::StatusEffect>();
        fast->statusType = "fast";
        fast->applicantId = worldIndex;
        fast->duration = ANTI_VEGAN_TICKS;
        // With five Vegans the modifier is 0.2 * (5 - 2) = 0.6. The effect lasts 30 ticks and the
        // next shove is at least 75 ticks away, so two of them do not overlap.
        const double speedUp = ANTI_VEGAN_SPEED_UP * (found - VEGANS_TOLERATED);
        fast->apply = [speedUp](Entity& self) { self.movement()->addVelocityModifier(ANTI_VEGAN_MODIFIER, speedUp); };
        fast->remove = [](Entity& self) { self.movement()->removeVelocityModifier(ANTI_VEGAN_MODIFIER); };
        applyStatusEffect(std::move(fast));
    }
    setSpeech(SHOUT, SHOUT_TICKS);
}

}  // namespace entities

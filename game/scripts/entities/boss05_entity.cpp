/*
 * Drives a boss through two phases, chosen on the tick by whether its launchers are all destroyed.
 * While one is left, the tick fires volleys: a real-time delay leads to a burst of rockets, and
 * beforeDamage turns hits on open launchers into losses of their own hit points. Once the last is
 * gone, the tick gives an attack order that ends in doAttack, and from there scheduled steps lead
 * through drop, stomp and stun to recover. The drop flag, up from doAttack to recover, both holds
 * back the next hunt and opens the main body to damage. The hungry look runs beside both phases on
 * its own schedule.
 */
#include "scripts/entities/boss05_entity.h"

#include "scripts/entities/common/boss_basics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "scripts/engine/damageable.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/orders.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/entities/common/boss05_bodies.h"
#include "scripts/entities/common/hits.h"
#include "scripts/enums.h"
#include "scripts/services/sound.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/format.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/number.h"
#include "scripts/utils/random.h"

namespace entities {

namespace World = engine::World;
namespace C = Enums::EntityCategory;
namespace G = Enums::CollisionGroups;
using engine::DamageVerdict;
using engine::Entity;
using engine::Order;
using services::SoundService;

namespace {

void play(int soundId) {
    // There may be no current sound service; the fight then goes on silently.
    if (SoundService* sound = SoundService::current()) sound->play(soundId);
}

// A hit that neither hurts nor counts: the shot flies on.
constexpr DamageVerdict REFUSED{.apply = false, .actAsApplied = false};
// A hit that counts, so the shot is spent, though the body's hit points stay as they are.
constexpr DamageVerdict ABSORBED{.apply = false, .actAsApplied = true};

Boss05Entity* bossAt(const engine::EntityHandle& handle) { return dynamic_cast<Boss05Entity*>(World::resolve(handle)); }

utils::Geometry::Point awayFrom(const Entity& from, const Entity& to) {
    return utils::Geometry::coordinatesFromRadians(utils::Geometry::radiansBetweenCoordinates(from.x, from.y, to.x, to.y));
}

// The goal is worked out from where the entity stands at the call, so the order has to be built at
// the moment it is given and not ahead of time.
Order moveBy(const Entity& entity, double dy) { return engine::Orders::moveOrder(entity.x, entity.y + dy, true); }

}  // namespace

engine::EntityParams Boss05Entity::defaults(engine::EntityParams params) {
    fillBossDefaults(params.values, {Enums::EntityName::BOSS_05, BOSS_HPS, MOVE_VELOCITY, false});
    // The sensing group serves two readers: findPlayer needs the heroes in it, and doStomp needs
    // the enemies as well.
    engine::fillMissing(params.values, "collisionFilters",
                        {{std::string(G::ATTACK_RANGE), utils::Value::array({std::string(C::HERO)})},
                         {std::string(G::SENSING_RADIUS), utils::Value::array({std::string(C::HERO), std::string(C::ENEMY)})}});
    return params;
}

Boss05Entity::Boss05Entity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    readBossFlags(*this);
    bodies.physicsBodies = boss05Bodies();
    engine::SelfPropelled::addTo(*this);
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

void Boss05Entity::tick4realz(int tickNbr) {
    (void)tickNbr;
    if (!isAlive().value_or(false)) return;
    // Its looks go on whatever it does.
    if (!hasState(EXPRESSION_SCHEDULED)) scheduleExpression();
    // The cooldown of the last volley also delays the first hunt: with the last launcher destroyed
    // 5 ticks into it, the boss still waits for the rest to run out.
    if (onCooldown()) return;
    if (allLaunchersDead()) {
        hunt();
        return;
    }
    fire();
}

void Boss05Entity::hunt() {
    // This runs again on later ticks, so it must not disturb an attack under way. The flag covers
    // the drop and the stun, when the boss may have no orders, and the order test covers the
    // approach and the rise after the flag has been cleared.
    if (hasState(DROP_ATTACK_STARTED) || hasOrders()) return;
    Entity* hero = findPlayer();
    // findPlayer can return the kept hero after his death, so his being alive is tested here
    // again.
    if (!hero || !hero->isAlive().value_or(false)) return;
    play(SoundService::DUZIVAZ_PROSCIUTTO);
    movement()->addVelocityModifier(LAUNCHERS_DEAD_MODIFIER, LAUNCHERS_DEAD_SPEED);
    Order attack;
    attack.type = Enums::OrderType::ATTACK;
    attack.target = hero->handle();
    attack.offsetY = HUNT_OFFSET_Y;
    setOrder(std::move(attack));
}

Entity* Boss05Entity::findPlayer() {
    // Once a hero is kept, the sensed contacts are no longer searched: he is found at any
    // distance, and if his handle no longer resolves the answer is null, not another hero.
    if (playerEntity) return World::resolve(playerEntity);
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(G::SENSING_RADIUS))) {
        Entity* other = World::resolve(record->entity);
        if (!other || !other->isCategory({C::HERO}) || !other->isAlive().value_or(false)) continue;
        playerEntity = other->handle();
        return other;
    }
    return nullptr;
}

bool Boss05Entity::allLaunchersDead() const {
    return std::all_of(launchers.begin(), launchers.end(), [](const LauncherState& l) { return l.destroyed; });
}

double Boss05Entity::getTotalLauncherHps() const {
    double total = 0;
    for (const LauncherState& l : launchers)
        if (!l.destroyed) total += l.hps;
    return total;
}

void Boss05Entity::fire() {
    const auto destroyed = std::count_if(launchers.begin(), launchers.end(), [](const LauncherState& l) { return l.destroyed; });
    // The bound rises by 10 for each launcher lost and the draw must be below it: with none lost,
    // 1 to 64 out of 100 fires; with three lost the bound is 95, so 1 to 94 does. Each launcher
    // left draws for itself, so a volley can be anything from none of them to all.
    const std::int64_t below = FIRE_PERCENTAGE + DESTROYED_LAUNCHER_BONUS * destroyed;
    for (std::size_t i = 0; i < launchers.size(); ++i) {
        if (launchers[i].destroyed) continue;
        if (utils::sharedRandom().between(1, 100) < below) fireLauncher(i);
    }
    // Set even when no launcher fired, so an empty volley costs the same wait as a full one.
    setCooldown(VOLLEY_COOLDOWN);
}

void Boss05Entity::fireLauncher(std::size_t launcher) {
    launchers[launcher].startedLaunch = true;
    updated();
    // Real time, so a launch asked for just before a pause still goes off.
    World::scope().performWithDelay(LAUNCH_DELAY, [self = handle(), launcher](const platform::TimerEvent&) {
        // The boss can die or vanish during the delay, so it is looked up afresh. A launcher
        // destroyed meanwhile is caught later, in fireRocket.
        if (Boss05Entity* boss = bossAt(self); boss && boss->isAlive().value_or(false)) boss->fireRockets(launcher);
    });
}

void Boss05Entity::fireRockets(std::size_t launcher) {
    // The first rocket leaves at once and the others are scheduled: a count of 3 fires at 0, 2 and
    // 4 ticks, and the longest burst ends at 8. Each call of fireRocket checks the launcher and
    // works out the angle anew, so a burst stops when its launcher is destroyed and can follow a
    // moving hero.
    const auto count = utils::sharedRandom().between(MIN_ROCKETS_AT_A_TIME, MAX_ROCKETS_AT_A_TIME);
    fireRocket(launcher);
    for (std::int64_t i = 2; i <= count; ++i)
        scheduleAction([this, launcher] { fireRocket(launcher); }, static_cast<int>(i - 1) * TICKS_BETWEEN_ROCKETS);
}

double Boss05Entity::launchAngle(std::size_t launcher) {
    const LauncherConfig& config = LAUNCHERS[launcher];
    if (!config.aimRange) return config.baseAngle;
    const Entity* hero = findPlayer();
    if (!hero) return config.baseAngle;
    // Measured from the launcher's own place on the sled, not from the boss's centre, as the
    // rocket starts out from there.
    const double bearing =
        utils::Number::floorMod(utils::Geometry::degreesBetweenCoordinates(x + config.x, y + config.y, hero->x, hero->y), 360);
    // The plain difference goes wrong across 0 degrees, hence the smaller of the two ways round: a
    // bearing of 10 and a base angle of 350 are 340 apart one way and 20 the other, and 20 is what
    // is held against the aim range.
    const double apart = std::abs(bearing - config.baseAngle);
    return std::min(apart, 360 - apart) < *config.aimRange ? bearing : config.baseAngle;
}

void Boss05Entity::fireRocket(std::size_t launcher) {
    if (launchers[launcher].destroyed) return;
    const LauncherConfig& config = LAUNCHERS[launcher];
    const double angle = launchAngle(launcher);
    const utils::Geometry::Point direction = utils::Geometry::coordinatesFromDegrees(angle);
    engine::EntityParams rocket;
    rocket.values = {{"angle", angle},
                     {"firingEntity", engine::handleValue(handle())},
                     {"vidoSeeking", utils::sharedRandom().between(1, 100) < VIDO_SEEKING_PERCENTAGE},
                     {"x", x + config.x + LAUNCH_DISTANCE * direction.x},
                     {"y", y + config.y + LAUNCH_DISTANCE * direction.y}};
    const engine::EntityHandle built =
        World::registerEntity(World::constructEntity(std::string(Enums::EntityName::PEW_PEW_04), std::move(rocket)));
    play(SoundService::ROCKET);
    if (Entity* flying = World::resolve(built))
        if (engine::SelfPropelled* flight = flying->movement()) flight->startMoving(direction.x, direction.y);
}

std::optional<DamageVerdict> Boss05Entity::beforeDamage(double damage, Entity* source, const std::optional<std::string>& bodyName) {
    (void)source;
    // Without a body name the hit cannot be given to the main body or to a launcher, so it is
    // refused.
    if (!bodyName) return REFUSED;
    // No verdict lets the damage take its normal course. The flag goes up in doAttack and comes
    // down in recover, so the body is open during the fall as well as during the stun.
    if (*bodyName == MAIN_BODY) return hasState(DROP_ATTACK_STARTED) ? std::nullopt : std::optional(ABSORBED);
    const std::optional<std::size_t> launcher = launcherIndex(*bodyName);
    if (!launcher || launchers[*launcher].destroyed || !launchers[*launcher].open) return REFUSED;
    // The launcher's loss is booked here by hand; the verdict after it then spends the shot
    // without taking the same damage from the boss's own hit points.
    hitLauncher(*launcher, damage);
    return ABSORBED;
}

void Boss05Entity::hitLauncher(std::size_t launcher, double damage) {
    LauncherState& hit = launchers[launcher];
    hit.hps -= damage;
    hit.damaged = true;
    // Each hit clears the flag after its own while, whatever hits came after it.
    scheduleAction(
        [this, launcher] {
            launchers[launcher].damaged = false;
            updated();
        },
        LAUNCHER_DAMAGED_TICKS);
    updated();
    // Hit points are kept between 0 and the full amount: a launcher at 30 that takes 45 ends at 0,
    // not -15. The upper limit matters for negative damage, which would add hit points.
    // `destroyed` is never taken back here, and beforeDamage lets no further hit through to a
    // destroyed launcher.
    if (hit.hps <= 0) {
        hit.destroyed = true;
        hit.hps = 0;
    } else if (hit.hps > LAUNCHER_HPS) {
        hit.hps = LAUNCHER_HPS;
    }
    // Clears the way for the hunt, which does not start while the boss still has orders.
    if (allLaunchersDead()) cancelAllOrders();
    const char* name = LAUNCHERS[launcher].name;
    // Fired last, so listeners get the limited hit points and find the launcher's state already
    // settled. The damage passed on is the full amount of the hit, even where less was left.
    utils::EventBus::shared().fire(utils::formatText(utils::EventNames::LAUNCHER_DAMAGE_FORMAT, name), name, damage, hit.hps);
}

void Boss05Entity::afterDamage(double damage, Entity* source, const std::optional<std::string>& bodyName) {
    (void)damage;
    (void)source;
    (void)bodyName;
    if (SoundService* sound = SoundService::current()) sound->playRandom({SoundService::DUZIVAZ_HURT, SoundService::DUZIVAZ_HURT2});
}

void Boss05Entity::doAttack(Entity& target) {
    (void)target;
    // A repeated attack call during the drop or the stun must not start a second drop with its own
    // stomp and recovery.
    if (hasState(DROP_ATTACK_STARTED)) return;
    state[DROP_ATTACK_STARTED] = true;
    updated();
    startDrop();
}

void Boss05Entity::startDrop() {
    if (!isAlive().value_or(false)) return;
    movement()->stopMoving();
    // Replaces the attack order that led here. The stomp is timed from the start of this move and
    // the stun from its end, so a change to the drop's distance or speed shifts the two against
    // each other.
    Order drop = moveBy(*this, DROP_DISTANCE);
    drop.onStarted = [self = handle()] {
        Boss05Entity* boss = bossAt(self);
        if (!boss) return;
        boss->movement()->addVelocityModifier(DROP_MODIFIER, DROP_SPEED);
        boss->scheduleAction(
            [boss] {
                if (!boss->isAlive().value_or(false)) return;
                boss->doStomp();
                // Goes up only after the stomp has been dealt and comes down one tick later, so a
                // look that reads it has just that tick to notice.
                boss->state[DROP_ATTACK_DROPPED] = true;
                boss->updated();
                boss->scheduleAction(
                    [boss] {
                        boss->state[DROP_ATTACK_DROPPED] = false;
                        boss->updated();
                    },
                    1);
            },
            STOMP_DELAY_TICKS);
    };
    drop.onStopped = [self = handle()] {
        Boss05Entity* boss = bossAt(self);
        if (!boss) return;
        // The drop speed must go here, or the rise and the next hunt would keep it.
        boss->movement()->removeVelocityModifier(DROP_MODIFIER);
        boss->scheduleAction([boss] { boss->recover(); }, STUNNED_TICKS);
    };
    setOrder(std::move(drop));
}

void Boss05Entity::recover() {
    if (!isAlive().value_or(false)) return;
    // From here the body absorbs hits again, already during the rise. The rise order follows in
    // the same call, so no tick comes between them in which hunt would find neither flag nor
    // orders.
    state[DROP_ATTACK_STARTED] = false;
    updated();
    setOrder(moveBy(*this, -DROP_DISTANCE));
}

void Boss05Entity::doStomp() {
    bool didHurtHero = false;
    // Copies first: the damage can make and remove entities.
    for (const Touch& touch : touchesOf(*this, std::string(G::SENSING_RADIUS), {.name = std::string(STOMP_RANGE)})) {
        Entity* other = World::resolve(touch.entity);
        if (touch.ended || !other || !other->isAlive().value_or(false)) continue;
        // Points from the boss to the one it hits, so the push is always outward. A hero straight
        // to the right is pushed with 50, 0 and an enemy in the same place with 25, 0.
        const utils::Geometry::Point away = awayFrom(*this, *other);
        engine::SelfPropelled* move = other->movement();
        if (other->isCategory({C::HERO})) {
            // Paralysed before the push so that his own steering does not work against it; he gets
            // control back when the push has run out and he stops, not after a fixed time.
            if (move) move->paralyze();
            other->applyForce(2 * STOMP_PUSH_VELOCITY * away.x, 2 * STOMP_PUSH_VELOCITY * away.y);
            if (move) move->unparalyzeOnStop();
            didHurtHero = hurt(*other, HERO_STOMP_DAMAGE, *this, std::nullopt);
        } else if (other->isCategory({C::ENEMY})) {
            if (move) {
                move->paralyze();
                // Other enemies are freed by the clock instead, whether or not they have stopped
                // by then.
                other->scheduleAction([move] { move->unparalyze(); }, NON_HERO_RECOVERY_TICKS);
            }
            other->applyForce(STOMP_PUSH_VELOCITY * away.x, STOMP_PUSH_VELOCITY * away.y);
            hurt(*other, NON_HERO_STOMP_DAMAGE, *this, std::nullopt);
        }
    }
    play(SoundService::DUZIVAZ_STOMP);
    // Sent for a stomp that reached nobody too; the flag tells listeners whether a hero was really
    // hurt, which being in range alone does not settle.
    utils::EventBus::shared().fire(utils::formatText(utils::EventNames::STOMPED_FORMAT, name), didHurtHero);
}

void Boss05Entity::scheduleExpression() {
    // Keeps the tick from scheduling a second look while one is waiting.
    state[EXPRESSION_SCHEDULED] = true;
    const auto wait = utils::sharedRandom().between(MIN_EXPRESSION_TICKS, MAX_EXPRESSION_TICKS);
    scheduleAction(
        [this] {
            // Cleared as the look begins, so the next wait is already counted while this look
            // shows. That wait is at least 50 ticks and the look lasts 20, so the step that ends
            // one look cannot cut the next one short.
            state[EXPRESSION_SCHEDULED] = false;
            state[HUNGRY] = true;
            updated();
            scheduleAction(
                [this] {
                    state[HUNGRY] = false;
                    updated();
                },
                EXPRESSION_TICKS);
        },
        static_cast<int>(wait));
}

}  // namespace entities

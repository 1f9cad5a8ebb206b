/*
 * Turns events from the bus into the course of a level. Each listener holds the Level weakly and
 * runs its rule only while that Level lives; entities arrive as handles and are resolved at that
 * moment, so a rule may be given none. Deaths and conversions share one set of counted enemies and
 * can both win the level, while the hero's death loses it. The fire parameters are worked out
 * separately, from the Level's current weapon, which the ammunition event replaces.
 */
#include "scripts/levels/level_rules.h"

#include <limits>
#include <memory>
#include <set>
#include <string>

#include "scripts/controls/health_bar.h"
#include "scripts/engine/damageable.h"
#include "scripts/entities/mob02_entity.h"
#include "scripts/enums.h"
#include "scripts/levels/level_hud.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/sound.h"
#include "scripts/services/stats.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/log.h"

namespace levels::LevelRules {

namespace {

namespace World = engine::World;
namespace Category = Enums::EntityCategory;
namespace Names = utils::EventNames;
using engine::Entity;
using engine::EntityHandle;
using Sounds = services::SoundService;

// The wait handed on with a win or loss decided by a death or conversion; reaching the exit passes
// 0 instead.
constexpr double END_WAIT = 2000;
constexpr double DEATH_SOUND_DELAY = 1000;

// What the rules remember over one play: the enemies already counted, by world index.
struct RuleState {
    std::set<int> counted;
};

void play(int soundId) {
    if (Sounds* sound = Sounds::current()) sound->play(soundId);
}
void playRandom(std::initializer_list<int> soundIds) {
    if (Sounds* sound = Sounds::current()) sound->playRandom(soundIds);
}

// Null when the event came without that argument or when its entity no longer resolves, so callers
// must test the result.
Entity* entityArgument(const utils::EventArgs& args, std::size_t i) {
    return args.has(i) ? World::resolve(args.get<EntityHandle>(i)) : nullptr;
}

Entity* hero(const Level& level) { return World::resolve(level.playerEntity); }

// Counts an enemy as beaten, once.
void countEnemy(Level& level, RuleState& rules, const Entity& enemy) {
    // The insert reports true only for a new index. An enemy with index 7 that is converted and
    // then killed adds one at the first event and nothing at the second.
    if (rules.counted.insert(enemy.worldIndex).second) ++level.killedEnemies;
}

void testNoMoreBadGuys(Level& level) {
    if (level.endConditions.noMoreBadGuys.value_or(false) && World::getAliveCount({std::string(Category::ENEMY)}) == 0)
        level.userWon(END_WAIT);
}

void deathRule(Level& level, RuleState& rules, const Entity& dead) {
    const Entity* player = hero(level);
    // Once the hero can no longer be resolved, his fixed name decides instead, so his death is
    // still recognised.
    if (player ? dead.name == player->name : dead.name == Enums::EntityName::PLAYER_01) {
        level.userLost(END_WAIT);
        return;
    }
    if (!dead.isCategory({Category::ENEMY})) return;
    countEnemy(level, rules, dead);
    level.scope.performWithDelay(DEATH_SOUND_DELAY, [](const platform::TimerEvent&) { play(Sounds::FAT_GUY_DEAD); });
    // This condition takes precedence: when it is set, the death of a named enemy is not looked
    // at, and the level goes on until no enemy is alive.
    if (level.endConditions.noMoreBadGuys.value_or(false)) {
        testNoMoreBadGuys(level);
        return;
    }
    if (level.endConditions.badGuyDied && *level.endConditions.badGuyDied == dead.name) level.userWon(END_WAIT);
}

void damageRule(Level& level, const Entity& damaged, const Entity* source) {
    const Entity* player = hero(level);
    if (player && damaged.name == player->name) {
        // The bar follows every hit, even those that make no sound because the hurt flag is still
        // up.
        if (level.playerHealthBar && player->damageable()) level.playerHealthBar->setHealth(player->damageable()->getHps());
        // The flag goes up with the sound and comes down through a delayed call on the level's
        // scope; hits in between stay silent and do not lengthen the wait.
        if (!LevelHud::hurtFlag()) {
            LevelHud::setHurtFlag(true);
            play(Sounds::HOGSWORTH_HURT);
            level.scope.performWithDelay(LevelFactory::HOGSWORTH_HURT_COOLDOWN,
                                         [](const platform::TimerEvent&) { LevelHud::setHurtFlag(false); });
        }
        return;
    }
    const bool fatGuy = damaged.name == Enums::EntityName::MOB_01 || damaged.name == Enums::EntityName::MOB_03 ||
                        damaged.name == Enums::EntityName::MOB_04;
    // A hit without a known source has no sound to choose, and neither has damage to anything but
    // the three names above.
    if (!fatGuy || !source) return;
    if (source->name == Enums::EntityName::PEW_PEW_01)
        playRandom({Sounds::FAT_GUY_HURT, Sounds::FAT_GUY_HURT2, Sounds::FAT_GUY_HURT3});
    else if (source->name == Enums::EntityName::PEW_PEW_02)
        play(Sounds::CARROT_CRUNCH);
}

// At most MAX_VEGANS Vegans that are not bored: the oldest of more leaves.
void keepVeganLimit() {
    int count = 0;
    entities::Mob02Entity* oldest = nullptr;
    double oldestCreated = std::numeric_limits<double>::infinity();
    for (const EntityHandle& handle : World::getAlive({std::string(Category::NEUTRAL_THIRD_PARTY)})) {
        auto* vegan = dynamic_cast<entities::Mob02Entity*>(World::resolve(handle));
        // Bored Vegans are neither counted nor chosen, so one that has been told to leave is not
        // picked a second time.
        if (!vegan || vegan->name != Enums::EntityName::MOB_02 || vegan->hasState(entities::Mob02Entity::BORED)) continue;
        ++count;
        if (vegan->createdOn < oldestCreated) {
            oldestCreated = vegan->createdOn;
            oldest = vegan;
        }
    }
    // One Vegan leaves per call, which is enough as the check follows each conversion: with a
    // limit of five, the sixth sends off the one with the smallest creation time.
    if (count > LevelFactory::MAX_VEGANS && oldest) oldest->leaveOutOfBoredom();
}

// Without a resolved entity nothing is counted or recorded, but the sound, the limit and the test
// for the end still run.
void conversionRule(Level& level, RuleState& rules, const Entity* converted) {
    if (converted) countEnemy(level, rules, *converted);
    playRandom({Sounds::VEGAN, Sounds::VEGAN2, Sounds::VEGAN3});
    if (converted) services::StatsService::shared().recordPlusOne(services::StatsService::Type::CONVERTED, converted->name);
    keepVeganLimit();
    // A conversion from the enemy's own tick reports no death, so the last one must end the level here.
    testNoMoreBadGuys(level);
}

using Rule = std::function<void(Level&, const utils::EventArgs&)>;

// The subscription is stored on the Level itself, so a strong pointer in the callback would let
// the registration keep its own owner alive.
void keep(const LevelPtr& level, const std::string& name, Rule rule) {
    std::weak_ptr<Level> weak = level;
    level->listeners.emplace_back(name, utils::EventBus::shared().registerListener(name, [weak, rule](const utils::EventArgs& args) {
        if (const LevelPtr running = weak.lock()) rule(*running, args);
    }));
}

}  // namespace

void registerListeners(const LevelPtr& level, const LevelParams& params) {
    // One state shared by the death and conversion listeners, which is what stops an enemy from
    // counting in both; each registration starts with an empty set.
    auto rules = std::make_shared<RuleState>();
    keep(level, std::string(Names::AMMO_SWITCHED), [](Level& l, const utils::EventArgs& args) {
        if (args.has(0)) l.currentWeapon = args.get<engine::EquipmentPtr>(0);
    });
    keep(level, std::string(Names::DEATH), [rules](Level& l, const utils::EventArgs& args) {
        if (const Entity* dead = entityArgument(args, 0)) deathRule(l, *rules, *dead);
    });
    // An unset exit condition counts as true, so the exit wins the level unless the script turns
    // it off.
    if (params.endConditions.exitArea.value_or(true))
        keep(level, std::string(Names::CALLBACK_EXIT), [](Level& l, const utils::EventArgs&) { l.userWon(0); });
    keep(level, std::string(Names::DAMAGE), [](Level& l, const utils::EventArgs& args) {
        if (const Entity* damaged = entityArgument(args, 0)) damageRule(l, *damaged, entityArgument(args, 1));
    });
    keep(level, std::string(Names::CONVERTED), [rules](Level& l, const utils::EventArgs& args) {
        conversionRule(l, *rules, entityArgument(args, 0));
    });
    // The pause and resume hooks are copied into their listeners, and a level that gives none
    // registers nothing for them.
    if (params.onPause)
        keep(level, std::string(Names::WORLD_PAUSED), [hook = params.onPause](Level& l, const utils::EventArgs&) { hook(l); });
    if (params.onResume)
        keep(level, std::string(Names::WORLD_RESUMED), [hook = params.onResume](Level& l, const utils::EventArgs&) { hook(l); });
    for (const auto& [name, listener] : params.eventListeners) keep(level, name, listener);
    for (platform::Subscription& s : services::gameEquipment().registerEventListeners()) level->scope.keep(std::move(s));
    level->onLevelEnd = params.onLevelEnd;
}

std::optional<Projectiles::FireParams> fireParams(const Level& level) {
    const engine::EquipmentPtr& weapon = level.currentWeapon;
    if (!weapon) return std::nullopt;
    Projectiles::FireParams fire;
    fire.firingEntity = level.playerEntity;
    // This weapon fills in only the force and returns before any projectile is described; the
    // Level's own magnitude replaces the default when it is set.
    if (weapon->name == "oink") {
        Projectiles::ForceParams force;
        force.soundIds = {Sounds::OINK, Sounds::OINK1, Sounds::OINK2};
        force.velocity = level.oinkMagnitude.value_or(LevelFactory::DEFAULT_OINK_MAGNITUDE);
        fire.force = force;
        return fire;
    }
    Projectiles::ProjectileParams shot;
    shot.entityName = weapon->entityName.value_or("");
    shot.fireCooldown = weapon->fireCooldown;
    shot.autoFireCooldown = weapon->autoFireCooldown;
    shot.soundId = Sounds::PEW_PEW;
    fire.projectile = shot;
    return fire;
}

}  // namespace levels::LevelRules

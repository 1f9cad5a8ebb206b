/*
 * Stages the boss fight from a one-shot trigger: the hero's arrival starts a cut scene that pans,
 * creates the boss, waits for his rise and introduces him, and its end callback starts the fight
 * itself. Both the cut scene and that callback go through createBoss, and bossCreated_ makes the
 * second call harmless to the boss already built. Damage events then feed his health bar. The
 * module is shared between plays, so the trigger and the flag are reset for each one.
 */
#include "r/worlds/paradise/levels/1-16/level.h"

#include <string>
#include <utility>

#include "r/templates/boss_health_bar.h"
#include "r/templates/boss_intro.h"
#include "r/templates/hero_stopped.h"
#include "r/templates/pan_dialogue.h"
#include "scripts/components/assertion.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/orders.h"
#include "scripts/engine/world.h"
#include "scripts/entities/boss02_entity.h"
#include "scripts/entities/spawner_entity.h"
#include "scripts/enums.h"
#include "scripts/levels/campaign_factory.h"
#include "scripts/levels/entity_types.h"
#include "scripts/services/sound.h"
#include "scripts/sprites/boss02_sprite.h"

namespace levels::paradise {

namespace {

namespace World = engine::World;
namespace BossHealthBar = templates::BossHealthBar;
using Sound = services::SoundService;

// This one name keys the win condition, the entity type lookup, the damage event and the
// construction of the boss, so they all have to agree on it.
const std::string BOSS(Enums::EntityName::BOSS_02);
templates::BossIntro ruvavarIntro() {
    return {.levelFolder = GraveyardLevel::FOLDER,
            .portrait = {.file = "boss02_intro/ruvavar.png", .width = 150, .height = 249, .left = 10},
            .namePlate = {.file = "boss02_intro/ruvavar_name.png", .width = 365, .height = 62, .left = templates::fromScreenRight(370)},
            .blurb = {.file = "boss02_intro/ruvavar_blurb.png", .width = 274, .height = 76, .left = templates::fromScreenRight(320)}};
}

void playSound(int soundId) {
    if (Sound* sound = Sound::current()) sound->play(soundId);
}

}  // namespace

platform::SceneManager::Factory GraveyardLevel::build() { return CampaignFactory::build(params(std::make_shared<GraveyardLevel>())); }

LevelParams GraveyardLevel::params(const std::shared_ptr<GraveyardLevel>& module) {
    LevelParams params;
    params.mapName = MAP_NAME;
    params.hps = 100;
    params.hasVegans = true;
    params.targetEnemies = 1;
    params.endConditions.badGuyDied = BOSS;
    params.entityTypeLookup[BOSS] = kind<entities::Boss02Entity, sprites::Boss02Sprite>();
    params.backgroundSoundId = Sound::BACKGROUND_BOSS;
    params.sounds = {Sound::THUNK, Sound::RUVAVAR_DEAD, Sound::RUVAVAR_HURT, Sound::RUVAVAR_INTRO};
    params.onSceneCreated = [module](Level&) { module->startPlay(); };
    // The handle is dropped with the play, so the module does not carry a boss from one play into
    // the next.
    params.onLevelEnd = [module](Level&) { module->bossEntity_ = {}; };
    params.eventListeners.emplace_back("callback.intro",
                                       [module](Level& level, const utils::EventArgs& args) { module->introReached(level, args); });
    params.eventListeners.emplace_back("damage." + BOSS, [module](Level& level, const utils::EventArgs& args) { module->bossHit(level, args); });
    return params;
}

void GraveyardLevel::startPlay() {
    intro_.reset();
    bossCreated_ = false;
}

void GraveyardLevel::introReached(Level& level, const utils::EventArgs& args) {
    intro_.fireForHero(args, [&] {
        std::vector<engine::CutSceneAction> leadIn;
        leadIn.push_back(templates::panAlong("intro"));
        // The boss is created before the pause below, so that his rise plays out during those 5000
        // ms.
        leadIn.push_back({.kind = engine::FunctionAction{.func = [this] { createBoss(false); }}});
        leadIn.push_back({.kind = engine::PauseAction{}, .time = RISE_TIME});
        // The module outlives the play; the Level is reached again through the running scene.
        std::weak_ptr<Level> play = level.weak_from_this();
        templates::executeWithHeroStopped(level, templates::bossIntroCutScene(ruvavarIntro(), std::move(leadIn), [this, play] {
                                              if (const std::shared_ptr<Level> running = play.lock()) introEnded(*running);
                                          }));
    });
}

// Two paths lead here. If the cut scene reached its function action, the boss was built rising,
// and the later call with true only stops the rise. If it did not, that call is the first and
// builds him with skipRise set.
void GraveyardLevel::createBoss(bool skipRise) {
    if (bossCreated_) {
        if (auto* boss = dynamic_cast<entities::Boss02Entity*>(World::resolve(bossEntity_))) boss->setRising(false);
        return;
    }
    // Set before the boss is built, so the intro sound and the registration happen once per play.
    bossCreated_ = true;
    playSound(Sound::RUVAVAR_INTRO);
    const std::optional<map::MapPoint> spawn = World::getCoordinatesByMapName(BOSS_SPAWN);
    engine::EntityParams params;
    params.values = {{"x", spawn->x}, {"y", spawn->y}};
    if (skipRise) params.values["skipRise"] = true;
    // Registering frames his sprite once, so he shows over the paused World.
    bossEntity_ = World::registerEntity(World::constructEntity(BOSS, std::move(params)));
}

void GraveyardLevel::introEnded(Level& level) {
    // Runs however far the cut scene got, so from here on the boss has been created and is no
    // longer rising.
    createBoss(true);
    World::resume();
    BossHealthBar::show(level, {.red = BOSS_COLOR[0], .green = BOSS_COLOR[1], .blue = BOSS_COLOR[2], .total = BOSS_HPS, .caption = BOSS_CAPTION});
    World::getMap()->showLayerSubset(GRAVE_OPEN);
    // The names are built from the prefix and a number from 1, giving EnthusiastSpawner1 to
    // EnthusiastSpawner3. The cast yields null both for a missing entity and for one of another
    // type, and either raises the error.
    for (int number = 1; number <= SPAWNERS; ++number) {
        const std::string name = SPAWNER_PREFIX + std::to_string(number);
        auto* spawner = dynamic_cast<entities::SpawnerEntity*>(World::resolve(World::getEntityByMapName(name)));
        if (!spawner) throw components::AssertionError("The map has no spawner named [" + name + "].");
        spawner->setEnabled(true);
    }
    engine::Entity* boss = World::resolve(bossEntity_);
    // The health bar, the open grave and the spawners are already in place by now; only the boss's
    // own orders are left out if he cannot be resolved.
    if (!boss) return;
    // He takes up what he senses first, then walks straight out of the graves.
    boss->tick(World::getCurrentTick());
    const std::optional<map::MapPoint> waypoint = World::getCoordinatesByMapName(BOSS_WAYPOINT);
    // Prepending after the tick puts the walk ahead of any order he took up there. In the other
    // order, a target he sensed could come before the waypoint.
    boss->prependOrder(engine::Orders::moveOrder(waypoint->x, waypoint->y, true));
}

void GraveyardLevel::bossHit(Level& level, const utils::EventArgs& args) {
    // An event without the entity handle is ignored. When the handle no longer resolves or the
    // entity has no damageable part, the bar keeps its last value.
    if (!args.has(0)) return;
    if (const engine::Entity* boss = World::resolve(args.get<engine::EntityHandle>(0)); boss && boss->damageable())
        BossHealthBar::update(level, boss->damageable()->getHps());
}

}  // namespace levels::paradise

/*
 * Builds the Farmer's fight on top of the farm's shared parameters, with one FarmerLevel object
 * kept by the hooks and listeners. Scene creation resets its state and shows the boss bar, and the
 * start of play runs the introduction. After that the fight is driven by events: feeding hides the
 * ring of stones, while damage restores it and refreshes the bar. One flag keeps track of whether
 * the stones are up.
 */
#include "r/worlds/paradise/levels/1-8/level.h"

#include <string>
#include <utility>

#include "r/templates/boss_health_bar.h"
#include "r/templates/boss_intro.h"
#include "r/templates/hero_stopped.h"
#include "r/templates/pan_dialogue.h"
#include "r/worlds/paradise/levels/farm_level.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/world.h"
#include "scripts/entities/boss01_entity.h"
#include "scripts/enums.h"
#include "scripts/levels/campaign_factory.h"
#include "scripts/levels/entity_types.h"
#include "scripts/services/sound.h"
#include "scripts/services/strings.h"
#include "scripts/sprites/boss01_sprite.h"

namespace levels::paradise {

namespace {

namespace World = engine::World;
namespace BossHealthBar = templates::BossHealthBar;
using services::SoundService;

// One string serves as the end condition, the entity type's key and part of the event names, so
// these always agree.
const std::string FARMER(Enums::EntityName::BOSS_01);

// The total is fixed, and farmerHurt() passes the hit points left: at 50 the bar is given 50 out
// of 200.
const BossHealthBar::Look FARMER_BAR{.red = 95, .green = 58, .blue = 29, .total = FarmerLevel::BOSS_TOTAL, .caption = "The Farmer"};

// The offsets from the right exceed the widths, which keeps the pictures on the screen: the name
// plate leaves 370 - 365 = 5 beside it, the blurb 320 - 274 = 46.
templates::BossIntro farmerIntro() {
    return {.levelFolder = FarmerLevel::FOLDER,
            .portrait = {.file = "boss01_intro/farmer.png", .width = 150, .height = 249, .left = 10},
            .namePlate = {.file = "boss01_intro/farmer_name.png", .width = 365, .height = 62, .left = templates::fromScreenRight(370)},
            .blurb = {.file = "boss01_intro/farmer_blurb.png", .width = 274, .height = 76, .left = templates::fromScreenRight(320)}};
}

}  // namespace

platform::SceneManager::Factory FarmerLevel::build() { return CampaignFactory::build(params(std::make_shared<FarmerLevel>())); }

LevelParams FarmerLevel::params(const std::shared_ptr<FarmerLevel>& module) {
    LevelParams params = farmLevel("1-8");
    params.endConditions.badGuyDied = FARMER;
    params.entityTypeLookup[FARMER] = kind<entities::Boss01Entity, sprites::Boss01Sprite>();
    params.backgroundSoundId = SoundService::BACKGROUND_BOSS;
    params.sounds = {SoundService::THUNK, SoundService::FARM_BOSS_DEAD, SoundService::FARM_BOSS_HURT};
    params.onSceneCreated = [module](Level& level) { module->startPlay(level); };
    params.onLevelStart = [module](Level& level, std::function<void()> onStart) { module->introduceFarmer(level, std::move(onStart)); };
    params.eventListeners.emplace_back("callback.fire.hot", [module](Level& level, const utils::EventArgs&) { module->fireReached(level); });
    params.eventListeners.emplace_back("entity." + FARMER + ".fed", [module](Level&, const utils::EventArgs&) { module->farmerFed(); });
    params.eventListeners.emplace_back("damage." + FARMER, [module](Level& level, const utils::EventArgs& args) { module->farmerHurt(level, args); });
    return params;
}

// The flag starts as true, so damage before the first feeding leaves the map's layers alone.
void FarmerLevel::startPlay(Level& level) {
    fireLesson_.reset();
    fireBuffered_ = true;
    BossHealthBar::show(level, FARMER_BAR);
}

// The level's intro may have set the World running already; the introduction needs it to stand
// still, and the start of play sets it going again.
void FarmerLevel::introduceFarmer(Level& level, std::function<void()> onStart) {
    level.executeCutScene(templates::bossIntroCutScene(farmerIntro(), {}, std::move(onStart)));
}

// The trigger lets the lesson through once per play; startPlay() arms it again.
void FarmerLevel::fireReached(Level& level) {
    fireLesson_.fire([&] {
        const std::string line = services::StringsService::getString("levels.1-8.fireHot");
        templates::executeWithHeroStopped(
            level, templates::panAndDialogue({templates::panAlong(TO_FIRE), templates::dialogue(line, FIRE_PICTURE)}));
    });
}

void FarmerLevel::farmerFed() {
    // A second feeding before the Farmer is hurt finds the stones already gone. Fed, fed, hurt,
    // hurt hides the layer once and shows it once.
    if (!fireBuffered_) return;
    fireBuffered_ = false;
    World::getMap()->hideLayerSubset(FIRE_BUFFER);
}

// The damage event names the Farmer first.
void FarmerLevel::farmerHurt(Level& level, const utils::EventArgs& args) {
    if (!fireBuffered_) {
        fireBuffered_ = true;
        World::getMap()->showLayerSubset(FIRE_BUFFER);
    }
    // The stones are back by now even if the event carries no arguments; only the bar's update
    // needs the entity.
    if (!args.has(0)) return;
    const engine::Entity* farmer = World::resolve(args.get<engine::EntityHandle>(0));
    // If the handle no longer resolves, the bar keeps the last value it was given.
    if (farmer && farmer->damageable()) BossHealthBar::update(level, farmer->damageable()->getHps());
}

}  // namespace levels::paradise

/*
 * Teaches the player about Vegans through cut scenes set off by map events. The parameters tie
 * each event to a method of one shared module, whose one-shot triggers are rearmed as a play is
 * created. The story is the turning point: it pauses the World, and its end opens the doors,
 * resumes play and hands out the carrots. The lessons run over a moving World, and the one on
 * harassment waits for the story. John's stop stands apart and keeps no trigger.
 */
#include "r/worlds/paradise/levels/1-10/level.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "r/templates/hero_stopped.h"
#include "r/templates/pan_dialogue.h"
#include "scripts/components/assertion.h"
#include "scripts/controls/ammo.h"
#include "scripts/engine/world.h"
#include "scripts/entities/door_entity.h"
#include "scripts/entities/mob02_entity.h"
#include "scripts/enums.h"
#include "scripts/levels/campaign_factory.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/strings.h"

namespace levels::paradise {

namespace {

namespace World = engine::World;
using templates::Speaker::VEGAN;
using Transition = engine::CutScene::TransitionType;

// Opened together when the story ends; a name the map lacks raises an AssertionError there.
constexpr const char* DOORS[] = {"Door2a", "Door2b", "Door2c", "Door2d"};

engine::CutSceneAction veganSays(const char* line) {
    // The line is the last part of the text's key: "converting" reads "levels.1-10.converting".
    return templates::dialogue(services::StringsService::getString(std::string("levels.1-10.") + line), VEGAN);
}

// A lesson told while the World runs on, so the farm's enemies keep coming as the player reads.
void teachWhileRunning(Level& level, std::vector<engine::CutSceneAction> actions) {
    // The script sets no onComplete: with the World not paused, there is nothing to resume.
    engine::CutSceneScript lesson;
    lesson.actions = std::move(actions);
    templates::executeWithHeroStopped(level, std::move(lesson));
}

// A switch's press names what stands on it first: the lessons on switches wait for a Vegan.
bool veganOnSwitch(const utils::EventArgs& args) {
    if (!args.has(0)) return false;
    const auto& onIt = args.get<std::vector<engine::EntityHandle>>(0);
    // A handle on the list may no longer resolve; such an entry counts as no Vegan.
    return std::any_of(onIt.begin(), onIt.end(), [](const engine::EntityHandle& handle) {
        const engine::Entity* entity = World::resolve(handle);
        return entity && entity->name == Enums::EntityName::MOB_02;
    });
}

// What the script names must be on the map: a missing one stops the play, naming it. One that was
// there and has left the World since (a Vegan that wandered off) is nothing to act on.
template <class Kind>
Kind* fromTheMap(const std::string& name, const char* kind) {
    const engine::EntityHandle handle = World::getEntityByMapName(name);
    engine::Entity* entity = World::resolve(handle);
    // The cast gives null both for an entity that is gone and for one of another class, so the
    // next line tells them apart: an empty handle or a wrong class throws, while a good handle
    // without an entity returns null, which callers must test.
    auto* found = dynamic_cast<Kind*>(entity);
    if (!handle || (entity && !found)) throw components::AssertionError("The map has no " + std::string(kind) + " named [" + name + "].");
    return found;
}

std::string storyPicture(int number) { return VegansLevel::STORY_PICTURES + std::to_string(number) + ".png"; }

}  // namespace

// Each build makes its own module, so two factories share no triggers.
platform::SceneManager::Factory VegansLevel::build() { return CampaignFactory::build(params(std::make_shared<VegansLevel>())); }

LevelParams VegansLevel::params(const std::shared_ptr<VegansLevel>& module) {
    LevelParams params;
    params.mapName = MAP_NAME;
    params.hps = 100;
    params.targetEnemies = 0;
    // Every listener holds a share of the module, which keeps it alive as long as the parameters'
    // callbacks are.
    params.onCreateScene = [module](Level&) { module->startPlay(); };
    auto& on = params.eventListeners;
    on.emplace_back("callback.vegan.intro", [module](Level& level, const utils::EventArgs&) { module->tellStory(level); });
    on.emplace_back("callback.vegan.switch.1", [module](Level& level, const utils::EventArgs&) { module->teachConverting(level); });
    // Switch events pass their arguments on because the lesson depends on who stands on the
    // switch; the lesson areas' arguments are ignored.
    on.emplace_back("switch.switch1.down",
                    [module](Level& level, const utils::EventArgs& args) { module->teachHoldingSwitches(level, args); });
    on.emplace_back("callback.vegan.harassment", [module](Level& level, const utils::EventArgs&) { module->teachHarassment(level); });
    on.emplace_back("callback.vegan.switch.2", [module](Level& level, const utils::EventArgs&) { module->teachCommanding(level); });
    on.emplace_back("switch.switch2.down", [module](Level& level, const utils::EventArgs& args) { module->closeLessons(level, args); });
    on.emplace_back("callback.john.stop", [module](Level&, const utils::EventArgs& args) { module->stopJohn(args); });
    return params;
}

// The module outlasts a single play, so a trigger left out of this list would stay spent and its
// lesson would be missing from the next play.
void VegansLevel::startPlay() {
    vegansIntroduced_.reset();
    switchesIntroduced1Part1_.reset();
    switchesIntroduced1Part2_.reset();
    harassmentIntroduced_.reset();
    switchesIntroduced2_.reset();
    finalCutScenePlayed_.reset();
}

void VegansLevel::tellStory(Level& level) {
    // Capturing by reference is sound here because fire runs the action before it returns.
    vegansIntroduced_.fire([&] {
        engine::CutSceneScript story;
        story.pauseWorld = true;
        for (int number = 1; number <= STORY_PICTURE_COUNT; ++number) {
            story.actions.push_back(
                {.kind = engine::ImageAction{.image = storyPicture(number), .transitionIn = Transition::FROM_RIGHT}, .time = STORY_PICTURE_TIME});
            // The same name as in the action above, so each picture is loaded before it slides in.
            story.imagesFilesForPreload.push_back(storyPicture(number));
        }
        // This runs long after tellStory has returned, so it captures only the module and none of
        // the locals.
        story.onComplete = [this] { endStory(); };
        templates::executeWithHeroStopped(level, std::move(story));
    });
}

// Played through or skipped, the story ends the same way.
void VegansLevel::endStory() {
    if (auto* prime = fromTheMap<entities::Mob02Entity>(VEGAN_PRIME, "Vegan")) prime->leaveOutOfBoredom();
    for (const char* name : DOORS)
        if (auto* door = fromTheMap<entities::DoorEntity>(name, "door")) door->open();
    // Comes after the Vegan and the doors, so that play goes on with those changes already made.
    World::resume();
    giveCarrots();
}

// Once for good: a later play, with carrots already in the third slot, keeps them as they are.
void VegansLevel::giveCarrots() {
    services::EquipmentService& equipment = services::gameEquipment();
    const std::string slot(Enums::SlotName::AMMO3), carrot(Enums::AmmoName::CARROT);
    // A record that does not say whether it is available counts as available, so it too is left
    // alone.
    if (equipment.getEquipment(carrot)->available.value_or(true)) return;
    equipment.unlockSlot(slot);
    equipment.unlockEquipment(carrot);
    const engine::EquipmentPtr record = equipment.getEquipment(carrot);
    // Set before the record goes to the ammo control, so the control receives it with its slot
    // already named.
    record->slotName = slot;
    controls::AmmoControl::addAmmo(record);
    equipment.setEquipedItem(slot, carrot);
}

void VegansLevel::teachConverting(Level& level) {
    switchesIntroduced1Part1_.fire([&] { teachWhileRunning(level, {templates::panAlong("toVeganWannabe"), veganSays("converting")}); });
}

void VegansLevel::teachHoldingSwitches(Level& level, const utils::EventArgs& args) {
    // Tested before the trigger is fired: a press by the hero alone leaves the lesson to come when
    // a Vegan stands there.
    if (!veganOnSwitch(args)) return;
    switchesIntroduced1Part2_.fire([&] { teachWhileRunning(level, {veganSays("holdingSwitches")}); });
}

// The harassment area means nothing until the player has met the Vegans.
void VegansLevel::teachHarassment(Level& level) {
    // Returning before the trigger is fired keeps the lesson armed, so entering the area again
    // after the story still shows it.
    if (!vegansIntroduced()) return;
    harassmentIntroduced_.fire([&] { teachWhileRunning(level, {templates::panAlong("toHarassment"), veganSays("harassment")}); });
}

void VegansLevel::teachCommanding(Level& level) {
    // Both lines belong to one cut scene, so the trigger covers the pair and a skip passes over
    // what is left of both.
    switchesIntroduced2_.fire([&] { teachWhileRunning(level, {veganSays("escorting"), veganSays("commanding")}); });
}

void VegansLevel::closeLessons(Level& level, const utils::EventArgs& args) {
    // As with the first switch, a press without a Vegan does not use up the closing words.
    if (!veganOnSwitch(args)) return;
    finalCutScenePlayed_.fire([&] { teachWhileRunning(level, {veganSays("closing")}); });
}

// Sends John to his point when he enters the area. He is looked up at each event, so no handle is
// carried from one play to the next, and a John who has left the World is simply ignored.
void VegansLevel::stopJohn(const utils::EventArgs& args) {
    const engine::EntityHandle john = World::getEntityByMapName(JOHN);
    engine::Entity* entering = args.has(0) ? World::resolve(args.get<engine::EntityHandle>(0)) : nullptr;
    engine::Entity* johnEntity = World::resolve(john);
    // The area may report others too; comparing world indexes lets only John himself through.
    if (!entering || !johnEntity || entering->worldIndex != johnEntity->worldIndex) return;
    const std::optional<map::MapPoint> point = World::getCoordinatesByMapName(JOHN_POINT);
    // Checked only once John has arrived, so a map without the point fails then and not while
    // loading.
    if (!point) throw components::AssertionError(std::string("The map has no point named [") + JOHN_POINT + "].");
    // Must come before the new order is added, or it would cancel that one as well.
    johnEntity->cancelAllOrders();
    engine::Order move;
    move.type = Enums::OrderType::MOVE;
    move.x = point->x;
    move.y = point->y;
    johnEntity->prependOrder(std::move(move));
}

}  // namespace levels::paradise

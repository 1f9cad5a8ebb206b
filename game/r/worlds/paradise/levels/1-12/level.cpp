/*
 * Takes the shared farm parameters and adds one listener on the lesson area, which plays a pan to
 * the piston followed by three pieces of dialogue. The hook and the listener both capture the one
 * module made by build(), so the trigger that limits the lesson to one showing per play is the
 * same one that is reset for the next play.
 */
#include "r/worlds/paradise/levels/1-12/level.h"

#include <string>
#include <utility>
#include <vector>

#include "r/templates/hero_stopped.h"
#include "r/templates/pan_dialogue.h"
#include "r/worlds/paradise/levels/farm_level.h"
#include "scripts/components/assertion.h"
#include "scripts/engine/world.h"
#include "scripts/levels/campaign_factory.h"
#include "scripts/services/strings.h"

namespace levels::paradise {

namespace {

namespace T = levels::templates;

std::string line(const char* key) { return services::StringsService::getString(std::string("levels.1-12.") + key); }

}  // namespace

platform::SceneManager::Factory PistonLessonLevel::build() {
    return CampaignFactory::build(params(std::make_shared<PistonLessonLevel>()));
}

LevelParams PistonLessonLevel::params(const std::shared_ptr<PistonLessonLevel>& module) {
    LevelParams params = farmLevel("1-12");
    params.hasVegans.reset();
    // Without this reset the trigger would stay fired from the first play, and a replay would skip
    // the lesson.
    params.onCreateScene = [module](Level&) { module->lesson_.reset(); };
    params.eventListeners.emplace_back(LESSON_AREA, [module](Level& level, const utils::EventArgs&) {
        module->lesson_.fire([&] { module->showLesson(level); });
    });
    return params;
}

void PistonLessonLevel::showLesson(Level& level) {
    const engine::Entity* piston = engine::World::resolve(engine::World::getEntityByMapName(PISTON));
    // Checked here because the pan below reads the piston's coordinates through this pointer.
    components::require(piston != nullptr, "The map has no entity named Piston.");
    std::vector<engine::CutSceneAction> actions;
    actions.push_back(T::panTo({.x = piston->x, .y = piston->y}));
    for (const char* key : {"whatPistonsDo", "whatTheyAreFor", "task"}) actions.push_back(T::dialogue(line(key), T::Speaker::HOGSWORTH));
    T::executeWithHeroStopped(level, T::panAndDialogue(std::move(actions)));
}

}  // namespace levels::paradise

/*
 * Runs an action once until reset; the hero's variant checks the event's first argument before the
 * trigger is spent.
 */
#include "r/templates/one_shot_trigger.h"

#include "scripts/engine/entity_handle.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"

namespace levels::templates {

namespace {

bool isHero(const utils::EventArgs& args) {
    if (!args.has(0)) return false;
    const engine::Entity* entity = engine::World::resolve(args.get<engine::EntityHandle>(0));
    return entity && entity->isCategory({Enums::EntityCategory::HERO});
}

}  // namespace

void OneShotTrigger::fire(const std::function<void()>& action) {
    if (fired_) return;
    // Set before the action runs, so an action that sets off the same trigger again is not
    // repeated.
    fired_ = true;
    action();
}

void OneShotTrigger::fireForHero(const utils::EventArgs& args, const std::function<void()>& action) {
    if (fired_ || !isHero(args)) return;
    fire(action);
}

}  // namespace levels::templates

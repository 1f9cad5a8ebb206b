/*
 * Joins the standard entity kinds with a level's own and turns a level's parameters into a scene
 * factory; defaults are written once in build, before the parameters are shared.
 */
#include "scripts/levels/factory.h"

#include <memory>
#include <utility>

#include "scripts/components/assertion.h"
#include "scripts/levels/entity_types.h"
#include "scripts/levels/level_hud.h"
#include "scripts/levels/level_scene.h"

namespace levels {

engine::EntityTypeLookup levelEntityTypes(const engine::EntityTypeLookup& extra) {
    engine::EntityTypeLookup types = defaultEntityTypes();
    // insert keeps the standard entry of a kind the level names again.
    for (const auto& entry : extra) types.insert(entry);
    return types;
}

namespace LevelFactory {

platform::SceneManager::Factory build(FactoryParams factoryParams, LevelParams levelParams) {
    components::require(levelParams.mapName.has_value(), "A level requires a mapName.");
    LevelHud::setHurtFlag(false);
    if (!levelParams.hps) levelParams.hps = 100;
    // Only an unset value is filled in: an explicit false stays false and keeps single shots on
    // release.
    if (!levelParams.autoFire) levelParams.autoFire = true;
    auto definition = std::make_shared<LevelDefinition>();
    definition->factory = std::make_shared<const FactoryParams>(std::move(factoryParams));
    definition->params = std::make_shared<LevelParams>(std::move(levelParams));
    // The lambda holds the shared definition, so each scene it makes reads the same parameters
    // object, not a copy.
    return [definition] { return std::make_unique<LevelScene>(definition); };
}

}  // namespace LevelFactory

}  // namespace levels

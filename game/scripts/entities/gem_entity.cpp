/*
 * Checks a gem's parameters and fills their gaps before the base constructor runs, then reads the
 * value and colour back from the stored parameters. Defaults are written just where a key is
 * absent, so a caller may choose another name, event, filter or shape.
 */
#include "scripts/entities/gem_entity.h"

#include <stdexcept>

#include "scripts/enums.h"
#include "scripts/services/loot.h"

namespace entities {

namespace {

// The gem's outline: 22 wide, from its position down to 32 below it.
const utils::Value GEM_SHAPE = utils::Value::array({-11, 10, 0, 0, 11, 10, 11, 22, 0, 32, -11, 22});

double valueOf(const utils::Value& values) {
    auto found = values.find("value");
    if (found == values.end() || !found->is_number()) throw std::invalid_argument("Gem objects must have a value");
    return found->get<double>();
}

engine::EntityParams defaults(engine::EntityParams params) {
    if (!services::LootService::getGemColor(valueOf(params.values))) throw std::invalid_argument("Invalid gem value");
    utils::Value& values = params.values;
    engine::fillMissing(values, "name", std::string(Enums::EntityName::GEM));
    engine::fillMissing(values, "callbackName", GemEntity::PICKUP_EVENT);
    engine::fillMissing(values, "disableHitbox", true);
    engine::fillMissing(values, "filter", std::string(Enums::EntityCategory::HERO));
    engine::fillMissing(values, "shape", GEM_SHAPE);
    return params;
}

}  // namespace

// Since defaults has already thrown for a value without a colour, the dereferenced lookup holds
// one. rgb is computed from value, so value must stay declared before it.
GemEntity::GemEntity(engine::EntityParams params)
    : PickupableObjectEntity(defaults(std::move(params))),
      value(valueOf(this->params)),
      rgb(*services::LootService::getGemColor(value)) {}

}  // namespace entities

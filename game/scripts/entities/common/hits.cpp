/*
 * Shared steps for dealing damage on contact: list the touches, test for life, apply the hit.
 */
#include "scripts/entities/common/hits.h"

#include "scripts/engine/damageable.h"

namespace entities {

std::vector<Touch> touchesOf(engine::Entity& entity, const std::string& group, const engine::CollisionQuery& query) {
    std::vector<Touch> touches;
    // Copies what callers need, so they hold no pointers into the records.
    for (const engine::CollisionRecord* record : entity.getCurrentCollisions(group, query))
        touches.push_back({record->entity, record->bodyName, record->endedTime.has_value()});
    return touches;
}

// An entity without a life state counts as alive.
bool aliveOrTimeless(const engine::Entity& entity) { return entity.isAlive().value_or(true); }

bool hurt(engine::Entity& target, double damage, engine::Entity& source, const std::optional<std::string>& bodyName) {
    engine::Damageable* layer = target.damageable();
    // False without a damage layer, otherwise the layer's own answer.
    return layer && layer->applyDamage(damage, &source, bodyName);
}

}  // namespace entities

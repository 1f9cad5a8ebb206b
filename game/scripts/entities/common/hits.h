#pragma once
// How projectiles (shots, grenades, the mine) see what they touch and hurt it: copies of their
// contact records, taken before any damage is dealt (a hit can make and remove entities), and
// damage that an entity without hit points simply refuses.
#include <optional>
#include <string>
#include <vector>

#include "scripts/engine/entity.h"

namespace entities {

struct Touch {
    engine::EntityHandle entity;
    std::optional<std::string> bodyName;  // the other's hit box element that was touched
    bool ended = false;                   // the contact ended since the toucher's last tick
};

// The entity's current contacts of the group, one per other entity, in list order.
std::vector<Touch> touchesOf(engine::Entity& entity, const std::string& group, const engine::CollisionQuery& query = {});

// Whether the entity may still be hit: alive, or without a life to lose.
bool aliveOrTimeless(const engine::Entity& entity);

// The target's applyDamage; false for a target without hit points.
bool hurt(engine::Entity& target, double damage, engine::Entity& source, const std::optional<std::string>& bodyName);

}  // namespace entities

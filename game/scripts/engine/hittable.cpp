/*
 * Finds the entity's hit box element once, when the mixin is added, and afterwards pairs that
 * element with the entity's current position on each request.
 */
#include "scripts/engine/hittable.h"

#include <stdexcept>

#include "scripts/enums.h"

namespace engine {

Hittable* Entity::hittable() const { return mixinOf<Hittable>(*this, MixinKind::hittable); }

std::optional<double> HitBox::radius() const {
    if (!element) return std::nullopt;
    if (const auto* circle = std::get_if<platform::CircleShape>(&element->shape)) return circle->radius;
    return std::nullopt;
}

Hittable& Hittable::addTo(Entity& entity) {
    const std::vector<map::BodyElement>& elements = entity.bodies.physicsBodies;
    std::size_t index = 0;
    while (index < elements.size() && elements[index].collisionGroup != std::optional<std::string>(Enums::CollisionGroups::HITBOX))
        ++index;
    if (index == elements.size()) throw std::logic_error("Hittable entities must have a defined hitBox.");
    // The constructor is private, which rules out `std::make_unique`.
    std::unique_ptr<Hittable> layer(new Hittable(entity, index));
    Hittable& added = *layer;
    entity.compose(MixinKind::hittable, std::move(layer));
    return added;
}

HitBox Hittable::getHitBox() const {
    // Looked up by index each time, since elements appended later may move the vector's storage;
    // the returned pointer has the same limit.
    return {&entity_.bodies.physicsBodies.at(hitboxIndex), entity_.x, entity_.y};
}

}  // namespace engine

/*
 * Stands in for one map tile as a target with a single sensor hit box. The constructor sizes that
 * box from the running map's terrain cells and adds the hit and damage layers. After each hit
 * afterDamage checks what is left, and at the end it leaves the World before the map destroys the
 * tile.
 */
#include "scripts/entities/destructable_tile_entity.h"

#include "scripts/engine/damageable.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/map/map.h"

namespace entities {

namespace {

engine::EntityParams defaults(engine::EntityParams params) {
    utils::Value& values = params.values;
    engine::fillMissing(values, "name", std::string(Enums::EntityName::DESTRUCTABLE_TILE));
    engine::fillMissing(values, "categories", utils::Value::array({std::string(Enums::EntityCategory::DESTRUCTABLE)}));
    engine::fillMissing(values, "bodyType", "static");
    return params;
}

}  // namespace

// defaults gets a copy of params: moving them there would empty tileProperties before the next
// initializer takes it.
DestructableTileEntity::DestructableTileEntity(engine::EntityParams params)
    : Entity(defaults(params)), tileProperties(std::move(params.tileProperties)) {
    // A terrain cell is half a tile: the box covers the whole tile.
    const map::MapDimensions cells = engine::World::getMap() ? engine::World::getMap()->getDimensions() : map::MapDimensions{};
    map::BodyElement hitBox;
    hitBox.shape = platform::BoxShape{cells.terrainWidth, cells.terrainHeight, 0, 0, 0};
    hitBox.collisionGroup = std::string(Enums::CollisionGroups::HITBOX);
    hitBox.isSensor = true;
    bodies.physicsBodies = {hitBox};
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

void DestructableTileEntity::afterDamage(double, Entity*, const std::optional<std::string>&) {
    // No answer from isAlive counts as dead. The exists() test lets the removal happen once, even
    // if more damage arrives afterwards.
    if (isAlive().value_or(false) || !exists()) return;
    engine::World::unregisterEntity(*this);
    if (tileProperties)
        if (map::Map* tileMap = engine::World::getMap()) tileMap->destroyTile(*tileProperties);
}

}  // namespace entities

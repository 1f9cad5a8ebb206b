#pragma once
// One tile of the map that can be shot away (a bush, a cracked rock): the map draws the tile and
// keeps its collision; this entity is its hit box. When its hit points are gone it leaves the
// World and hands the tile back to the map, which takes away the picture and the block and opens
// the tile's cells to paths.
#include <memory>

#include "scripts/engine/entity.h"
#include "scripts/map/layer.h"

namespace entities {

class DestructableTileEntity : public engine::Entity {
public:
    // The map gives `tileProperties`; an entity made without them is only a target.
    explicit DestructableTileEntity(engine::EntityParams params);

    void afterDamage(double damage, Entity* source, const std::optional<std::string>& bodyName) override;

    std::shared_ptr<map::DestructableTileProperties> tileProperties;
};

}  // namespace entities

/*
 * Builds a story character from the row of a table that its type selects. The defaults look the
 * row up, write the type back into the record and let the row complete it, all before the Entity
 * base is built, so an unknown type throws before there is an entity. The constructor then reads
 * the type back and adds the bodies and behaviours.
 */
#include "scripts/entities/basic_npc_entity.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include "scripts/engine/damageable.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/common/body_element.h"
#include "scripts/enums.h"

namespace entities {

namespace {

namespace G = Enums::CollisionGroups;

// Dr. Vaze stands where the map puts him: nothing pushes him aside.
void completeDrVaze(utils::Value& params) { params["bodyType"] = "static"; }

// A new kind needs a row here and a larger array size; each row must have a completion function,
// since defaults calls it without a test.
const std::array<NpcType, 1> NPC_TYPES{{
    {Enums::NpcType::DR_VAZE, completeDrVaze, {"images/sprites/mobs/dr_vaze/idle.png", 128, 128}},
}};

// A body element without a shape: the platform sizes it to the sprite's picture.
map::BodyElement pictureSized(std::string_view group, std::optional<double> density) {
    map::BodyElement e = element(platform::BoundsShape{}, group, false);
    e.density = density;
    return e;
}

}  // namespace

const NpcType& npcTypeIn(const utils::Value& params) {
    // The map property is asked first, so it wins when both places name a type. The returned row
    // lives in the static table, and callers may keep the reference.
    std::optional<std::string> type = engine::textIn(params.value("mapProperties", utils::Value::object()), "npcType");
    if (!type) type = engine::textIn(params, "npcType");
    if (!type) throw std::invalid_argument("Basic NPCs require an npcType map property.");
    for (const NpcType& row : NPC_TYPES)
        if (row.npcType == *type) return row;
    throw std::invalid_argument("The basic npc npcType [" + *type + "] does not have an initializer.");
}

engine::EntityParams BasicNpcEntity::defaults(engine::EntityParams params) {
    const NpcType& type = npcTypeIn(params.values);
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::BASIC_NPC));
    // Assigned, not filled in, so the record holds the type that was really chosen.
    params.values["npcType"] = std::string(type.npcType);
    type.completeEntity(params.values);
    return params;
}

BasicNpcEntity::BasicNpcEntity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    // The argument has been moved from, so this reads the base's own record, where defaults has
    // made sure of the type.
    npcType = *engine::textIn(this->params, "npcType");
    bodies.physicsBodies = {pictureSized(G::HITBOX, 1), pictureSized(G::WALKING_FOOTPRINT, std::nullopt)};
    engine::SelfPropelled::addTo(*this);
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

}  // namespace entities

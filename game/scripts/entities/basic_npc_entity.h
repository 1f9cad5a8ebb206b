#pragma once
// The basic non-player character ("basic-npc"): a story character fixed in place, whom the level
// gives speech. The map property `npcType` chooses its kind, and each kind is one row of the
// kinds table: how it completes the entity after the defaults and the picture its sprite shows.
// It has no categories, so no character senses it and no shot hits it; only filters that admit
// every category (a callback area without a filter, the hero's sensors) record it. Its bodies
// have no shape of their own: the physics platform sizes them to its picture, so it must never
// be given an order that moves it.
#include <string>
#include <string_view>

#include "scripts/engine/entity.h"

namespace entities {

// The one picture a kind of NPC is drawn with, at its size.
struct NpcPicture {
    const char* file = nullptr;
    double width = 0, height = 0;
};

struct NpcType {
    std::string_view npcType;
    // Completes the parameter record after the defaults.
    void (*completeEntity)(utils::Value& params) = nullptr;
    NpcPicture picture;
};

// The row of the kind the record names in its map property `npcType`, else in its parameter.
// std::invalid_argument "Basic NPCs require an npcType map property." when it names none, and
// "The basic npc npcType [<type>] does not have an initializer." for a kind without a row.
const NpcType& npcTypeIn(const utils::Value& params);

class BasicNpcEntity : public engine::Entity {
public:
    explicit BasicNpcEntity(engine::EntityParams params);

    std::string npcType;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
};

}  // namespace entities

#pragma once
// The three item buttons of the level's header and what using an item does: healing apples heal
// the hero to full, the shield mushroom raises his shield, mines and barrages go to the projectile
// launcher, and a thrown item opens its aiming mode with the World paused. An item that has run
// out opens the purchase dialog instead (the World paused until it is closed). An item with a
// cooldown disables every item button for that many World ticks.
#include <string>

#include "scripts/levels/factory.h"

namespace levels::LevelItems {

inline constexpr const char* ITEM_SLOTS[] = {"item1", "item2", "item3"};

// The buttons, their layout in the header left of the gem counter, and their focus ring.
void build(const LevelPtr& level);
// Uses the item of that slot, as a tap on its button does.
void useItem(const LevelPtr& level, const std::string& slotName);

}  // namespace levels::LevelItems

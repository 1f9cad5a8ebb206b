/*
 * Joins the fixed list of worlds with the player's progress. Each query reads and checks the list,
 * picks a world by its index from 1 and writes an "unlocked" field computed by isUnlocked into the
 * record; the caption, image, description, overworld and ending getters all start from getWorld
 * and share its range check. Opening a world touches only the progress document, so the list
 * itself is not changed.
 */
#include "scripts/services/world_mgmt.h"

#include <stdexcept>

#include "scripts/globals.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/resources.h"
#include "scripts/utils/running_game.h"

namespace services {

namespace {

using Kind = platform::Json::value_t;

// Takes a pointer to the member of DebugFlags, so isDebugOn can test whichever flag it is handed.
bool allUnlockedForDebugging() { return Globals::isDebugOn(&Globals::DebugFlags::unlockAllLevels); }

// A field that is missing or holds something other than text reads as an empty string and does not
// throw.
std::string textField(const platform::Json& record, const char* name) {
    const auto found = record.find(name);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

WorldManagement::WorldManagement(utils::EventBus& bus) : bus_(bus) {}

WorldManagement& WorldManagement::shared() { return utils::runningGame().state<WorldManagement>(); }

platform::Json WorldManagement::readWorlds() const {
    platform::Json worlds = utils::Resources::fromJson(WORLDS_PATH);
    if (!worlds.is_array()) throw std::runtime_error("The world list [" + std::string(WORLDS_PATH) + "] is not a list.");
    for (const auto& world : worlds)
        if (!world.is_object()) throw std::runtime_error("The world list holds an entry that is not a record.");
    return worlds;
}

bool WorldManagement::isUnlocked(int worldIndex) {
    // World 1 and the debug flag are settled before the progress document is consulted, so neither
    // needs a stored record.
    if (worldIndex == 1 || allUnlockedForDebugging()) return true;
    const platform::Json* info = ProgressDocument::element(progress_.list(), worldIndex, Kind::object);
    return ProgressDocument::flag(info, "unlocked");
}

platform::Json WorldManagement::getWorlds() {
    platform::Json worlds = readWorlds();
    // Element 0 is world 1, hence the added 1. An "unlocked" value already in the list is
    // overwritten.
    for (std::size_t i = 0; i < worlds.size(); ++i) worlds[i]["unlocked"] = isUnlocked(static_cast<int>(i) + 1);
    return worlds;
}

int WorldManagement::worldCount() { return static_cast<int>(readWorlds().size()); }

platform::Json WorldManagement::getWorld(int worldIndex) {
    platform::Json worlds = readWorlds();
    if (worldIndex < 1 || static_cast<std::size_t>(worldIndex) > worlds.size())
        throw std::logic_error("The world [" + std::to_string(worldIndex) + "] is not available in worlds.json.");
    platform::Json world = std::move(worlds[static_cast<std::size_t>(worldIndex - 1)]);
    world["unlocked"] = isUnlocked(worldIndex);
    return world;
}

std::string WorldManagement::getWorldCaption(int worldIndex) { return textField(getWorld(worldIndex), "caption"); }
std::string WorldManagement::getWorldImage(int worldIndex) { return textField(getWorld(worldIndex), "image"); }
std::string WorldManagement::getWorldDescription(int worldIndex) {
    return textField(getWorld(worldIndex), "description");
}

bool WorldManagement::hasOverworld(int worldIndex) { return !getOverworld(worldIndex).is_null(); }

platform::Json WorldManagement::getOverworld(int worldIndex) {
    const platform::Json world = getWorld(worldIndex);
    const auto found = world.find("overworld");
    // A missing "overworld" and an explicit null give the same null result, which is what
    // hasOverworld tests.
    return found == world.end() || found->is_null() ? platform::Json() : *found;
}

platform::Json WorldManagement::getEndingActions(int worldIndex) {
    const platform::Json world = getWorld(worldIndex);
    const auto found = world.find("endingActions");
    return found == world.end() ? platform::Json() : *found;
}

void WorldManagement::unlockWorld(std::optional<int> worldIndex) {
    // An empty index is accepted as nothing to open, so callers need not test for it.
    if (!worldIndex) return;
    const int index = *worldIndex;
    const platform::Json* info = ProgressDocument::element(progress_.list(), index, Kind::object);
    // Tests the stored flag and not isUnlocked, so world 1, or a world open only through the debug
    // flag, still fires the event on its first unlock. For world 3 without a record the event
    // carries (3, 1), where 1 is the level.
    if (!ProgressDocument::flag(info, "unlocked")) bus_.fire(utils::EventNames::LEVEL_UNLOCKED, index, 1);
    progress_.change([index](platform::Json& list) { ProgressDocument::slot(list, index, Kind::object)["unlocked"] = true; });
}

}  // namespace services

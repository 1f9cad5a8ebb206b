#pragma once
// The campaign's worlds ("r/worlds/worlds.json", read again on every query) and which of them are
// open ("user_world_info.json", cached after the first read). World 1 is always open; a later one
// opens when the last level of the world before it is won, or for everyone under the debug switch
// that unlocks all levels. Records are fresh copies: a caller may change them freely.
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.h"
#include "scripts/services/progress_document.h"
#include "scripts/utils/event_bus.h"

namespace services {

class WorldManagement {
public:
    static constexpr std::string_view WORLDS_PATH = "r/worlds/worlds.json";
    static constexpr std::string_view DOCUMENT = "user_world_info.json";

    // Fires its progress events on `bus`, which must outlive it.
    explicit WorldManagement(utils::EventBus& bus = utils::EventBus::shared());

    // The instance of the program.
    static WorldManagement& shared();

    // Every WorldRecord in list order, with `unlocked` set on each.
    platform::Json getWorlds();
    // std::logic_error "The world [i] is not available in worlds.json." outside 1 to the count.
    platform::Json getWorld(int worldIndex);
    int worldCount();

    std::string getWorldCaption(int worldIndex);
    std::string getWorldImage(int worldIndex);
    std::string getWorldDescription(int worldIndex);
    bool hasOverworld(int worldIndex);
    // {image, width, height}, or null for a world shown as a grid.
    platform::Json getOverworld(int worldIndex);
    // The world's cut-scene actions exactly as the list holds them (null when it has none).
    platform::Json getEndingActions(int worldIndex);

    // Whether the player has opened the world (by progress alone, debug switches aside).
    bool isUnlocked(int worldIndex);

    // Opens the world: "level.unlocked" (world, 1) the first time, fired before the change is
    // kept; then the document is written (again, also when it was open). Nothing without an
    // index. A failed write throws the writer's error and leaves the world as it was.
    void unlockWorld(std::optional<int> worldIndex);

private:
    platform::Json readWorlds() const;

    utils::EventBus& bus_;
    ProgressDocument progress_{std::string(DOCUMENT)};
};

}  // namespace services

#pragma once
// Each world's level pack (the resource its WorldRecord's `levelPack` names, read again on every
// query) completed with the player's progress ("user_level_info.json", cached after the first
// read): which levels are open, how often each was won, its best score, whether its survey was
// taken. Level 1 of every world is always open. The overworld editor writes packs back.
#include <optional>
#include <string>
#include <utility>

#include "platform/json/json.h"
#include "scripts/services/progress_document.h"
#include "scripts/services/world_mgmt.h"
#include "scripts/utils/event_bus.h"

namespace services {

class LevelManagement {
public:
    static constexpr std::string_view DOCUMENT = "user_level_info.json";

    // Reads the worlds through `worlds` and fires on `bus`; both must outlive it.
    explicit LevelManagement(WorldManagement& worlds = WorldManagement::shared(),
                             utils::EventBus& bus = utils::EventBus::shared());

    static LevelManagement& shared();

    // The world's LevelRecords in pack order: each pack entry with the level's progress fields
    // that it does not hold itself (the pack wins). std::logic_error "World [w] does not have a
    // levelPack." for a world without one; the world's own check for an index outside the list.
    platform::Json getLevels(int worldIndex);
    // std::logic_error "The level [l] is not available in world [w]." outside the pack.
    platform::Json getLevel(int worldIndex, int levelIndex);
    std::string getLevelCaption(int worldIndex, int levelIndex);

    // From the progress alone: times won (0 before the first win) and the best score, if any.
    int getLevelWonCount(int worldIndex, int levelIndex);
    std::optional<double> getHighScore(int worldIndex, int levelIndex);

    // Progress changes. Each event fires before the change is kept, so a listener that asks
    // still sees the old value; each change is written at once. A failed write throws the
    // writer's error and leaves the progress as the file has it.
    //
    // Stores a score higher than the best one (any score when there is none, 0 included) after
    // "level.highScore" (world, level, score); an equal or lower one changes nothing.
    void recordHighScore(int worldIndex, int levelIndex, double score);
    void incrementLevelWonCount(int worldIndex, int levelIndex);
    void surveyTaken(int worldIndex, int levelIndex);
    // "level.unlocked" (world, level) the first time; the document is written every time.
    void unlockLevel(int worldIndex, int levelIndex);
    // The next level of the world, or after its last level the next world (even past the last).
    void unlockNextLevel(int worldIndex, int levelIndex);

    // (Spelled as the callers know it.) Whether level levelIndex + 1 is in the world's pack.
    bool worldhasNextLevel(int worldIndex, int levelIndex);
    // Always the same world: (worldIndex, levelIndex + 1).
    std::pair<int, int> getNextLevelIndices(int worldIndex, int levelIndex);

    // Writes the levels back to the world's pack, each reduced to its content fields (caption,
    // image, intro, lockedImage, overworldPosition, overworldStars, sceneName): progress and
    // editing marks never reach the pack. std::runtime_error "Could not open [path] for
    // writing." when it cannot be written.
    void saveLevels(int worldIndex, const platform::Json& levels);

private:
    std::string levelPackPath(int worldIndex);
    platform::Json readPack(int worldIndex);
    const platform::Json* info(int worldIndex, int levelIndex);
    void changeInfo(int worldIndex, int levelIndex, const std::function<void(platform::Json& info)>& edit);

    WorldManagement& worlds_;
    utils::EventBus& bus_;
    ProgressDocument progress_{std::string(DOCUMENT)};
};

}  // namespace services

/*
 * Joins each world's level pack with the player's stored progress and changes that progress.
 * getLevels() starts from readPack(), which finds and checks the pack, and adds the fields info()
 * finds for each level, while the won count and the high score are read without the pack. Progress
 * changes go through changeInfo(), which writes the document at once. Progress is tied to a level
 * by its position alone, so reordering a pack hands stored progress to other levels.
 */
#include "scripts/services/level_mgmt.h"

#include <array>
#include <limits>
#include <stdexcept>

#include "scripts/globals.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/resources.h"
#include "scripts/utils/running_game.h"

namespace services {

namespace {

using Kind = platform::Json::value_t;

// What a pack entry holds; everything else on a LevelRecord is progress or an editor's mark.
constexpr std::array<const char*, 7> CONTENT_FIELDS = {
    "caption", "image", "intro", "lockedImage", "overworldPosition", "overworldStars", "sceneName"};

// A damaged document's field of the wrong kind is left out rather than handed to the screens.
bool fitsProgressField(const std::string& field, const platform::Json& value) {
    if (field == "unlocked" || field == "surveyTaken") return value.is_boolean();
    if (field == "wonCount" || field == "highScore") return value.is_number();
    return true;
}

}  // namespace

LevelManagement::LevelManagement(WorldManagement& worlds, utils::EventBus& bus) : worlds_(worlds), bus_(bus) {}

LevelManagement& LevelManagement::shared() { return utils::runningGame().state<LevelManagement>(); }

std::string LevelManagement::levelPackPath(int worldIndex) {
    const platform::Json world = worlds_.getWorld(worldIndex);
    const auto found = world.find("levelPack");
    if (found == world.end() || !found->is_string() || found->get<std::string>().empty())
        throw std::logic_error("World [" + std::to_string(worldIndex) + "] does not have a levelPack.");
    return found->get<std::string>();
}

platform::Json LevelManagement::readPack(int worldIndex) {
    const std::string path = levelPackPath(worldIndex);
    platform::Json pack = utils::Resources::fromJson(path);
    if (!pack.is_array()) throw std::runtime_error("The level pack [" + path + "] is not a list.");
    // getLevels() writes fields into the entries by name, so each must be an object; a bad one is
    // reported here with the pack's path.
    for (const auto& level : pack)
        if (!level.is_object()) throw std::runtime_error("The level pack [" + path + "] holds an entry that is not a record.");
    return pack;
}

// The document is a list of worlds, each a list of level entries. The pointer leads into the
// cached list, so it must not be used after the next change, which replaces that list.
const platform::Json* LevelManagement::info(int worldIndex, int levelIndex) {
    const platform::Json* world = ProgressDocument::element(progress_.list(), worldIndex, Kind::array);
    return world ? ProgressDocument::element(*world, levelIndex, Kind::object) : nullptr;
}

// Missing worlds and levels are filled in on the way: unlocking level 3 of world 2 in an empty
// document leaves [[], [{}, {}, {"unlocked": true}]].
void LevelManagement::changeInfo(int worldIndex, int levelIndex, const std::function<void(platform::Json& info)>& edit) {
    progress_.change([&](platform::Json& list) {
        platform::Json& world = ProgressDocument::slot(list, worldIndex, Kind::array);
        edit(ProgressDocument::slot(world, levelIndex, Kind::object));
    });
}

platform::Json LevelManagement::getLevels(int worldIndex) {
    platform::Json levels = readPack(worldIndex);
    const bool allUnlocked = Globals::isDebugOn(&Globals::DebugFlags::unlockAllLevels);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        platform::Json& level = levels[i];
        // Set before the progress is merged: the merge skips fields the level already has, so a
        // stored false cannot close the first level.
        if (i == 0) level["unlocked"] = true;
        if (const platform::Json* progress = info(worldIndex, static_cast<int>(i) + 1)) {
            for (const auto& [field, value] : progress->items())
                if (!level.contains(field) && fitsProgressField(field, value)) level[field] = value;
        }
        // Comes after the merge to override a stored false; it changes the returned list alone,
        // and the stored progress stays as it was.
        if (allUnlocked) level["unlocked"] = true;
    }
    return levels;
}

platform::Json LevelManagement::getLevel(int worldIndex, int levelIndex) {
    platform::Json levels = getLevels(worldIndex);
    // The first test is what refuses 0: the size test would accept it, and levelIndex - 1 would
    // then be cast to a huge position.
    if (levelIndex < 1 || static_cast<std::size_t>(levelIndex) > levels.size()) {
        throw std::logic_error("The level [" + std::to_string(levelIndex) + "] is not available in world [" +
                               std::to_string(worldIndex) + "].");
    }
    return std::move(levels[static_cast<std::size_t>(levelIndex - 1)]);
}

std::string LevelManagement::getLevelCaption(int worldIndex, int levelIndex) {
    const platform::Json level = getLevel(worldIndex, levelIndex);
    const auto found = level.find("caption");
    return found != level.end() && found->is_string() ? found->get<std::string>() : std::string();
}

int LevelManagement::getLevelWonCount(int worldIndex, int levelIndex) {
    // Below the largest int, so the next win still fits.
    return progress_.number<int>(info(worldIndex, levelIndex), "wonCount", 0, std::numeric_limits<int>::max() - 1)
        .value_or(0);
}

std::optional<double> LevelManagement::getHighScore(int worldIndex, int levelIndex) {
    return progress_.number<double>(info(worldIndex, levelIndex), "highScore");
}

void LevelManagement::recordHighScore(int worldIndex, int levelIndex, double score) {
    const std::optional<double> best = getHighScore(worldIndex, levelIndex);
    if (best && score <= *best) return;
    bus_.fire(utils::EventNames::LEVEL_HIGH_SCORE, worldIndex, levelIndex, score);
    changeInfo(worldIndex, levelIndex, [score](platform::Json& entry) { entry["highScore"] = score; });
}

void LevelManagement::incrementLevelWonCount(int worldIndex, int levelIndex) {
    // A damaged count reads as 0, so the win replaces it with 1.
    const int won = getLevelWonCount(worldIndex, levelIndex) + 1;
    changeInfo(worldIndex, levelIndex, [won](platform::Json& entry) { entry["wonCount"] = won; });
}

void LevelManagement::surveyTaken(int worldIndex, int levelIndex) {
    changeInfo(worldIndex, levelIndex, [](platform::Json& entry) { entry["surveyTaken"] = true; });
}

void LevelManagement::unlockLevel(int worldIndex, int levelIndex) {
    // The stored flag is asked, not getLevels(), so the first level of a world, open without any
    // progress, still fires the event the first time it is unlocked here.
    if (!ProgressDocument::flag(info(worldIndex, levelIndex), "unlocked"))
        bus_.fire(utils::EventNames::LEVEL_UNLOCKED, worldIndex, levelIndex);
    changeInfo(worldIndex, levelIndex, [](platform::Json& entry) { entry["unlocked"] = true; });
}

void LevelManagement::unlockNextLevel(int worldIndex, int levelIndex) {
    // In a pack of 10 levels, index 9 opens level 10 and index 10 opens the next world.
    if (worldhasNextLevel(worldIndex, levelIndex)) {
        unlockLevel(worldIndex, levelIndex + 1);
    } else {
        worlds_.unlockWorld(worldIndex + 1);
    }
}

bool LevelManagement::worldhasNextLevel(int worldIndex, int levelIndex) {
    return levelIndex + 1 >= 1 && static_cast<std::size_t>(levelIndex + 1) <= readPack(worldIndex).size();
}

// The pair is not checked against the pack, so it can name a level that does not exist;
// worldhasNextLevel() tells whether it does.
std::pair<int, int> LevelManagement::getNextLevelIndices(int worldIndex, int levelIndex) {
    return {worldIndex, levelIndex + 1};
}

void LevelManagement::saveLevels(int worldIndex, const platform::Json& levels) {
    const std::string path = levelPackPath(worldIndex);
    platform::Json pack = platform::Json::array();
    for (const auto& level : levels) {
        platform::Json entry = platform::Json::object();
        // An entry that is not an object is written as an empty record, not dropped, so the levels
        // after it keep their numbers and with them their progress.
        for (const char* field : CONTENT_FIELDS)
            if (level.is_object() && level.contains(field)) entry[field] = level[field];
        pack.push_back(std::move(entry));
    }
    utils::Resources::toJson(pack, path);
}

}  // namespace services

/*
 * Turns a level's indices, or a scene name, into a checked move to that level's scene. The two
 * index launches read the record, take the scene name from it and check it, and then call go(), so
 * a bad record throws before the scene changes. launchScene() works backwards: it searches the
 * list levelPlaces() builds from the packs and the survival list, then hands the indices it finds
 * to one of those launches, which reads the record afresh.
 */
#include "scripts/services/level_loader.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/json/json.h"
#include "platform/scene/scene_manager.h"
#include "scripts/levels/level_scene_params.h"
#include "scripts/scenes/common.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/survival_level_mgmt.h"
#include "scripts/services/world_mgmt.h"
#include "scripts/utils/string.h"

namespace services::LevelLoader {

namespace {

platform::SceneManager& sceneManager() {
    platform::SceneManager* scenes = SceneCommon::sceneManager();
    if (!scenes) throw std::logic_error("Levels are launched through the scene manager start-up gives.");
    return *scenes;
}

// `level` says which level the record is ("level [1] in world [2]") in every message.
std::string sceneOf(const platform::Json& record, const std::string& level, const platform::SceneManager& scenes) {
    // Missing, not text and empty are treated alike, and the kind test must precede get_ref, which
    // throws on a value that is not a string.
    const auto found = record.find("sceneName");
    if (found == record.end() || !found->is_string() || found->get_ref<const std::string&>().empty())
        throw std::logic_error(utils::initcap(level) + " names no scene.");
    const std::string& name = found->get_ref<const std::string&>();
    if (!scenes.isRegistered(name)) throw std::logic_error("The scene [" + name + "] of " + level + " is not registered.");
    return name;
}

// An absent or null intro means the level has none; any other value must carry both texts, so an
// intro that is a plain string throws too.
std::optional<levels::LevelIntro> introOf(const platform::Json& record, const std::string& level) {
    const auto found = record.find("intro");
    if (found == record.end() || found->is_null()) return std::nullopt;
    const platform::Json& intro = *found;
    // (find answers end() on anything but an object.)
    const auto text = [&intro](const char* field) -> const platform::Json* {
        const auto value = intro.find(field);
        return value != intro.end() && value->is_string() ? &*value : nullptr;
    };
    const platform::Json* image = text("image");
    const platform::Json* words = text("text");
    if (!image || !words) throw std::logic_error("The intro of " + level + " needs an image and a text.");
    return levels::LevelIntro{image->get<std::string>(), words->get<std::string>()};
}

// Where a level record lives: a campaign level by world and index, or a survival level.
struct LevelPlace {
    std::string sceneName;
    std::optional<std::pair<int, int>> campaign;  // world, level
    std::optional<int> survival;
};

std::vector<LevelPlace> levelPlaces() {
    std::vector<LevelPlace> places;
    // A record without a usable name gives an empty string instead of an error, so one such entry
    // does not stop the search through the others.
    const auto named = [](const platform::Json& record) {
        const auto found = record.find("sceneName");
        return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const int worlds = WorldManagement::shared().worldCount();
    for (int world = 1; world <= worlds; ++world) {
        // getLevels() throws for a world without a pack, so such a world is passed over before it
        // is asked.
        if (!WorldManagement::shared().getWorld(world).contains("levelPack")) continue;  // a world still to come
        const platform::Json levels = LevelManagement::shared().getLevels(world);
        // The list counts from 0 and levels from 1: entry 0 of world 2 is kept as {2, 1}.
        for (std::size_t i = 0; i < levels.size(); ++i)
            places.push_back({named(levels[i]), std::pair{world, static_cast<int>(i) + 1}, std::nullopt});
    }
    const platform::Json survival = SurvivalLevelManagement::shared().getSurvivalLevels();
    for (std::size_t i = 0; i < survival.size(); ++i)
        places.push_back({named(survival[i]), std::nullopt, static_cast<int>(i) + 1});
    return places;
}

void go(const std::string& scene, levels::LevelSceneParams params) {
    sceneManager().gotoScene(scene, {.effect = std::string(EFFECT), .time = EFFECT_MS, .params = std::move(params)});
}

}  // namespace

void launchLevel(int worldIndex, int levelIndex) {
    const platform::Json record = LevelManagement::shared().getLevel(worldIndex, levelIndex);
    const std::string level =
        "level [" + std::to_string(levelIndex) + "] in world [" + std::to_string(worldIndex) + "]";
    // The scene is checked before the intro, so a record wrong in both reports its scene.
    const std::string scene = sceneOf(record, level, sceneManager());
    go(scene, {.intro = introOf(record, level), .levelIndex = levelIndex, .worldIndex = worldIndex});
}

void launchSurvivalLevel(int survivalLevelIndex) {
    const platform::Json record = SurvivalLevelManagement::shared().getSurvivalLevel(survivalLevelIndex);
    const std::string level = "survival level [" + std::to_string(survivalLevelIndex) + "]";
    go(sceneOf(record, level, sceneManager()), {.survivalLevelIndex = survivalLevelIndex});
}

std::vector<std::string> levelSceneNames() {
    const platform::SceneManager& scenes = sceneManager();
    std::vector<std::string> names;
    // A scene that two levels share is listed twice.
    for (const LevelPlace& place : levelPlaces())
        if (!place.sceneName.empty() && scenes.isRegistered(place.sceneName)) names.push_back(place.sceneName);
    return names;
}

void launchScene(std::string_view sceneName) {
    const std::string wanted = platform::SceneManager::canonicalName(sceneName);
    // The first match wins: when two levels share a scene, the earlier one is launched, and
    // campaign levels come before survival levels.
    for (const LevelPlace& place : levelPlaces()) {
        if (place.sceneName.empty() || platform::SceneManager::canonicalName(place.sceneName) != wanted ||
            !sceneManager().isRegistered(place.sceneName))
            continue;
        // levelPlaces() fills exactly one of campaign and survival, so survival holds a value
        // whenever campaign is empty.
        if (place.campaign) return launchLevel(place.campaign->first, place.campaign->second);
        return launchSurvivalLevel(*place.survival);
    }
    std::string known;
    for (const std::string& name : levelSceneNames()) known += "\n  " + name;
    throw UnknownLevelScene("No level pack names the scene [" + std::string(sceneName) + "]. The level scenes are:" + known);
}

}  // namespace services::LevelLoader

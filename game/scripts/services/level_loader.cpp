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
    const auto found = record.find("sceneName");
    if (found == record.end() || !found->is_string() || found->get_ref<const std::string&>().empty())
        throw std::logic_error(utils::initcap(level) + " names no scene.");
    const std::string& name = found->get_ref<const std::string&>();
    if (!scenes.isRegistered(name)) throw std::logic_error("The scene [" + name + "] of " + level + " is not registered.");
    return name;
}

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

void go(const std::string& scene, levels::LevelSceneParams params) {
    sceneManager().gotoScene(scene, {.effect = std::string(EFFECT), .time = EFFECT_MS, .params = std::move(params)});
}

}  // namespace

void launchLevel(int worldIndex, int levelIndex) {
    const platform::Json record = LevelManagement::shared().getLevel(worldIndex, levelIndex);
    const std::string level =
        "level [" + std::to_string(levelIndex) + "] in world [" + std::to_string(worldIndex) + "]";
    const std::string scene = sceneOf(record, level, sceneManager());
    go(scene, {.intro = introOf(record, level), .levelIndex = levelIndex, .worldIndex = worldIndex});
}

void launchSurvivalLevel(int survivalLevelIndex) {
    const platform::Json record = SurvivalLevelManagement::shared().getSurvivalLevel(survivalLevelIndex);
    const std::string level = "survival level [" + std::to_string(survivalLevelIndex) + "]";
    go(sceneOf(record, level, sceneManager()), {.survivalLevelIndex = survivalLevelIndex});
}

}  // namespace services::LevelLoader

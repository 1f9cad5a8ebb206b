/*
 * Looks the level's scene up among the scene manager's registered scenes.
 */
#include "scripts/scenes/level_ready.h"

#include "platform/scene/scene_manager.h"
#include "scripts/controls/toast.h"
#include "scripts/scenes/common.h"
#include "scripts/services/strings.h"

namespace scenes {

bool levelReady(const std::string& sceneName) {
    const platform::SceneManager* scenes = SceneCommon::sceneManager();
    // With no scene manager there is nothing to ask, so the launch is allowed.
    if (!scenes || scenes->isRegistered(sceneName)) return true;
    controls::Toast::show(services::StringsService::getString("phrases.levelNotReady"));
    return false;
}

}  // namespace scenes

#pragma once
// The whole game on the manual clock with a stand-in level scene as the current scene, for the
// resource loader and its overlay: steps are queued and started as a level's scene does, and
// every unhandled error still reaches the game's own handling after the test has seen it.
#include <memory>
#include <string>
#include <vector>

#include "game/scripts/scenes/menu_game_fixture.h"
#include "platform/scene/scene_manager.h"
#include "scripts/globals.h"
#include "scripts/overlays/resource_loading.h"
#include "scripts/services/resource_loader.h"
#include "scripts/utils/running_game.h"

namespace loadingtest {

inline constexpr const char* LEVEL_SCENE = "tests.level";

struct LoadingGame : menutest::MenuGame {
    // Messages of the unhandled errors, in the order they came.
    std::vector<std::string> errors;

    // The game on the stand-in level scene, past the splash's start.
    void begin() {
        start();
        scenes().registerScene(LEVEL_SCENE, [] { return std::make_unique<platform::Scene>(); });
        scenes().gotoScene(LEVEL_SCENE);
        h->step();
        Globals::registerErrorHandler([this](const Globals::UnhandledErrorEvent& event) {
            errors.push_back(event.message);
            auto* services = utils::runningGame().find<startup::Game::Services>();
            return services && services->errorReporting->errorHandler(event);
        });
    }

    platform::SceneManager& scenes() { return game->scenes(); }
    bool loadingShown() {
        const platform::Scene* overlay = scenes().overlay();
        return overlay && overlay->sceneName() == overlays::RESOURCE_LOADING_OVERLAY;
    }
    // The loading overlay as shown now, or null.
    const overlays::ResourceLoadingParts* shownParts() {
        const auto* overlay = loadingShown() ? dynamic_cast<const overlays::ResourceLoadingOverlay*>(scenes().overlay()) : nullptr;
        return overlay ? overlay->parts() : nullptr;
    }
    bool alertShowing() {
        auto* services = utils::runningGame().find<startup::Game::Services>();
        return services && services->errorReporting->isAlertShowing();
    }
};

}  // namespace loadingtest

#pragma once
// The whole game on the manual clock with a stand-in level scene under the results overlays: the
// choosers are recording stand-ins (the scene each visit went to, with its parameters), and the
// stand-in level counts how often it was built, so a reload shows.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/scripts/scenes/menu_game_fixture.h"
#include "platform/scene/scene_manager.h"
#include "scripts/levels/results.h"
#include "scripts/overlays/campaign_level_complete.h"
#include "scripts/overlays/survival_level_complete.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/scenes/common.h"

namespace resultstest {

inline constexpr const char* LEVEL_SCENE = "tests.level";
inline constexpr const char* DESKTOP_BACK_KEY = "Backspace";  // the desktop keyboard's back key

// One arrival at a chooser.
struct Arrival {
    std::string scene;
    std::any params;
};

struct RecordingScene : platform::Scene {
    RecordingScene(std::string name, std::vector<Arrival>& arrivals) : name_(std::move(name)), arrivals_(arrivals) {}
    void create(const platform::SceneEvent& event) override { arrivals_.push_back({name_, event.params}); }
    std::string name_;
    std::vector<Arrival>& arrivals_;
};

struct ResultsGame : menutest::MenuGame {
    std::vector<Arrival> arrivals;
    int levelBuilds = 0;

    // The game on the stand-in level, past the splash's start.
    void begin(const char* profile = "desktop") {
        start(profile);
        scenes().registerScene(LEVEL_SCENE, [this] {
            ++levelBuilds;
            return std::make_unique<platform::Scene>();
        });
        for (const char* chooser : {SceneCommon::LEVEL_CHOOSER_SCENE, SceneCommon::WORLD_CHOOSER_SCENE}) {
            scenes().registerScene(chooser, [this, chooser] { return std::make_unique<RecordingScene>(chooser, arrivals); });
        }
        scenes().gotoScene(LEVEL_SCENE);
        h->step();
    }

    platform::SceneManager& scenes() { return game->scenes(); }

    // As the flavours show them: modal, zooming in over 300 ms.
    void show(const char* overlay, std::any params) {
        scenes().showOverlay(overlay, {.effect = "ZoomIn", .time = 300, .params = std::move(params), .isModal = true});
    }
    void showCampaign(const levels::LevelResult& result) { show(levels::CAMPAIGN_RESULTS_OVERLAY, result); }
    void showSurvival(const levels::SurvivalResult& result) { show(levels::SURVIVAL_RESULTS_OVERLAY, result); }

    overlays::CampaignLevelComplete* campaign() { return dynamic_cast<overlays::CampaignLevelComplete*>(scenes().overlay()); }
    overlays::SurvivalLevelComplete* survival() { return dynamic_cast<overlays::SurvivalLevelComplete*>(scenes().overlay()); }

    // A released tap on a button of the overlay.
    void press(const controls::ButtonPtr& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isVisible());
        const platform::Rect r = button->getLayout()->display.primaryObject->contentBounds();
        h->tap((r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2);
        h->step();
    }
    void pressBack() {
        h->pressKey(DESKTOP_BACK_KEY);
        h->step();
    }
    std::size_t arrivalsAt(const char* scene) const {
        std::size_t n = 0;
        for (const Arrival& a : arrivals) n += a.scene == scene;
        return n;
    }
};

// A campaign result with every hit point left, every enemy beaten and no shot fired: 100, four stars.
inline levels::LevelResult perfectWin(int world, int level) {
    return {.worldIndex = world, .levelIndex = level, .won = true, .startingEnemies = 4, .killedEnemies = 4,
            .totalHps = 100, .remainingHps = 100, .playTime = 61000};
}

}  // namespace resultstest

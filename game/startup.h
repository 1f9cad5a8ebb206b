#pragma once
// The start-up sequence: installs the shared helpers, connects the platform's services, starts
// the menus at the splash scene. Its steps run once, in a fixed order. What they build is held
// by the running game (utils::runningGame()) with every module's state; the Game's end resets
// it as a whole, so the Game must end before its runtime.
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/house_banner.h"
#include "platform/ads/house_interstitials.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio.h"
#include "platform/core/signal.h"
#include "platform/dialogs/dialogs.h"
#include "platform/files/files.h"
#include "platform/http/http.h"
#include "platform/input/runtime_input.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene_manager.h"
#include "scripts/services/ads.h"
#include "scripts/services/error_reporting.h"
#include "scripts/services/sound.h"
#include "scripts/utils/fps.h"
#include "scripts/utils/http.h"
#include "scripts/utils/log.h"

namespace startup {

inline constexpr double PIXELS_PER_METRE = 100;

class Game {
public:
    struct Options {
        // The log's threshold (utils::Log::setLevel); the player's command line sets "warn".
        std::string logLevel = "debug";
        // A level's scene name: the game starts in that level (through the level loader, as a
        // chooser would start it) instead of on the splash. For development and review.
        std::optional<std::string> level;
    };

    // Runs the whole sequence, ending with the splash scene.
    explicit Game(platform::Runtime& runtime) : Game(runtime, Options{}) {}
    Game(platform::Runtime& runtime, Options options);
    // Resets the running game: the services and every module's state end, newest first. The
    // log's threshold goes back to what it was before the game.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::SceneManager& scenes() { return *services_.scenes; }
    platform::InputSystem& input() { return services_.input->input(); }
    const platform::Files& files() const { return services_.files; }
    platform::PhysicsWorld& physics() { return services_.physics; }
    services::SoundService& sound() { return *services_.sound; }
    utils::Http& http() { return *services_.http; }
    services::AdsService& ads() { return *services_.ads; }
    platform::Dialogs& dialogs() { return *services_.dialogs; }
    utils::FpsMonitor& fpsMonitor() { return *services_.fpsMonitor; }

    // What start-up builds, in the order it builds it (and ends it backwards): module state of
    // the running game like any other.
    struct Services {
        explicit Services(platform::Runtime& runtime);

        platform::Files files;
        std::unique_ptr<platform::Analytics> analytics;
        platform::PhysicsWorld physics;
        std::unique_ptr<platform::SceneManager> scenes;
        std::unique_ptr<platform::RuntimeInput> input;
        std::unique_ptr<platform::Dialogs> dialogs;
        std::unique_ptr<platform::HouseInterstitials> interstitials;
        std::unique_ptr<platform::HouseBanner> banner;
        std::unique_ptr<services::AdsService> ads;
        std::unique_ptr<platform::Audio> audio;
        std::unique_ptr<services::SoundService> sound;
        std::unique_ptr<platform::Http> httpClient;
        std::unique_ptr<utils::Http> http;
        std::unique_ptr<services::ErrorReportingService> errorReporting;
        std::unique_ptr<utils::FpsMonitor> fpsMonitor;
        platform::Subscription serviceUpdates;
        platform::Subscription screenUpdates, sceneResizes;
    };

private:
    void start();
    void loadServices();
    void registerScenes();

    platform::Runtime& runtime_;
    Options options_;
    utils::LogLevel logLevelBefore_ = utils::log.currentLevel();
    Services& services_;
};

}  // namespace startup

#include "startup.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/display/renderer.h"
#include "r/level_scripts.h"

#include "scripts/components/display_services.h"
#include "scripts/controls/controller_debug.h"
#include "scripts/controls/focus_manager.h"
#include "scripts/controls/game_controller.h"
#include "scripts/controls/key_events.h"
#include "scripts/controls/screen_shot_capturer.h"
#include "scripts/globals.h"
#include "scripts/levels/level_scripts.h"
#include "scripts/overlays/campaign_level_complete.h"
#include "scripts/overlays/level_intro.h"
#include "scripts/overlays/pause.h"
#include "scripts/overlays/player_equip.h"
#include "scripts/overlays/resource_loading.h"
#include "scripts/overlays/survival_level_complete.h"
#include "scripts/scenes/common.h"
#include "scripts/services/analytics.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/level_loader.h"
#include "scripts/scenes/credits.h"
#include "scripts/scenes/debug_options.h"
#include "scripts/scenes/game_type.h"
#include "scripts/scenes/gameplay_config.h"
#include "scripts/scenes/graphics_config.h"
#include "scripts/scenes/joystick_config.h"
#include "scripts/scenes/level_chooser.h"
#include "scripts/scenes/options.h"
#include "scripts/scenes/overworld_editor.h"
#include "scripts/scenes/sound_config.h"
#include "scripts/scenes/stats.h"
#include "scripts/scenes/survival_chooser.h"
#include "scripts/scenes/world_chooser.h"
#include "scripts/scenes/splash.h"
#include "scripts/scenes/title.h"
#include "scripts/services/build_settings.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/documents_journal.h"
#include "scripts/utils/documents_saves.h"
#include "scripts/utils/engine_info.h"
#include "scripts/utils/file.h"
#include "scripts/utils/graphics.h"
#include "scripts/utils/log.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/random.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/uuid.h"

namespace startup {

namespace {

utils::GraphicsUtil::Device graphicsDevice(platform::Runtime& runtime) {
    const platform::ContentSize area = runtime.contentArea();
    const platform::SystemInfo& info = runtime.systemInfo();
    const utils::Platform::Flags& flags = utils::Platform::flags();
    return {static_cast<double>(info.pixelWidth), static_cast<double>(info.pixelHeight), area.width, area.height,
            flags.IS_FIRE_TV, flags.IS_IOS};
}

Globals::UnhandledErrorEvent toGameEvent(const platform::ErrorEvent& event) {
    return {event.name, event.errorMessage, event.stackTrace};
}

// Callbacks that modules keep reach the services through the running game, so none of them
// can outlive what it calls: after a reset they find nothing.
Game::Services* runningServices() { return utils::runningGame().find<Game::Services>(); }

Game::Services& attachServices(platform::Runtime& runtime) {
    utils::RunningGame& game = utils::runningGame();
    game.attach(runtime);
    return game.emplace<Game::Services>(runtime);
}

// Stops a developer's tool, or starts it on the running game's services.
void switchTool(bool on, void (*stop)(), const std::function<void(Game::Services&, platform::Runtime&)>& start) {
    if (!on) return stop();
    Game::Services* services = runningServices();
    platform::Runtime* runtime = utils::runningGame().runtime();
    if (services && runtime) start(*services, *runtime);
}

// The developer's tools, each started or stopped on the running game's services.
scenes::DebugTools debugTools() {
    return {.fpsMonitor =
                [](bool on) {
                    if (Game::Services* services = runningServices()) on ? services->fpsMonitor->show() : services->fpsMonitor->hide();
                },
            .screenShotCapturer =
                [](bool on) {
                    switchTool(on, ScreenShotCapturer::destroy, [](Game::Services& services, platform::Runtime& runtime) {
                        ScreenShotCapturer::init({.runtime = runtime, .touches = services.input->input().touches(),
                                                  .files = services.files, .layer = runtime.stage().top()});
                    });
                },
            .controllerDebug =
                [](bool on) {
                    switchTool(on, ControllerDebug::destroy, [](Game::Services& services, platform::Runtime& runtime) {
                        ControllerDebug::init({.events = services.input->input().events(), .layer = runtime.stage().top()});
                    });
                }};
}

// The log's stamp: the platform's millisecond timer while a game runs.
double gameMilliseconds() {
    const platform::Runtime* runtime = utils::runningGame().runtime();
    return runtime ? runtime->milliseconds() : 0;
}

}  // namespace

Game::Services::Services(platform::Runtime& runtime) : files(platform::FolderRoots::standard(runtime.resourceRoot())) {}

Game::Game(platform::Runtime& runtime, Options options) try
    : runtime_(runtime), options_(std::move(options)), services_(attachServices(runtime)) {
    start();
} catch (...) {
    // Nothing the failed start made may outlive it.
    utils::runningGame().reset();
    throw;
}

Game::~Game() {
    runtime_.setUnhandledErrorHandler({});
    // The screens go first, while the services their exits use (documents, sound) still run: a
    // level saves the gems its counter holds as it is left.
    // Nothing may escape a destructor: a save that fails here is logged, and the rest still ends.
    try {
        if (services_.scenes) services_.scenes->leaveAll();
    } catch (const std::exception& error) {
        utils::log.error(std::string("Leaving the screens as the game ends failed: ") + error.what());
    }
    utils::runningGame().reset();
    utils::log.setLevel(logLevelBefore_);
}

void Game::start() {
    platform::Runtime& runtime = runtime_;
    // 1. Status bar: the platform shows it in its default style; Screen.top lies below it.
    // 2. String helpers: split, initcap, beginsWith and endsWith are free functions of
    //    scripts/utils/string, usable by every module without installing.

    // 3. Log, stamped with the platform's millisecond timer, at the threshold asked for.
    utils::log.setLevel(options_.logLevel);
    utils::log.setTimer(gameMilliseconds);

    // 4. Services, which fix the platform flags and the screen geometry.
    loadServices();

    // 5. The frame-rate monitor, on Globals.debug.fpsMonitor alone.
    // 6. The controller debug display, with Globals.debug.enabled and controllerInput.
    // 7. The screenshot capturer, with Globals.debug.enabled and screenShots.
    // The debug options screen starts and stops the same tools.
    const scenes::DebugTools tools = debugTools();
    if (Globals::debug().fpsMonitor) tools.fpsMonitor(true);
    if (Globals::isDebugOn(&Globals::DebugFlags::controllerInput)) tools.controllerDebug(true);
    if (Globals::isDebugOn(&Globals::DebugFlags::screenShots)) tools.screenShotCapturer(true);

    // 8. Error handler.
    Globals::registerErrorHandler(
        [](const Globals::UnhandledErrorEvent& event) {
            Game::Services* services = runningServices();
            return services && services->errorReporting->errorHandler(event);
        });

    // 9. Analytics, started with the build's key.
    services_.analytics->start(services::BuildSettings::get(services::BuildSettings::ANALYTICS_KEY));

    // 10. Advertisements.
    services_.ads->init();

    // 11. Physics: 100 pixels per metre; the platform's world always steps by the time that has
    //     really passed (time step 0). A level's tile map sets its own scale.
    services_.physics.setPixelsPerMetre(PIXELS_PER_METRE);

    // 12. Randomness: the one seeding of the shared generator.
    utils::sharedRandom().seed(static_cast<std::uint32_t>(runtime.epochSeconds()));

    // 13. Touch: every finger has a touch id of its own (multitouch), the mouse is touch 1. The
    //     input system is made with the services (step 4): the platform's alerts and the ad card
    //     must hear keys before any game listener does.

    // 14. Scene manager: the platform purges every scene that is left once the next is entered.

    // 15. Unhandled errors.
    runtime.setUnhandledErrorHandler(
        [](const platform::ErrorEvent& event) { return Globals::unhandledErrorListener(toGameEvent(event)); });

    // 16. Game controllers.
    GameController::init({.events = input().events(),
                          .inputDevices =
                              [] {
                                  Game::Services* services = runningServices();
                                  return services ? services->input->input().inputDevices()
                                                  : std::vector<platform::InputDevice>{};
                              },
                          .logAnalyticsEvent =
                              [](const std::string& name, const std::map<std::string, std::string>& params) {
                                  services::AnalyticsService::Params values(params.begin(), params.end());
                                  services::AnalyticsService::logEvent(name, values);
                              },
                          .overlayHost = &runtime});

    // 17. Back key: every earlier handler ends and one program-wide handler answers false on the
    //     title scene (the system's own back action) and true elsewhere.
    SceneCommon::init({.events = input().events(),
                       .timers = runtime.timers(),
                       .scenes = services_.scenes.get(),
                       .onOrientation = [&runtime](auto listener) { return runtime.onOrientation(std::move(listener)); },
                       .deviceOrientation = runtime.orientation()});
    SceneCommon::addProgramBackHandler();

    // 18. First scene, without an effect; or the level asked for. An unknown level name is the
    //     caller's mistake (LevelLoader::UnknownLevelScene, listing the level scenes).
    if (options_.level) {
        services::LevelLoader::launchScene(*options_.level);
    } else {
        services_.scenes->gotoScene(scenes::SPLASH_SCENE);
    }
}

void Game::loadServices() {
    platform::Runtime& runtime = runtime_;
    const platform::SystemInfo& info = runtime.systemInfo();
    // The input system first: the dialogs and the ad card below take keys before the game.
    services_.input = std::make_unique<platform::RuntimeInput>(runtime);
    services_.dialogs = std::make_unique<platform::Dialogs>(runtime, services_.input->input().events());

    // The advertisement service.
    services_.interstitials = std::make_unique<platform::HouseInterstitials>(runtime, services_.input->input().events());
    services_.banner = std::make_unique<platform::HouseBanner>(runtime);
    services_.ads = std::make_unique<services::AdsService>(*services_.interstitials, services_.banner.get(), info.appVersion);
    services::AdsService::setCurrent(services_.ads.get());

    // The platform's analytics service, which the game's analytics service sends through.
    services_.analytics = std::make_unique<platform::Analytics>(services_.files, runtime.clock());

    // HTTP, polled by the frame loop, and the error reporting service that posts through it;
    // the game controller layer starts listening in step 16.
    services_.httpClient = std::make_unique<platform::Http>(services_.files);
    services_.http = std::make_unique<utils::Http>(*services_.httpClient, runtime.timers(), services_.files, [&runtime] { return runtime.epochSeconds(); });
    // Globals need no loading: their switches start off. The physics world is a member.
    components::services::setTouchDispatcher(&input().touches());
    controls::FocusManager::setKeyEvents(&input().events());
    controls::KeyEvents::connect(&input().events());
    services_.scenes = std::make_unique<platform::SceneManager>(runtime.stage().scenes(), runtime.transitions(),
                                                       runtime.screen().contentWidth, runtime.screen().contentHeight);
    registerScenes();

    // System services.
    utils::Platform::init({info.platformName, info.storeTarget, info.model, info.environment});
    utils::EngineInfo::init(info.build);
    utils::FileUtil::setFiles(&services_.files);
    utils::Documents::setEpochSeconds([&runtime] { return runtime.epochSeconds(); });
    // Before any document is read: a documents folder that takes no files turns saves off (the
    // game plays on unsaved); an interrupted write or purchase is cleaned up or finished; so are
    // the downloads that an earlier run left half written.
    utils::Documents::checkSaves();
    utils::Documents::recover();
    services_.files.removeLeftoverTemporaries(platform::Folder::temporary);
    utils::UUID::setEpochSeconds([&runtime] { return runtime.epochSeconds(); });
    utils::GraphicsUtil::init(runtime.resources(), graphicsDevice(runtime));
    services_.screenUpdates = utils::Screen::attach(runtime);

    // Services that read the platform flags and the documents: analytics, sound, debug tools.
    services::AnalyticsService::connect({services_.analytics.get(), [] {
                                             Game::Services* services = runningServices();
                                             return services ? services->scenes->currentSceneName() : std::string();
                                         },
                                         [&runtime] { return static_cast<double>(runtime.renderer().textureMemoryBytes()); },
                                         {}});
    services_.audio = std::make_unique<platform::Audio>();
    if (!services_.audio->available()) utils::log.warn("Sound is off: " + services_.audio->unavailableReason());
    services_.sound = std::make_unique<services::SoundService>(*services_.audio, services_.files);
    services::SoundService::setCurrent(services_.sound.get());
    services_.fpsMonitor = std::make_unique<utils::FpsMonitor>(runtime);
    services_.errorReporting = std::make_unique<services::ErrorReportingService>(services::ErrorReportingService::Connection{
        *services_.http, services_.dialogs->alerts, *services_.scenes, info,
        services::BuildSettings::get(services::BuildSettings::ERROR_REPORT_SERVER), false, &runtime.clock()});
    // The services hold these subscriptions, so the callbacks end with what they call.
    Services& s = services_;
    s.serviceUpdates = runtime.onFrame([&s](const platform::FrameEvent&) {
        s.httpClient->update();
        s.audio->update();
    });
    s.sceneResizes = runtime.onOrientation([&s, &runtime](platform::Orientation) {
        const platform::ScreenMetrics screen = runtime.screen();
        s.scenes->setContentSize(screen.contentWidth, screen.contentHeight);
    });
}

void Game::registerScenes() {
    const platform::SystemInfo& system = runtime_.systemInfo();
    services_.scenes->registerScene(scenes::SPLASH_SCENE, [] { return std::make_unique<scenes::SplashScene>(); });
    services_.scenes->registerScene(scenes::TITLE_SCENE, [&system] { return std::make_unique<scenes::TitleScene>(system); });
    services_.scenes->registerScene(overlays::RESOURCE_LOADING_OVERLAY,
                                    [] { return std::make_unique<overlays::ResourceLoadingOverlay>(); });
    services_.scenes->registerScene(levels::CAMPAIGN_RESULTS_OVERLAY, [this] { return std::make_unique<overlays::CampaignLevelComplete>(services_.dialogs.get()); });
    services_.scenes->registerScene(levels::SURVIVAL_RESULTS_OVERLAY, [this] { return std::make_unique<overlays::SurvivalLevelComplete>(services_.dialogs.get()); });
    services_.scenes->registerScene(controls::PAUSE_OVERLAY, [] { return std::make_unique<overlays::PauseOverlay>(); });
    services_.scenes->registerScene(overlays::LEVEL_INTRO_OVERLAY, [] { return std::make_unique<overlays::LevelIntroOverlay>(); });
    services_.scenes->registerScene(overlays::PLAYER_EQUIP_OVERLAY, [] { return std::make_unique<overlays::PlayerEquipOverlay>(); });
    services_.scenes->registerScene(scenes::GAME_TYPE_SCENE, [] { return std::make_unique<scenes::GameTypeScene>(); });
    services_.scenes->registerScene(SceneCommon::WORLD_CHOOSER_SCENE, [] { return std::make_unique<scenes::WorldChooserScene>(); });
    services_.scenes->registerScene(SceneCommon::SURVIVAL_CHOOSER_SCENE, [] { return std::make_unique<scenes::SurvivalChooserScene>(); });
    services_.scenes->registerScene(SceneCommon::LEVEL_CHOOSER_SCENE, [] { return std::make_unique<scenes::LevelChooserScene>(); });
    services_.scenes->registerScene(scenes::OVERWORLD_EDITOR_SCENE, [] { return std::make_unique<scenes::OverworldEditorScene>(); });
    services_.scenes->registerScene(scenes::OPTIONS_SCENE, [] { return std::make_unique<scenes::OptionsScene>(); });
    services_.scenes->registerScene(scenes::GAMEPLAY_CONFIG_SCENE, [] { return std::make_unique<scenes::GameplayConfigScene>(); });
    services_.scenes->registerScene(scenes::SOUND_CONFIG_SCENE, [] { return std::make_unique<scenes::SoundConfigScene>(); });
    services_.scenes->registerScene(scenes::GRAPHICS_CONFIG_SCENE, [] { return std::make_unique<scenes::GraphicsConfigScene>(); });
    services_.scenes->registerScene(scenes::JOYSTICK_CONFIG_SCENE, [] { return std::make_unique<scenes::JoystickConfigScene>(); });
    services_.scenes->registerScene(scenes::DEBUG_OPTIONS_SCENE, [] { return std::make_unique<scenes::DebugOptionsScene>(debugTools()); });
    services_.scenes->registerScene(scenes::CREDITS_SCENE, [this] { return std::make_unique<scenes::CreditsScene>(&services_.dialogs->browser); });
    services_.scenes->registerScene(scenes::STATS_SCENE, [] { return std::make_unique<scenes::StatsScene>(); });
    levels::LevelScripts::registerModules(*services_.scenes, r::levelScripts());
}

}  // namespace startup

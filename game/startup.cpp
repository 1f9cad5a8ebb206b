#include "startup.h"

#include <chrono>

#include "platform/display/renderer.h"

#include "scripts/components/display_services.h"
#include "scripts/controls/controller_debug.h"
#include "scripts/controls/focus_manager.h"
#include "scripts/controls/game_controller.h"
#include "scripts/controls/key_events.h"
#include "scripts/controls/screen_shot_capturer.h"
#include "scripts/globals.h"
#include "scripts/scenes/common.h"
#include "scripts/services/analytics.h"
#include "scripts/services/game_equipment.h"
#include "scripts/scenes/coming_soon.h"
#include "scripts/scenes/splash.h"
#include "scripts/scenes/title.h"
#include "scripts/services/build_settings.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/documents_journal.h"
#include "scripts/utils/engine_info.h"
#include "scripts/utils/file.h"
#include "scripts/utils/graphics.h"
#include "scripts/utils/log.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/random.h"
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

std::int64_t systemEpochSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Globals::UnhandledErrorEvent toGameEvent(const platform::ErrorEvent& event) {
    return {event.name, event.errorMessage, event.stackTrace};
}

}  // namespace

Game::Game(platform::Runtime& runtime)
    : runtime_(runtime), files_(platform::FolderRoots::standard(runtime.resourceRoot())) {
    // 1. Status bar: the platform shows it in its default style; Screen.top lies below it.
    // 2. String helpers: split, initcap, beginsWith and endsWith are free functions of
    //    scripts/utils/string, usable by every module without installing.

    // 3. Log, stamped with the platform's millisecond timer.
    utils::log.setLevel("debug");
    utils::log.setTimer([&runtime] { return runtime.milliseconds(); });

    // 4. Services, which fix the platform flags and the screen geometry.
    loadServices();

    // 5. The frame-rate monitor, on Globals.debug.fpsMonitor alone.
    if (Globals::debug.fpsMonitor) fpsMonitor_->show();
    // 6. The controller debug display, with Globals.debug.enabled and controllerInput.
    if (Globals::isDebugOn(&Globals::DebugFlags::controllerInput)) {
        ControllerDebug::init({.events = input().events(), .touches = input().touches(),
                               .layer = runtime.stage().top(), .resources = runtime.resources()});
    }
    // 7. The screenshot capturer, with Globals.debug.enabled and screenShots.
    if (Globals::isDebugOn(&Globals::DebugFlags::screenShots)) {
        ScreenShotCapturer::init({.runtime = runtime, .touches = input().touches(), .files = files_,
                                  .layer = runtime.stage().top()});
    }

    // 8. Error handler.
    Globals::registerErrorHandler(
        [this](const Globals::UnhandledErrorEvent& event) { return errorReporting_->errorHandler(event); });

    // 9. Analytics, started with the build's key.
    analytics_->start(services::BuildSettings::get(services::BuildSettings::ANALYTICS_KEY));

    // 10. Advertisements.
    ads_->init();

    // 11. Physics: 100 pixels per metre; the platform's world always steps by the time that has
    //     really passed (time step 0). A level's tile map sets its own scale.
    physics_.setPixelsPerMetre(PIXELS_PER_METRE);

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
                          .inputDevices = [this] { return input().inputDevices(); },
                          .logAnalyticsEvent = {},
                          .overlayHost = &runtime});

    // 17. Back key: every earlier handler ends and one program-wide handler answers false on the
    //     title scene (the system's own back action) and true elsewhere.
    SceneCommon::init({.events = input().events(),
                       .timers = runtime.timers(),
                       .scenes = scenes_.get(),
                       .onOrientation = [&runtime](auto listener) { return runtime.onOrientation(std::move(listener)); },
                       .deviceOrientation = runtime.orientation()});
    SceneCommon::addProgramBackHandler();

    // 18. First scene, without an effect.
    scenes_->gotoScene(scenes::SPLASH_SCENE);
}

Game::~Game() {
    runtime_.setUnhandledErrorHandler({});
    SceneCommon::clearAllBackHandlers();
    Globals::registerErrorHandler({});
    services::AnalyticsService::connect({});
    services::SoundService::setCurrent(nullptr);
    services::AdsService::setCurrent(nullptr);
    serviceUpdates_.reset();
    fpsMonitor_.reset();
    errorReporting_.reset();
    http_.reset();
    ads_.reset();
    scenes_.reset();
    services::endGameEquipment();
    ControllerDebug::destroy();
    ScreenShotCapturer::destroy();
    GameController::reset();
    components::services::setTouchDispatcher(nullptr);
    controls::FocusManager::setKeyEvents(nullptr);
    controls::KeyEvents::connect(nullptr);
    utils::FileUtil::setFiles(nullptr);
    // Nothing may keep reading the runtime once it is gone.
    utils::UUID::setEpochSeconds(systemEpochSeconds);
    utils::Documents::setEpochSeconds(systemEpochSeconds);
    utils::log.setTimer([start = std::chrono::steady_clock::now()] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    });
}

void Game::loadServices() {
    platform::Runtime& runtime = runtime_;
    const platform::SystemInfo& info = runtime.systemInfo();
    // The input system first: the dialogs and the ad card below take keys before the game.
    input_ = std::make_unique<platform::RuntimeInput>(runtime);
    dialogs_ = std::make_unique<platform::Dialogs>(runtime, input_->input().events());

    // The advertisement service.
    interstitials_ = std::make_unique<platform::HouseInterstitials>(runtime, input_->input().events());
    banner_ = std::make_unique<platform::HouseBanner>(runtime);
    ads_ = std::make_unique<services::AdsService>(*interstitials_, banner_.get(), info.appVersion);
    services::AdsService::setCurrent(ads_.get());

    // The platform's analytics service, which the game's analytics service sends through.
    analytics_ = std::make_unique<platform::Analytics>(files_, runtime.clock());

    // HTTP, polled by the frame loop, and the error reporting service that posts through it;
    // the game controller layer starts listening in step 16.
    httpClient_ = std::make_unique<platform::Http>(files_);
    http_ = std::make_unique<utils::Http>(*httpClient_, runtime.timers(), files_, [&runtime] { return runtime.epochSeconds(); });
    // Globals need no loading: their switches start off. The physics world is a member.
    components::services::setTouchDispatcher(&input().touches());
    controls::FocusManager::setKeyEvents(&input().events());
    controls::KeyEvents::connect(&input().events());
    scenes_ = std::make_unique<platform::SceneManager>(runtime.stage().scenes(), runtime.transitions(),
                                                       runtime.screen().contentWidth, runtime.screen().contentHeight);
    registerScenes();

    // System services.
    utils::Platform::init({info.platformName, info.storeTarget, info.model, info.environment});
    utils::EngineInfo::init(info.build);
    utils::FileUtil::setFiles(&files_);
    utils::Documents::setEpochSeconds([&runtime] { return runtime.epochSeconds(); });
    // Before any document is read: an interrupted write or purchase is cleaned up or finished;
    // so are the downloads that an earlier run left half written.
    utils::Documents::recover();
    files_.removeLeftoverTemporaries(platform::Folder::temporary);
    utils::UUID::setEpochSeconds([&runtime] { return runtime.epochSeconds(); });
    utils::GraphicsUtil::init(runtime.resources(), graphicsDevice(runtime));
    screenUpdates_ = utils::Screen::attach(runtime);

    // Services that read the platform flags and the documents: analytics, sound, debug tools.
    services::AnalyticsService::connect({analytics_.get(), [this] { return scenes_->currentSceneName(); },
                                         [&runtime] { return static_cast<double>(runtime.renderer().textureMemoryBytes()); },
                                         {}});
    audio_ = std::make_unique<platform::Audio>();
    if (!audio_->available()) utils::log.warn("Sound is off: " + audio_->unavailableReason());
    sound_ = std::make_unique<services::SoundService>(*audio_, files_);
    services::SoundService::setCurrent(sound_.get());
    fpsMonitor_ = std::make_unique<utils::FpsMonitor>(runtime);
    errorReporting_ = std::make_unique<services::ErrorReportingService>(services::ErrorReportingService::Connection{
        *http_, dialogs_->alerts, *scenes_, info,
        services::BuildSettings::get(services::BuildSettings::ERROR_REPORT_SERVER), false, &runtime.clock()});
    serviceUpdates_ = runtime.onFrame([this](const platform::FrameEvent&) {
        httpClient_->update();
        audio_->update();
    });
    sceneResizes_ = runtime.onOrientation([this](platform::Orientation) {
        const platform::ScreenMetrics s = runtime_.screen();
        scenes_->setContentSize(s.contentWidth, s.contentHeight);
    });
}

void Game::registerScenes() {
    const platform::SystemInfo& system = runtime_.systemInfo();
    scenes_->registerScene(scenes::SPLASH_SCENE, [] { return std::make_unique<scenes::SplashScene>(); });
    scenes_->registerScene(scenes::TITLE_SCENE, [&system] { return std::make_unique<scenes::TitleScene>(system); });
    // The title's targets that are not built yet share one stand-in that says so.
    const struct {
        const char* scene;
        const char* heading;
    } comingSoon[] = {{scenes::GAME_TYPE_SCENE, "Game type"},
                      {scenes::OPTIONS_SCENE, "Options"},
                      {scenes::STATS_SCENE, "Statistics"}};
    for (const auto& screen : comingSoon) {
        const std::string heading = screen.heading;
        scenes_->registerScene(screen.scene, [heading] { return std::make_unique<scenes::ComingSoonScene>(heading); });
    }
}

}  // namespace startup

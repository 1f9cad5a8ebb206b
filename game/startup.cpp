#include "startup.h"

#include <chrono>

#include "scripts/globals.h"
#include "scripts/scenes/splash.h"
#include "scripts/scenes/title.h"
#include "scripts/services/build_settings.h"
#include "scripts/utils/documents.h"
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

    // 5.-7. The frame-rate monitor (on Globals.debug.fpsMonitor alone), the controller debug
    //    display and the screenshot capturer (each with Globals.debug.enabled) start here once
    //    the debug tools exist; every debug flag is off at start-up.
    // 8. Error handler: ErrorReportingService.errorHandler is registered with
    //    Globals.registerErrorHandler here once the error reporting service exists; until then
    //    Globals.unhandledErrorListener logs and dumps the error and leaves it to the platform.

    // 9. Analytics, started with the build's key.
    analytics_->start(services::BuildSettings::get(services::BuildSettings::ANALYTICS_KEY));

    // 10. Advertisements: AdsService.init() is called here once the advertisement service exists.

    // 11. Physics: 100 pixels per metre; the platform's world always steps by the time that has
    //     really passed (time step 0). A level's tile map sets its own scale.
    physics_.setPixelsPerMetre(PIXELS_PER_METRE);

    // 12. Randomness: the one seeding of the shared generator.
    utils::sharedRandom().seed(static_cast<std::uint32_t>(runtime.epochSeconds()));

    // 13. Touch: every finger has a touch id of its own (multitouch), the mouse is touch 1.
    input_ = std::make_unique<platform::RuntimeInput>(runtime);

    // 14. Scene manager: the platform purges every scene that is left once the next is entered.

    // 15. Unhandled errors.
    runtime.setUnhandledErrorHandler(
        [](const platform::ErrorEvent& event) { return Globals::unhandledErrorListener(toGameEvent(event)); });

    // 16. Game controllers: GameController.init() is called here once the controller layer exists.
    // 17. Back key: SceneCommon.clearAllBackHandlers() and one program-wide handler (false on
    //     the title scene, true elsewhere) are added here once the scene helpers exist.

    // 18. First scene, without an effect.
    scenes_->gotoScene(scenes::SPLASH_SCENE);
}

Game::~Game() {
    runtime_.setUnhandledErrorHandler({});
    scenes_.reset();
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
    // Not built yet, each connected here in this order: the advertisement service, then (after
    // the platform's analytics below) the error reporting service and the game controller layer.
    analytics_ = std::make_unique<platform::Analytics>(files_, runtime.clock());
    // Globals need no loading: their switches start off. The physics world is a member.
    scenes_ = std::make_unique<platform::SceneManager>(runtime.stage().scenes(), runtime.transitions(),
                                                       runtime.screen().contentWidth, runtime.screen().contentHeight);
    registerScenes();

    // System services.
    const platform::SystemInfo& info = runtime.systemInfo();
    utils::Platform::init({info.platformName, info.storeTarget, info.model, info.environment});
    utils::EngineInfo::init(info.build);
    utils::FileUtil::setFiles(&files_);
    utils::Documents::setEpochSeconds([&runtime] { return runtime.epochSeconds(); });
    utils::UUID::setEpochSeconds([&runtime] { return runtime.epochSeconds(); });
    utils::GraphicsUtil::init(runtime.resources(), graphicsDevice(runtime));
    screenUpdates_ = utils::Screen::attach(runtime);
    sceneResizes_ = runtime.onOrientation([this](platform::Orientation) {
        const platform::ScreenMetrics s = runtime_.screen();
        scenes_->setContentSize(s.contentWidth, s.contentHeight);
    });
}

void Game::registerScenes() {
    platform::Runtime& runtime = runtime_;
    scenes_->registerScene(scenes::SPLASH_SCENE, [&runtime] { return std::make_unique<scenes::SplashScene>(runtime); });
    scenes_->registerScene(scenes::TITLE_SCENE, [&runtime] { return std::make_unique<scenes::TitleScene>(runtime); });
}

}  // namespace startup

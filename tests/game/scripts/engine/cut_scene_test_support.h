#pragma once
// A cut scene's stage for tests: a World on the test map (with a camera path "camera.path.intro"
// in its object layer), a camera on a 2000 x 1600 layout following a marker at (1000, 800), a
// 480 x 320 screen, touches through the game's dispatcher, keys and controller buttons through a
// plain dispatcher that the back handlers and the controller layer hear, and the sound service
// on the dummy audio driver. Time is the harness's manual clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/scripts/controls/controller_fixture.h"
#include "game/scripts/engine/world_test_support.h"
#include "platform/audio/audio.h"
#include "platform/input/runtime_input.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/composite.h"
#include "scripts/components/display_services.h"
#include "scripts/engine/camera.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/scenes/common.h"
#include "scripts/services/sound.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/screen.h"

namespace cutscenetest {

namespace fs = std::filesystem;
namespace Camera = engine::Camera;
namespace CutScene = engine::CutScene;
using engine::CutSceneAction;
using engine::CutScenePoint;
using engine::CutSceneScript;

inline constexpr double SCREEN_WIDTH = 480, SCREEN_HEIGHT = 320;
inline constexpr double CONTENT_WIDTH = 2000, CONTENT_HEIGHT = 1600;
inline constexpr double FRAME_MS = 1000.0 / 30.0;
// The marker the camera follows; the view centre while following.
inline constexpr double ANCHOR_X = 1000, ANCHOR_Y = 800;

// The camera path of the test map, in content coordinates (the map's pixels are two units).
inline const std::vector<CutScenePoint> INTRO_PATH{{100, 100}, {600, 400}, {600, 1000}};

inline utils::Value introPathObject() {
    utils::Value polyline = utils::Value::array();
    for (const CutScenePoint& p : INTRO_PATH) polyline.push_back({{"x", p.x / 2 - 50}, {"y", p.y / 2 - 50}});
    utils::Value object = worldtest::object("", "camera.path.intro", 50, 50);
    object["polyline"] = std::move(polyline);
    return object;
}

// A PAUSE action of `ms`.
inline CutSceneAction waitFor(double ms) { return {.kind = engine::PauseAction{}, .time = ms}; }

struct Counters {
    std::size_t timers = 0, transitions = 0, runtimeListeners = 0, keyListeners = 0, busListeners = 0,
                controllerListeners = 0, backHandlers = 0, displayObjects = 0;
    bool operator==(const Counters&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Counters& c) {
    return out << "timers " << c.timers << ", transitions " << c.transitions << ", runtime listeners " << c.runtimeListeners
               << ", key listeners " << c.keyListeners << ", bus listeners " << c.busListeners << ", controller listeners "
               << c.controllerListeners << ", back handlers " << c.backHandlers << ", display objects " << c.displayObjects;
}

class CutSceneStage : public controls_test::ControllerLayer {
public:
    CutSceneStage() : run(utils::Value::array({introPathObject()})) {
        const fs::path built = std::getenv("HOGS_RESOURCE_ROOT");
        const fs::path into = run.folders.folders.resources();
        for (const char* file : {"r/localization/strings/en.json", "images/buttons/button_up.png", "images/buttons/button_down.png",
                                 "images/dialog/hogsworth.png", "images/intros/paradise.png", "images/intros/city.png"}) {
            fs::create_directories((into / file).parent_path());
            fs::copy_file(built / file, into / file);
        }
        platform::ScreenMetrics metrics;
        metrics.contentWidth = SCREEN_WIDTH;
        metrics.contentHeight = SCREEN_HEIGHT;
        utils::Screen::update({.metrics = metrics});
        components::services::setTouchDispatcher(&input.input().touches());
        services::SoundService::setCurrent(&sound);
    }
    ~CutSceneStage() override {
        CutScene::stop();
        Camera::destroy();
        SceneCommon::clearAllBackHandlers();
        services::SoundService::setCurrent(nullptr);
        components::services::setTouchDispatcher(nullptr);
    }

    // The controller layer, the back handlers and the World, then the camera following the marker.
    void startUp(const utils::Platform::Identity& identity = controls_test::DESKTOP, bool withController = false) {
        start(identity);
        if (withController) {
            plugIn("Joystick 1", "OUYA Game Controller");
            GameController::detectControllers();
        }
        events.setBackKeyName(identity.platformName == "Android" ? "back" : "deleteBack");
        SceneCommon::init({.events = events,
                           .timers = run.harness.runtime().timers(),
                           .onOrientation = [this](auto listener) { return run.harness.runtime().onOrientation(std::move(listener)); },
                           .deviceOrientation = platform::Orientation::landscapeRight});
        if (!worldRunning) run.init();
        worldRunning = true;
        level = components::AbsoluteLayout::create();
        Camera::init({.parent = level, .width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
        components::LayoutParams content;
        content.width = CONTENT_WIDTH;
        content.height = CONTENT_HEIGHT;
        contentLayout = components::AbsoluteLayout::create(content);
        Camera::setContent(contentLayout);
        components::ComponentParams markerParams;
        markerParams.parent = contentLayout;
        marker = components::Composite::create(markerParams);
        marker->setX(ANCHOR_X);
        marker->setY(ANCHOR_Y);
        Camera::centerCameraOnObject(*marker);
        Camera::anchorCameraToObject(marker, {.mode = engine::AnchorMode::keepMovedPlace});
        follow = run.harness.runtime().onFrame([](const platform::FrameEvent&) { Camera::frame(); });
        after(0);  // the transitions' clock starts here
    }

    // The clock moves on by `ms` and one frame runs.
    void after(double ms) {
        run.harness.clock().advance(ms);
        run.harness.runtime().step();
    }
    // Frames of 1000/30 ms for at least `ms`.
    void runFor(double ms) {
        for (double gone = 0; gone < ms; gone += FRAME_MS) after(FRAME_MS);
    }

    // A script that notes its completion; the caller adds the actions.
    CutSceneScript script(std::vector<CutSceneAction> actions) {
        CutSceneScript s;
        s.actions = std::move(actions);
        s.parent = level;
        s.onComplete = [this] { ++completions; };
        return s;
    }
    // An action that notes it has started.
    CutSceneAction mark(std::string name) {
        return {.kind = engine::FunctionAction{[this, name] { started.push_back(name); }}};
    }

    platform::Point viewCentre() const {
        const engine::ViewportInfo v = Camera::getViewportInfo();
        return {v.x, v.y};
    }

    // Touches reach the display from the next frame, as a finger's would.
    void tap(double x, double y) {
        run.harness.tap(x, y);
        after(0);
    }
    void tapOn(const components::ComponentAPI& component) {
        const platform::Rect bounds = component.display.primaryObject->contentBounds();
        tap((bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2);
    }
    void backKey() { release(identityBackKey()); }
    std::string identityBackKey() const { return utils::Platform::flags().IS_ANDROID ? "back" : "deleteBack"; }

    // Whether the typing sound plays on one of the stream channels.
    bool typingSoundPlays() const {
        for (int channel = services::SoundService::FIRST_STREAM_CHANNEL; channel <= services::SoundService::LAST_STREAM_CHANNEL; ++channel)
            if (audio.isPlaying(channel)) return true;
        return false;
    }
    bool effectPlays() const {
        for (int channel = services::SoundService::FIRST_SFX_CHANNEL; channel <= services::SoundService::LAST_SFX_CHANNEL; ++channel)
            if (audio.isPlaying(channel)) return true;
        return false;
    }

    Counters count() {
        platform::Runtime& runtime = run.harness.runtime();
        return {.timers = runtime.timers().activeCount(),
                .transitions = runtime.transitions().activeCount(),
                .runtimeListeners = runtime.listenerCount(),
                .keyListeners = events.keyListenerCount(),
                .busListeners = utils::EventBus::shared().listenerCount(),
                .controllerListeners = GameController::listenerCount(),
                .backHandlers = SceneCommon::liveBackHandlerCount(),
                .displayObjects = platform::DisplayObject::liveCount()};
    }

    worldtest::WorldRun run;
    platform::RuntimeInput input{run.harness.runtime()};
    platform::Audio audio;
    platform::Files soundFiles{platform::FolderRoots{run.folders.folders.documents(), std::getenv("HOGS_RESOURCE_ROOT"),
                                                     run.folders.folders.resources()}};
    services::SoundService sound{audio, soundFiles};
    std::shared_ptr<components::AbsoluteLayout> level, contentLayout;
    std::shared_ptr<components::Composite> marker;
    platform::Subscription follow;
    bool worldRunning = false;
    int completions = 0;
    std::vector<std::string> started;
};

}  // namespace cutscenetest

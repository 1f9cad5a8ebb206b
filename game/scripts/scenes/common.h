#pragma once
// What every screen and overlay shares: back handlers that answer the system back key and the
// controller's B button, the common menu button and background, and the reload of a screen when
// the device turns from one landscape side to the other.
//
// Start-up wiring, after GameController::init:
//   SceneCommon::init({.events = input.events(), .timers = runtime.timers(), .scenes = &sceneManager,
//                      .onOrientation = [&runtime](auto l) { return runtime.onOrientation(std::move(l)); },
//                      .deviceOrientation = runtime.orientation()});
//   SceneCommon::addProgramBackHandler();
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/signal.h"
#include "platform/input/input_events.h"
#include "platform/runtime/orientation.h"
#include "platform/scene/scene.h"
#include "platform/timer/timers.h"
#include "scripts/components/image.h"
#include "scripts/controls/button.h"

namespace platform {
class SceneManager;
}

namespace SceneCommon {

inline constexpr const char* BACK_ID_PREFIX = "BACK-HANDLER-";
inline constexpr const char* TITLE_SCENE = "scripts.scenes.title";
// Where a level's overlays lead: the choosers of a world's levels, of the worlds, of survival.
inline constexpr const char* LEVEL_CHOOSER_SCENE = "scripts.scenes.level_chooser";
inline constexpr const char* WORLD_CHOOSER_SCENE = "scripts.scenes.world_chooser";
inline constexpr const char* SURVIVAL_CHOOSER_SCENE = "scripts.scenes.survival_chooser";

struct Services {
    platform::InputEvents& events;
    platform::Timers& timers;
    platform::SceneManager* scenes = nullptr;
    std::function<platform::Subscription(std::function<void(platform::Orientation)>)> onOrientation;
    // The device's orientation now: the first accepted landscape side.
    platform::Orientation deviceOrientation = platform::Orientation::landscapeRight;
};

// Keeps the services and starts offering the back key to the handlers. Again: a fresh start
// (every handler ended, every screen's orientation listener dropped).
void init(Services services);

// The scene manager init was given: modules that change scenes on their own (the level loader,
// the resource loader's overlay) reach it here. Null before init.
platform::SceneManager* sceneManager();

// Returns true when it dealt with the back action, false to leave the back key to the system.
using BackAction = std::function<bool()>;

// Owned by whoever added it (a scene, a dialog, a control): the handler ends when its last owner
// lets it go, or earlier with removeBackHandler. The module keeps no handle alive.
struct BackHandle {
    BackHandle() = default;
    BackHandle(const BackHandle&) = delete;
    BackHandle& operator=(const BackHandle&) = delete;
    ~BackHandle();

    // "BACK-HANDLER-" and a fresh identifier, when a controller was connected at the handler's start.
    std::optional<std::string> gameControllerId;
    // Where the platform has a back key ("back" on Android, "deleteBack" in the simulator).
    std::function<bool(const platform::KeyEvent&)> keyListener;
    // Pending until the key listener starts hearing keys; cleared once it has.
    platform::TimerHandle registrationTimer;
    bool keyListening = false;
};
using BackHandlePtr = std::shared_ptr<BackHandle>;

// A controller's B button reaches `onBack` only when a controller counts as connected now; the
// back key from the next timer pass on, so the key event being handled now never reaches it.
// One press of a back key that is also the controller's B ("back" on Android) runs it once.
[[nodiscard]] BackHandlePtr addBackHandler(BackAction onBack);
// Ends a handler; nothing for none or for one already ended.
void removeBackHandler(const BackHandlePtr& backHandle);
// Ends every live handler (their owners keep ended handles).
void clearAllBackHandlers();
std::size_t liveBackHandlerCount();

// Ends every handler and adds the program-wide one, which this module owns: false on the title
// scene (the system's own back action follows), true on every other.
void addProgramBackHandler();

// True for a change to the other landscape side than the last one accepted, which it then stores;
// false for the same side or a portrait orientation (the stored side stays).
bool isValidOrientationChange(platform::Orientation orientation);

// Between a screen's enter and exit events: an accepted change reloads the current scene at once
// (the platform builds each entry, a reload included, anew for the new screen size).
void orientationEnterSceneHandler(platform::Scene& scene);
void orientationExitSceneHandler(platform::Scene& scene);

struct CommonButtonDefaults {
    std::string up, down, disabled;
    double height, width;
};
inline const CommonButtonDefaults COMMON_BUTTON_DEFAULTS{.up = "images/buttons/button_up.png",
                                                         .down = "images/buttons/button_down.png",
                                                         .disabled = "images/buttons/button_disabled.png",
                                                         .height = 25,
                                                         .width = 100};

struct CommonButtonParams {
    std::string caption;
    // Called on release.
    std::function<void()> listener;
    components::ComponentPtr parent;
    // Of each trio the first given wins.
    std::optional<double> x, left, right, y, top, bottom;
    std::optional<double> width;  // COMMON_BUTTON_DEFAULTS.width when unset; the height is fixed
    bool disabled = false;
    // The button leads back: with a controller it shows the B button's picture.
    bool isBack = false;
    // Shows the A button's picture even while the button has no focus.
    bool alwaysShowButtonIndicator = false;
};

// The menu button every screen uses. With a controller connected now, the pictures of the
// buttons that press it sit at its right end: B for a back button (always), A over it (while
// focused, or always with alwaysShowButtonIndicator).
controls::ButtonPtr renderCommonButton(const CommonButtonParams& params);

// Adds the common background picture to the layout: as wide as the screen, as high as the
// content area, from the screen's top edge.
std::shared_ptr<components::Image> renderBackground(const components::ComponentPtr& layout);

}  // namespace SceneCommon

#pragma once
// A cut scene: a list of actions played strictly one after another over the running level. An
// action pans the camera along a path, shows a picture that slides or drops in, plays a frame
// animation or a sound, waits, calls into the level's own code, or shows a dialogue box whose
// text is typed out and which the player continues with a tap or the controller's A button.
//
// While it plays, a transparent layer over the screen swallows every touch, the camera stops
// following its anchor, and a Skip button, the back key and the controller's B button end it
// early. At the end the camera glides back to its anchor and then the caller's onComplete runs.
// It never resumes the World itself: a caller that paused it resumes it in onComplete.
//
// One cut scene plays at a time; its state lives in the running game. Everything it makes
// (timers, transitions, listeners, its layers, the Skip button, the back handler) goes through
// one scope that `stop` and the natural end both end, so a cut scene cut short by leaving or
// restarting the level leaves nothing running. The script is copied in: the caller's actions
// are never changed, so one list of actions (a world's ending) plays the same every time.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/transition/easing.h"
#include "platform/transition/transitions.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/animation.h"
#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/text.h"
#include "scripts/controls/button.h"

namespace engine {

namespace CutScene {

// The values are what the world list stores.
enum class ActionType {
    ANIMATION = 0,   // full-screen frames
    CAMERA_PAN = 1,  // the camera along a path
    DIALOG = 2,      // a dialogue box with typed text
    FUNCTION = 3,    // a call into the level's code
    IMAGE = 4,       // a plain or layered picture
    PAUSE = 5,       // a wait
    SOUND = 6,       // a sound effect
};

enum class TransitionType {
    FADE = 0,        // out: the pictures fade away in 1000 ms
    FROM_RIGHT = 1,  // in: the strip of pictures slides in from the right
    THUNK = 2,       // in: the picture drops in from far above in 300 ms
};

inline constexpr const char* GAME_CONTROLLER_ID = "cutScene";
// Content units per millisecond: the pan speed, and the default speed of the return.
inline constexpr double DEFAULT_CAMERA_SPEED = 1.5;

}  // namespace CutScene

// A point of a camera path, in the map's content coordinates.
struct CutScenePoint {
    double x = 0, y = 0;
    bool operator==(const CutScenePoint&) const = default;
};

// A tween a picture layer starts as the picture appears (a moon drifting across the sky).
struct LayerTransition {
    std::optional<double> x, y, rotation, alpha, xScale, yScale;  // the end values; x and y from the picture's centre
    double time = platform::TRANSITION_DEFAULT_TIME_MS;
    double delay = 0;
    platform::Easing easing = nullptr;  // linear
};

struct PictureLayer {
    std::string image;
    // The size defaults to the action's; the place is the layer's centre from the picture's.
    std::optional<double> width, height, x, y;
    std::optional<LayerTransition> transition;
};

struct AnimationAction {
    std::vector<std::string> images;  // the frames in order; at least one
    double animationTime = 0;         // ms for one pass over all frames
    bool animationLoop = false;       // start again after the last frame
    std::optional<CutScene::TransitionType> transitionIn;   // FROM_RIGHT
    std::optional<CutScene::TransitionType> transitionOut;  // FADE
    bool autoRemove = false;  // the pictures go when the action ends
};

struct CameraPanAction {
    // A camera path of the map ("camera.path." and this name; its first point is where the path
    // starts, so the pan skips it), or the points themselves.
    std::optional<std::string> pathName;
    std::optional<std::vector<CutScenePoint>> path;
    // Used only without the action's time.
    std::optional<double> speed;
    platform::Easing transition = nullptr;  // each leg's easing; exponential ease-out when unset
};

struct DialogImage {
    std::string file;
    double width = 0, height = 0;
};

// A sprite sheet of `nbrOfFrames` frames of width x height, played `loopCount` times (0: for
// ever), `time` ms a pass.
struct DialogAnimation {
    std::string file;
    double width = 0, height = 0;
    int nbrOfFrames = 1;
    double sheetWidth = 0, sheetHeight = 0;
    double time = 0;
    int loopCount = 0;
};

struct DialogAction {
    std::string text;  // "<pause>" tags and line breaks allowed
    // The speaker, at most one of the two.
    std::optional<DialogImage> image;
    std::optional<DialogAnimation> animation;
};

struct FunctionAction {
    std::function<void()> func;
};

struct ImageAction {
    // Layers win over a plain image; one of the two is required.
    std::optional<std::vector<PictureLayer>> layers;
    std::optional<std::string> image;
    // Unset: the full-screen picture (the screen's width, at most 0.6 times as high).
    std::optional<double> width, height;
    // y: the picture's vertical centre (the screen's when unset); x (centre) or left place a
    // picture that drops in, x where one slides in over the others.
    std::optional<double> x, y, left;
    std::optional<CutScene::TransitionType> transitionIn;   // FROM_RIGHT or THUNK
    std::optional<CutScene::TransitionType> transitionOut;  // FADE
    bool replacePrevious = true;  // FROM_RIGHT: the earlier pictures leave; false: it slides over them
    bool autoRemove = false;
};

struct PauseAction {};

struct SoundAction {
    std::optional<int> soundId;  // a SoundService id
};

// In ActionType order: the alternative's index is the action's type.
using CutSceneActionKind =
    std::variant<AnimationAction, CameraPanAction, DialogAction, FunctionAction, ImageAction, PauseAction, SoundAction>;

struct CutSceneAction {
    CutSceneActionKind kind;
    // How long it lasts (0 when unset). A pan lasts as long as its path; a dialogue waits for
    // the player.
    std::optional<double> time;
    // true: the World pauses before the action runs; false: it resumes; unset: left as it is.
    std::optional<bool> pauseWorld;

    CutScene::ActionType actionType() const { return static_cast<CutScene::ActionType>(kind.index()); }
};

struct CutSceneScript {
    std::vector<CutSceneAction> actions;  // at least one
    // Receives the cut scene's layout as its topmost child; unset: the layout stands alone.
    components::ComponentPtr parent;
    bool pauseWorld = false;  // pause the World at the start (the end never resumes it)
    // The camera stays where the cut scene left it, and onComplete runs at once.
    bool ignoreReanchoring = false;
    // The speed of the camera's return, in content units per millisecond: above 0.
    double reanchorTime = CutScene::DEFAULT_CAMERA_SPEED;
    // Loaded up front so that later actions show them in their first frame.
    std::vector<std::string> imagesFilesForPreload;
    // Once the layers are up and the World paused, before the camera stops following.
    std::function<void()> onStarted;
    // Once the cut scene has ended and the camera is back on its anchor.
    std::function<void()> onComplete;
};

// The dialogue box on the screen.
struct DialogBox {
    std::shared_ptr<components::AbsoluteLayout> layout;
    std::shared_ptr<components::Rectangle> background;
    std::shared_ptr<components::Image> portrait;
    std::shared_ptr<components::Animation> animation;
    std::shared_ptr<components::Text> text;
    // "Tap to Continue", or the A button's picture and "to Continue"; faded in once the text is out.
    std::shared_ptr<components::AbsoluteLayout> blurb;
    std::shared_ptr<components::Text> blurbText;
};

// What a playing cut scene shows; every member empty while none plays.
struct CutSceneDisplay {
    std::shared_ptr<components::AbsoluteLayout> layout;  // the cut scene's own
    std::shared_ptr<components::Rectangle> touchCapturer;
    controls::ButtonPtr skipButton;
    // What the current pictures, animation or dialogue box are in.
    std::shared_ptr<components::AbsoluteLayout> displayLayout;
    DialogBox dialog;
};

namespace CutScene {

// Plays the script. components::AssertionError "The cutScene must have actions to execute."
// without actions, "A cut scene is already playing." while one plays, "The cutScene's
// reanchorTime must be a speed above 0." for one that is not (unless it ignores reanchoring);
// each before anything of it has started.
void execute(CutSceneScript script);
// Ends the cut scene now (Skip, the back key, the B button); nothing while none plays.
void stop();
// Ends the cut scene as its level is torn down: nothing of it is left, the camera (which may be
// the next scene's by now) is left alone and onComplete never runs. Nothing while none plays.
void abandon();
bool isPlaying();
// The platform's millisecond time the cut scene started at; unset while none plays.
std::optional<double> startedTime();
const CutSceneDisplay& display();

}  // namespace CutScene

}  // namespace engine

#pragma once
// The cut scene's state and the steps its files share (cut_scene.cpp plays the script and runs
// the camera, function, pause and sound actions; cut_scene_pictures.cpp the animations and
// pictures; cut_scene_dialog.cpp the dialogue box). It lives in the running game.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/timer/timers.h"
#include "platform/transition/transitions.h"
#include "scripts/components/scope.h"
#include "scripts/controls/text_filler.h"
#include "scripts/engine/cut_scene.h"

namespace engine::CutScene::detail {

// The dialogue's layout constants.
inline constexpr double DIALOG_PADDING = 5;
inline constexpr double DIALOG_BOTTOM_PADDING = 20;
inline constexpr double DIALOG_BOTTOM_MARGIN = 20;
inline constexpr double DIALOG_HORIZONTAL_MARGIN = 20;
inline constexpr double DIALOG_FONT_SIZE = 14;
inline constexpr double DIALOG_CONTINUE_FONT_SIZE = 12;
// Taps on a dialogue box are ignored this long after the cut scene starts, so that a tap meant
// for the level does not skip the first words unread.
inline constexpr double MINIMUM_DIALOG_CONTINUE_TIME = 1500;

inline constexpr double ANIMATION_SLIDE_MS = 1000;
inline constexpr double IMAGE_SLIDE_MS = 2000;
inline constexpr double THUNK_MS = 300;
inline constexpr double THUNK_SCALE = 30;
inline constexpr double THUNK_FROM_Y = -1000;
inline constexpr double FADE_OUT_MS = 1000;
inline constexpr double BLURB_FADE_MS = 3000;
inline constexpr double BLURB_SHOWN_ALPHA = 0.99;

struct State {
    bool playing = false;
    CutSceneScript script;
    std::size_t actionIndex = 0;
    // Runs the next action; taken out when run, so each action moves on once.
    std::function<void()> continuation;
    double startedTime = 0;
    bool ignoreReanchoring = false;
    double reanchorSpeed = DEFAULT_CAMERA_SPEED;
    std::function<void()> onComplete;

    CutSceneDisplay display;
    std::unique_ptr<controls::TextFiller> textFiller;
    platform::TransitionHandle blurbFade;
    platform::TimerHandle pendingTimer;

    // The points of the pan under way that the camera has still to reach.
    std::vector<CutScenePoint> panPath;
    bool panning = false;

    // Everything the playing cut scene made; ended by the end and by stop.
    std::unique_ptr<components::Scope> scope;
    // Lives as long as the playing cut scene: callbacks handed to others (the camera) hold it
    // weakly and do nothing once it is gone.
    std::shared_ptr<const int> alive;
};

State& state();
// The action playing now; only while playing.
const CutSceneAction& currentAction();
// Moves on to the next action, once per action.
void runContinuation();
// Runs the continuation after the action's time, on the pending action timer.
void continueAfter(double ms);
// Nothing more happens for an action whose cut scene has ended meanwhile.
std::function<void()> whilePlaying(std::function<void()> callback);
void bringSkipButtonToFront();
void removeDisplayLayout();

void executeAnimationAction(const AnimationAction& action, double time);
void executeImageAction(const ImageAction& action, double time);
void executeDialogAction(const DialogAction& action);
// Continuing the dialogue: the first continue shows the whole text, the next moves on. Nothing
// unless a dialogue is current.
void skipDialog();
// Builds the box again for the present screen, going on typing where it was.
void repositionDialog();
// Stops the typing and forgets the filler, the text shown in full.
void endTyping();

}  // namespace engine::CutScene::detail

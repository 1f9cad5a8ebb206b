/*
 * Assembles the boss introduction as a list of actions and wraps it, after an optional lead-in, in
 * a script; nothing is played here. Each panel is preceded by its sound, and a final pause keeps
 * the finished picture up. The caller plays the script it gets back.
 */
#include "r/templates/boss_intro.h"

#include <iterator>
#include <optional>
#include <utility>

#include "scripts/services/sound.h"
#include "scripts/utils/screen.h"

namespace levels::templates {

namespace {

using engine::CutSceneAction;
using engine::CutScene::TransitionType;

constexpr const char* BACKDROP[] = {"images/cut_scene/bg1.png", "images/cut_scene/bg2.png", "images/cut_scene/bg3.png"};
// One pass over the three frames; the last stays as the backdrop.
constexpr double BACKDROP_TIME = 375;
// Times are in milliseconds: three panels at 1000 each and the hold of 3000 make 6000 from the
// first thunk to the end.
constexpr double PANEL_TIME = 1000;
constexpr double NAME_PLATE_Y = 100;
constexpr double BLURB_Y = 240;
constexpr double HOLD_TIME = 3000;

CutSceneAction thunk() {
    // No time is set, as with the backdrop, so the sound and the panel after it start together.
    return {.kind = engine::SoundAction{.soundId = services::SoundService::THUNK}};
}

// Drops in at its left edge; `y` unset puts it at the screen's vertical centre.
CutSceneAction panel(const BossIntro& intro, const IntroPanel& panel, std::optional<double> y) {
    engine::ImageAction image;
    image.image = intro.levelFolder + panel.file;
    image.width = panel.width;
    image.height = panel.height;
    image.left = panel.left;
    image.y = y;
    image.transitionIn = TransitionType::THUNK;
    return {.kind = std::move(image), .time = PANEL_TIME};
}

}  // namespace

// Worked out once per call: on a screen 800 wide an inset of 300 gives 500, and a panel already
// built keeps that value if the screen changes size later.
double fromScreenRight(double inset) { return utils::Screen::width() - inset; }

std::vector<CutSceneAction> bossIntroActions(const BossIntro& intro) {
    engine::AnimationAction backdrop;
    backdrop.images.assign(std::begin(BACKDROP), std::end(BACKDROP));
    backdrop.animationTime = BACKDROP_TIME;
    std::vector<CutSceneAction> actions;
    // Without a time of its own the backdrop lets the first thunk follow at once.
    actions.push_back({.kind = std::move(backdrop)});
    actions.push_back(thunk());
    actions.push_back(panel(intro, intro.portrait, std::nullopt));
    actions.push_back(thunk());
    actions.push_back(panel(intro, intro.namePlate, NAME_PLATE_Y));
    actions.push_back(thunk());
    actions.push_back(panel(intro, intro.blurb, BLURB_Y));
    actions.push_back({.kind = engine::PauseAction{}, .time = HOLD_TIME});
    return actions;
}

engine::CutSceneScript bossIntroCutScene(const BossIntro& intro, std::vector<CutSceneAction> leadIn,
                                         std::function<void()> onComplete) {
    engine::CutSceneScript script;
    script.actions = std::move(leadIn);
    std::vector<CutSceneAction> introduction = bossIntroActions(intro);
    script.actions.insert(script.actions.end(), std::make_move_iterator(introduction.begin()),
                          std::make_move_iterator(introduction.end()));
    // Nothing here resumes the World, unlike panAndDialogue, so that is left to onComplete or to
    // what it calls.
    script.pauseWorld = true;
    script.imagesFilesForPreload.assign(std::begin(BACKDROP), std::end(BACKDROP));
    // Folder and file are joined just as in panel(), so the names loaded match the names shown.
    for (const IntroPanel* shown : {&intro.portrait, &intro.namePlate, &intro.blurb})
        script.imagesFilesForPreload.push_back(intro.levelFolder + shown->file);
    script.onComplete = std::move(onComplete);
    return script;
}

}  // namespace levels::templates

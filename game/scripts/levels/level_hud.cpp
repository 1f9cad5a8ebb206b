/*
 * Switches the player's controls off and on around pauses, cut scenes, aiming and the level's end.
 * Pausing and suspending are separate pairs that touch different controls, so each must be undone
 * by its own counterpart. The back handler and the hurt flag live in the running game's state,
 * while everything else is reached through the Level or the control modules.
 */
#include "scripts/levels/level_hud.h"

#include "scripts/controls/ammo.h"
#include "scripts/controls/grabber.h"
#include "scripts/controls/input.h"
#include "scripts/controls/pause.h"
#include "scripts/controls/vegan_counter.h"
#include "scripts/engine/lock_on.h"
#include "scripts/levels/projectiles.h"
#include "scripts/scenes/common.h"
#include "scripts/utils/running_game.h"

namespace levels::LevelHud {

namespace {

struct State {
    SceneCommon::BackHandlePtr backHandle;
    bool hurt = false;
};

State& state() { return utils::runningGame().state<State>(); }

void setItemButtonsVisible(Level& level, bool visible) {
    for (const auto& button : level.itemButtons) button->setVisible(visible);
}

}  // namespace

void addBackHandler() {
    State& s = state();
    // Keeps repeated calls harmless: resumePlay followed by resumeLevel still leaves one handler
    // registered.
    if (s.backHandle) return;
    s.backHandle = SceneCommon::addBackHandler([] {
        controls::PauseControl::trigger();
        return true;
    });
}

void removeBackHandler() {
    State& s = state();
    SceneCommon::removeBackHandler(s.backHandle);
    // Clearing the handle is what lets the next addBackHandler register again; left set, it would
    // make that call return early.
    s.backHandle.reset();
}

bool hasBackHandler() { return static_cast<bool>(state().backHandle); }

bool hurtFlag() { return state().hurt; }
void setHurtFlag(bool value) { state().hurt = value; }

// Unlike suspendPlay, this leaves the pause pair, auto firing and lock-on alone, and hides the
// Vegan counter and item buttons, which suspendPlay leaves visible.
void pauseLevel(Level& level) {
    removeBackHandler();
    controls::AmmoControl::hide();
    controls::GrabberControl::hide();
    suspendItemFocus(level);
    if (level.veganCounter) level.veganCounter->setVisible(false);
    setItemButtonsVisible(level, false);
    InputControl::pause();
}

void resumeLevel(Level& level) {
    addBackHandler();
    controls::AmmoControl::show();
    controls::GrabberControl::show();
    resumeItemFocus(level);
    if (level.veganCounter) level.veganCounter->setVisible(true);
    setItemButtonsVisible(level, true);
    InputControl::resume();
}

void suspendPlay(Level& level) {
    // resumePlay does not start firing again, so the player has to press fire anew.
    Projectiles::stopAutoFiring();
    controls::AmmoControl::hide();
    InputControl::pause();
    controls::PauseControl::hide();
    removeBackHandler();
    suspendItemFocus(level);
    engine::LockOn::pause();
    controls::GrabberControl::hide();
}

void resumePlay(Level& level) {
    controls::AmmoControl::show();
    InputControl::resume();
    controls::PauseControl::show();
    addBackHandler();
    resumeItemFocus(level);
    engine::LockOn::resume();
    controls::GrabberControl::show();
}

void endPlay(Level& level) {
    controls::PauseControl::hide();
    suspendItemFocus(level);
    setItemButtonsVisible(level, false);
}

void suspendItemFocus(Level& level) {
    if (level.focusManager) level.focusManager->suspend();
}

void resumeItemFocus(Level& level) {
    if (level.focusManager) level.focusManager->resume();
}

void destroyItemFocus(Level& level) {
    if (!level.focusManager) return;
    level.focusManager->destroy();
    // With the pointer empty, later suspend, resume and destroy calls do nothing.
    level.focusManager.reset();
}

}  // namespace levels::LevelHud

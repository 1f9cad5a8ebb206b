#pragma once
// What every level scene shares while it runs: the level's back handler (at most one at a time;
// the back key and the controller's B button press the pause pair) and the hero's hurt-sound
// flag. Both are module state of the running game; one level scene runs at a time.
#include "scripts/levels/level.h"

namespace levels::LevelHud {

// Nothing when one is registered already.
void addBackHandler();
void removeBackHandler();
bool hasBackHandler();

// While set, the hero's hurt sound does not play again.
bool hurtFlag();
void setHurtFlag(bool value);

// What the pause overlay runs as the level pauses and resumes.
void pauseLevel(Level& level);
void resumeLevel(Level& level);

// What a cut scene or the aiming of a thrown item takes from the player, and gives back: firing,
// the ammunition and grab buttons, the pause pair, the back key, the item focus, lock-on and the
// input.
void suspendPlay(Level& level);
void resumePlay(Level& level);

// The level is over and its results come: the pause pair and the item buttons go from the
// header, where the results' caption is drawn; the gem counter stays for the reward.
void endPlay(Level& level);

// The item buttons' focus ring, when the level has one.
void suspendItemFocus(Level& level);
void resumeItemFocus(Level& level);
// Destroys the ring; the buttons stay.
void destroyItemFocus(Level& level);

}  // namespace levels::LevelHud

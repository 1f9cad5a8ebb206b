#pragma once
// One wave of a survival level at a time: it runs the wave's actions in order (SPAWN puts groups
// of mobs in at a named point of the map or a given place at set intervals, PAUSE waits), and
// is complete when every action has run and every mob it spawned has left it: died, been
// converted into a Vegan, or left the World in any other way (fallen off the map, removed by a
// script). It then fires "waveComplete" with its WaveInfo and calls `onComplete`.
//
// Its state lives in the running game. Its timers count World time only: they hold while the
// World is paused. Every timer and listener it makes ends with the wave: at completion, at
// `stop`, and when the World it spawns into is destroyed.
#include "scripts/engine/wave_definition.h"

namespace engine::Wave {

// Starts the wave. std::logic_error "There is already a wave in progress", "The wave must have
// level to interact with.", "The wave must have actions to execute.", "The wave must have an
// onComplete.", for a negative spawnLocationVariance, and "The World is not running.". A listener of
// "waveComplete" still sees the wave running; `onComplete` may start the next one.
void execute(WaveDefinition wave);
// Ends the running wave at once, without "waveComplete" or `onComplete`; its mobs stay in the
// World. Nothing when no wave runs.
void stop();

bool isRunning();
// The running wave's copy of its definition (the actions given their default orders), or null.
const WaveDefinition* current();
// Mobs of the running wave still in it, mobs it has spawned, whether every action has run, and
// the action under way (from 0); all 0 or false when no wave runs.
int aliveCount();
int spawnedCount();
bool isSpawningComplete();
std::size_t currentActionIndex();

}  // namespace engine::Wave

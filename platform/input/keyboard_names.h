#pragma once
// Internal: the names keyboard keys are reported under.
#include <SDL2/SDL.h>

#include <string>

namespace platform {

// The key's name ("a", "7", "space", "enter", "deleteBack", "numPad+", "leftCtrl", "pageUp",
// ...); Escape reads as `backKeyName`. Empty for keys the game has no name for.
std::string keyboardKeyName(SDL_Keycode key, const std::string& backKeyName);

}  // namespace platform

#pragma once
// A level pack or the survival list may name a level whose script is not in this version yet:
// the choosers ask here before they launch, so the player hears so and stays on the chooser
// rather than landing in the error handler.
#include <string>

namespace scenes {

// Whether the level scene is there to launch; when it is not, a toast says so.
bool levelReady(const std::string& sceneName);

}  // namespace scenes

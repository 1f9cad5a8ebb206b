#pragma once
// Takes the player from a chooser into a level: reads the level's record (a campaign level's from
// its world's level pack, a survival level's from the survival list) and goes to the scene the
// record names, with the menus' zoom and the level's scene parameters. The scene name is data, so
// it is checked against the scenes start-up registered: an unknown one is an error that names the
// level, never a crash in the scene manager.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace services::LevelLoader {

inline constexpr std::string_view EFFECT = "zoomInOutFade";
inline constexpr double EFFECT_MS = 300;

// To the level's scene with the parameters {intro (when the pack entry has one), levelIndex,
// worldIndex}. std::logic_error: the level pack's own for an index outside the world's pack;
// "The scene [<name>] of level [<l>] in world [<w>] is not registered." for a scene nobody
// registered; "Level [<l>] in world [<w>] names no scene." and "The intro of level [<l>] in world
// [<w>] needs an image and a text." for a record that lacks them.
void launchLevel(int worldIndex, int levelIndex);

// To the survival level's scene with the single parameter survivalLevelIndex. std::logic_error:
// the survival list's own for an index outside it; "The scene [<name>] of survival level [<i>] is
// not registered."; "Survival level [<i>] names no scene.".
void launchSurvivalLevel(int survivalLevelIndex);

// No level record names the scene asked for.
struct UnknownLevelScene : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The scene names the level packs and the survival list give whose scenes are registered, in
// their order (worlds first).
std::vector<std::string> levelSceneNames();

// To the level whose record names the scene (slash or dotted form), as launchLevel or
// launchSurvivalLevel goes there: for starting one level directly during development.
// UnknownLevelScene naming the scene and listing levelSceneNames() when no record names it or its
// scene is not registered.
void launchScene(std::string_view sceneName);

}  // namespace services::LevelLoader

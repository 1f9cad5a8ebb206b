#pragma once
// What a level's scene is entered with: a campaign level by world and level index, with the intro
// its level pack gives it, or a survival level by its index. The level loader makes them from the
// level's record; the scene keeps the last ones it got, so a replay, which reloads the scene
// without parameters, plays the same level again.
#include <optional>
#include <string>

namespace levels {

// The picture and the text the level intro shows before play starts.
struct LevelIntro {
    std::string image;
    std::string text;
    bool operator==(const LevelIntro&) const = default;
};

struct LevelSceneParams {
    // Campaign levels only, and only those whose pack entry has an intro.
    std::optional<LevelIntro> intro;
    // A campaign level: both set.
    std::optional<int> levelIndex, worldIndex;
    // A survival level: set alone.
    std::optional<int> survivalLevelIndex;
    bool operator==(const LevelSceneParams&) const = default;
};

}  // namespace levels

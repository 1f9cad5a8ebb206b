#pragma once
// What the choosers are entered with when a level's overlays lead back to them.
#include <optional>
#include <string>

namespace scenes {

// The level chooser of one world. worldIndex is needed on the first entry (later entries without
// it keep the last one); at most one of the two focus fields is given.
struct LevelChooserParams {
    std::optional<int> worldIndex;
    // The focus (and an overworld map's camera) start on the level before it, then move to it.
    std::optional<int> unlockedLevelIndex;
    // The level to focus.
    std::optional<int> levelIndex;
    // The world's level pack, as the world chooser passes it (the chooser reads the world's own).
    std::optional<std::string> levelPack;
};

// The world chooser: the world whose card shows first, clamped to the last card.
struct WorldChooserParams {
    std::optional<int> startingWorldIndex;
};

// The overworld editor of one world's map; later entries without a world keep the last one.
struct OverworldEditorParams {
    std::optional<int> worldIndex;
};

// The survival chooser, entered from a running survival level: which one it was. The chooser
// starts at its first card whatever this says.
struct SurvivalChooserParams {
    std::optional<int> survivalLevelIndex;
};

}  // namespace scenes

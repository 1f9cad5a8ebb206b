#pragma once
// The level chooser: the levels of one world, as a painted map under the camera with a marker per
// level (a world with an overworld) or as a scrolling grid of level cells (any other world). The
// map shows the selected level's card in the bottom right corner, with Choose for an open level,
// and two arrows that step through the markers; a tap on a marker selects it, a tap on the
// selected one launches it. The focus is kept on touch-only devices too: it is the selection.
//
// Entry: from the results of a won level the focus starts on that level and moves on to the one
// it opened half a second later; from a paused level on that level; otherwise on the highest open
// level. Only the world index is kept from one entry to the next.
#include <memory>
#include <optional>
#include <vector>

#include "platform/json/json.h"
#include "scripts/components/scope.h"
#include "scripts/components/scroll_layout.h"
#include "scripts/components/text.h"
#include "scripts/controls/button.h"
#include "scripts/controls/camerainput.h"
#include "scripts/engine/camera.h"
#include "scripts/scenes/level_cell.h"
#include "scripts/scenes/menu_scene.h"
#include "scripts/scenes/overworld_marker.h"

namespace scenes {

inline constexpr const char* OVERWORLD_EDITOR_SCENE = "scripts.scenes.overworld_editor";
inline constexpr double LEVEL_TRANSITION_TIME = 500;
inline constexpr double LEVEL_CARD_FADE_MS = 250;
inline constexpr double LEVEL_VERTICAL_MARGIN = 10;

// Cells per grid row: 4 on a landscape screen, 3 otherwise.
int levelCellsPerRow(double screenWidth, double screenHeight);
// The margin either side of each cell: floor((width / cells - 100) / 2).
double levelCellMargin(double screenWidth, int cellsPerRow);

class LevelChooserScene : public MenuScene {
public:
    LevelChooserScene();

    int worldIndex() const { return worldIndex_; }
    bool showsMap() const { return !markers_.empty(); }
    const std::vector<std::shared_ptr<LevelCell>>& cells() const { return cells_; }
    const std::vector<std::shared_ptr<OverworldMarker>>& markers() const { return markers_; }
    // The selected level (from 1), while one is.
    std::optional<int> selectedLevel() const;
    // The map's level card and its Choose button, while shown.
    const std::shared_ptr<LevelCell>& card() const { return card_; }
    const controls::ButtonPtr& cardChoose() const { return cardChoose_; }
    const std::shared_ptr<components::ScrollLayout>& grid() const { return grid_; }
    const controls::ButtonPtr& backButton() const { return back_; }
    const controls::ButtonPtr& editButton() const { return edit_; }
    const controls::ButtonPtr& previousArrow() const { return previous_; }
    const controls::ButtonPtr& nextArrow() const { return next_; }
    const std::unique_ptr<controls::CameraInput>& gestures() const { return gestures_; }
    engine::CameraOwner cameraOwner() const { return cameraOwner_; }

private:
    void build(const components::ComponentPtr& layout) override;
    std::optional<SceneCommon::BackAction> backAction() override;
    void entered() override;
    void exiting() override;

    void renderBoring(const components::ComponentPtr& layout);
    void renderExciting(const components::ComponentPtr& layout);
    void addHeadingAndButtons(const components::ComponentPtr& layout);
    void placeCamera();
    void focusLevel(int levelIndex);
    void markerFocused(OverworldMarker& marker);
    void markerLifted(OverworldMarker& marker, const platform::TouchEvent& event);
    void showCard(int levelIndex);
    void buildCard(int levelIndex);
    void launch(int levelIndex);

    int worldIndex_ = 0;
    platform::Json levels_;
    std::optional<int> lastUnlocked_;
    std::optional<int> unlockedLevelIndex_, levelIndex_;
    bool cameraPlaced_ = false;
    bool leaving_ = false;
    components::ComponentPtr sceneLayout_;
    std::vector<std::shared_ptr<LevelCell>> cells_;
    std::vector<std::shared_ptr<OverworldMarker>> markers_;
    std::shared_ptr<components::ScrollLayout> grid_;
    engine::CameraOwner cameraOwner_;
    std::unique_ptr<controls::CameraInput> gestures_;
    std::unique_ptr<TouchTravel> touchTravel_;
    controls::ButtonPtr back_, edit_, previous_, next_;
    std::shared_ptr<components::AbsoluteLayout> cardLayout_;
    std::shared_ptr<LevelCell> card_;
    controls::ButtonPtr cardChoose_;
    platform::TransitionHandle cardFadeOut_;
    // Fades, the camera's glide aside, and the step to a newly opened level.
    components::Scope scope_;
};

}  // namespace scenes

#pragma once
// The overworld editor of development builds in the simulator: the level chooser's map of one
// world with every level's marker and, for open levels, its four star marks, to be dragged into
// place (a star mark turns instead while Ctrl is held as the finger goes down). Save writes the
// places into the world's level pack; Back leaves without saving. One finger on the map pans it,
// two zoom it. Only the world index is kept from one entry to the next.
#include <memory>
#include <vector>

#include "platform/core/signal.h"
#include "platform/json/json.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/composite.h"
#include "scripts/controls/button.h"
#include "scripts/controls/camerainput.h"
#include "scripts/engine/camera.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

// The turn that points a star mark's top at the finger: the direction from the pivot (the middle
// of the mark's bottom edge) to the finger, plus 90, from 0 to under 360.
double starMarkAngle(double pivotX, double pivotY, double fingerX, double fingerY);

class OverworldEditorScene : public MenuScene {
public:
    struct Mark {
        int levelIndex = 0;
        std::shared_ptr<components::Composite> marker;
        std::vector<std::shared_ptr<components::Composite>> stars;  // open levels only
        bool locationEdited = false;
        bool starsEdited = false;
    };

    OverworldEditorScene();

    const std::vector<Mark>& marks() const { return marks_; }
    const std::shared_ptr<components::AbsoluteLayout>& mapLayer() const { return layer_; }
    const controls::ButtonPtr& backButton() const { return back_; }
    const controls::ButtonPtr& saveButton() const { return save_; }
    bool ctrlHeld() const { return ctrl_; }
    engine::CameraOwner cameraOwner() const { return cameraOwner_; }
    // Writes the edited places into the world's level pack and says so.
    void save();

private:
    void build(const components::ComponentPtr& layout) override;
    std::optional<SceneCommon::BackAction> backAction() override;
    void entered() override;
    void exiting() override;

    std::shared_ptr<components::Composite> makeMarker(int levelIndex, double x, double y);
    std::shared_ptr<components::Composite> makeStar(int number, double x, double y, double angle);
    bool dragMarker(std::size_t mark, const platform::TouchEvent& event);
    bool dragStar(std::size_t mark, std::size_t star, const platform::TouchEvent& event);
    void takeTouch(const components::ComponentAPI& mark, const platform::TouchEvent& event);
    void moveToFinger(components::ComponentAPI& mark, const platform::TouchEvent& event);

    int worldIndex_ = 0;
    platform::Json levels_;
    std::vector<Mark> marks_;
    std::shared_ptr<components::AbsoluteLayout> layer_;
    engine::CameraOwner cameraOwner_;
    std::unique_ptr<controls::CameraInput> gestures_;
    controls::ButtonPtr back_, save_;
    bool ctrl_ = false;
    // The star mark touches that turn their mark, by finger.
    std::vector<int> turningTouches_;
    platform::Subscription keyListener_;
};

}  // namespace scenes

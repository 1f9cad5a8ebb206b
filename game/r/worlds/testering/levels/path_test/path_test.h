#pragma once
// The path-following test: the hero (or, on a map without one, a Vido Enthusiast) walks what the
// player draws over the map. A drawn line of more than three points is walked point by point as
// drawn; a tap, or a line too short to count as one, sends the walker to its last point by the
// path planner. It is a scene of its own, not a level: no HUD, no rules, no end; the World runs
// from the start and only the pause button stops it.
//
// One finger draws. The camera follows the walker; two fingers moving together pan the view,
// a pinch zooms it, and in the simulator the numeric keypad does both. A second finger coming
// down while a line is being drawn turns the touch into a camera gesture and drops the line.
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/scene_layout.h"
#include "scripts/controls/button.h"
#include "scripts/controls/camerainput.h"
#include "scripts/engine/entity_handle.h"
#include "scripts/levels/level_map.h"
#include "scripts/map/map_data.h"

namespace levels::testering {

class PathTestScene : public platform::Scene {
public:
    void create(const platform::SceneEvent& event) override;
    void enter(const platform::SceneEvent& event) override;
    void exit(const platform::SceneEvent& event) override;

    // The one who walks the drawn paths; the World must be running. The map's first living hero,
    // else a Vido Enthusiast made at (600, 600) and registered.
    static engine::EntityHandle findOrMakeWalker();

    // From create until exit.
    const engine::EntityHandle& walker() const { return walker_; }
    // The map points of the line drawn now, or of the last one drawn.
    const std::vector<map::MapPoint>& drawnPoints() const { return points_; }

private:
    bool onDrawingTouch(const platform::TouchEvent& event);
    void addPoint(const platform::TouchEvent& event);
    void sendWalker();
    void buildPauseButtons();
    void showPaused(bool paused);

    std::shared_ptr<components::SceneLayout> layout_;
    // The World destroys the map's contents at exit.
    SceneMap sceneMap_;
    std::unique_ptr<controls::CameraInput> cameraInput_;
    engine::CameraOwner cameraOwner_;
    std::shared_ptr<components::Rectangle> drawingLayer_;
    controls::ButtonPtr pauseButton_, resumeButton_;
    engine::EntityHandle walker_;
    std::vector<map::MapPoint> points_;
    // The finger drawing now; none between lines and once a second finger has turned the touch
    // into a camera gesture.
    std::optional<int> drawingFinger_;
};

// The scene of "r/worlds/testering/levels/path_test/path_test": each call of the factory makes a
// fresh scene object.
platform::SceneManager::Factory pathTest();

}  // namespace levels::testering

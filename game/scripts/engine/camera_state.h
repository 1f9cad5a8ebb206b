#pragma once
// The camera's state, shared by the files of the camera module only (camera.cpp,
// camera_overlay.cpp). It lives in the running game.
#include <memory>
#include <optional>

#include "platform/transition/transitions.h"
#include "scripts/components/scope.h"
#include "scripts/engine/camera.h"

namespace engine::Camera::detail {

struct Anchor {
    // Set while anchored; the target may have left the display since.
    std::optional<std::weak_ptr<components::ComponentAPI>> target;
    double offsetX = 0, offsetY = 0;  // the followed view centre is the target's position plus these
    double scale = 1;                 // the zoom when the anchor was set
    AnchorMode mode = AnchorMode::returnAfterMove;
    bool suspended = false;
};

struct RunningTransitions {
    platform::TransitionHandle move, zoom, overlayAlpha;
};

struct State {
    CameraLayers layers;
    bool ownsParent = false;
    double initialWidth = 0, initialHeight = 0;
    double offsetX = 0, offsetY = 0;      // where the content's origin sits in the content layer
    double previousX = 0, previousY = 0;  // the pan position as last recorded
    components::ComponentPtr content;
    Anchor anchor;
    DisplayBounds displayBounds;
    RunningTransitions currentTransitions;
    // Every transition the camera runs; it ends at destroy.
    std::unique_ptr<components::Scope> scope;
    CameraOwner owner;
    // The generation the next camera gets; kept across destroy, so no owner is ever reused.
    std::uint64_t nextGeneration = 1;
};

State& state();
// The state of an initialised camera; std::logic_error otherwise.
State& initialized();

}  // namespace engine::Camera::detail

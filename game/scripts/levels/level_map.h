#pragma once
// The tile map of a scene that plays on one (a level, the path-following test) and the camera
// over it: the map stands on its own physics world and collision filters, culls its tiles and
// sprites around the camera's view on every platform frame, and the camera covers the whole map.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/physics/physics_world.h"
#include "scripts/components/component_api.h"
#include "scripts/controls/camerainput.h"
#include "scripts/engine/camera.h"
#include "scripts/engine/collisionfilters.h"
#include "scripts/map/map.h"

namespace levels {

using CollisionPair = std::pair<std::string_view, std::string_view>;

// What a scene's map is made of; the map refers to the other three, so they go together.
struct SceneMap {
    std::unique_ptr<platform::PhysicsWorld> physics;
    std::unique_ptr<engine::CollisionFilters> collisionFilters;
    std::unique_ptr<map::MapParams> params;
    std::unique_ptr<map::Map> map;
};

// The map of that file inside `parent`, whose groups in `pairs` collide.
SceneMap buildSceneMap(const std::string& filename, std::optional<double> tilesize, const components::ComponentPtr& parent,
                       std::span<const CollisionPair> pairs);

// The camera over the whole map inside `parent`, at `zoom` (unless the physics are drawn for
// debugging, which want the whole map). The owner ends that camera, and no later one.
engine::CameraOwner cameraOverMap(const components::ComponentPtr& parent, map::Map& map, double zoom);

// Two-finger drags that move the camera and pinches that zoom it, in `parent`.
controls::CameraInputParams cameraGestures(const components::ComponentPtr& parent);

}  // namespace levels

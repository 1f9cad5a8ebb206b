/*
 * Puts together the map of a scene and the camera that looks at it. The physics world and the
 * collision filters are made first, the map parameters refer to them, and the map is built last
 * from those parameters. The camera takes its size from the finished map and shows its layout, and
 * the gesture callbacks move and zoom that same engine camera.
 */
#include "scripts/levels/level_map.h"

#include <functional>

#include "platform/runtime/runtime.h"
#include "scripts/components/display_services.h"
#include "scripts/engine/camera.h"
#include "scripts/globals.h"
#include "scripts/utils/running_game.h"

namespace levels {

namespace Camera = engine::Camera;

SceneMap buildSceneMap(const std::string& filename, std::optional<double> tilesize, const components::ComponentPtr& parent,
                       std::span<const CollisionPair> pairs) {
    SceneMap built;
    built.physics = std::make_unique<platform::PhysicsWorld>();
    built.collisionFilters = std::make_unique<engine::CollisionFilters>();
    for (const auto& [a, b] : pairs) built.collisionFilters->addCollision({std::string(a), std::string(b)});
    built.params = std::make_unique<map::MapParams>();
    map::MapParams& p = *built.params;
    p.filename = filename;
    p.tilesize = tilesize;
    p.parent = parent;
    p.collisionFilters = built.collisionFilters->lookup();
    // A bare pointer: it stays valid when the SceneMap is moved, because the world lives on the
    // heap behind its unique_ptr, but not if the world is released before the map.
    p.physics = built.physics.get();
    p.viewport = Camera::viewportSource();
    // Without a runtime the frame source stays unset.
    if (platform::Runtime* runtime = utils::runningGame().runtime()) {
        p.frames = [runtime](std::function<void()> listener) {
            return runtime->onFrame([listener = std::move(listener)](const platform::FrameEvent&) { listener(); });
        };
    }
    p.timers = &components::services::timers();
    built.map = std::make_unique<map::Map>(p);
    return built;
}

engine::CameraOwner cameraOverMap(const components::ComponentPtr& parent, map::Map& map, double zoom) {
    const double w = map.dimensions.width, h = map.dimensions.height;
    // The bounds are centred on the origin: a map of 2000 by 1000 lets the camera range from -1000
    // to 1000 across and from -500 to 500 down.
    const engine::CameraOwner owner = Camera::init({.parent = parent,
                  .width = w,
                  .height = h,
                  .displayBounds = {.minCameraX = -w / 2, .maxCameraX = w / 2, .minCameraY = -h / 2, .maxCameraY = h / 2}});
    Camera::setContent(map.getMapLayout());
    if (!Globals::isDebugOn(&Globals::DebugFlags::physics)) Camera::zoom(zoom);
    return owner;
}

controls::CameraInputParams cameraGestures(const components::ComponentPtr& parent) {
    controls::CameraInputParams gestures;
    gestures.dragFingers = 2;
    gestures.parent = parent;
    gestures.dragCallback = [](const controls::DragDistance& d) { Camera::move({.xDistance = d.xDistance, .yDistance = d.yDistance}); };
    gestures.pinchCallback = [](double ratio, const controls::PinchOptions& o) { Camera::zoom(ratio, {.relative = o.relative}); };
    return gestures;
}

}  // namespace levels

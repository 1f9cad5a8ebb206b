#pragma once
// The one running simulation of a level. It owns every entity (the logical models) and its
// sprite (their displays) under one world index, runs the logic tick every 100 ms that drives
// the entities and the per-frame loop that steps physics and drives the sprites and the camera,
// keeps a world time that leaves out paused intervals, and answers queries by map name,
// category and group. Everyone else reaches entities through handles (EntityHandle), which
// resolve to nothing once the entity has been dropped.
//
// Removal is lazy: unregistering marks the entity and its sprite, and the tick and frame loops
// drop them at their next slot; an entity lives until both are dropped. The registries may grow
// and shrink while a loop visits them.
//
// Its state lives in the running game. `init` starts it running (the level builder pauses it
// at once); every timer and listener it makes ends with `destroy`.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/subscription.h"
#include "scripts/components/scope.h"
#include "scripts/engine/camera.h"
#include "scripts/engine/entity.h"
#include "scripts/engine/entity_handle.h"
#include "scripts/engine/order.h"
#include "scripts/engine/sprite.h"
#include "scripts/map/map.h"

namespace engine {

using EntityFactory = std::function<std::unique_ptr<Entity>(EntityParams)>;
using SpriteFactory = std::function<std::unique_ptr<Sprite>(SpriteParams)>;

// What the World builds for an entity name: the entity, and its sprite (none: the kind has no
// sprite, such as "spawner").
struct EntityType {
    EntityFactory entity;
    SpriteFactory sprite;
};
using EntityTypeLookup = std::map<std::string, EntityType>;

struct WorldParams {
    // Required; the World destroys it at `destroy` (its owner keeps the object).
    map::Map* tileMap = nullptr;
    EntityTypeLookup entityTypes;
    // The per-frame event; unset: the running platform's.
    map::FrameSource frames;
    // The camera's step in each frame (following its anchor); unset: no camera.
    std::function<void()> cameraFrame;
};

namespace World {

inline constexpr int TICK_TIME = 100;            // ms between two logic ticks
inline constexpr double PHYSICS_STEP_MS = 1000.0 / 30.0;  // what physics advances on each frame
inline constexpr int CONTINUOUS_PHYSICS_MS = 1500;

// std::logic_error "You must pass a tileMap into World.init" without a map.
void init(WorldParams params);
void destroy();
void pause();
void resume();
bool isPaused();
// Milliseconds of the clock, less the paused time since init; held still while paused.
double getWorldTime();
int getCurrentTick();
int getCurrentFrame();

// Whether the lookup of the running World builds entities of that name.
bool hasEntityType(const std::string& entityName);
// A new, unregistered entity; the map-level properties of the kind win over `params`.
std::unique_ptr<Entity> constructEntity(const std::string& entityName, EntityParams params = {});
// Takes the entity over, gives it its world index and, when its kind has one, builds its sprite
// and frames it once at once. Returns the handle.
EntityHandle registerEntity(std::unique_ptr<Entity> entity, SpriteParams spriteParams = {});
void unregisterEntity(Entity& entity);

// The entity the World holds for the handle, or null.
Entity* resolve(const EntityHandle& handle);
Sprite* getSprite(int worldIndex);
map::Map* getMap();
// The scope of what lives as long as the running World (effects, the charge's timers): it ends
// at destroy. std::logic_error when the World is not running.
components::Scope& scope();

// Entity for the map object of that name (possibly one that no longer exists), or none.
EntityHandle getEntityByMapName(const std::string& mapName);
std::optional<map::MapPoint> getCoordinatesByMapName(const std::string& mapName);
const std::vector<map::MapPoint>* getPathByMapName(const std::string& mapName);
// The saved camera object found along the keys, or null.
const map::MapObject* getSavedObject(const std::vector<std::string>& keys);
// Every entity of the categories, each listed once; within one category in no defined order.
std::vector<EntityHandle> getEntitiesByCategory(const std::vector<std::string>& categories);
std::vector<EntityHandle> getAlive(const std::vector<std::string>& categories);
int getAliveCount(const std::vector<std::string>& categories);
// The group's own list in joining order, unregistered members included; null for no group.
const std::vector<EntityHandle>* getEntitiesByGroup(const std::string& entityGroup);

void stopPhysics(Entity& entity, bool unsafe = false);
void startPhysics(Entity& entity, bool unsafe = false);
void stopTicks(Entity& entity, bool unsafe = false);
void startTicks(Entity& entity, bool unsafe = false);
void stopFrames(Entity& entity, bool unsafe = false);
void startFrames(Entity& entity, bool unsafe = false);
void hideEntity(Entity& entity);
void unhideEntity(Entity& entity);
void disablePhysicsOnEntity(Entity& entity);
bool canPlace(Entity& entity, double x, double y);
// The camera on the entity's sprite, even one no longer existing while its sprite is on the map:
// centred on it at once, or following it. An entity without a sprite there is skipped with a
// warning.
void centerCameraOnEntity(Entity& entity);
void anchorCameraToEntity(Entity& entity, AnchorOptions options = {});

// Continuous collision detection until 1500 ms after the latest call.
void enableTemporaryContinousPhysics();

// Swarms: collected hidden by swarm areas, released on a target by triggers and scripts.
void addToSwarm(const std::string& swarmName, Entity& entity, int hideMod);
struct UnleashParams {
    std::string swarmName;
    double interval = 75;  // ms between two members
    std::optional<Order> order;
    EntityHandle target;
};
void unleashSwarm(UnleashParams params);

// What a running World holds, for tests and tools.
std::size_t entityCount();
std::size_t spriteCount();

}  // namespace World

}  // namespace engine

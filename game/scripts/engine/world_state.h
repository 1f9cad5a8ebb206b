#pragma once
// The World's state, shared by the files of the World module only (world.cpp, map_objects.cpp,
// swarms.cpp). It lives in the running game.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/subscription.h"
#include "platform/timer/timers.h"
#include "scripts/components/scope.h"
#include "scripts/engine/world.h"

namespace engine::World::detail {

// One world index: the entity and its sprite, owned here until the loops have dropped both.
struct Slot {
    std::unique_ptr<Entity> entity;
    std::unique_ptr<Sprite> sprite;
    bool inEntities = false;  // still visited by the tick loop
    bool inSprites = false;   // still visited by the frame loop
};

struct State {
    map::Map* worldTileMap = nullptr;
    EntityTypeLookup entityTypeLookup;
    std::function<void()> cameraFrame;
    map::FrameSource frames;  // kept for resume

    // By world index; index 0 is never given out, and indexes are never reused within a level.
    std::vector<Slot> slots = std::vector<Slot>(1);
    std::map<std::string, std::map<int, EntityHandle>> entitiesByProperty;
    std::map<std::string, int> entityByMapName;
    std::map<std::string, std::vector<EntityHandle>> entityGroups;
    std::map<std::string, map::MapPoint> coordinatesByMapName;
    std::map<std::string, std::vector<map::MapPoint>> pathsByMapName;
    std::map<std::string, map::MapObject> savedObjects;  // saved camera objects by their dotted type
    std::map<std::string, std::vector<Order>> pendingOrders;
    std::map<std::string, std::vector<EntityHandle>> swarms;

    // Counts levels: handles of an earlier level never resolve.
    std::uint32_t generation = 0;
    int tickNbr = 0;
    int frameNbr = 0;
    bool worldPaused = false;
    double timeOffset = 0;
    double pausedAtTime = 0;

    // The World's own timers and listeners: they end at destroy.
    std::unique_ptr<components::Scope> scope;
    platform::Subscription frameListener;
    platform::TimerHandle tickTimer;
    platform::TimerHandle continousCallback;

    // Loops under way; slots emptied by destroy meanwhile wait here until they end.
    int passes = 0;
    std::vector<Slot> retired;
};

State& state();
// The running World's state; std::logic_error when there is no map.
State& running();
Entity* entityAt(int worldIndex);
// Registers the map's objects: the last step of init.
void registerMapObjects(State& s);

}  // namespace engine::World::detail

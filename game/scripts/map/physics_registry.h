#pragma once
// The physics bodies and joints the map owns (sprites, their turning parts, terrain blocks).
// Every body carries a MapBodyInfo that contact listeners read from the other body: the sprite
// that owns it (none for terrain), the rotatable's name, a map index unique per map (an object
// keeps its index for life) and the filtered-collision records of terrain filters.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/physics/physics_joint.h"
#include "platform/physics/physics_world.h"
#include "scripts/components/component_api.h"

namespace map {

class MapSprite;

// What a terrain filter remembers of a body that passed it.
struct FilteredCollision {
    int frameNbr = 0;
    double xVelocity = 0, yVelocity = 0;
    bool isPaused = false;
};

struct MapBodyInfo {
    MapSprite* sprite = nullptr;
    std::optional<std::string> rotatableName;
    int mapIndex = 0;
    std::optional<std::string> collisionGroup;  // terrain blocks
    std::map<std::string, FilteredCollision> filteredCollisions;
};

// The info of a body the map registered; nullptr for any other body.
MapBodyInfo* bodyInfo(const platform::PhysicsBody& body);

// One fixture of a body the map makes. A missing density becomes 1e-10 (written back).
struct BodyElement {
    platform::FixtureShape shape = platform::BoundsShape{};
    std::optional<double> density;
    double friction = 0.3;
    double bounce = 0.0;
    bool isSensor = false;
    std::optional<std::string> collisionGroup;
    std::optional<platform::CollisionFilter> filter;
    // Contacts name the element by it: a hit box's name reaches the other entity.
    std::optional<std::string> name;
};

struct BodyOwner {
    MapSprite* sprite = nullptr;
    std::optional<std::string> rotatableName;
    std::optional<std::string> collisionGroup;
};

using MapJoint = std::variant<platform::PivotJoint, platform::PistonJoint>;

class PhysicsRegistry {
public:
    void setWorld(platform::PhysicsWorld* world) { world_ = world; }
    platform::PhysicsWorld* world() const { return world_; }

    // Registers a body of the type on the object's primary display object; with no elements the
    // engine's default body for it.
    platform::PhysicsBody addPhysicsBody(const components::ComponentPtr& object, platform::BodyType type,
                                         std::vector<BodyElement>& elements, BodyOwner owner = {});
    // Nothing for an object that was never registered.
    void removePhysicsBody(const components::ComponentAPI& object);
    platform::PivotJoint addPivotJoint(const platform::PivotJointDef& def);
    platform::PistonJoint addPistonJoint(const platform::PistonJointDef& def);
    void removeAllPhysicsBodies();

    std::optional<int> mapIndexOf(const components::ComponentAPI& object) const;
    const std::map<int, components::ComponentPtr>& physicsObjects() const { return physicsObjects_; }
    const std::vector<MapJoint>& physicsJoints() const { return physicsJoints_; }
    int nextIndex() const { return index_; }

private:
    platform::PhysicsWorld* world_ = nullptr;
    int index_ = 0;
    std::map<int, components::ComponentPtr> physicsObjects_;
    std::vector<MapJoint> physicsJoints_;
    std::map<std::weak_ptr<const components::ComponentAPI>, int, std::owner_less<>> indices_;
};

}  // namespace map

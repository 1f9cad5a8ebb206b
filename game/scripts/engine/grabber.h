#pragma once
// The hero's grabbing: a sensor cone on one of his rotatables ("grabber" unless the entity names
// another) lists the grabbable entities it touches and that he can see, and tells the heads-up
// display when that list changes ("updateGrabbable" on the event bus, with the grabber's
// handle). `grab` takes the candidate whose first contact lay nearest to him, provided a ray cast
// toward it hits it, pulls it to the hold distance and pins it to him with a pivot joint; `grab`
// again drops it.
//
// An entity class composes it with `Grabber::addTo` after Entity's constructor and before the
// World registers the entity (the map turns the two cone bodies into physics then).
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/core/subscription.h"
#include "platform/display/geometry.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_joint.h"
#include "scripts/engine/entity.h"

namespace engine {

inline constexpr double DEFAULT_GRAB_DISTANCE = 100;
inline constexpr double DEFAULT_HOLD_DISTANCE = 35;
inline constexpr const char* DEFAULT_GRAB_ROTATABLE = "grabber";

// A grabbable entity the cone touches and the hero has seen.
struct GrabCandidate {
    EntityHandle entity;
    // Where the contact began, in the space the bodies share (map coordinates).
    platform::Point contact;
    platform::PhysicsBody body;  // the body the cone touched
    int element = 0;             // and its element, from 1
    // Of the last ray that confirmed it: how far along the ray it was hit.
    std::optional<double> fraction;
};

// What the grabber holds.
struct GrabHold {
    EntityHandle entity;
    int worldIndex = 0;
    platform::PhysicsBody group1;  // the grabber rotatable's body
    platform::PhysicsBody group2;  // the held body
    double dx = 0, dy = 0;         // from group1 toward group2 when it was grabbed, of length 1
    double fraction = 0;
    double distanceSquared = 0;
    platform::PivotJoint joint;
};

class Grabber : public EntityMixin {
public:
    // Reads `grabbableDistance`, `grabbableHoldDistance` and `grabbableRotatable` from the
    // entity's parameters, appends the "bloop" square and the "grab" cone to that rotatable's
    // bodies and registers the per-tick check. std::logic_error "Entity doesn't have rotatable
    // [name]" when the entity lacks the rotatable; std::invalid_argument naming a parameter of the
    // wrong kind.
    static Grabber& addTo(Entity& entity);
    ~Grabber() override;

    // Drops what is held, or grabs the best confirmed candidate (nothing when there is none).
    void grab();

    const std::optional<GrabHold>& held() const { return held_; }
    // Grabbable entities in contact with the cone, listed or not.
    int grabbableCount() const { return static_cast<int>(counted_.size()); }
    // The entities `grab` may take, by world index.
    const std::map<int, GrabCandidate>& grabbable() const { return grabbable_; }

    const double grabbableDistance;
    const double grabbableHoldDistance;
    const std::string grabbableRotatable;

private:
    Grabber(Entity& entity, double distance, double holdDistance, std::string rotatable);
    void check();
    void watchCone();
    platform::Point contactPoint(const CollisionRecord& record) const;
    bool checkHeld();
    bool checkContacts();
    bool forgetVanished();
    void drop();
    void hold(GrabHold grabbed);
    void preCollision(platform::PreCollisionEvent& event);
    bool stillTouching(int worldIndex) const;
    platform::PhysicsBody grabberBody() const;
    platform::PhysicsBody bodyTouched(const CollisionRecord& record) const;

    Entity& entity_;
    // The grab cone's element number, and the key of its contact records (the rotatable's name and
    // that number).
    int coneElement_ = 0;
    std::string coneKey_;
    // Where each other entity's latest contact with the cone began, in the bodies' space.
    std::map<int, platform::Point> contactPoints_;
    platform::Subscription coneContacts_;
    std::map<int, GrabCandidate> grabbable_;
    // Listed, and dropped but still touching: a dropped entity stays counted until its contact
    // ends or it ceases to exist.
    std::set<int> counted_;
    std::optional<GrabHold> held_;
    platform::Subscription preCollision_;
};

}  // namespace engine

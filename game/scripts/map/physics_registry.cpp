/*
 * Creates the map's bodies and joints in the physics world and remembers them so they can all be
 * removed together. The world must be set before anything is added. Each object gets a number at
 * its first registration, which is written into its body's user data and outlives the body, so an
 * object registered again has the same one. Objects with a body are held by shared pointer, while
 * the numbering holds only weak ones.
 */
#include "scripts/map/physics_registry.h"

#include <stdexcept>

namespace map {

namespace {

constexpr double DEFAULT_DENSITY = 1e-10;

}  // namespace

// The pointer form of any_cast gives nullptr, not an exception, when the user data holds another
// type.
MapBodyInfo* bodyInfo(const platform::PhysicsBody& body) {
    std::any* data = body.userData();
    return data ? std::any_cast<MapBodyInfo>(data) : nullptr;
}

platform::PhysicsBody PhysicsRegistry::addPhysicsBody(const components::ComponentPtr& object, platform::BodyType type,
                                                      std::vector<BodyElement>& elements, BodyOwner owner) {
    if (!world_) throw std::logic_error("The map has no physics world to add bodies to.");
    auto [slot, added] = indices_.try_emplace(object, index_);
    if (added) ++index_;
    const int mapIndex = slot->second;
    platform::BodyDef def;
    def.type = type;
    for (BodyElement& element : elements) {
        // Written into the caller's element, which is why the list is taken by mutable reference.
        if (!element.density) element.density = DEFAULT_DENSITY;
        platform::FixtureDef fixture;
        fixture.shape = element.shape;
        fixture.density = *element.density;
        fixture.friction = element.friction;
        fixture.bounce = element.bounce;
        fixture.isSensor = element.isSensor;
        if (element.filter) fixture.filter = *element.filter;
        def.fixtures.push_back(fixture);
    }
    platform::PhysicsBody body = world_->addBody(*object->getPhysicsBody(), def);
    physicsObjects_[mapIndex] = object;  // only a body that was made
    // Replaces the info as a whole, so registering an object again starts with no filtered
    // collisions.
    if (std::any* data = body.userData())
        *data = MapBodyInfo{owner.sprite, std::move(owner.rotatableName), mapIndex, std::move(owner.collisionGroup), {}};
    return body;
}

// Keys compare by ownership, not address. A stored weak pointer keeps its control block alive, so
// a new object at an old address is never taken for the earlier one.
std::optional<int> PhysicsRegistry::mapIndexOf(const components::ComponentAPI& object) const {
    auto found = indices_.find(object.weak_from_this());
    if (found == indices_.end()) return std::nullopt;
    return found->second;
}

// The index entry stays. The erase drops the registry's own reference, so the caller must keep the
// object alive through the call.
void PhysicsRegistry::removePhysicsBody(const components::ComponentAPI& object) {
    const auto index = mapIndexOf(object);
    if (!index) return;
    physicsObjects_.erase(*index);
    if (world_) world_->bodyOf(*object.getPhysicsBody()).remove();
}

platform::PivotJoint PhysicsRegistry::addPivotJoint(const platform::PivotJointDef& def) {
    platform::PivotJoint joint = world_->addPivotJoint(def);
    physicsJoints_.emplace_back(joint);
    return joint;
}

platform::PistonJoint PhysicsRegistry::addPistonJoint(const platform::PistonJointDef& def) {
    platform::PistonJoint joint = world_->addPistonJoint(def);
    physicsJoints_.emplace_back(joint);
    return joint;
}

// An object whose display object has no body any more is skipped. The numbering is not reset, so
// later objects go on from the next index.
void PhysicsRegistry::removeAllPhysicsBodies() {
    for (const auto& [index, object] : physicsObjects_)
        if (world_ && object->getPhysicsBody()) world_->bodyOf(*object->getPhysicsBody()).remove();
    physicsObjects_.clear();
    // Joints whose bodies went first are already gone; removing them again does nothing.
    for (const MapJoint& joint : physicsJoints_) std::visit([](const auto& j) { j.remove(); }, joint);
    physicsJoints_.clear();
}

}  // namespace map

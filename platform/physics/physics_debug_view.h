#pragma once
// Draws the physics world's outlines over the game in "hybrid" mode: a group, placed in the
// same parent as the bodies' objects, whose contents are rebuilt from the world on update().
#include "platform/display/display_object.h"
#include "platform/physics/physics_world.h"

namespace platform {

class PhysicsDebugView {
public:
    // The view's group goes on top of `parent`.
    PhysicsDebugView(Group& parent, const PhysicsWorld& world);
    ~PhysicsDebugView();
    PhysicsDebugView(const PhysicsDebugView&) = delete;
    PhysicsDebugView& operator=(const PhysicsDebugView&) = delete;

    // Redraws the outlines; empty in "normal" mode.
    void update();
    const GroupPtr& group() const { return group_; }

private:
    const PhysicsWorld& world_;
    GroupPtr group_;
};

}  // namespace platform

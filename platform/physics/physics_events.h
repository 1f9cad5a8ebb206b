#pragma once
// What the physics world tells its listeners: contacts that began or ended, contacts about to
// be resolved (which a listener may disable for this step), and ray-cast hits.
#include <memory>

#include "platform/display/geometry.h"
#include "platform/physics/physics_body.h"

namespace platform {

class DisplayObject;

enum class ContactPhase { began, ended };
const char* contactPhaseName(ContactPhase phase);  // "began", "ended"

// Delivered to each body of the contact, as `self`, after the step. Element numbers are the
// 1-based fixture numbers of each body. The position is where the shapes touch (for sensors and
// ended contacts, the middle of where their bounds overlap), in world pixels, or in content
// coordinates when the world reports them so.
struct ContactEvent {
    ContactPhase phase = ContactPhase::began;
    PhysicsBody self;
    PhysicsBody other;
    std::shared_ptr<DisplayObject> selfObject;
    std::shared_ptr<DisplayObject> otherObject;
    int selfElement = 0;
    int otherElement = 0;
    double x = 0.0;
    double y = 0.0;
};

// Delivered during the step to the listeners of each body of a touching, non-sensor contact.
// Disabling lasts for this step only; once any listener disabled the contact, none can enable it
// again in the same step.
class PreCollisionEvent {
public:
    PhysicsBody self;
    PhysicsBody other;
    std::shared_ptr<DisplayObject> selfObject;
    std::shared_ptr<DisplayObject> otherObject;
    int selfElement = 0;
    int otherElement = 0;
    double x = 0.0;
    double y = 0.0;

    void disableContact() { contactEnabled_ = false; }
    bool isContactEnabled() const { return contactEnabled_; }

private:
    friend struct detail::PhysicsCore;
    bool contactEnabled_ = true;
};

// One fixture crossed by a ray; `fraction` is how far along the ray (0 at its start, 1 at its
// end) the ray enters it. A ray that starts inside a shape does not hit that shape.
struct RayHit {
    PhysicsBody body;
    int element = 0;
    Point point;
    Point normal;
    double fraction = 0.0;
};

}  // namespace platform

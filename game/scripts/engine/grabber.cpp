#include "scripts/engine/grabber.h"

#include <cmath>
#include <stdexcept>

#include "platform/display/display_object.h"
#include "scripts/controls/input.h"
#include "scripts/engine/world.h"
#include "scripts/map/physics_registry.h"
#include "scripts/enums.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/geometry.h"

namespace engine {

Grabber* Entity::grabber() const { return mixinOf<Grabber>(*this, MixinKind::grabber); }

namespace {

// Marks a contact record the per-tick check has looked at; a contact that begins again gets a
// record without it.
constexpr const char* ENTERED_FIRED = "enteredFired";
constexpr const char* BLOOP = "bloop";

double numberParam(const utils::Value& params, const char* key, double fallback) {
    auto found = params.find(key);
    if (found == params.end() || found->is_null()) return fallback;
    if (!found->is_number())
        throw std::invalid_argument(std::string("The entity parameter [") + key + "] cannot be " + utils::valueText(*found) + ".");
    return found->get<double>();
}

std::string textParam(const utils::Value& params, const char* key, const std::string& fallback) {
    auto found = params.find(key);
    if (found == params.end() || found->is_null()) return fallback;
    if (!found->is_string())
        throw std::invalid_argument(std::string("The entity parameter [") + key + "] cannot be " + utils::valueText(*found) + ".");
    return found->get<std::string>();
}

map::BodyElement coneSensor(std::string name, std::vector<platform::Point> corners) {
    map::BodyElement element;
    element.shape = platform::PolygonShape{std::move(corners)};
    element.isSensor = true;
    element.collisionGroup = std::string(Enums::CollisionGroups::CONE);
    element.name = std::move(name);
    return element;
}

platform::PhysicsBody bodyOf(const components::ComponentPtr& component) {
    map::Map* tileMap = World::getMap();
    if (!tileMap || !component || !component->getPhysicsBody()) return {};
    return tileMap->params.physics->bodyOf(*component->getPhysicsBody());
}

}  // namespace

Grabber::Grabber(Entity& entity, double distance, double holdDistance, std::string rotatable)
    : grabbableDistance(distance), grabbableHoldDistance(holdDistance), grabbableRotatable(std::move(rotatable)), entity_(entity) {}

Grabber::~Grabber() {
    // Leaving the level (or the hero going) while holding something must not leave the aim
    // controls unable to fire.
    if (held_) InputControl::setAimWithoutFire(false);
}

Grabber& Grabber::addTo(Entity& entity) {
    const double distance = numberParam(entity.params, "grabbableDistance", DEFAULT_GRAB_DISTANCE);
    const double holdDistance = numberParam(entity.params, "grabbableHoldDistance", DEFAULT_HOLD_DISTANCE);
    const std::string rotatableName = textParam(entity.params, "grabbableRotatable", DEFAULT_GRAB_ROTATABLE);
    auto rotatable = entity.bodies.rotatables.find(rotatableName);
    if (rotatable == entity.bodies.rotatables.end()) throw std::logic_error("Entity doesn't have rotatable [" + rotatableName + "]");

    auto layer = std::unique_ptr<Grabber>(new Grabber(entity, distance, holdDistance, rotatableName));
    Grabber& grabber = *layer;
    entity.compose(MixinKind::grabber, std::move(layer));

    // In the rotatable's own coordinates, where -y points along its angle: a square that gives
    // the body its mass, and a cone 10 wide at the centre and 50 wide `distance` ahead.
    std::vector<map::BodyElement>& elements = rotatable->second.physicsBodies;
    map::BodyElement bloop = coneSensor(BLOOP, {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}});
    bloop.density = 0.01;
    elements.push_back(std::move(bloop));
    elements.push_back(coneSensor(std::string(Enums::ConeTypes::GRAB), {{-25, -distance}, {25, -distance}, {5, 0}, {-5, 0}}));
    grabber.coneElement_ = static_cast<int>(elements.size());
    grabber.coneKey_ = rotatableName + std::to_string(grabber.coneElement_);
    entity.registerOnTick([](Entity& self, int) { self.grabber()->check(); });
    return grabber;
}

// The per-tick check.

void Grabber::check() {
    watchCone();
    bool changed = checkHeld();
    changed = checkContacts() || changed;
    changed = forgetVanished() || changed;
    if (changed) utils::EventBus::shared().fire(utils::EventNames::UPDATE_GRABBABLE, entity_.handle());
}

// Drops what has ceased to exist; otherwise draws the lower of the two in front.
bool Grabber::checkHeld() {
    if (!held_) return false;
    const Entity* heldEntity = World::resolve(held_->entity);
    if (!heldEntity || !heldEntity->exists()) {
        drop();
        return true;
    }
    const Sprite* own = World::getSprite(entity_.worldIndex);
    const platform::DisplayObjectPtr heldObject = held_->group2.object();
    if (!own || !heldObject) return false;
    if (held_->group2.position().y > own->getComposite()->getY()) {
        heldObject->toFront();
    } else {
        own->getComposite()->toFront();
    }
    return false;
}

bool Grabber::checkContacts() {
    bool changed = false;
    CollisionQuery query;
    query.name = std::string(Enums::ConeTypes::GRAB);
    query.requireVisibility = true;
    for (CollisionRecord* record : entity_.getCurrentCollisions(std::string(Enums::CollisionGroups::CONE), query)) {
        const Entity* other = World::resolve(record->entity);
        if (!other || !other->isGrabbable) continue;
        const int index = record->entity.worldIndex;
        const bool lookedAt = record->flags.contains(ENTERED_FIRED);
        if (!lookedAt && !record->endedTime) {
            // A new contact: listed again even when a drop unlisted it, but counted once.
            if (!grabbable_.contains(index)) {
                GrabCandidate candidate;
                candidate.entity = record->entity;
                candidate.body = bodyTouched(*record);
                candidate.element = record->beganEvent.otherElement;
                candidate.contact = contactPoint(*record);
                grabbable_[index] = std::move(candidate);
                counted_.insert(index);
                changed = true;
            }
        } else if (lookedAt && record->endedTime) {
            grabbable_.erase(index);
            changed = counted_.erase(index) > 0 || changed;
        }
        record->flags.insert(ENTERED_FIRED);
    }
    return changed;
}

// Uncounts (and unlists) every counted entity that has ceased to exist or whose contact with the
// cone has gone without a tick seeing it end (it was out of sight then).
bool Grabber::forgetVanished() {
    bool changed = false;
    for (auto index = counted_.begin(); index != counted_.end();) {
        if (stillTouching(*index)) {
            ++index;
            continue;
        }
        grabbable_.erase(*index);
        index = counted_.erase(index);
        changed = true;
    }
    return changed;
}

// Contacts are reported in content coordinates, which move with the camera; the bodies' positions
// are in the space of the layer that holds them. The cone's contacts are converted as they begin,
// with the camera where it was then.
void Grabber::watchCone() {
    if (coneContacts_.active()) return;
    const platform::PhysicsBody cone = grabberBody();
    if (!cone) return;
    coneContacts_ = cone.onCollision([this](const platform::ContactEvent& event) {
        const map::MapBodyInfo* info = map::bodyInfo(event.other);
        const auto* other = info ? dynamic_cast<const Sprite*>(info->sprite) : nullptr;
        if (!other || event.selfElement != coneElement_) return;
        const int index = other->entity().worldIndex;
        if (event.phase == platform::ContactPhase::ended) {
            contactPoints_.erase(index);
            return;
        }
        const platform::Group* space = event.selfObject ? event.selfObject->parent() : nullptr;
        contactPoints_[index] = space ? space->contentToLocal({event.x, event.y}) : platform::Point{event.x, event.y};
    });
}

// Where the record's contact began, in the bodies' space. A contact that began before the cone was
// watched (in the hero's first moments) is converted with the camera where it is now.
platform::Point Grabber::contactPoint(const CollisionRecord& record) const {
    if (auto found = contactPoints_.find(record.entity.worldIndex); found != contactPoints_.end()) return found->second;
    const platform::Point reported{record.beganEvent.x, record.beganEvent.y};
    const platform::PhysicsBody cone = grabberBody();
    const platform::DisplayObjectPtr object = cone ? cone.object() : nullptr;
    return object && object->parent() ? object->parent()->contentToLocal(reported) : reported;
}

bool Grabber::stillTouching(int worldIndex) const {
    const Entity* other = World::resolve({worldIndex, entity_.generation});
    if (!other || !other->exists()) return false;
    auto group = entity_.currentCollisions.find(std::string(Enums::CollisionGroups::CONE));
    if (group == entity_.currentCollisions.end()) return false;
    auto records = group->second.find(worldIndex);
    return records != group->second.end() && records->second.contains(coneKey_);
}

// Grabbing and dropping.

void Grabber::grab() {
    if (held_) {
        drop();
        check();
        return;
    }
    check();
    const platform::PhysicsBody target = grabberBody();
    map::Map* tileMap = World::getMap();
    if (!target || !tileMap) return;
    const platform::Point from = target.position();
    std::optional<GrabHold> best;
    for (auto& [index, candidate] : grabbable_) {
        if (!candidate.body) continue;
        const double d2 = utils::Geometry::distanceSquared(from.x, from.y, candidate.contact.x, candidate.contact.y);
        if (best && d2 >= best->distanceSquared) continue;
        const platform::Point centre = candidate.body.position();
        const double length = utils::Geometry::distance(from.x, from.y, centre.x, centre.y);
        if (length == 0) continue;
        const double dx = (centre.x - from.x) / length, dy = (centre.y - from.y) / length;
        const platform::Point to{from.x + grabbableDistance * dx, from.y + grabbableDistance * dy};
        // The ray must reach the element the cone touched (a sensing ring around it would give
        // the wrong hold distance).
        for (const platform::RayHit& hit : tileMap->params.physics->rayCast(from, to)) {
            if (hit.body != candidate.body || hit.element != candidate.element) continue;
            candidate.fraction = hit.fraction;
            best = GrabHold{candidate.entity, index, target, candidate.body, dx, dy, hit.fraction, d2, {}};
            break;
        }
    }
    if (best) hold(*best);
}

void Grabber::hold(GrabHold grabbed) {
    map::Map& tileMap = *World::getMap();
    // Along the ray, so that where it hit lies the hold distance from the grabber body.
    const double adjustment = grabbableDistance * grabbed.fraction - grabbableHoldDistance;
    const platform::DisplayObjectPtr heldObject = grabbed.group2.object();
    heldObject->setPosition(heldObject->x() - grabbed.dx * adjustment, heldObject->y() - grabbed.dy * adjustment);
    platform::PivotJointDef joint;
    joint.bodyA = grabbed.group1;
    joint.bodyB = grabbed.group2;
    joint.anchor = grabbed.group2.position();
    // The cone goes on touching what it holds (a joint would otherwise end their contacts), so the
    // held entity stays counted, and a dropped one unlisted until that contact ends. The grabber's
    // elements are all sensors: nothing pushes.
    joint.collideConnected = true;
    grabbed.joint = tileMap.physicsRegistry.addPivotJoint(joint);
    held_ = std::move(grabbed);
    if (const Sprite* own = World::getSprite(entity_.worldIndex))
        preCollision_ = bodyOf(own->getComposite()).onPreCollision([this](platform::PreCollisionEvent& event) { preCollision(event); });
    InputControl::setAimWithoutFire(true);
}

void Grabber::drop() {
    if (!held_) return;
    held_->joint.remove();
    // Still counted while it touches the cone, but not taken again until a new contact begins.
    grabbable_.erase(held_->worldIndex);
    held_.reset();
    InputControl::setAimWithoutFire(false);
    preCollision_.reset();
}

// The hero and what he holds pass through each other.
void Grabber::preCollision(platform::PreCollisionEvent& event) {
    if (held_ && event.other == held_->group2) event.disableContact();
}

platform::PhysicsBody Grabber::grabberBody() const {
    auto rotatable = entity_.bodies.rotatables.find(grabbableRotatable);
    if (rotatable == entity_.bodies.rotatables.end()) return {};
    return bodyOf(rotatable->second.rotatableBody);
}

// The other entity's body that the contact was with: its main body, or one of its rotatables'.
platform::PhysicsBody Grabber::bodyTouched(const CollisionRecord& record) const {
    Sprite* sprite = World::getSprite(record.entity.worldIndex);
    if (!sprite) return {};
    if (!record.beganEvent.otherRotatable) return bodyOf(sprite->getComposite());
    auto part = sprite->rotatables.find(*record.beganEvent.otherRotatable);
    return part == sprite->rotatables.end() ? platform::PhysicsBody{} : bodyOf(part->second.composite);
}

}  // namespace engine

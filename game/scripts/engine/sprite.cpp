/*
 * Shows an entity on the tile map and carries state between it and its physics body. attach()
 * builds the composites and hands the sprite to the map, and must come before frames are run. A
 * frame applies outside forces, copies the body's position and velocity into the entity, steers
 * the body toward the velocity its movement wants, and redraws speech and rotatables only if the
 * entity has changed. Contacts take their own route: they are filtered by collision group and
 * category and passed to the entity, or handled as ricochets when no sprite is on the other side.
 */
#include "scripts/engine/sprite.h"

#include <cmath>
#include <stdexcept>

#include "scripts/engine/entity.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/speech_bubble.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/globals.h"
#include "scripts/map/map.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/random.h"

namespace engine {

namespace {

// Checks the name and the tile map along with the entity, since the constructor's initialisers
// dereference all three.
Entity& requireEntity(const SpriteParams& params) {
    if (!params.entity) throw std::logic_error("Sprites must take the entity they are rendering.");
    if (!params.name) throw std::logic_error("All sprites must have a unique name.");
    if (*params.name != params.entity->name) throw std::logic_error("All sprites must have a name that matches their entity.");
    if (!params.tileMap) throw std::logic_error("Sprites must be given the tile map that hosts them.");
    return *params.entity;
}

constexpr double STEERING_TOLERANCE = 1;     // px/s per axis
constexpr double DAMPING_COMPENSATION = 0.075;  // per unit of linear damping

// fmod keeps the sign of its input, hence the second round: -90 becomes 270, and 450 becomes 90.
double wrapDegrees(double degrees) { return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0); }

}  // namespace

Sprite::Sprite(SpriteParams params)
    : entity_(requireEntity(params)), tileMap_(*params.tileMap), name_(*params.name), children_(std::move(params.children)) {
    rotatables = std::move(params.rotatables);
    autoRotate = params.autoRotate.value_or(true);
    bypassSort_ = params.bypassSort.value_or(false);
    // At least 1, because the frame test divides by a multiple of it.
    frameMod = std::max(1, params.frameMod.value_or(2));
    // A random phase spreads the periodic physics steps of many sprites over different frames.
    frameModValue = static_cast<int>(utils::sharedRandom().between(0, frameMod - 1));
    angle = params.angle.value_or(DEFAULT_ANGLE);
    movementAngle = angle;
    synchRotatableAngles = params.synchRotatableAngles;
    toFront = params.toFront;
    states_ = SpriteStates(std::move(params.stateSets));
    speechBubbleX = params.speechBubbleX.value_or(32);
    speechBubbleY = params.speechBubbleY.value_or(-55);
}

Sprite::~Sprite() = default;

void Sprite::buildComposite(components::Composite& composite, const std::vector<SpriteChild>& children) {
    for (const SpriteChild& child : children) {
        // Empty entries in the list are skipped, not treated as errors.
        if (!child.component) continue;
        composite.insert(child.component);
        if (child.offsetX) child.component->setX(*child.offsetX);
        if (child.offsetY) child.component->setY(*child.offsetY);
    }
}

void Sprite::attach() {
    if (attached_) return;
    attached_ = true;
    composite_ = components::Composite::create();
    buildComposite(*composite_, children_);
    // An entity angle of 270 shows the picture unturned, so 90 is added: 270 + 90 = 360. An entity
    // without an angle gets 270, which fits a composite that is not turned at all.
    if (entity_.angle) {
        composite_->setAngle(*entity_.angle + 90);
    } else {
        entity_.angle = 270;
    }
    mapProperties_.x = entity_.x;
    mapProperties_.y = entity_.y;
    mapProperties_.layerName = entity_.layerName;
    states_.hideAll();

    rotatablesLayer_ = components::Composite::create();
    composite_->insert(rotatablesLayer_);
    for (auto& [rotatableName, rotatable] : rotatables) {
        auto found = entity_.bodies.rotatables.find(rotatableName);
        if (found == entity_.bodies.rotatables.end())
            throw std::logic_error("The sprite rotatable [" + rotatableName + "] does not have a matching entity rotatable.");
        EntityRotatable& model = found->second;
        rotatable.composite = components::Composite::create();
        rotatablesLayer_->insert(rotatable.composite);
        buildComposite(*rotatable.composite, rotatable.children);
        if (model.angle) {
            rotatable.composite->setAngle(wrapDegrees(*model.angle + 90));
        } else {
            model.angle = 270;
        }
        // Keeps the angle last shown; updateRotatables compares the entity's angle with it to spot
        // a turn.
        rotatable.angle = model.angle;
        hostedRotatables_[rotatableName] = {rotatable.composite, rotatable.toFront};
    }
    tints_ = SpriteTints(tintableParts());
    tileMap_.addSprite(*this);
    if (Globals::debug().enabled) debug_ = std::make_unique<SpriteDebug>(entity_, composite_);
    // The main picture comes to the front by sending the layer of rotatables behind it.
    if (toFront) rotatablesLayer_->toBack();
}

double Sprite::getSortY() const { return entity_.y; }

map::SpriteBodies& Sprite::getBodies() { return entity_.bodies; }

map::CullingTraits Sprite::getCullingTraits() const {
    map::CullingTraits traits;
    traits.cullable = entity_.cullable;
    traits.xVelocity = entity_.xVelocity;
    traits.yVelocity = entity_.yVelocity;
    traits.hasOrders = entity_.hasOrders();
    return traits;
}

std::optional<double> Sprite::getHitBoxRadius() const {
    const map::BodyElement* hitBox = entity_.getPhysicsBody({Enums::CollisionGroups::HITBOX});
    if (!hitBox) return std::nullopt;
    // Only a circular hit box has a radius to offer; other shapes give nothing, just like a
    // missing hit box.
    if (const auto* circle = std::get_if<platform::CircleShape>(&hitBox->shape)) return circle->radius;
    return std::nullopt;
}

bool Sprite::hasCategory(const std::string& category) const { return entity_.categories.contains(category); }

// Frames.

void Sprite::frame(double time, std::optional<int> frameNbr) {
    (void)time;
    if (debug_ && Globals::isDebugOn(&Globals::DebugFlags::orders)) debug_->updateOrders(entity_, composite_->getParent());
    applyOutsideForces();
    // Equality counts as changed, so an update stamped with the same world time as the last drawn
    // frame, such as one made while steering, is still drawn in the next.
    const bool changed = lastFrame <= entity_.lastUpdated;
    // An unchanged entity still gets a physics step at intervals, so that its position follows the
    // body. With frameMod 2 the interval is 6 frames, and a phase of 1 makes frames 1, 7 and 13
    // due.
    const bool physicsDue = changed || (frameNbr && (*frameNbr - frameModValue) % (3 * frameMod) == 0);
    if (physicsDue && tileMap_.params.physics->bodyOf(*composite_->getPhysicsBody())) physicsStep();
    if (!changed) return;
    updateSpeechBubble();
    updateRotatables();
    if (frameNbr) frame4realz(*frameNbr);
    lastFrame = World::getWorldTime();
}

void Sprite::wakeCulledPhysics() {
    // A body put to sleep by culling is activated before a force or velocity is given to it; a
    // body that is not culled is left alone.
    if (const map::CullingInfo* info = tileMap_.cullingInfo(*this); info && info->physicsCulled)
        tileMap_.setSpritePhysicsBodyIsActive(*this, true);
}

void Sprite::applyOutsideForces() {
    const std::vector<Force> forces = entity_.getOutsideForces();
    if (forces.empty()) return;
    World::enableTemporaryContinousPhysics();
    platform::PhysicsBody body = tileMap_.params.physics->bodyOf(*composite_->getPhysicsBody());
    for (const Force& force : forces) {
        wakeCulledPhysics();
        // The force acts at the composite's own position.
        body.applyForce(force.x, force.y, composite_->getX(), composite_->getY());
    }
}

void Sprite::physicsStep() {
    const platform::PhysicsBody body = tileMap_.params.physics->bodyOf(*composite_->getPhysicsBody());
    const platform::Point velocity = body.linearVelocity();
    // The entity takes over the body's position before steering, because the arrival tests in
    // steer() measure from the entity's x and y.
    entity_.syncPhysics(composite_->getX(), composite_->getY(), velocity.x, velocity.y);
    if (synchRotatableAngles) {
        for (auto& [rotatableName, rotatable] : rotatables) {
            EntityRotatable& model = entity_.bodies.rotatables[rotatableName];
            // A rotatable without physics bodies is turned by the entity's model, so its angle is
            // not read back from the picture.
            if (!rotatable.composite || model.physicsBodies.empty()) continue;
            // Undoes the 90 degrees added for drawing: a picture at 180 gives 450, which wraps to
            // 90.
            model.angle = wrapDegrees(rotatable.composite->getAngle() + 270);
        }
    }
    steer(velocity.x, velocity.y);
}

// Steering: the body is set toward the velocity the entity's movement wants, arrival is tested
// on each axis, and a paralysed entity is left to physics. An entity that does not move by
// itself, or a one-shot move after its first step, is only followed.
void Sprite::steer(double vx, double vy) {
    // The time of the previous steering tells whether a one-shot move has had its first step. For
    // a move started at 1000, with steps at 990, 1010 and 1030, the step at 1010 sees 990 and
    // steers, while the one at 1030 sees 1010 and only follows.
    const double previousStamp = lastMovementUpdate;
    lastMovementUpdate = World::getWorldTime();
    SelfPropelled* movement = entity_.movement();
    if (!movement) {
        follow(vx, vy);
        return;
    }
    MovementRecord& record = movement->movement;
    platform::PhysicsBody body = mainBody();
    if (record.paralyzed) {
        // The paralysis lasts until its end has been requested and the body is slow on both axes;
        // until then the body's velocity is not touched.
        if (!record.unparalyzeOnStop || std::abs(vx) >= STOPPED_ENOUGH_THRESHOLD || std::abs(vy) >= STOPPED_ENOUGH_THRESHOLD) return;
        record.unparalyzeOnStop = false;
        record.paralyzed = false;
        // Takes back the damping that paralyze() gives to bodies without their own.
        if (entity_.bodies.linearDamping == 0) body.setLinearDamping(0);
    }
    const Velocities wanted = movement->getVelocities();
    // A standing entity is held at rest here, so an outside force can carry it only while it is
    // paralysed.
    if (wanted.vx == 0 && wanted.vy == 0) {
        body.setLinearVelocity(0, 0);
        xPrevious = yPrevious = 0;
        return;
    }
    if (!record.continuous && record.startTime && *record.startTime < previousStamp) {
        follow(vx, vy);
        return;
    }
    double wx = wanted.vx, wy = wanted.vy;
    // An axis that has arrived stops while the other goes on. A move in a direction has no end
    // point, so neither test succeeds and it does not arrive.
    if (movement->closeToX(wanted.endX)) wx = 0;
    if (movement->closeToY(wanted.endY)) wy = 0;
    if (record.moving && wx == 0 && wy == 0) {
        // The entity's tick moves a path on to its next waypoint.
        if (record.path && record.pathIndex && *record.pathIndex < static_cast<int>(record.path->size())) return;
        // Ends the move in the record first; the body is then halted only if the entity asks for
        // that.
        movement->stopMoving();
        if (!entity_.stopOnMoveComplete) return;  // damping brings the body to rest
        body.setLinearVelocity(0, 0);
        xPrevious = yPrevious = 0;
        return;
    }
    // Within the tolerance the body is left as it is, so small drift does not wake it or reset its
    // velocity.
    if (std::abs(vx - wx) > STEERING_TOLERANCE || std::abs(vy - wy) > STEERING_TOLERANCE) {
        // Set a little faster than wanted, so that on average over the steps between two
        // steerings damping leaves about the wanted speed.
        const double damping = entity_.bodies.linearDamping;
        // A damping of 4 gives 1 + 0.075 * 4 = 1.3, so a wanted 60 px/s is set as 78.
        const double compensation = damping > 0 ? 1 + DAMPING_COMPENSATION * damping : 1;
        wakeCulledPhysics();
        body.setLinearVelocity(wx * compensation, wy * compensation);
        // The wanted values are kept, not the raised ones, and follow() later compares the body's
        // motion with them.
        xPrevious = wx;
        yPrevious = wy;
        updateMainAngleUsingVelocity(wx, wy);
    }
}

// The sprite turns toward the body's motion when it changes by more than the tolerance on an axis.
void Sprite::follow(double vx, double vy) {
    if (std::abs(vx - xPrevious) > STEERING_TOLERANCE || std::abs(vy - yPrevious) > STEERING_TOLERANCE) {
        xPrevious = vx;
        yPrevious = vy;
        updateMainAngleUsingVelocity(vx, vy);
    }
}

platform::PhysicsBody Sprite::mainBody() const {
    // An empty handle before attach() or without a body; setBodyDamping tests for it before use.
    if (!composite_ || !composite_->getPhysicsBody()) return {};
    return tileMap_.params.physics->bodyOf(*composite_->getPhysicsBody());
}

void Sprite::updateMainAngleUsingVelocity(double vX, double vY) {
    const double a = utils::Geometry::degreesBetweenVelocities(vX, vY);
    // The direction of motion is recorded even when the sprite does not turn with it.
    movementAngle = a;
    if (!autoRotate) return;
    if (std::abs(angle - a) > 1) {
        angle = a;
        entity_.angle = a;
        composite_->setAngle(a + 90);
        // Cancels the turn of the whole sprite: a + 90 and 270 - a add up to 360, so rotatables
        // keep their own angles on the map whichever way the body faces.
        rotatablesLayer_->setAngle(270 - a);
    }
}

void Sprite::updateRotatables() {
    for (auto& [rotatableName, rotatable] : rotatables) {
        // Parts without an angle, like the holder of the speech bubble, are never turned.
        if (!rotatable.angle) continue;
        const EntityRotatable& model = entity_.bodies.rotatables[rotatableName];
        if (!model.angle || *model.angle == *rotatable.angle) continue;
        // Noted even when the picture does not turn by itself, so the same change is not handled
        // again.
        rotatable.angle = model.angle;
        if (rotatable.autoRotate) rotatable.composite->setAngle(*model.angle + 90);
    }
}

// States, speech and tints.

void Sprite::setState(const std::string& stateId, const std::optional<std::string>& sequenceName) {
    states_.setState(stateId, sequenceName);
}

// Plain children only: a child placed at an offset is a part the class colours itself.
std::vector<components::ComponentPtr> Sprite::tintableParts() const {
    std::vector<components::ComponentPtr> parts;
    auto take = [&parts](const std::vector<SpriteChild>& children) {
        for (const SpriteChild& child : children) {
            if (!child.component || child.offsetX || child.offsetY) continue;
            // Only components with a fill can take a tint, so others are left out.
            if (child.component->display.primaryObject && child.component->display.primaryObject->hasFill())
                parts.push_back(child.component);
        }
    };
    take(children_);
    for (const auto& [rotatableName, rotatable] : rotatables) take(rotatable.children);
    return parts;
}

void Sprite::addTint(const std::string& modifierId, const components::ColorList& color) { tints_.addTint(modifierId, color); }

void Sprite::removeTint(const std::string& modifierId) { tints_.removeTint(modifierId); }

void Sprite::updateSpeechBubble() {
    const std::string& text = entity_.speech.text;
    // Comparing the text keeps a bubble in place when the entity changed in some other way.
    if (text == currentSpeechText) return;
    if (speechBubble_) {
        speechBubble_->remove();
        speechBubble_.reset();
    }
    // Stored before the test for empty text, so clearing the speech removes the bubble once and
    // then counts as shown.
    currentSpeechText = text;
    if (text.empty()) return;
    SpriteRotatable& holder = speechBubbleHolder();
    speechBubble_ = makeSpeechBubble(text);
    holder.composite->insert(speechBubble_);
    // Placed after insertion, by the left and bottom edges, so a taller text grows upward and not
    // down over the sprite.
    speechBubble_->setLeft(speechBubbleX);
    speechBubble_->setBottom(speechBubbleY);
}

// Made at the first bubble and kept for the sprite's life: a part without an angle that the map
// lifts above every layer and pins to the sprite.
SpriteRotatable& Sprite::speechBubbleHolder() {
    if (auto found = rotatables.find(SPEECH_BUBBLE_ROTATABLE); found != rotatables.end() && found->second.composite)
        return found->second;
    // The entity gets a matching rotatable, because the sprite looks up its rotatables in the
    // entity's model by name.
    entity_.bodies.rotatables[SPEECH_BUBBLE_ROTATABLE] = EntityRotatable{};
    SpriteRotatable& holder = rotatables[SPEECH_BUBBLE_ROTATABLE];
    holder = SpriteRotatable{};
    holder.composite = components::Composite::create();
    // Inside the layer that is turned against the sprite, the bubble stays upright when the
    // speaker turns.
    rotatablesLayer_->insert(holder.composite);
    hostedRotatables_[SPEECH_BUBBLE_ROTATABLE] = {holder.composite, false};
    tileMap_.moveRotatableToTop(*this, SPEECH_BUBBLE_ROTATABLE);
    return holder;
}

// Contacts.

const std::vector<map::BodyElement>* Sprite::ownElements(const std::optional<std::string>& rotatable) const {
    if (!rotatable) return &entity_.bodies.physicsBodies;
    auto found = entity_.bodies.rotatables.find(*rotatable);
    // Null for a name the entity does not have; both callers then ignore the contact.
    return found == entity_.bodies.rotatables.end() ? nullptr : &found->second.physicsBodies;
}

void Sprite::collision(const platform::ContactEvent& event, const std::optional<std::string>& rotatable) {
    const map::MapBodyInfo* otherInfo = map::bodyInfo(event.other);
    if (!otherInfo || !otherInfo->sprite) {
        // A negative limit turns ricochets off, and contacts without another sprite are then
        // ignored.
        if (entity_.ricochetLimit >= 0) ricochet(event, rotatable);
        return;
    }
    auto* otherSprite = dynamic_cast<Sprite*>(otherInfo->sprite);
    if (!otherSprite) return;
    Entity& other = otherSprite->entity();
    CollisionEvent passed;
    passed.phase = event.phase;
    passed.selfElement = event.selfElement;
    passed.otherElement = event.otherElement;
    passed.rotatable = rotatable;
    passed.x = event.x;
    passed.y = event.y;
    const std::vector<map::BodyElement>* otherElements = &other.bodies.physicsBodies;
    if (otherInfo->rotatableName) {
        auto found = other.bodies.rotatables.find(*otherInfo->rotatableName);
        if (found == other.bodies.rotatables.end()) return;
        otherElements = &found->second.physicsBodies;
        passed.otherRotatable = otherInfo->rotatableName;
    }
    // Element numbers count from 1, so element 1 is index 0; a number outside the list ends the
    // handling.
    if (event.otherElement < 1 || event.otherElement > static_cast<int>(otherElements->size())) return;
    const map::BodyElement& touched = (*otherElements)[static_cast<std::size_t>(event.otherElement - 1)];
    // Only touching the other entity's hit box counts, so two footprints that meet raise no
    // collision.
    if (touched.collisionGroup != std::optional<std::string>(Enums::CollisionGroups::HITBOX)) return;
    passed.bodyName = touched.name;
    passed.bodies = {touched};

    const std::vector<map::BodyElement>* own = ownElements(rotatable);
    if (!own || event.selfElement < 1 || event.selfElement > static_cast<int>(own->size())) return;
    const std::optional<std::string>& ownGroup = (*own)[static_cast<std::size_t>(event.selfElement - 1)].collisionGroup;
    if (!ownGroup) return;
    auto filter = entity_.collisionFilters.find(*ownGroup);
    if (filter == entity_.collisionFilters.end()) return;
    // The filter of the touching group must name the ALL category or at least one category of the
    // other entity. A group without a filter collides with nothing.
    bool match = filter->second.contains(std::string(Enums::EntityCategory::ALL));
    for (const std::string& category : other.categories) match = match || filter->second.contains(category);
    if (!match) return;
    if (event.phase == platform::ContactPhase::began) {
        entity_.beginCollision(*ownGroup, other, rotatable, std::move(passed));
    } else {
        entity_.endCollision(*ownGroup, other, rotatable, std::move(passed));
    }
}

void Sprite::ricochet(const platform::ContactEvent& event, const std::optional<std::string>& rotatable) {
    const int frameNbr = World::getCurrentFrame();
    // Contacts too soon after the last counted ricochet are ignored, so one bounce is not counted
    // several times.
    if (entity_.lastRichochetFrame && frameNbr < *entity_.lastRichochetFrame + RICHOCHET_THRESHHOLD) return;
    const std::vector<map::BodyElement>* own = ownElements(rotatable);
    if (!own || event.selfElement < 1 || event.selfElement > static_cast<int>(own->size())) return;
    if ((*own)[static_cast<std::size_t>(event.selfElement - 1)].collisionGroup !=
        std::optional<std::string>(Enums::CollisionGroups::FLYING_FOOTPRINT))
        return;
    const map::MapBodyInfo* otherInfo = map::bodyInfo(event.other);
    if (!otherInfo || otherInfo->collisionGroup != std::optional<std::string>("canfly")) return;
    // Touching the same map object twice in a row counts as one ricochet; another object has to
    // come in between.
    if (entity_.lastCollisionMapIndex == otherInfo->mapIndex) return;
    entity_.lastCollisionMapIndex = otherInfo->mapIndex;
    // A limit of 2 lets two ricochets pass, leaving 1 and then 0, and the third unregisters the
    // entity. The limit is then -1, at which collision() no longer calls this method.
    if (entity_.ricochetLimit == 0) World::unregisterEntity(entity_);
    --entity_.ricochetLimit;
    entity_.lastRichochetFrame = frameNbr;
}

}  // namespace engine

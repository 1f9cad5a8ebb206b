/*
 * Implements a car that moves only through `push`, which shifts the sprite's composite, shoves
 * what is ahead and fires the start event once. `tick4realz` separately watches for the final
 * position and fires the end event once. The two share the `state` flags PUSH_STARTED and
 * PUSH_ENDED, which keep either event from repeating. The final coordinates are worked out from
 * the deltas before the base class is constructed.
 */
#include "scripts/entities/vegan_pushable_object_entity.h"

#include <stdexcept>

#include "scripts/engine/entity_fields.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/format.h"

namespace entities {

namespace {

namespace G = Enums::CollisionGroups;
using V = VeganPushableObjectEntity;

// An octagon centred on the entity: a 274 by 90 rectangle with 20 cut off each corner, so the top
// edge runs from x -117 to 117 and the left edge from y -25 to 25.
map::BodyElement carBody() {
    const double H = V::CAR_HORIZONTAL_EDGE, E = V::CAR_VERTICAL_EDGE, k = V::CAR_CORNER_CUTOFF;
    map::BodyElement e;
    e.shape = platform::PolygonShape{{{-H, -E + k}, {-H + k, -E}, {H - k, -E}, {H, -E + k}, {H, E - k}, {H - k, E}, {-H + k, E}, {-H, E - k}}};
    e.collisionGroup = std::string(G::HITBOX);
    e.density = 1;
    return e;
}

std::optional<engine::Rgb> readRgb(const utils::Value& record) {
    auto found = record.find("rgb");
    if (found == record.end() || found->is_null()) return std::nullopt;
    // A value that is present must be exactly three numbers; only an absent or null one means no
    // tint.
    if (!found->is_array() || found->size() != 3 || !std::ranges::all_of(*found, [](const utils::Value& c) { return c.is_number(); }))
        throw std::invalid_argument("The entity parameter [rgb] cannot be " + utils::valueText(*found) + ".");
    return engine::Rgb{(*found)[0].get<double>(), (*found)[1].get<double>(), (*found)[2].get<double>()};
}

}  // namespace

void requireVeganPushableType(const std::string& type) {
    if (type != Enums::VeganPushableObjectType::CAR)
        throw std::invalid_argument("There is no entity initializer for Vegan Pushable Object type [" + type + "].");
}

engine::EntityParams VeganPushableObjectEntity::defaults(engine::EntityParams params) {
    utils::Value& v = params.values;
    const std::optional<std::string> type = engine::textIn(v, "type");
    if (!type) throw std::invalid_argument("Vegan Pushable Objects need a type.");
    const double x = engine::numberIn(v, "x").value_or(0), y = engine::numberIn(v, "y").value_or(0);
    // The target is absolute: x 100 with deltaX 50 gives finalX 150. A delta overwrites a finalX
    // already in the record, and a missing x counts as 0.
    if (auto dx = engine::numberIn(v, "deltaX")) v["finalX"] = x + *dx;
    if (auto dy = engine::numberIn(v, "deltaY")) v["finalY"] = y + *dy;
    engine::fillMissing(v, "pushDirection", std::string(Enums::Direction::SOUTH));
    engine::fillMissing(v, "pushBucksPerVegan", 1);
    engine::fillMissing(v, "name", std::string(Enums::EntityName::VEGAN_PUSHABLE_OBJECT));
    engine::fillMissing(v, "categories", utils::Value::array({"object"}));
    engine::fillMissing(v, "collisionFilters",
                        {{std::string(G::HITBOX), utils::Value::array({std::string(Enums::EntityCategory::ALL)})}});
    engine::fillMissing(v, "cullable", false);
    engine::fillMissing(v, "tickMod", 3);
    requireVeganPushableType(*type);
    // Assigned rather than filled in, so a map cannot choose another body type; `push` relies on a
    // static body that goes with its composite.
    v["bodyType"] = "static";
    return params;
}

VeganPushableObjectEntity::VeganPushableObjectEntity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    // Read from the finished record: `defaults` has already run for the base class and thrown if
    // there was no type.
    type = *engine::textIn(this->params, "type");
    finalX = engine::numberIn(this->params, "finalX");
    finalY = engine::numberIn(this->params, "finalY");
    pushDirection_ = *engine::textIn(this->params, "pushDirection");
    pushBucksPerVegan_ = *engine::numberIn(this->params, "pushBucksPerVegan");
    rgb = readRgb(this->params);
    bodies.physicsBodies = {carBody()};
}

// Listed as low y, high x, high y, low x: at x 500, y 300 this is 255, 637, 345, 363. The cut
// corners are ignored.
engine::PushBounds VeganPushableObjectEntity::getBounds() const {
    return {y - CAR_VERTICAL_EDGE, x + CAR_HORIZONTAL_EDGE, y + CAR_VERTICAL_EDGE, x - CAR_HORIZONTAL_EDGE};
}

// The pushers move it away from their side, so each test is met beyond the final position.
bool VeganPushableObjectEntity::inFinalPosition() const {
    namespace D = Enums::Direction;
    // Pushed from the west with finalX 150, it is done at 151 but not at exactly 150. A target on
    // the axis the push direction does not run along is never compared, and without a matching one
    // the result stays false.
    if (finalX) {
        if (pushDirection_ == D::WEST) return x > *finalX;
        if (pushDirection_ == D::EAST) return x < *finalX;
    }
    if (finalY) {
        if (pushDirection_ == D::NORTH) return y > *finalY;
        if (pushDirection_ == D::SOUTH) return y < *finalY;
    }
    return false;
}

// Without a sprite the car does not move, yet the bump and the start event still happen.
void VeganPushableObjectEntity::push(double vX, double vY) {
    // The static body goes with its composite; the entity's x and y follow at the next sync.
    if (engine::Sprite* sprite = engine::World::getSprite(worldIndex)) {
        const auto composite = sprite->getComposite();
        composite->setX(composite->getX() + vX);
        composite->setY(composite->getY() + vY);
    }
    bump(vX, vY);
    if (!hasState(PUSH_STARTED)) {
        state[PUSH_STARTED] = true;
        utils::EventBus::shared().fire(eventName(utils::EventNames::PUSH_STARTED_FORMAT), handle());
    }
}

// Only what lies ahead on each axis of the push is shoved, along that axis.
void VeganPushableObjectEntity::bump(double vX, double vY) {
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(G::HITBOX))) {
        // A contact that is already over must not be shoved.
        if (record->endedTime) continue;
        engine::Entity* other = engine::World::resolve(record->entity);
        if (!other || other->isAlive() == false) continue;
        // With vX 2 and the car at x 200, an entity at x 300 gets a force of 2 and one at x 150
        // gets none. The axes are judged separately, so a diagonal push may shove along just one
        // of them.
        const double forceX = (vX < 0 && other->x < x) || (vX > 0 && other->x > x) ? vX : 0;
        const double forceY = (vY < 0 && other->y < y) || (vY > 0 && other->y > y) ? vY : 0;
        if (forceX != 0 || forceY != 0) other->applyForce(forceX, forceY);
    }
}

void VeganPushableObjectEntity::tick4realz(int tickNbr) {
    (void)tickNbr;
    if (hasState(PUSH_ENDED) || !inFinalPosition()) return;
    // Set before the event is fired, so the state already reads as ended when the event goes out.
    state[PUSH_ENDED] = true;
    utils::EventBus::shared().fire(eventName(utils::EventNames::PUSH_ENDED_FORMAT), handle());
}

std::string VeganPushableObjectEntity::eventName(std::string_view format) const {
    return utils::formatText(format, name, type, worldIndex);
}

}  // namespace entities

/*
 * Builds a traffic car from its parameters and drives it. The constructor first sends them through
 * the defaults, so its own reads find a checked type, a colour and a speed; it then lays out the
 * bodies and adds the self-propelled layer that the tick relies on. The first tick starts the
 * drive once, and that tick and each later one deal damage through the bumper's contacts.
 */
#include "scripts/entities/car_entity.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "scripts/engine/damageable.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/utils/random.h"

namespace entities {

namespace {

namespace G = Enums::CollisionGroups;

// The three components differ pairwise by at least RGB_MINIMUM_DIFFERENCE, so no car is grey.
utils::Value randomRgb() {
    // Draws again until the components lie far enough apart. With r = 60 and g = 100, b must be at
    // most 30 or at least 130. Two earlier values rule out at most 59 whole numbers each, so a
    // third can always be found.
    utils::Random& random = utils::sharedRandom();
    auto draw = [&random] { return random.between(0, CarEntity::RGB_MAXIMUM); };
    auto apart = [](std::int64_t a, std::int64_t b) { return std::abs(a - b) >= CarEntity::RGB_MINIMUM_DIFFERENCE; };
    const std::int64_t r = draw();
    std::int64_t g = draw();
    while (!apart(r, g)) g = draw();
    std::int64_t b = draw();
    while (!apart(r, b) || !apart(g, b)) b = draw();
    return utils::Value::array({r, g, b});
}

// Whole and fractional numbers both pass. RGB_MAXIMUM bounds the random draws only, so a colour
// given by the map may be brighter.
engine::Rgb readRgb(const utils::Value& value) {
    if (!value.is_array() || value.size() != 3 || !std::ranges::all_of(value, [](const utils::Value& c) { return c.is_number(); }))
        throw std::invalid_argument("The entity parameter [rgb] cannot be " + utils::valueText(value) + ".");
    return {value[0].get<double>(), value[1].get<double>(), value[2].get<double>()};
}

// An octagon that is 2H long but 1.5V deep, since it reaches from -V/2 to V. A sedan spans x -150
// to 150 and y -22.5 to 45, its first corner cut from (-150, -12.5) to (-140, -22.5).
map::BodyElement outline(const CarShape& s, std::string_view group, std::optional<double> density) {
    const double H = s.horizontalEdge, V = s.verticalEdge, k = s.cornerCutoff;
    map::BodyElement e;
    e.shape = platform::PolygonShape{
        {{-H, -V / 2 + k}, {-H + k, -V / 2}, {H - k, -V / 2}, {H, -V / 2 + k}, {H, V - k}, {H - k, V}, {-H + k, V}, {-H, V - k}}};
    e.collisionGroup = std::string(group);
    e.density = density;
    return e;
}

// A strip k deep along the front edge.
map::BodyElement bumper(const CarShape& s, double d) {
    // The sign of d picks the end of the car: for a sedan the strip covers x 150 to 160 driving
    // east, -150 to -160 driving west, and y -17.5 to 35 both ways.
    const double H = s.horizontalEdge, V = s.verticalEdge, k = s.cornerCutoff;
    map::BodyElement e;
    e.shape = platform::PolygonShape{{{d * H, -V / 2 + k / 2}, {d * H + d * k, -V / 2 + k / 2}, {d * H + d * k, V - k}, {d * H, V - k}}};
    e.collisionGroup = std::string(G::SENSING_RADIUS);
    e.isSensor = true;
    return e;
}

}  // namespace

const CarShape& carShape(const std::string& carType) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::map<std::string, CarShape, std::less<>> SHAPES{
        {std::string(Enums::CarType::SEDAN), {150, 45, 10}},
        {std::string(Enums::CarType::COUPE), {137, 45, 10}},
    };
    auto found = SHAPES.find(carType);
    if (found == SHAPES.end()) throw std::invalid_argument("The car type [" + carType + "] has no shape.");
    return found->second;
}

engine::EntityParams CarEntity::defaults(engine::EntityParams params) {
    utils::Value& v = params.values;
    std::optional<std::string> type = engine::textIn(v, "carType");
    if (!type) type = engine::textIn(v.value("mapProperties", utils::Value::object()), "carType");
    if (!type) throw std::invalid_argument("Car Objects need a carType.");
    // Written back so that the constructor finds the type in one place, whichever source gave it.
    v["carType"] = *type;
    engine::fillMissing(v, "movementDirection", std::string(Enums::Direction::EAST));
    engine::fillMissing(v, "velocity", DEFAULT_VELOCITY);
    engine::fillMissing(v, "startMovingOnSpawn", true);
    engine::fillMissing(v, "damage", DEFAULT_DAMAGE);
    engine::fillMissing(v, "name", std::string(Enums::EntityName::CAR));
    engine::fillMissing(v, "categories", utils::Value::array({"object"}));
    engine::fillMissing(v, "collisionFilters",
                        {{std::string(G::SENSING_RADIUS), utils::Value::array({std::string(Enums::EntityCategory::ALL)})}});
    engine::fillMissing(v, "cullable", false);
    engine::fillMissing(v, "linearDamping", 0);
    // Set outright, unlike the values above: a body type given by the caller is replaced.
    v["bodyType"] = "dynamic";
    // An explicit null also gets a random colour, stored so that the constructor reads it like a
    // given one.
    if (!v.contains("rgb") || v["rgb"].is_null()) v["rgb"] = randomRgb();
    return params;
}

CarEntity::CarEntity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    carType = *engine::textIn(this->params, "carType");
    shape = carShape(carType);
    drivesWest = engine::textIn(this->params, "movementDirection") == std::optional<std::string>(Enums::Direction::WEST);
    startMovingOnSpawn = engine::booleanIn(this->params, "startMovingOnSpawn").value_or(true);
    damage = engine::numberIn(this->params, "damage").value_or(DEFAULT_DAMAGE);
    rgb = readRgb(this->params["rgb"]);
    // Needs `shape` and `drivesWest` set first, since the bumper's side comes from direction().
    // Only the hit box gets a density.
    bodies.physicsBodies = {outline(shape, G::HITBOX, 1000), outline(shape, G::UNFLYABLE, std::nullopt), bumper(shape, direction())};
    engine::SelfPropelled::addTo(*this);
}

engine::PushBounds CarEntity::getBounds() const {
    // Top, right, bottom, left. A sedan at (1000, 500) gives 455, 1150, 545, 850; the bumper strip
    // is not counted.
    return {y - BOUNDS_HALF_HEIGHT, x + shape.horizontalEdge, y + BOUNDS_HALF_HEIGHT, x - shape.horizontalEdge};
}

void CarEntity::tick4realz(int tickNbr) {
    (void)tickNbr;
    engine::SelfPropelled& drive = *movement();
    if (!firstTickComplete) {
        // startMoving scales the direction by the speed again: the car drives at 60 x velocity²
        // px/s.
        if (startMovingOnSpawn) drive.startMoving(direction() * drive.velocity, 0, true);
        // Set even when the car was told to stand still, so it does not start by itself on a later
        // tick.
        firstTickComplete = true;
    }
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(G::SENSING_RADIUS))) {
        engine::Entity* other = engine::World::resolve(record->entity);
        // An entity without a life state is skipped here too, because isAlive() must be exactly
        // true.
        if (!other || other->isAlive() != true || !other->damageable()) continue;
        const auto& touched = record->beganEvent.bodies;
        // A contact made by sensor bodies alone does not count as being run over.
        if (std::ranges::none_of(touched, [](const map::BodyElement& body) { return !body.isSensor; })) continue;
        other->damageable()->applyDamage(damage, this, record->bodyName);
    }
}

}  // namespace entities

/*
 * Puts sprites on the map and takes them off again: display composites into a layer, bodies into
 * the physics registry, joints between the main body and the turning parts, and listeners that
 * pass contacts back to the sprite. addSprite resolves the layer, lists the sprite, then registers
 * the main body and after it the rotatables; removeSprite takes the same records down and doubles
 * as the rollback when a registration throws. The records hold raw pointers to the sprite, so it
 * must be removed before it is destroyed. depthSort later reorders each layer's list and display
 * by the sprites' y.
 */
#include "scripts/map/sprite_host.h"

#include <algorithm>
#include <stdexcept>

#include "scripts/map/map.h"
#include "scripts/map/map_text.h"

namespace map {

namespace {

void missingRotatable(const MapSprite& sprite, const std::string& rotatable) {
    throw std::runtime_error("The sprite [" + sprite.getName() + "] is missing the rotatable [" + rotatable +
                             "] defined in its entity.");
}

// The first name wins, then the second, then "dynamic". A first name that is set but unknown gives
// dynamic too: the second is not tried in its place.
platform::BodyType bodyType(const std::optional<std::string>& first, const std::optional<std::string>& second = std::nullopt) {
    const std::string name = first ? *first : second.value_or("dynamic");
    return platform::bodyTypeFromName(name).value_or(platform::BodyType::dynamic);
}

// Overwrites the friction of the elements themselves, so an entity's value beats what its elements
// carry; when unset they keep their own.
void applyFriction(std::vector<BodyElement>& elements, const std::optional<double>& friction) {
    if (!friction) return;
    for (BodyElement& element : elements) element.friction = *friction;
}

platform::PhysicsBody bodyOf(const Map& map, const components::ComponentAPI& component) {
    return map.params.physics->bodyOf(*component.getPhysicsBody());
}

}  // namespace

void depthSortOrder(std::vector<MapSprite*>& sprites) {
    // Sprites at y 10 (last place 2), 10 (last place 1) and 5 (never sorted) come out as 5, then
    // place 1, then place 2. Two never sorted sprites of equal y compare as equal both ways, so
    // the stable sort keeps their order.
    std::stable_sort(sprites.begin(), sprites.end(), [](const MapSprite* a, const MapSprite* b) {
        const double ya = a->getSortY(), yb = b->getSortY();
        if (ya != yb) return ya < yb;
        if (a->lastSortIndex && b->lastSortIndex) return *a->lastSortIndex < *b->lastSortIndex;
        return a->lastSortIndex.has_value() && !b->lastSortIndex.has_value();
    });
}

void Map::addSprite(MapSprite& sprite) {
    SpriteMapProperties& where = sprite.getMapProperties();
    // A layer index that is already set wins, and the name is then not looked at. The name, or the
    // default one, is lowered before the lookup.
    if (!where.layer) {
        const std::string name = lowerCase(where.layerName.value_or(*params.defaultLayerName));
        const auto index = layerIndex(name);
        if (!index) throw std::runtime_error("The sprite [" + sprite.getName() + "] names the layer [" + name + "], which the map does not have.");
        where.layer = *index;
    }
    auto found = layers.find(*where.layer);
    if (found == layers.end())
        throw std::runtime_error("The sprite [" + sprite.getName() + "] stands in layer " + std::to_string(*where.layer) +
                                 ", which is not a tile layer of the map.");
    Layer& layer = *found->second;
    // Checked before anything is inserted or listed, so a missing part needs no rollback, and
    // registerRotatableBodies can use `at` for its parts.
    for (const auto& [name, rotatable] : sprite.getBodies().rotatables)
        if (!rotatable.physicsBodies.empty() && !sprite.getRotatables().contains(name)) missingRotatable(sprite, name);

    auto composite = sprite.getComposite();
    layer.display.layout->insert(composite);
    composite->setX(where.x);
    composite->setY(where.y);
    // `second` is true for a new key alone, so cullingOrder does not list a sprite twice when it
    // is hosted again; its culling record starts afresh at the current tick.
    if (sprites.cullableSprites.insert_or_assign(&sprite, CullingInfo{worldTick, false, false}).second)
        sprites.cullingOrder.push_back(&sprite);
    if (sprite.getName() != PRESSURE_SWITCH) {
        // Must run before the push below: an empty list is the sign of the layer's first sprite.
        // removeSprite drops the index again when the list runs empty.
        if (layer.sortableSprites.empty()) sprites.sortableLayers.push_back(*where.layer);
        layer.sortableSprites.push_back(&sprite);
    }
    // Hosted whole or not at all: a sprite left listed after a failure would be culled after it
    // is gone.
    try {
        // The main body comes first because each joint made for a rotatable takes it as bodyA.
        registerSpriteBody(sprite);
        registerRotatableBodies(sprite, layer);
    } catch (...) {
        removeSprite(sprite);
        throw;
    }
}

void Map::registerSpriteBody(MapSprite& sprite) {
    SpriteBodies& bodies = sprite.getBodies();
    // A filter set on the element beats its collision group. The result is written into the
    // sprite's own data, so a later registration finds it there.
    for (BodyElement& element : bodies.physicsBodies)
        if (element.collisionGroup && !element.filter) element.filter = params.collisionFilters(*element.collisionGroup);
    applyFriction(bodies.physicsBodies, bodies.friction);
    auto composite = sprite.getComposite();
    platform::PhysicsBody body = physicsRegistry.addPhysicsBody(composite, bodyType(bodies.bodyType), bodies.physicsBodies, {&sprite});
    auto& listeners = sprites.listeners[&sprite];
    MapSprite* owner = &sprite;  // the subscriptions end in removeSprite, before the sprite goes
    listeners.push_back(body.onCollision([owner](const platform::ContactEvent& e) { owner->collision(e, std::nullopt); }));
    body.setAngularDamping(bodies.angularDamping);
    body.setBullet(bodies.isBullet);
    body.setFixedRotation(bodies.isFixedRotation);
    body.setLinearDamping(bodies.linearDamping);
    // Only the main body gets this listener; the bodies of rotatables report plain contacts alone.
    if (sprite.hasPreCollision())
        listeners.push_back(body.onPreCollision([owner](platform::PreCollisionEvent& e) { owner->preCollision(e); }));
}

void Map::registerRotatableBodies(MapSprite& sprite, Layer& layer) {
    SpriteBodies& bodies = sprite.getBodies();
    auto composite = sprite.getComposite();
    const platform::PhysicsBody spriteBody = bodyOf(*this, *composite);
    // The sprite's position serves each part twice, as the place where its composite is put and as
    // the anchor of its joint.
    const platform::Point anchor{composite->getX(), composite->getY()};
    MapSprite* owner = &sprite;
    for (auto& [name, rotatable] : bodies.rotatables) {
        // A part without body elements gets no body and no joint here; moveRotatableToTop can give
        // it both later.
        if (rotatable.physicsBodies.empty()) continue;
        SpriteRotatable& part = sprite.getRotatables().at(name);
        for (BodyElement& element : rotatable.physicsBodies)
            if (element.collisionGroup && !element.filter) element.filter = params.collisionFilters(*element.collisionGroup);
        applyFriction(rotatable.physicsBodies, rotatable.friction);
        layer.display.layout->insert(part.composite);
        part.composite->setX(anchor.x);
        part.composite->setY(anchor.y);
        platform::PhysicsBody body = physicsRegistry.addPhysicsBody(part.composite, bodyType(rotatable.bodyType, bodies.bodyType),
                                                                    rotatable.physicsBodies, {&sprite, name});
        sprites.listeners[&sprite].push_back(
            body.onCollision([owner, name = name](const platform::ContactEvent& e) { owner->collision(e, name); }));
        // Tests whether a value is present, not what it is: an explicit false stays false, and
        // only an unset field becomes true.
        if (!rotatable.isFixedRotation) rotatable.isFixedRotation = true;
        body.setAngularDamping(rotatable.angularDamping);
        body.setBullet(rotatable.isBullet);
        body.setFixedRotation(*rotatable.isFixedRotation);
        body.setLinearDamping(rotatable.linearDamping);
        // An unset type compares unequal to "piston" and falls to the pivot branch. Any other name
        // makes no joint at all, though the part still has its body.
        if (rotatable.jointType == std::optional<std::string>("piston")) {
            platform::PistonJointDef def;
            def.bodyA = spriteBody;
            def.bodyB = body;
            def.anchor = anchor;
            // Without a config the piston slides along (1, 0) with no limits.
            const PistonConfig config = rotatable.piston.value_or(PistonConfig{});
            def.axis = {config.vectorX, config.vectorY};
            if (config.limits) {
                def.isLimitEnabled = true;
                def.lowerLimit = config.limits->first;
                def.upperLimit = config.limits->second;
            }
            rotatable.joint = physicsRegistry.addPistonJoint(def);
        } else if (!rotatable.jointType) {
            platform::PivotJointDef def;
            def.bodyA = spriteBody;
            def.bodyB = body;
            def.anchor = anchor;
            if (rotatable.limits) {
                // Limits count from the part's starting angle.
                def.isLimitEnabled = true;
                // With a starting angle of 270, limits of 180 to 360 become -90 to 90.
                def.lowerLimit = rotatable.limits->lower - rotatable.angle.value_or(0);
                def.upperLimit = rotatable.limits->upper - rotatable.angle.value_or(0);
            }
            rotatable.joint = physicsRegistry.addPivotJoint(def);
        }
        rotatable.rotatableBody = part.composite;
        if (part.toFront) part.composite->toFront();
    }
}

// Also called by addSprite on a sprite that is hosted only in part, so the record steps here must
// accept a missing entry; erasing what is not listed does nothing.
void Map::removeSprite(MapSprite& sprite) {
    if (sprites.cullableSprites.erase(&sprite)) std::erase(sprites.cullingOrder, &sprite);
    // Dropping the subscriptions ends the callbacks that hold the raw sprite pointer, and it comes
    // before the bodies are touched.
    sprites.listeners.erase(&sprite);
    const auto index = sprite.getMapProperties().layer;
    if (sprite.getName() != PRESSURE_SWITCH && index) {
        if (auto found = layers.find(*index); found != layers.end()) {
            auto& list = found->second->sortableSprites;
            std::erase(list, &sprite);
            if (list.empty()) std::erase(sprites.sortableLayers, *index);
        }
    }
    auto composite = sprite.getComposite();
    physicsRegistry.removePhysicsBody(*composite);
    composite->remove();
    for (auto& [name, rotatable] : sprite.getBodies().rotatables) {
        // Mirrors the skip in registerRotatableBodies. A part that moveRotatableToTop gave a
        // sensor has an element by now, so its body is removed here as well.
        if (rotatable.physicsBodies.empty()) continue;
        auto part = sprite.getRotatables().find(name);
        if (part == sprite.getRotatables().end()) missingRotatable(sprite, name);
        physicsRegistry.removePhysicsBody(*part->second.composite);
        part->second.composite->remove();
    }
}

void Map::moveRotatableToTop(MapSprite& sprite, const std::string& rotatableName) {
    auto part = sprite.getRotatables().find(rotatableName);
    if (part == sprite.getRotatables().end()) missingRotatable(sprite, rotatableName);
    EntityRotatable& rotatable = sprite.getBodies().rotatables[rotatableName];
    auto composite = sprite.getComposite();
    const components::ComponentPtr& partComposite = part->second.composite;
    // Read before the overlay insertion, which changes the parent. A part still inside the
    // composite has coordinates relative to it: with the sprite at x 100 and the part at 5 it goes
    // to 105. A part outside goes to the sprite's own position, 100.
    const bool inside = partComposite->getParent() == composite;
    const double x = composite->getX() + (inside ? partComposite->getX() : 0);
    const double y = composite->getY() + (inside ? partComposite->getY() : 0);
    if (rotatable.physicsBodies.empty()) {
        // The joint below needs a body, so a part without elements gets a sensor, which reports
        // contacts but pushes nothing.
        BodyElement sensor;
        sensor.shape = platform::CircleShape{1, 0, 0};
        sensor.isSensor = true;
        rotatable.physicsBodies.push_back(sensor);
        physicsRegistry.addPhysicsBody(partComposite, platform::BodyType::dynamic, rotatable.physicsBodies, {&sprite, rotatableName});
    }
    overlayLayout->insert(partComposite);
    partComposite->setX(x);
    partComposite->setY(y);
    platform::PhysicsBody body = bodyOf(*this, *partComposite);
    body.setFixedRotation(true);
    platform::PivotJointDef def;
    def.bodyA = bodyOf(*this, *composite);
    def.bodyB = body;
    def.anchor = {composite->getX(), composite->getY()};
    rotatable.joint = physicsRegistry.addPivotJoint(def);
    rotatable.rotatableBody = partComposite;
}

// Bodies of sprites do not block a place; a body without map info, or whose info names no sprite,
// does. The region is a square around the point: at (10, 10) with the fallback radius of 1 it
// spans 9 to 11 on both axes.
bool Map::canPlace(const MapSprite& sprite, double x, double y) const {
    const double r = sprite.getHitBoxRadius().value_or(1);
    for (const platform::PhysicsBody& body : params.physics->queryRegion(platform::Rect{x - r, y - r, x + r, y + r})) {
        const MapBodyInfo* info = bodyInfo(body);
        if (!info || !info->sprite) return false;
    }
    return true;
}

void Map::updateSprite(MapSprite& sprite) {
    const SpriteMapProperties& where = sprite.getMapProperties();
    auto composite = sprite.getComposite();
    composite->setX(where.x);
    composite->setY(where.y);
}

void Map::depthSort() {
    for (int index : sprites.sortableLayers) {
        Layer& layer = *layers.at(index);
        // The sort works on a copy, which replaces the layer's list only after the display has
        // been reordered.
        std::vector<MapSprite*> sorted = layer.sortableSprites;
        depthSortOrder(sorted);
        std::vector<const platform::DisplayObject*> front;
        front.reserve(sorted.size());
        int position = 0;
        for (MapSprite* sprite : sorted) {
            // Counts bypassing sprites too, so places can have gaps: if the second of three
            // bypasses, the others get 1 and 3, and the second keeps its old index.
            ++position;
            if (sprite->bypassSort()) continue;
            sprite->lastSortIndex = position;
            front.push_back(sprite->getComposite()->getPhysicsBody().get());
            for (auto& [name, part] : sprite->getRotatables()) {
                if (!part.toFront) continue;
                // A part inside the composite is raised among its siblings there. One standing
                // elsewhere is listed right after its sprite, so it follows it in the order handed
                // to the group.
                if (part.composite->getParent() == sprite->getComposite()) {
                    part.composite->toFront();
                } else {
                    front.push_back(part.composite->getPhysicsBody().get());
                }
            }
        }
        static_cast<platform::Group&>(*layer.display.layout->getPhysicsBody()).bringToFront(front);
        layer.sortableSprites = std::move(sorted);
    }
}

}  // namespace map

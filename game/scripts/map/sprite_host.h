#pragma once
// What the map needs of a sprite it hosts: its display composite, where it stands, the entity's
// body elements and turning parts (rotatables), its y for the depth sort, what culling asks of
// it, and the contact listeners of its bodies. The World's sprite base implements it; the map
// writes back the fields the interface names (layer, filters, joints, lastSortIndex).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/physics/physics_events.h"
#include "platform/physics/physics_joint.h"
#include "scripts/components/composite.h"
#include "scripts/map/physics_registry.h"

namespace map {

inline constexpr const char* PRESSURE_SWITCH = "pressure-switch";

struct SpriteMapProperties {
    double x = 0, y = 0;
    std::optional<std::string> layerName;
    std::optional<int> layer;  // written by the map: the file index of the layer it stands in
};

struct PistonConfig {
    double vectorX = 1, vectorY = 0;
    std::optional<std::pair<double, double>> limits;  // min, max translation
};

struct RotationLimits {
    double lower = 0, upper = 0;  // degrees
};

// A turning part of the entity: with body elements it gets a body of its own, joined to the
// sprite's, and stands in the layer beside the sprite.
struct EntityRotatable {
    std::vector<BodyElement> physicsBodies;
    std::optional<std::string> bodyType;
    double angularDamping = 0, linearDamping = 0;
    std::optional<double> friction;
    bool isBullet = false;
    std::optional<bool> isFixedRotation;  // true once registered, when unset
    std::optional<std::string> jointType;  // unset: a pivot; "piston" with `piston`
    std::optional<PistonConfig> piston;
    std::optional<RotationLimits> limits;
    std::optional<double> angle;  // degrees; the sprite sets 270 when unset
    // Written by the map.
    std::optional<MapJoint> joint;
    components::ComponentPtr rotatableBody;
};

// What the map registers for a sprite: the entity's main body and its rotatables.
struct SpriteBodies {
    std::vector<BodyElement> physicsBodies;
    std::optional<std::string> bodyType;  // "dynamic" when unset
    double angularDamping = 0, linearDamping = 0;
    std::optional<double> friction;
    bool isBullet = false, isFixedRotation = false;
    std::map<std::string, EntityRotatable> rotatables;
};

struct SpriteRotatable {
    components::ComponentPtr composite;
    bool toFront = false;
};

// What culling reads of the entity.
struct CullingTraits {
    bool cullable = false;
    // The velocity stored at the last physics sync; unset before the first.
    std::optional<double> xVelocity, yVelocity;
    bool hasOrders = false;
};

class MapSprite {
public:
    virtual ~MapSprite() = default;

    virtual std::shared_ptr<components::Composite> getComposite() const = 0;
    virtual SpriteMapProperties& getMapProperties() = 0;
    // The sprite's name, which is its entity's ("pressure-switch" is never sorted).
    virtual const std::string& getName() const = 0;
    // The entity's y: the depth sort key.
    virtual double getSortY() const = 0;
    virtual SpriteBodies& getBodies() = 0;
    virtual std::map<std::string, SpriteRotatable>& getRotatables() = 0;
    virtual CullingTraits getCullingTraits() const = 0;
    // The radius of the entity's hit box, when it has one.
    virtual std::optional<double> getHitBoxRadius() const { return std::nullopt; }
    // Every contact of the sprite's bodies; `rotatable` names the part whose body it was.
    virtual void collision(const platform::ContactEvent& event, const std::optional<std::string>& rotatable) = 0;
    virtual bool hasPreCollision() const { return false; }
    virtual void preCollision(platform::PreCollisionEvent& event) { (void)event; }
    // While true the depth sort leaves the sprite where it is.
    virtual bool bypassSort() const { return false; }
    // What terrain filters ask of the entity: whether it floats, its categories.
    virtual bool canFloat() const { return false; }
    virtual bool hasCategory(const std::string& category) const {
        (void)category;
        return false;
    }

    // The sprite's place in its layer's last sort, from 1.
    std::optional<int> lastSortIndex;
};

struct CullingInfo {
    int physicsLastActivated = 0;
    bool physicsCulled = false;
    bool graphicsCulled = false;
};

// The hosted sprites' records, held by the map.
struct SpriteRegistry {
    std::unordered_map<MapSprite*, CullingInfo> cullableSprites;
    // The same sprites in the order they were hosted: culling walks them so, never in the
    // order of their addresses, so a play goes the same way every time.
    std::vector<MapSprite*> cullingOrder;
    std::vector<int> sortableLayers;  // in order of their first sprite
    std::unordered_map<MapSprite*, std::vector<platform::Subscription>> listeners;
};

// Sorts one layer's sprites: by entity y, ties in the order of the last sort, sprites never
// sorted after those of equal y that were (a stable sort, so the order is always the same).
void depthSortOrder(std::vector<MapSprite*>& sprites);

}  // namespace map

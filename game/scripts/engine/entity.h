#pragma once
// The base of every logical game object: the model that the World ticks every 100 ms (on one
// tick in `tickMod`, at a phase drawn at construction), while its sprite draws it on display
// frames. It gives every entity its defaults, a tick with a fixed order of work, the order stack,
// actions scheduled by tick number, status effects that wear off, the contacts its sprite
// reports, line of sight over the terrain, a speech text, a cooldown, queued outside forces and
// the angles of its turning parts.
//
// Composition: an entity class is its own class, then Entity, then the mixins it needs, always
// in the order Lootable, Grabber, SelfPropelled, Hittable, Damageable. The own class fills its
// defaults into the parameter record before Entity's constructor runs (`fillMissing`, so values
// from the caller and the tile map win), Entity's constructor then fills its own and draws the
// tick phase, and each mixin's layer runs after it in that order on the constructed entity,
// registering its per-tick work with `registerOnTick`. So random numbers are drawn in the same
// order on every run.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/physics/physics_events.h"
#include "scripts/components/scope.h"
#include "scripts/engine/entity_handle.h"
#include "scripts/engine/order.h"
#include "scripts/map/sprite_host.h"
#include "scripts/utils/bag.h"
#include "scripts/utils/value_text.h"

namespace engine {

class Entity;
class Lootable;
class Grabber;
class SelfPropelled;
class Hittable;
class Damageable;

// The mixins an entity class may be composed with, in the only order they may be added.
enum class MixinKind { lootable, grabber, selfPropelled, hittable, damageable };

// A mixin's layer on an entity; the entity owns it and it lives as long as the entity.
class EntityMixin {
public:
    virtual ~EntityMixin() = default;
};

// What `beforeDamage` decides: `apply` false stops the damage, and `applyDamage` then answers
// `actAsApplied` (false when unset).
struct DamageVerdict {
    bool apply = true;
    std::optional<bool> actAsApplied;
};

using EntityRotatable = map::EntityRotatable;

// One of the constructor's `actions`: run `func` after `duration` ticks.
struct InitialAction {
    int duration = 10;
    std::function<void()> func;
};

// What an entity is built from: the record of fields (the tile map's and the caller's, in the
// precedence the World applies) and the actions to schedule at once.
struct EntityParams {
    utils::Value values = utils::Value::object();
    std::vector<InitialAction> actions;
    // Only for the entities the map makes of its destructable tiles: what the tile hands back
    // to the map when it is destroyed.
    std::shared_ptr<map::DestructableTileProperties> tileProperties;
};

// The handle of a scheduled action. `expiration` is the tick at which it is due; it runs at the
// entity's first tick at or after that one.
struct ActionHandle {
    int expiration = 0;
    int index = 0;  // its place in that tick's list, from 1
    bool cancelled = false;
    bool expired = false;

    bool pending() const { return !cancelled && !expired; }
};
using ActionHandlePtr = std::shared_ptr<ActionHandle>;

struct StatusEffect {
    std::optional<int> applicantId;
    std::optional<std::string> statusType;
    int duration = 10;  // entity ticks
    std::function<void(Entity&)> apply, remove;
    ActionHandlePtr actionHandle;  // its removal, set by the entity
};

// A contact as the sprite hands it to the entity.
struct CollisionEvent {
    platform::ContactPhase phase = platform::ContactPhase::began;
    int selfElement = 0, otherElement = 0;
    std::optional<std::string> rotatable;       // own turning part whose body it was
    std::optional<std::string> otherRotatable;  // the other's
    std::optional<std::string> bodyName;        // name of the other's hit-box element
    std::vector<map::BodyElement> bodies;        // the other's elements touched by this own element
    double x = 0, y = 0;
};

struct CollisionRecord {
    EntityHandle entity;  // the other entity
    CollisionEvent beganEvent;
    double beganTime = 0;
    std::string bodyIndex;  // the own element key: rotatable name (none for the main body) + element number
    std::optional<std::string> bodyName;
    std::optional<std::string> rotatable;
    std::optional<CollisionEvent> endedEvent;
    std::optional<double> endedTime;
    // Set by a caller: the other entity is ignored in this group until its contacts have ended.
    bool handled = false;
    // Callers' own marks; a contact that begins again starts without them.
    std::set<std::string> flags;
};

struct CollisionQuery {
    std::optional<int> worldIndex;
    std::optional<std::string> name;  // of the own element that made the contact
    bool requireVisibility = false;
};

struct Speech {
    std::string text;
    ActionHandlePtr actionHandle;  // the pending clear
};

struct Force {
    double x = 0, y = 0;
};

class Entity {
public:
    // std::logic_error "Entities must have a unique name." without `name`.
    explicit Entity(EntityParams params);
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Hooks of entity classes, called by the base and the World when the class has them.
    virtual void tick4realz(int tickNbr) { (void)tickNbr; }
    virtual void orderStarted(Order& order) { (void)order; }
    virtual void orderStopped(Order& order) { (void)order; }
    // Nothing for an entity that has no life to lose (it is not Damageable): it never counts as
    // alive; a Damageable entity answers whether it exists with hit points above 0.
    virtual std::optional<bool> isAlive() const;
    // Damage hooks: nothing from `beforeDamage` lets the damage through.
    virtual std::optional<DamageVerdict> beforeDamage(double damage, Entity* source, const std::optional<std::string>& bodyName) {
        (void)damage;
        (void)source;
        (void)bodyName;
        return std::nullopt;
    }
    virtual void afterDamage(double damage, Entity* source, const std::optional<std::string>& bodyName) {
        (void)damage;
        (void)source;
        (void)bodyName;
    }
    // Required of entities given ATTACK orders (hit, bite or throw) and RETURN_FIRE orders.
    virtual void doAttack(Entity& target) { (void)target; }
    virtual void fire(double angleInDegrees) { (void)angleInDegrees; }
    // Called on an entity with `chargeDestructable` at every contact event of the hero's charge
    // cone with it, so it must do its work once.
    virtual void chargeDestroy() {}
    virtual void switchUp() {}
    virtual void switchDown() {}
    virtual void switchTriggered() {}
    virtual void switchReset() {}
    // Called on every entity the hero's oink pushes, with the unit vector of the push: before the
    // force is queued, and after the push is done.
    virtual void beforeOinked(double vX, double vY) {
        (void)vX;
        (void)vY;
    }
    virtual void afterOinked(double vX, double vY) {
        (void)vX;
        (void)vY;
    }

    // One tick at the entity's slot.
    void tick(int tickNbr);
    // std::logic_error "onTick must be a function." for an empty function.
    void registerOnTick(std::function<void(Entity&, int)> callback);
    // The sprite redraws fully at its next frame.
    void updated();
    void syncPhysics(double x, double y, double xVelocity, double yVelocity);

    // The order stack; the last element is the top. setOrder of a MOVE throws std::logic_error
    // for an entity without movement.
    void setOrder(Order order);
    // A spawner keeps the orders it is given for the entities it makes.
    virtual void appendOrder(Order order);
    void prependOrder(Order order);
    std::optional<Order> cancelCurrentOrder();
    void cancelAllOrders();
    Order* getCurrentOrder();
    Order* getNthOrder(int n = 0);
    bool hasOrders() const { return !orders.empty(); }
    // Counts every change of the order stack, so an order's handler can tell whether a hook it
    // called (doAttack, an order's start or stop) replaced the record it is working on.
    std::uint64_t orderStackRevision() const { return orderStackRevision_; }

    ActionHandlePtr scheduleAction(std::function<void()> func, int duration = 10);
    void cancelScheduledAction(const ActionHandlePtr& handle);
    void applyStatusEffect(std::shared_ptr<StatusEffect> effect);

    void beginCollision(const std::string& group, Entity& other, const std::optional<std::string>& rotatableName,
                        CollisionEvent event);
    void endCollision(const std::string& group, Entity& other, const std::optional<std::string>& rotatableName,
                      CollisionEvent event);
    // At most one record per other entity; see the contact stores below.
    std::vector<CollisionRecord*> getCurrentCollisions(const std::string& group, const CollisionQuery& query = {});

    // Whether the straight line of collision tiles to the other crosses no flying terrain.
    bool canSee(const Entity& other) const;
    bool exists() const { return !removeMe; }

    void setSpeech(const std::string& text, int duration = 10, bool replace = false);
    bool onCooldown();
    void setCooldown(int ticks);
    // Logs a warning and changes nothing for a rotatable the entity lacks.
    void setAngle(const std::string& rotatableName, double angle);
    void applyForce(double vX, double vY) { outsideForces.push_back({vX, vY}); }
    // The queued forces; the queue starts empty again.
    std::vector<Force> getOutsideForces();
    std::optional<double> getAttackRange();
    const map::BodyElement* getPhysicsBody(std::initializer_list<std::string_view> groups) const;
    bool isCategory(std::initializer_list<std::string_view> categories) const;

    // Mixins: each is added once, after Entity's constructor, in MixinKind order (std::logic_error
    // otherwise); the getters give null for a mixin the class was not composed with. Each getter
    // is defined with its mixin.
    void compose(MixinKind kind, std::unique_ptr<EntityMixin> mixin);
    Lootable* lootable() const;
    Grabber* grabber() const;
    SelfPropelled* movement() const;
    Hittable* hittable() const;
    Damageable* damageable() const;
    bool hasMixin(MixinKind kind) const { return mixins_[static_cast<std::size_t>(kind)] != nullptr; }

    EntityHandle handle() const { return {worldIndex, generation}; }
    // The scope of the entity's own timers, transitions and listeners: they end with it.
    components::Scope& scope();

    // The record the entity was built from, with the defaults filled in; entity classes read
    // their own fields from it.
    utils::Value params;
    utils::Value mapProperties = utils::Value::object();

    std::string name;
    std::set<std::string> categories;
    std::map<std::string, std::set<std::string>> collisionFilters;
    bool cullable = true;
    bool disablePhysicsOnDeath = true;
    int ricochetLimit = -1;
    int tickMod = 2;
    int tickModValue = 0;
    int currentTick = 0;
    double createdOn = 0, lastUpdated = 0;
    bool cooldown = false;
    int endCooldown = 0;
    bool unmotivated = false;
    bool removeMe = false;
    bool disableTicks = false;
    double x = 0, y = 0;
    double xVelocity = 0, yVelocity = 0;
    std::optional<double> angle;
    std::optional<std::string> layerName;
    // Set by the World for entities made from named map objects, and for grouped ones.
    std::optional<std::string> mapName, entityGroup;

    // The main body and the turning parts, as the map registers them.
    map::SpriteBodies bodies;

    std::vector<Order> orders;
    utils::Bag<StatusEffect> statusEffects;
    Speech speech;
    // Flags the sprite shows (the three below and the class's own); unset is false.
    static constexpr const char* MOVING = "moving";
    static constexpr const char* DAMAGED = "damaged";
    static constexpr const char* DEAD = "dead";
    std::map<std::string, bool, std::less<>> state;
    bool hasState(std::string_view flag) const {
        auto found = state.find(flag);
        return found != state.end() && found->second;
    }
    // Capabilities other entities look for.
    bool chargeDestructable = false;
    bool isGrabbable = false;
    bool lockOnable = true;
    // False: the oink never pushes it (bosses that must stand their ground).
    bool oinkable = true;
    // True: ice shots neither tint nor slow it.
    bool immuneToFreeze = false;
    // What the projectile launcher notes: on a firer, the platform clock when its last single
    // shot left; on whatever the oink pushed, the World tick of that push.
    std::optional<double> lastProjectileFired;
    std::optional<int> lastOinked;
    // The hero's shield lets this entity's bodies and shots through, and its blows reach him
    // behind it (bosses).
    bool ignoreShield = false;
    // Whoever shot, threw or laid it, for projectiles: the hit answers the shooter. Read from the
    // parameter `firingEntity` (see entity_fields.h) when the builder gives it there.
    EntityHandle firingEntity;
    // Written by MOVE orders: the body stops dead when the move arrives.
    bool stopOnMoveComplete = false;

    // Contacts: group -> other's world index -> own element key -> record, and the handled
    // counters per group and other; both hold a table for every group of the filters.
    std::map<std::string, std::map<int, std::map<std::string, CollisionRecord>>> currentCollisions;
    std::map<std::string, std::map<int, int>> handledCollisions;
    struct EndedCollision {
        std::string collisionGroup, bodyIndex;
        int worldIndex = 0;
    };
    std::vector<EndedCollision> endedCollisions;

    // Set by the World at registration.
    int worldIndex = 0;
    std::uint32_t generation = 0;

    // What the sprite writes while counting a flying projectile's wall bounces.
    std::optional<int> lastRichochetFrame;
    std::optional<int> lastCollisionMapIndex;

private:
    std::uint64_t orderStackRevision_ = 0;
    void push(Order order);
    void startOrder(Order& order);
    void stopOrder(Order& order);
    void runScheduledActions(int tickNbr);
    void cleanUpEndedCollisions();
    void removeStatusEffect(const std::shared_ptr<StatusEffect>& effect);

    std::vector<std::function<void(Entity&, int)>> onTick_;
    struct ScheduledAction {
        std::function<void()> func;
        ActionHandlePtr handle;
    };
    std::map<int, std::vector<ScheduledAction>> scheduledActions_;  // due tick -> actions
    std::vector<Force> outsideForces;
    std::optional<std::optional<std::size_t>> attackRangeElement_;  // looked up once
    std::unique_ptr<components::Scope> scope_;
    std::array<std::unique_ptr<EntityMixin>, 5> mixins_;

protected:
    EntityMixin* mixin(MixinKind kind) const { return mixins_[static_cast<std::size_t>(kind)].get(); }
    template <typename M>
    friend M* mixinOf(const Entity& entity, MixinKind kind);
};

// How a mixin's getter reaches its layer.
template <typename M>
M* mixinOf(const Entity& entity, MixinKind kind) {
    return static_cast<M*>(entity.mixin(kind));
}

// Sets `key` of the record to `value` only when the record lacks it: how entity classes fill
// their defaults before the base's.
void fillMissing(utils::Value& record, const std::string& key, utils::Value value);

}  // namespace engine

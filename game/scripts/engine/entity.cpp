/*
 * Builds an entity from its parameter record and drives it tick by tick. Each tick handles the top
 * order, runs the entity's own behaviour unless it is unmotivated, then the registered callbacks,
 * then the scheduled actions that are due, and last the clean-up of ended collisions. Speech and
 * status effects end through the same scheduled actions, whose handles let a newer call cancel an
 * older ending. Orders form a stack with its top at the back of `orders`, and only the top one is
 * in the started state.
 */
#include "scripts/engine/entity.h"

#include <stdexcept>

#include "scripts/engine/damageable.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/orders.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/utils/log.h"
#include "scripts/utils/random.h"

namespace engine {

// A key that is present with a null value counts as present and is left alone, although `read`
// below treats null as absent.
void fillMissing(utils::Value& record, const std::string& key, utils::Value value) {
    if (!record.contains(key)) record[key] = std::move(value);
}

namespace {

// A field of the parameter record, or the fallback when it is absent; std::invalid_argument
// naming the field when the value is of another kind.
template <typename T>
T read(const utils::Value& record, const char* key, T fallback) {
    auto found = record.find(key);
    if (found == record.end() || found->is_null()) return fallback;
    bool fits = false;
    // bool has to be tested first: it is an arithmetic type too, and the number check would turn
    // down a real true or false.
    if constexpr (std::is_same_v<T, bool>) {
        fits = found->is_boolean();
    } else if constexpr (std::is_arithmetic_v<T>) {
        fits = found->is_number();
    } else {
        fits = found->is_string();
    }
    if (!fits)
        throw std::invalid_argument(std::string("The entity parameter [") + key + "] cannot be " + utils::valueText(*found) + ".");
    return found->get<T>();
}

// A set given as a list of names or as a record whose keys are the names.
std::set<std::string> readSet(const utils::Value& value) {
    std::set<std::string> names;
    // The list [\"a\", \"b\"] and the record {\"a\": true, \"b\": true, \"c\": false} give the
    // same set; a key set to false is left out, and list items that are not strings are skipped.
    if (value.is_array()) {
        for (const auto& item : value)
            if (item.is_string()) names.insert(item.get<std::string>());
    } else if (value.is_object()) {
        for (const auto& [key, on] : value.items())
            if (on != false) names.insert(key);
    }
    return names;
}

}  // namespace

// Only `values` is moved out of `p`, so `p.actions` can still be scheduled further down. The order
// of the steps matters: tickMod, currentTick and tickModValue must be set before the speech, the
// actions and the cooldown, which compute their end from them.
Entity::Entity(EntityParams p) : params(std::move(p.values)) {
    if (!params.is_object() || !params.contains("name") || !params["name"].is_string())
        throw std::logic_error("Entities must have a unique name.");
    name = params["name"].get<std::string>();
    if (auto found = params.find("mapProperties"); found != params.end() && found->is_object()) mapProperties = *found;
    if (auto found = params.find("categories"); found != params.end()) categories = readSet(*found);
    if (auto found = params.find("collisionFilters"); found != params.end() && found->is_object())
        for (const auto& [group, filter] : found->items()) collisionFilters[group] = readSet(filter);
    cullable = read(params, "cullable", true);
    disablePhysicsOnDeath = read(params, "disablePhysicsOnDeath", true);
    bodies.isBullet = read(params, "isBullet", false);
    bodies.linearDamping = read(params, "linearDamping", 4.0);
    bodies.isFixedRotation = read(params, "isFixedRotation", true);
    bodies.angularDamping = read(params, "angularDamping", 0.0);
    if (auto found = params.find("friction"); found != params.end() && found->is_number()) bodies.friction = found->get<double>();
    if (auto found = params.find("bodyType"); found != params.end() && found->is_string()) bodies.bodyType = found->get<std::string>();
    ricochetLimit = read(params, "ricochetLimit", -1);
    ignoreShield = read(params, "ignoreShield", false);
    firingEntity = handleIn(params, "firingEntity");
    // At least 1, since scheduleAction takes a remainder by tickMod and a zero would divide by
    // zero.
    tickMod = std::max(1, read(params, "tickMod", 2));
    x = read(params, "x", 0.0);
    y = read(params, "y", 0.0);
    if (auto found = params.find("angle"); found != params.end() && found->is_number()) angle = found->get<double>();
    if (auto found = params.find("layerName"); found != params.end() && found->is_string()) layerName = found->get<std::string>();
    unmotivated = read(mapProperties, "unmotivated", false);

    currentTick = World::getCurrentTick();
    createdOn = lastUpdated = World::getWorldTime();
    // A random phase within the period, which spreads the due ticks of entities sharing the same
    // tickMod.
    tickModValue = static_cast<int>(utils::sharedRandom().between(0, tickMod - 1));

    if (auto found = params.find("speech"); found != params.end() && found->is_object()) {
        const std::string text = read(*found, "text", std::string());
        const int duration = read(*found, "duration", 10);
        // The duration is used up here and leaves the kept parameters; the text stays in them.
        found->erase("duration");
        if (!text.empty()) setSpeech(text, duration);
    }
    for (InitialAction& action : p.actions) scheduleAction(std::move(action.func), action.duration);
    // Indexing is done for its side effect: every filtered group gets its entry in both tables
    // from the start.
    for (const auto& [group, filter] : collisionFilters) {
        currentCollisions[group];
        handledCollisions[group];
    }
    if (auto found = params.find("startingCooldown"); found != params.end() && found->is_number()) {
        setCooldown(found->get<int>());
        params.erase("startingCooldown");
    }
}

Entity::~Entity() = default;

// The slot itself and every later one must be empty, which rules out duplicates as well as a wrong
// order: with Hittable in place, both a second Hittable and a Grabber throw. A refused layer is
// destroyed with the parameter.
void Entity::compose(MixinKind kind, std::unique_ptr<EntityMixin> layer) {
    const auto slot = static_cast<std::size_t>(kind);
    for (std::size_t later = slot; later < mixins_.size(); ++later)
        if (mixins_[later])
            throw std::logic_error("Mixins are composed once each, in the order Lootable, Grabber, SelfPropelled, Hittable, Damageable.");
    mixins_[slot] = std::move(layer);
}

// Only a Damageable entity has a life to lose.
std::optional<bool> Entity::isAlive() const {
    if (const Damageable* layer = damageable()) return layer->isAlive();
    return std::nullopt;
}

components::Scope& Entity::scope() {
    // Made on first use, so an entity that never asks for a scope has none.
    if (!scope_) scope_ = std::make_unique<components::Scope>();
    return *scope_;
}

void Entity::tick(int tickNbr) {
    // Set before anything else runs, because cooldowns and the removal time of a dead entity are
    // reckoned from currentTick.
    currentTick = tickNbr;
    // Only the top runs; its handler may go on to a new top in this tick.
    if (Order* top = getCurrentOrder()) Orders::handleOrder(tickNbr, *this, *top);
    if (!unmotivated) tick4realz(tickNbr);
    for (std::size_t i = 0; i < onTick_.size(); ++i) onTick_[i](*this, tickNbr);
    runScheduledActions(tickNbr);
    cleanUpEndedCollisions();
}

void Entity::registerOnTick(std::function<void(Entity&, int)> callback) {
    if (!callback) throw std::logic_error("onTick must be a function.");
    onTick_.push_back(std::move(callback));
}

void Entity::updated() { lastUpdated = World::getWorldTime(); }

// Takes over position and velocity without calling updated(), so movement alone leaves lastUpdated
// as it was.
void Entity::syncPhysics(double newX, double newY, double vx, double vy) {
    x = newX;
    y = newY;
    xVelocity = vx;
    yVelocity = vy;
}

// Order stack.

void Entity::startOrder(Order& order) {
    // The entity's own hook comes before the order's callback, here and in stopOrder.
    orderStarted(order);
    if (order.onStarted) order.onStarted();
}

void Entity::stopOrder(Order& order) {
    orderStopped(order);
    if (order.onStopped) order.onStopped();
}

void Entity::push(Order order) {
    // Every change of the stack raises the revision, and does so before the start and stop hooks
    // run, so code they call already sees the new number.
    ++orderStackRevision_;
    order.firstRun = true;
    if (!orders.empty()) {
        Order& below = orders.back();
        below.firstRun = false;
        // The covered order is stopped but kept; cancelCurrentOrder starts it again, with firstRun
        // set, once it is back on top.
        stopOrder(below);
    }
    orders.push_back(std::move(order));
    startOrder(orders.back());
}

void Entity::prependOrder(Order order) { push(std::move(order)); }

// The front of `orders` is the bottom of the stack, so the new order runs last: appending C to [B,
// A] gives [C, B, A], run as A, B, C. It is started at once only when nothing else was queued;
// otherwise it starts on reaching the top.
void Entity::appendOrder(Order order) {
    ++orderStackRevision_;
    const bool wasEmpty = orders.empty();
    if (wasEmpty) order.firstRun = true;
    orders.insert(orders.begin(), std::move(order));
    if (wasEmpty) startOrder(orders.back());
}

// The check comes before the cancelling, so a refused move order leaves the present orders
// untouched.
void Entity::setOrder(Order order) {
    if (order.type == Enums::OrderType::MOVE && !movement())
        throw std::logic_error("A move order was queued for an entity that is not self-propelled.");
    const bool replacedMove = !orders.empty() && orders.back().type == Enums::OrderType::MOVE;
    // Copied now because `order` is moved into the stack before the target is used.
    const std::optional<double> toX = order.x, toY = order.y;
    cancelAllOrders();
    push(std::move(order));
    if (replacedMove && toX && movement()) movement()->startMovingToPosition(*toX, toY.value_or(0));
}

std::optional<Order> Entity::cancelCurrentOrder() {
    if (orders.empty()) return std::nullopt;
    ++orderStackRevision_;
    // Stopped while still on the stack, so the hooks see it as the current order; only then is it
    // taken out and the one below started.
    stopOrder(orders.back());
    Order removed = std::move(orders.back());
    orders.pop_back();
    if (!orders.empty()) {
        orders.back().firstRun = true;
        startOrder(orders.back());
    }
    return removed;
}

void Entity::cancelAllOrders() {
    if (orders.empty()) return;
    ++orderStackRevision_;
    // Only the top needs stopping: those below were stopped when covered or were never started.
    stopOrder(orders.back());
    orders.clear();
}

Order* Entity::getCurrentOrder() { return orders.empty() ? nullptr : &orders.back(); }

// Counts from the top, 0 being the current order: with four orders, n = 1 gives orders[2].
Order* Entity::getNthOrder(int n) {
    if (n < 0 || n >= static_cast<int>(orders.size())) return nullptr;
    return &orders[orders.size() - 1 - static_cast<std::size_t>(n)];
}

// Scheduled actions.

ActionHandlePtr Entity::scheduleAction(std::function<void()> func, int duration) {
    // The due tick is moved onto the entity's phase within its period. At world tick 100 with
    // duration 5, tickMod 4 and tickModValue 3, e is 105 and due is 105 - 1 + 3 = 107; with
    // tickModValue 0 it is 104. The result can thus fall up to tickMod - 1 ticks before or after
    // the time asked for.
    const int e = World::getCurrentTick() + duration;
    const int due = e - (e % tickMod) + tickModValue;
    auto& slot = scheduledActions_[due];
    auto handle = std::make_shared<ActionHandle>();
    handle->expiration = due;
    handle->index = static_cast<int>(slot.size()) + 1;
    slot.push_back({std::move(func), handle});
    return handle;
}

// The action stays in its slot and is skipped when the slot comes up. A null handle is accepted,
// which setSpeech uses for its first speech.
void Entity::cancelScheduledAction(const ActionHandlePtr& handle) {
    if (!handle || handle->expired) return;
    handle->cancelled = true;
}

// Every slot due by now runs, the overdue ones first: a due tick can lie behind the entity's
// ticks (scheduled from outside its tick with a duration shorter than its period, or due while its
// ticks were disabled). Actions added during this step for a tick already due run next time.
void Entity::runScheduledActions(int tickNbr) {
    std::vector<ScheduledAction> due;
    while (!scheduledActions_.empty() && scheduledActions_.begin()->first <= tickNbr) {
        auto slot = scheduledActions_.extract(scheduledActions_.begin());
        for (ScheduledAction& action : slot.mapped()) due.push_back(std::move(action));
    }
    for (ScheduledAction& action : due) {
        // Checked just before each call, so an action can still cancel a later one of the same
        // batch.
        if (action.handle->cancelled) continue;
        action.func();
        action.handle->expired = true;
    }
}

// Status effects.

void Entity::applyStatusEffect(std::shared_ptr<StatusEffect> effect) {
    // A field the new effect leaves unset matches anything: one with a status type but no
    // applicant matches a live effect of that type from any applicant.
    auto live = statusEffects.find([&](const StatusEffect& other) {
        return (!effect->applicantId || other.applicantId == effect->applicantId) &&
               (!effect->statusType || other.statusType == effect->statusType);
    });
    // A match keeps the live effect and drops the new one: `apply` is not called again, and the
    // live effect's own duration starts over. Without the cancel, the earlier action would still
    // remove it at the old time.
    if (live) {
        if (live->actionHandle && live->actionHandle->pending()) cancelScheduledAction(live->actionHandle);
        live->actionHandle = scheduleAction([this, live] { removeStatusEffect(live); }, live->duration);
        return;
    }
    statusEffects.add(effect);
    if (effect->apply) effect->apply(*this);
    effect->actionHandle = scheduleAction([this, effect] { removeStatusEffect(effect); }, effect->duration);
}

void Entity::removeStatusEffect(const std::shared_ptr<StatusEffect>& effect) {
    // The effect's `remove` runs while it is still in the set, mirroring applyStatusEffect, which
    // adds it before calling `apply`.
    if (effect->remove) effect->remove(*this);
    statusEffects.remove(effect);
}

// Speech, cooldown, forces, angles.

void Entity::setSpeech(const std::string& text, int duration, bool replace) {
    // Unless `replace` is set, a speech still showing wins and the new text is dropped.
    if (speech.actionHandle && speech.actionHandle->pending() && !replace) return;
    // The old ending would otherwise clear the new text too early.
    cancelScheduledAction(speech.actionHandle);
    speech.text = text;
    updated();
    speech.actionHandle = scheduleAction(
        [this] {
            speech.text.clear();
            updated();
        },
        duration);
}

bool Entity::onCooldown() {
    if (!cooldown) return false;
    // The last tick still counts: a cooldown of 10 set at tick 50 holds through tick 60 and is
    // over from 61. The flag is cleared by this query, not by the tick.
    if (currentTick > endCooldown) {
        cooldown = false;
        return false;
    }
    return true;
}

void Entity::setCooldown(int ticks) {
    cooldown = true;
    endCooldown = currentTick + ticks;
}

void Entity::setAngle(const std::string& rotatableName, double newAngle) {
    auto found = bodies.rotatables.find(rotatableName);
    if (found == bodies.rotatables.end()) {
        utils::log.warnf("Trying to set rotatable %s's angle when that rotatable does not exist.", rotatableName);
        return;
    }
    found->second.angle = newAngle;
    updated();
}

// Reading empties the list, so each force is handed out once.
std::vector<Force> Entity::getOutsideForces() { return std::exchange(outsideForces, {}); }

std::optional<double> Entity::getAttackRange() {
    // The outer optional tells whether the search has been made, the inner one whether it found a
    // body, so a miss is remembered too. The stored index is not looked up again: the bodies must
    // keep their places after the first call.
    if (!attackRangeElement_) {
        attackRangeElement_.emplace();
        for (std::size_t i = 0; i < bodies.physicsBodies.size(); ++i)
            if (bodies.physicsBodies[i].collisionGroup == std::optional<std::string>(Enums::CollisionGroups::ATTACK_RANGE)) {
                *attackRangeElement_ = i;
                break;
            }
    }
    if (!*attackRangeElement_) return std::nullopt;
    const auto* circle = std::get_if<platform::CircleShape>(&bodies.physicsBodies[**attackRangeElement_].shape);
    if (!circle) return std::nullopt;
    return circle->radius;
}

// Body order decides, not the order of `groups`: the first body in any of the groups is returned.
// The pointer leads into bodies.physicsBodies and holds only while that list is unchanged.
const map::BodyElement* Entity::getPhysicsBody(std::initializer_list<std::string_view> groups) const {
    for (const map::BodyElement& element : bodies.physicsBodies)
        for (std::string_view group : groups)
            if (element.collisionGroup && *element.collisionGroup == group) return &element;
    return nullptr;
}

// One match is enough; an empty list gives false.
bool Entity::isCategory(std::initializer_list<std::string_view> wanted) const {
    for (std::string_view category : wanted)
        if (categories.contains(std::string(category))) return true;
    return false;
}

}  // namespace engine

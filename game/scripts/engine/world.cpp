/*
 * Runs the game world: it owns entities and their sprites in numbered slots and drives them with
 * two loops, a timer for ticks and a frame listener for physics and drawing. init must come first,
 * since registering an entity throws without a tile map; destroy empties the slots and lookups.
 * All functions share one State taken from the running game. Removal is deferred: unregisterEntity
 * sets flags, and each loop later drops its half of the slot. A generation number, raised by init
 * and destroy, makes old handles resolve to null and stops a loop whose world was replaced under
 * it.
 */
#include "scripts/engine/world.h"

#include <stdexcept>

#include "scripts/components/display_services.h"
#include "scripts/engine/world_state.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "platform/runtime/runtime.h"
#include "scripts/utils/log.h"
#include "scripts/utils/running_game.h"

namespace engine::World {

namespace detail {

State& state() { return utils::runningGame().state<State>(); }

State& running() {
    State& s = state();
    if (!s.worldTileMap) throw std::logic_error("worldTileMap is nil. Did you call World.init() and not pass a tileMap?");
    return s;
}

// Index 0 never holds an entity: destroy leaves one blank slot there and both loops start at 1.
// The result is also null for a slot already freed.
Entity* entityAt(int worldIndex) {
    State& s = state();
    if (worldIndex <= 0 || worldIndex >= static_cast<int>(s.slots.size())) return nullptr;
    return s.slots[static_cast<std::size_t>(worldIndex)].entity.get();
}

}  // namespace detail

using detail::Slot;
using detail::State;
using detail::state;

namespace {

double clockNow() { return components::services::clock().milliseconds(); }

// A pass of a loop: destroy during it keeps the slots alive until it ends.
class Pass {
public:
    // Passes are counted because one can run inside another; the retired slots are cleared when
    // the outermost ends.
    explicit Pass(State& s) : s_(s) { ++s_.passes; }
    ~Pass() {
        if (--s_.passes == 0) s_.retired.clear();
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

private:
    State& s_;
};

// Frees the slot once neither loop visits it any more.
void release(Slot& slot) {
    // Each loop clears its own flag and then calls this, so whichever finishes last frees the
    // slot. The sprite goes first because it draws the entity.
    if (slot.inEntities || slot.inSprites) return;
    slot.sprite.reset();
    slot.entity.reset();
}

// Spreads work over several ticks or frames: mod 3 with value 1 matches 1, 4, 7. mod must not be
// zero, and a value outside 0 to mod - 1 never matches for the counters used here.
bool phaseMatches(int number, int mod, int value) { return number % mod == value; }

void tick() {
    State& s = state();
    if (s.worldPaused || !s.worldTileMap) return;
    Pass pass(s);
    const std::uint32_t generation = s.generation;
    // The end is fixed before the loop, so entities registered during this tick wait for the next
    // one. Slots are reached by index because a registration can reallocate the vector.
    const std::size_t end = s.slots.size();
    for (std::size_t i = 1; i < end && s.generation == generation; ++i) {
        Slot& slot = s.slots[i];
        if (!slot.inEntities) continue;
        Entity* entity = slot.entity.get();
        if (entity->disableTicks || !phaseMatches(s.tickNbr, entity->tickMod, entity->tickModValue)) continue;
        // The flag is read when the entity's turn comes, so an entity that unregisters itself
        // inside tick stays alive until that call has returned.
        if (entity->removeMe) {
            slot.inEntities = false;
            release(slot);
            continue;
        }
        entity->tick(s.tickNbr);  // may register entities: `slot` is not used after this
    }
    // An entity may have destroyed or restarted the World. The counter and map would then belong
    // to another world, so neither is touched.
    if (s.generation != generation || !s.worldTileMap) return;
    s.worldTileMap->tick(s.tickNbr);
    utils::EventBus::shared().fire(utils::EventNames::WORLD_TICK, s.tickNbr);
    ++s.tickNbr;
}

// Physics steps first, then the sprites, then the camera, so that sprites read the new body
// positions and the camera sees where they ended up. Like tick, it gives up once the generation
// changes.
void frame() {
    State& s = state();
    if (s.worldPaused || !s.worldTileMap) return;
    Pass pass(s);
    const std::uint32_t generation = s.generation;
    s.worldTileMap->params.physics->step(PHYSICS_STEP_MS);
    // Read once, so that the sprites of one frame share the same time.
    const double time = getWorldTime();
    const std::size_t end = s.slots.size();
    for (std::size_t i = 1; i < end && s.generation == generation; ++i) {
        Slot& slot = s.slots[i];
        if (!slot.inSprites) continue;
        Sprite* sprite = slot.sprite.get();
        if (sprite->disableFrames || !phaseMatches(s.frameNbr, sprite->frameMod, sprite->frameModValue)) continue;
        if (sprite->removeMe) {
            // The map must let go while the sprite still exists, because release may free it.
            s.worldTileMap->removeSprite(*sprite);
            slot.inSprites = false;
            release(slot);
            continue;
        }
        sprite->frame(time, s.frameNbr);
    }
    if (s.generation != generation || !s.worldTileMap) return;
    if (s.cameraFrame) s.cameraFrame();
    utils::EventBus::shared().fire(utils::EventNames::WORLD_FRAME, s.frameNbr);
    ++s.frameNbr;
}

// Keeping the returned listener in State is what keeps frames coming; pause and destroy stop them
// by resetting it.
void listenToFrames(State& s, const map::FrameSource& frames) {
    s.frameListener = frames([] { frame(); });
}

// Used when init is given no frame source. It wraps the platform's frame event so that the
// listener needs no argument.
map::FrameSource platformFrames() {
    return [](std::function<void()> listener) {
        return utils::runningGame().platform().onFrame([listener = std::move(listener)](const platform::FrameEvent&) { listener(); });
    };
}

}  // namespace

void init(WorldParams params) {
    utils::log.debug("Initializing world!");
    State& s = state();
    if (s.worldTileMap) s.worldTileMap->destroy();
    if (!params.tileMap) throw std::logic_error("You must pass a tileMap into World.init");
    s.entityTypeLookup = std::move(params.entityTypes);
    s.worldTileMap = params.tileMap;
    s.cameraFrame = std::move(params.cameraFrame);
    s.worldPaused = false;
    s.timeOffset = 0;
    s.tickNbr = 0;
    s.savedObjects.clear();
    // Raised before anything new is registered, so handles from an earlier world stop resolving
    // and new entities carry the new number.
    ++s.generation;

    s.scope = std::make_unique<components::Scope>();
    s.frames = params.frames ? std::move(params.frames) : platformFrames();
    listenToFrames(s, s.frames);
    s.tickTimer = s.scope->performWithDelay(TICK_TIME, [](const platform::TimerEvent&) { tick(); }, platform::TIMER_ENDLESS);
    // Comes last so that whatever it registers finds the entity types, map, scope and generation
    // already set.
    detail::registerMapObjects(s);
}

// Stops the sources of callbacks first, then takes sprites off the map, destroys the map, and at
// last frees the slots. It can be called from inside a tick or frame, and without a running map it
// still clears the state.
void destroy() {
    utils::log.debug("World.destroy");
    State& s = state();
    s.frameListener.reset();
    // The delayed call that would switch this off belongs to the scope about to end, so it is done
    // here while the map is still at hand.
    if (s.continousCallback && s.worldTileMap) s.worldTileMap->params.physics->setContinuous(false);
    s.continousCallback = {};
    s.tickTimer = {};
    if (s.scope) s.scope->end();
    if (s.worldTileMap) {
        // The sprites' displays and bodies go with them; the map's own go with the map.
        for (Slot& slot : s.slots)
            if (slot.inSprites) s.worldTileMap->removeSprite(*slot.sprite);
        s.worldTileMap->destroy();
    }
    s.worldTileMap = nullptr;
    // The map has let go of every sprite; entities go after their sprites, which draw them.
    // Called from inside a loop, the slots wait until it ends: one of them may be running.
    std::vector<Slot> slots = std::exchange(s.slots, std::vector<Slot>(1));
    // A pass is still on the stack, so the slots move to retired and the outermost Pass frees
    // them.
    if (s.passes > 0) {
        for (Slot& slot : slots) s.retired.push_back(std::move(slot));
    } else {
        // All sprites go before the first entity does, which clearing the vector slot by slot
        // would not ensure.
        for (Slot& slot : slots) slot.sprite.reset();
        slots.clear();
    }
    s.entitiesByProperty.clear();
    s.entityByMapName.clear();
    s.entityGroups.clear();
    s.entityTypeLookup.clear();
    s.swarms.clear();
    s.pendingOrders.clear();
    s.coordinatesByMapName.clear();
    s.pathsByMapName.clear();
    s.savedObjects.clear();
    s.cameraFrame = nullptr;
    s.frames = nullptr;
    // Tells a tick or frame loop further up the stack to stop, and makes the handles given out so
    // far resolve to null.
    ++s.generation;
}

// A second call returns early; otherwise it would overwrite pausedAtTime and the time already
// spent paused would be lost.
void pause() {
    State& s = state();
    if (s.worldPaused) return;
    s.worldPaused = true;
    s.frameListener.reset();
    s.pausedAtTime = clockNow();
    components::services::timers().pause(s.tickTimer);
    if (s.worldTileMap) s.worldTileMap->pause();
    utils::EventBus::shared().fire(utils::EventNames::WORLD_PAUSED);
}

void resume() {
    State& s = state();
    if (!s.worldPaused) return;
    s.worldPaused = false;
    // Takes the pause out of world time. Paused at 5000 and resumed at 8000, the offset grows by
    // 3000, so world time goes on from 5000.
    s.timeOffset += clockNow() - s.pausedAtTime;
    if (s.scope && s.worldTileMap) {
        listenToFrames(s, s.frames);
        // The tick timer goes on a moment later; the delay ends with the World.
        s.scope->performWithDelay(1, [](const platform::TimerEvent&) {
            // The timer is looked up when the delay fires rather than captured, so the current
            // handle is used.
            components::services::timers().resume(state().tickTimer);
        });
    }
    if (s.worldTileMap) s.worldTileMap->resume();
    utils::EventBus::shared().fire(utils::EventNames::WORLD_RESUMED);
}

bool isPaused() { return state().worldPaused; }

double getWorldTime() {
    const State& s = state();
    // A reading taken while paused stays at the moment of pausing.
    const double now = s.worldPaused ? s.pausedAtTime : clockNow();
    return now - s.timeOffset;
}

int getCurrentTick() { return state().tickNbr; }
int getCurrentFrame() { return state().frameNbr; }

// True needs an entity factory. A type with just a sprite factory gives false here, though
// registerEntity still accepts an entity of that name.
bool hasEntityType(const std::string& entityName) {
    const State& s = state();
    auto type = s.entityTypeLookup.find(entityName);
    return type != s.entityTypeLookup.end() && type->second.entity;
}

std::unique_ptr<Entity> constructEntity(const std::string& entityName, EntityParams params) {
    State& s = state();
    auto type = s.entityTypeLookup.find(entityName);
    if (type == s.entityTypeLookup.end() || !type->second.entity)
        throw std::logic_error("The entity [" + entityName + "] is not registered with the World and so cannot be constructed.");
    utils::Value merged = utils::Value::object();
    if (s.worldTileMap)
        if (const utils::Value* kind = s.worldTileMap->properties.get(entityName); kind && kind->is_object()) merged = *kind;
    // The map's own properties for this entity name form the base, and the caller's values fill in
    // what they leave out.
    map::fillMissing(merged, params.values);
    params.values = std::move(merged);
    return type->second.entity(std::move(params));
}

namespace {

// Undoes a registration that failed part way: the sprite leaves the map, the entity its
// categories and its slot, so nothing refers to them once they are gone.
void abandonRegistration(State& s, int worldIndex, const std::uint32_t generation) {
    if (s.generation != generation || worldIndex >= static_cast<int>(s.slots.size())) return;  // the World was destroyed meanwhile
    Slot& slot = s.slots[static_cast<std::size_t>(worldIndex)];
    // The sprite may have failed before or during attach, so the map is asked whether it knows the
    // sprite before removal.
    if (slot.sprite && s.worldTileMap && s.worldTileMap->cullingInfo(*slot.sprite)) s.worldTileMap->removeSprite(*slot.sprite);
    for (auto& [category, members] : s.entitiesByProperty) members.erase(worldIndex);
    slot.inEntities = slot.inSprites = false;
    // Moved out so that the slot is already empty when the sprite and entity are destroyed, sprite
    // first.
    Slot gone = std::move(slot);
    // A registration made meanwhile (by the sprite's constructor) keeps its index.
    if (worldIndex + 1 == static_cast<int>(s.slots.size())) s.slots.pop_back();
    gone.sprite.reset();
    gone.entity.reset();
}

}  // namespace

// Gives the entity the next free index, files it under its categories, then builds, attaches and
// draws its sprite. The World takes ownership at once, so if a later step throws, the entity is
// destroyed and the caller's pointers to it dangle.
EntityHandle registerEntity(std::unique_ptr<Entity> owned, SpriteParams spriteParams) {
    State& s = detail::running();
    if (!owned) throw std::logic_error("registerEntity needs an entity.");
    auto type = s.entityTypeLookup.find(owned->name);
    if (type == s.entityTypeLookup.end())
        throw std::logic_error("No Sprite factory found in SPRITE_LOOKUP for [" + owned->name + "].");
    // Copied, since the factory must outlive a destroy that clears the lookup while it runs.
    const SpriteFactory makeSprite = type->second.sprite;
    Entity& entity = *owned;
    // The index is the slot count: with slots 0 to 3 in place the new entity becomes 4. Freed
    // slots keep their place, so an index is not handed out again while its entity's handles may
    // still be held.
    const int worldIndex = static_cast<int>(s.slots.size());
    const std::uint32_t generation = s.generation;
    entity.worldIndex = worldIndex;
    entity.generation = generation;
    entity.disableTicks = false;
    Slot slot;
    slot.entity = std::move(owned);
    slot.inEntities = true;
    s.slots.push_back(std::move(slot));
    // Registration completes or leaves nothing behind.
    try {
        for (const std::string& category : entity.categories) s.entitiesByProperty[category][worldIndex] = entity.handle();
        // A type without a sprite factory is valid: the entity ticks but draws nothing.
        if (!makeSprite) return entity.handle();
        if (!spriteParams.entity) spriteParams.entity = &entity;
        if (!spriteParams.tileMap) spriteParams.tileMap = s.worldTileMap;
        std::unique_ptr<Sprite> sprite = makeSprite(std::move(spriteParams));
        if (!sprite) throw std::logic_error("No Sprite factory found in SPRITE_LOOKUP for [" + entity.name + "].");
        Sprite& drawn = *sprite;
        // Stored before it is attached, so that a failure finds it to take off the map.
        s.slots[static_cast<std::size_t>(worldIndex)].sprite = std::move(sprite);
        drawn.attach();
        drawn.disableFrames = false;
        // Set after attach, so getSprite and the frame loop ignore a half-built sprite. The slot
        // is looked up again because the factory or attach may have registered others and moved
        // the vector.
        s.slots[static_cast<std::size_t>(worldIndex)].inSprites = true;
        // Draws at once, whatever the sprite's frameMod, instead of waiting for its next matching
        // frame.
        drawn.frame(getWorldTime(), s.frameNbr);
    } catch (...) {
        abandonRegistration(s, worldIndex, generation);
        throw;
    }
    return entity.handle();
}

// Marks without freeing, so an entity may call it on itself. Category lookups drop it immediately,
// while its handle resolves until the loops release the slot.
void unregisterEntity(Entity& entity) {
    State& s = state();
    entity.removeMe = true;
    if (Sprite* sprite = getSprite(entity.worldIndex)) sprite->removeMe = true;
    for (const std::string& category : entity.categories)
        if (auto found = s.entitiesByProperty.find(category); found != s.entitiesByProperty.end()) found->second.erase(entity.worldIndex);
}

// The generation is compared first because a new world reuses the same indices for other entities.
Entity* resolve(const EntityHandle& handle) {
    if (handle.generation != state().generation) return nullptr;
    return detail::entityAt(handle.worldIndex);
}

Sprite* getSprite(int worldIndex) {
    State& s = state();
    if (worldIndex <= 0 || worldIndex >= static_cast<int>(s.slots.size())) return nullptr;
    const Slot& slot = s.slots[static_cast<std::size_t>(worldIndex)];
    return slot.inSprites ? slot.sprite.get() : nullptr;
}

map::Map* getMap() { return state().worldTileMap; }

// Throws after destroy even though the ended scope object is still held, since the map is checked
// too.
components::Scope& scope() {
    State& s = state();
    if (!s.scope || !s.worldTileMap) throw std::logic_error("The World is not running.");
    return *s.scope;
}

// Just the index is stored, so the handle takes the current generation; destroy clears the names,
// which keeps the two in step. An unknown name gives a default handle.
EntityHandle getEntityByMapName(const std::string& mapName) {
    State& s = state();
    auto found = s.entityByMapName.find(mapName);
    if (found == s.entityByMapName.end()) return {};
    return {found->second, s.generation};
}

std::optional<map::MapPoint> getCoordinatesByMapName(const std::string& mapName) {
    State& s = state();
    auto found = s.coordinatesByMapName.find(mapName);
    if (found == s.coordinatesByMapName.end()) return std::nullopt;
    return found->second;
}

// The pointer leads into State and dangles once destroy clears the paths.
const std::vector<map::MapPoint>* getPathByMapName(const std::string& mapName) {
    State& s = state();
    auto found = s.pathsByMapName.find(mapName);
    return found == s.pathsByMapName.end() ? nullptr : &found->second;
}

// Keys are joined with dots, so "door" and "left" look up "door.left". No keys gives null.
const map::MapObject* getSavedObject(const std::vector<std::string>& keys) {
    if (keys.empty()) return nullptr;
    std::string dotted = keys.front();
    for (std::size_t i = 1; i < keys.size(); ++i) dotted += "." + keys[i];
    State& s = state();
    auto found = s.savedObjects.find(dotted);
    return found == s.savedObjects.end() ? nullptr : &found->second;
}

// An entity in several of the categories is listed once, under the first that has it. The result
// is a copy, so callers may unregister entities while walking it.
std::vector<EntityHandle> getEntitiesByCategory(const std::vector<std::string>& categories) {
    State& s = state();
    std::vector<EntityHandle> listed;
    std::set<int> seen;
    for (const std::string& category : categories) {
        auto found = s.entitiesByProperty.find(category);
        if (found == s.entitiesByProperty.end()) continue;
        for (const auto& [worldIndex, handle] : found->second)
            if (seen.insert(worldIndex).second) listed.push_back(handle);
    }
    return listed;
}

// An entity whose isAlive gives no answer counts as not alive, and handles that no longer resolve
// are passed over.
std::vector<EntityHandle> getAlive(const std::vector<std::string>& categories) {
    std::vector<EntityHandle> alive;
    for (const EntityHandle& handle : getEntitiesByCategory(categories))
        if (const Entity* entity = resolve(handle); entity && entity->isAlive().value_or(false)) alive.push_back(handle);
    return alive;
}

int getAliveCount(const std::vector<std::string>& categories) { return static_cast<int>(getAlive(categories).size()); }

const std::vector<EntityHandle>* getEntitiesByGroup(const std::string& entityGroup) {
    State& s = state();
    auto found = s.entityGroups.find(entityGroup);
    return found == s.entityGroups.end() ? nullptr : &found->second;
}

// Per-entity switches.

namespace {

// The entity's sprite while it is on the map.
Sprite* spriteOf(const Entity& entity) { return getSprite(entity.worldIndex); }

// unsafe skips the exists() check, for callers that have made it already or want the change
// regardless. Without a sprite on the map nothing happens.
void setPhysics(Entity& entity, bool unsafe, bool active) {
    if (!unsafe && !entity.exists()) return;
    Sprite* sprite = spriteOf(entity);
    if (sprite && state().worldTileMap) state().worldTileMap->setSpritePhysicsBodyIsActive(*sprite, active);
}

void setFrames(Entity& entity, bool unsafe, bool disabled) {
    if (!unsafe && !entity.exists()) return;
    if (Sprite* sprite = spriteOf(entity)) sprite->disableFrames = disabled;
}

}  // namespace

void stopPhysics(Entity& entity, bool unsafe) { setPhysics(entity, unsafe, false); }
void startPhysics(Entity& entity, bool unsafe) { setPhysics(entity, unsafe, true); }

void stopTicks(Entity& entity, bool unsafe) {
    if (unsafe || entity.exists()) entity.disableTicks = true;
}

void startTicks(Entity& entity, bool unsafe) {
    if (unsafe || entity.exists()) entity.disableTicks = false;
}

void stopFrames(Entity& entity, bool unsafe) { setFrames(entity, unsafe, true); }
void startFrames(Entity& entity, bool unsafe) { setFrames(entity, unsafe, false); }

// Existence is checked once here, so the three stops are told to skip it. The entity stays
// registered and keeps its categories; unhideEntity reverses each step.
void hideEntity(Entity& entity) {
    if (!entity.exists()) return;
    if (Sprite* sprite = spriteOf(entity); sprite && state().worldTileMap) state().worldTileMap->setSpriteVisibility(*sprite, false);
    stopPhysics(entity, true);
    stopTicks(entity, true);
    stopFrames(entity, true);
}

void unhideEntity(Entity& entity) {
    if (!entity.exists()) return;
    if (Sprite* sprite = spriteOf(entity); sprite && state().worldTileMap) state().worldTileMap->setSpriteVisibility(*sprite, true);
    startPhysics(entity, true);
    startTicks(entity, true);
    startFrames(entity, true);
}

void disablePhysicsOnEntity(Entity& entity) { setPhysics(entity, true, false); }

bool canPlace(Entity& entity, double x, double y) {
    Sprite* sprite = spriteOf(entity);
    map::Map* tileMap = state().worldTileMap;
    return sprite && tileMap && tileMap->canPlace(*sprite, x, y);
}

namespace {

Sprite* cameraSpriteOf(const Entity& entity) {
    Sprite* sprite = spriteOf(entity);
    if (!sprite) utils::log.warn("The camera cannot show [" + entity.name + "]: it has no sprite on the map.");
    return sprite;
}

}  // namespace

void centerCameraOnEntity(Entity& entity) {
    if (Sprite* sprite = cameraSpriteOf(entity)) Camera::centerCameraOnObject(*sprite->getComposite());
}

void anchorCameraToEntity(Entity& entity, AnchorOptions options) {
    if (Sprite* sprite = cameraSpriteOf(entity)) Camera::anchorCameraToObject(sprite->getComposite(), options);
}

// Calling again while it is on cancels the pending switch-off and starts the full period anew, so
// overlapping requests last until the latest one runs out.
void enableTemporaryContinousPhysics() {
    State& s = detail::running();
    if (!s.continousCallback) {
        s.worldTileMap->params.physics->setContinuous(true);
    } else {
        components::services::timers().cancel(s.continousCallback);
    }
    s.continousCallback = s.scope->performWithDelay(CONTINUOUS_PHYSICS_MS, [](const platform::TimerEvent&) {
        State& now = state();
        // Cleared so that the next call turns continuous physics on again instead of cancelling a
        // timer that has already fired.
        now.continousCallback = {};
        if (now.worldTileMap) now.worldTileMap->params.physics->setContinuous(false);
    });
}

// Counts flags rather than slots, because slot 0 and freed slots stay in the vector.
std::size_t entityCount() {
    std::size_t count = 0;
    for (const Slot& slot : state().slots) count += slot.inEntities ? 1 : 0;
    return count;
}

std::size_t spriteCount() {
    std::size_t count = 0;
    for (const Slot& slot : state().slots) count += slot.inSprites ? 1 : 0;
    return count;
}

}  // namespace engine::World

/*
 * Builds one scaled picture for each of seven states and starts the boss's rise when his sprite is
 * created. The constructor sets the rising flag and leaves a timer on the World's scope that
 * clears it; until then frame4realz shows the rise unless a state of higher priority holds. The
 * flag lives on the entity, so the timer and the sprite share it without pointing at each other.
 */
#include "scripts/sprites/boss02_sprite.h"

#include <utility>

#include "scripts/components/animation.h"
#include "scripts/components/scope.h"
#include "scripts/engine/world.h"
#include "scripts/entities/boss02_entity.h"
#include "scripts/enums.h"
#include "scripts/sprites/common/rotatable_layer.h"
#include "scripts/utils/sprite.h"

namespace sprites {

namespace {

using components::ComponentPtr;
using entities::Boss02Entity;
namespace World = engine::World;

constexpr double FRAME = 128;
constexpr double SHEET_HEIGHT = 1024;  // eight directions, one row each
constexpr int MOVING_FRAMES = 4;
constexpr double MOVING_SHEET_WIDTH = MOVING_FRAMES * FRAME;
constexpr int RISING_FRAMES = 12;
constexpr int GOBBLING_FRAMES = 4;
constexpr double GOBBLING_TIME = 500;
constexpr int DEAD_SHEET_FRAMES = 8;
constexpr int DEAD_FRAMES = 7;  // the last frame of the sheet is not played
constexpr double DEAD_TIME = 1250;

std::string file(const char* name) { return std::string(Boss02Sprite::FOLDER) + name; }

// Hands back the same pointer, so facing and strip can scale a layer as they return it.
ComponentPtr scaled(ComponentPtr layer) {
    layer->setScale(Boss02Sprite::SCALE);
    return layer;
}

// A sheet with one row for each direction; setState picks the row by the direction's name.
ComponentPtr facing(const char* name, double sheetWidth, int framesPerDirection) {
    return scaled(rotatableLayer(DirectionSheet{file(name), sheetWidth, SHEET_HEIGHT, framesPerDirection}));
}

// A sheet of frames in one row, with its one sequence.
ComponentPtr strip(const char* name, double frameHeight, int sheetFrames, components::AnimationSequence sequence) {
    components::AnimationParams p;
    p.file = file(name);
    p.frameWidth = FRAME;
    // The height is separate from the width because rising frames are 128 wide but 256 high, while
    // the other strips use square frames.
    p.frameHeight = frameHeight;
    p.nbrOfFrames = sheetFrames;
    p.sheetWidth = FRAME * sheetFrames;
    p.sheetHeight = frameHeight;
    p.sequences = std::vector<components::AnimationSequence>{std::move(sequence)};
    return scaled(components::Animation::create(p));
}

engine::SpriteParams look(engine::SpriteParams params) {
    // Each state id is paired with its only layer, so the loop below can fill the base and the
    // state sets from one table. The dead strip counts 8 frames for a sheet 8 * 128 = 1024 wide
    // but plays 7 of them.
    const std::pair<const char*, ComponentPtr> states[] = {
        {Boss02Sprite::RISING_STATE,
         strip("rising.png", 2 * FRAME, RISING_FRAMES,
               {.name = "rising", .start = 1, .count = RISING_FRAMES, .time = Boss02Sprite::RISING_TIME, .loopCount = 1})},
        {Boss02Sprite::IDLE_STATE, facing("idle.png", FRAME, 1)},
        {Boss02Sprite::MOVING_STATE, facing("moving.png", MOVING_SHEET_WIDTH, MOVING_FRAMES)},
        {Boss02Sprite::IDLE_DAMAGED_STATE, facing("idle_damage.png", FRAME, 1)},
        {Boss02Sprite::MOVING_DAMAGED_STATE, facing("moving_damage.png", MOVING_SHEET_WIDTH, MOVING_FRAMES)},
        {Boss02Sprite::GOBBLING_STATE,
         strip("gobbling.png", FRAME, GOBBLING_FRAMES, {.name = "gobble", .start = 1, .count = GOBBLING_FRAMES, .time = GOBBLING_TIME})},
        {Boss02Sprite::DEAD_STATE,
         strip("dead.png", FRAME, DEAD_SHEET_FRAMES, {.name = "dead", .start = 1, .count = DEAD_FRAMES, .time = DEAD_TIME, .loopCount = 1})}};
    engine::SpriteRotatable base;
    for (const auto& [id, layer] : states) {
        base.children.push_back({layer, std::nullopt, std::nullopt});
        // The set refers to the same layer that was just hung in the base, not to a second one.
        params.stateSets[id] = {{layer}};
    }
    params.name = std::string(Enums::EntityName::BOSS_02);
    params.rotatables[Boss02Entity::BASE_ROTATABLE] = std::move(base);
    params.autoRotate = false;
    return params;
}

// The rise ends on the World's clock of real time, so a World that ends first takes the timer
// with it; the boss and his look are reached by handle, as either may be gone by then.
void endRiseLater(const engine::EntityHandle& boss) {
    // The handle is captured by value, since the reference passed in need not last until the timer
    // runs.
    World::scope().performWithDelay(Boss02Sprite::RISE_SHOWN, [boss](const platform::TimerEvent&) {
        engine::Entity* risen = World::resolve(boss);
        // Resolving may give null, and an entity that is found may no longer exist, so both are
        // tested before its state is touched.
        if (!risen || !risen->exists()) return;
        // The flag falls before the sprite is asked for a frame below, so that the choice of state
        // no longer sees a rise.
        risen->state[Boss02Entity::RISING] = false;
        risen->updated();
        // Asks for a frame at once with the World's present time and frame number, without waiting
        // for the next regular one.
        if (engine::Sprite* shown = World::getSprite(risen->worldIndex)) shown->frame(World::getWorldTime(), World::getCurrentFrame());
    });
}

}  // namespace

// Lists the same seven sheets that look loads, so a sheet added or renamed there has to be changed
// here too, along with the array's size.
std::array<std::string, 7> Boss02Sprite::sheetFiles() {
    return {file("rising.png"),      file("idle.png"),          file("moving.png"), file("idle_damage.png"),
            file("moving_damage.png"), file("gobbling.png"), file("dead.png")};
}

Boss02Sprite::Boss02Sprite(engine::SpriteParams params) : Sprite(look(std::move(params))) {
    // The cast gives null for an entity of another type, which then gets the look but no rise.
    auto* boss = dynamic_cast<Boss02Entity*>(&entity());
    if (!boss || boss->skipsRise()) return;
    // Set before the timer is started, so the flag is up for the whole wait that ends by clearing
    // it.
    boss->setRising(true);
    endRiseLater(boss->handle());
}

void Boss02Sprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    const engine::Entity& boss = entity();
    const std::string direction = utils::SpriteUtil::chooseRotatableSpriteSequence(movementAngle, 90, DIRECTIONS);
    const bool moving = boss.hasState(engine::Entity::MOVING);
    // Anything but a true answer counts as dead, and that outranks all the states below.
    if (boss.isAlive() != true) {
        setState(DEAD_STATE);
    } else if (boss.hasState(Boss02Entity::GOBBLING)) {
        setState(GOBBLING_STATE);
    } else if (boss.hasState(engine::Entity::DAMAGED)) {
        // Damage has its own walking and standing sheets, so a boss hit in mid-walk keeps moving
        // and keeps his direction.
        setState(moving ? MOVING_DAMAGED_STATE : IDLE_DAMAGED_STATE, direction);
    } else if (moving) {
        // Tested before the rise, so a boss who moves while the flag is still up shows the walk.
        setState(MOVING_STATE, direction);
    } else if (boss.hasState(Boss02Entity::RISING)) {
        // The strips are set without a sequence name, as each holds just one sequence.
        setState(RISING_STATE);
    } else {
        setState(IDLE_STATE, direction);
    }
}

}  // namespace sprites

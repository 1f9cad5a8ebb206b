/*
 * Picks the picture for an entity that is first a grandma and later a wolf. The constructor hands
 * the base class params already filled by withLooks, which builds nine components and files each
 * under a state id. From then on frame4realz only reads the entity's states and movementAngle and
 * calls setState with one of those ids, so it keeps no state of its own between frames.
 */
#include "scripts/sprites/boss03_sprite.h"

#include <utility>

#include "scripts/entities/boss03_entity.h"
#include "scripts/enums.h"
#include "scripts/sprites/common/frame_strip.h"
#include "scripts/sprites/common/rotatable_layer.h"
#include "scripts/utils/number.h"
#include "scripts/utils/sprite.h"

namespace sprites {

namespace {

using components::ComponentPtr;
using entities::Boss03Entity;

// Each sheet has one row of 128 px per direction, so 1024 px hold eight. The width gives the
// frames: 128 px is one standing frame, 512 px four walking ones.
constexpr double STANDING_SHEET_WIDTH = 128, WALKING_SHEET_WIDTH = 512, SHEET_HEIGHT = 1024;
constexpr int WALKING_FRAMES = 4;
// 640 x 256 px makes five frames across and two rows, one for each side it can snap to.
constexpr double SNAPPING_SHEET_WIDTH = 640, SNAPPING_SHEET_HEIGHT = 256;
constexpr int SNAPPING_FRAMES = 5;
constexpr double SNAPPING_TIME = 500;
constexpr double SNAPPING_FIRST_ANGLE = 180;  // the sheet's first row snaps to the left
constexpr double FRAME_SIZE = 128;

std::string file(const char* name) { return std::string(Boss03Sprite::FOLDER) + name; }

ComponentPtr standing(const char* name) { return rotatableLayer(DirectionSheet{file(name), STANDING_SHEET_WIDTH, SHEET_HEIGHT, 1}); }
ComponentPtr walking(const char* name) {
    return rotatableLayer(DirectionSheet{file(name), WALKING_SHEET_WIDTH, SHEET_HEIGHT, WALKING_FRAMES});
}

// Filled in by hand because this sheet has two directions and starts at 180, unlike the eight-row
// sheets that DirectionSheet describes.
ComponentPtr snapping() {
    utils::SpriteUtil::RotatableSpriteParams p;
    p.image = file("wolf_attacking.png");
    p.width = p.height = FRAME_SIZE;
    p.sheetWidth = SNAPPING_SHEET_WIDTH;
    p.sheetHeight = SNAPPING_SHEET_HEIGHT;
    p.framesPerDirection = SNAPPING_FRAMES;
    p.startingAngle = SNAPPING_FIRST_ANGLE;
    p.directionTime = SNAPPING_TIME;
    return rotatableLayer(std::move(p));
}

// Runs before the base class is constructed, so it works on the params alone and can't touch the
// sprite.
engine::SpriteParams withLooks(engine::SpriteParams params) {
    const std::pair<const char*, ComponentPtr> looks[] = {
        {Boss03Sprite::GRANDMA_IDLE, standing("grandma_idle.png")},
        {Boss03Sprite::GRANDMA_MOVING, walking("grandma_moving.png")},
        {Boss03Sprite::TRANSITION, frameStrip({.image = file("transition.png"), .frames = 7, .sequence = "transition", .loopCount = 1})},
        {Boss03Sprite::WOLF_IDLE, standing("wolf_idle.png")},
        {Boss03Sprite::WOLF_MOVING, walking("wolf_moving.png")},
        {Boss03Sprite::WOLF_HOWLING, frameStrip({.image = file("wolf_howl.png"), .frames = 5, .sequence = "howling", .time = 5000})},
        {Boss03Sprite::WOLF_CHARGING, walking("wolf_charge.png")},
        {Boss03Sprite::WOLF_ATTACKING, snapping()},
        {Boss03Sprite::DEAD, frameStrip({.image = file("dead.png"), .frames = 4, .sequence = "dead", .loopCount = 1})}};
    engine::SpriteRotatable base;
    // The same component goes in twice: as a child of the base rotatable, and as the sole member
    // of its state's set. A look missing from either place would be drawn without a state or
    // selected without being drawn.
    for (const auto& [state, look] : looks) {
        base.children.push_back({look, std::nullopt, std::nullopt});
        params.stateSets[state] = {{look}};
    }
    params.name = std::string(Enums::EntityName::BOSS_03);
    params.rotatables[Boss03Entity::BASE_ROTATABLE] = std::move(base);
    params.autoRotate = false;
    return params;
}

}  // namespace

// These names repeat the ones in withLooks, in the same order; a sheet renamed or added there has
// to change here too.
std::array<std::string, 9> Boss03Sprite::sheetFiles() {
    return {file("grandma_idle.png"), file("grandma_moving.png"), file("transition.png"),   file("wolf_idle.png"), file("wolf_moving.png"),
            file("wolf_howl.png"),    file("wolf_charge.png"),    file("wolf_attacking.png"), file("dead.png")};
}

Boss03Sprite::Boss03Sprite(engine::SpriteParams params) : Sprite(withLooks(std::move(params))) {}

void Boss03Sprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    const engine::Entity& e = entity();
    const std::string facing = utils::SpriteUtil::chooseRotatableSpriteSequence(movementAngle, 90, DIRECTIONS);
    // The order of these tests is the priority. The transition wins over everything, and the dead
    // look is reached only once IS_WOLF is set.
    if (e.hasState(Boss03Entity::TRANSITIONING)) {
        setState(TRANSITION);
    } else if (!e.hasState(Boss03Entity::IS_WOLF)) {
        setState(e.hasState(engine::Entity::MOVING) ? GRANDMA_MOVING : GRANDMA_IDLE, facing);
    } else if (e.isAlive() == false) {
        setState(DEAD);
    } else if (e.hasState(Boss03Entity::ATTACKING)) {
        // It snaps to the left while it last walked anywhere from straight down round to straight up.
        const double walked = utils::Number::floorMod(movementAngle, 360);
        // Folding the angle into 0 to 360 first lets negative angles work: -100 becomes 260 and
        // picks "180", while -90 becomes 270, just outside the range, and picks "0".
        setState(WOLF_ATTACKING, walked >= 90 && walked < 270 ? "180" : "0");
    } else if (e.hasState(Boss03Entity::CHARGING) || e.hasState(Boss03Entity::ESCAPING)) {
        setState(WOLF_CHARGING, facing);
    } else if (e.hasState(engine::Entity::MOVING)) {
        // Tested before HOWLING, so a wolf that is moving shows its walk even if the howling state
        // is set.
        setState(WOLF_MOVING, facing);
    } else if (e.hasState(Boss03Entity::HOWLING)) {
        setState(WOLF_HOWLING);
    } else {
        setState(WOLF_IDLE, facing);
    }
}

}  // namespace sprites

/*
 * Maps the boss's life, attack and movement states to one of four pictures. The constructor passes
 * its params through look, which builds the layers and registers them by state id before the base
 * class sees them. Each frame4realz then chooses a state and a sequence inside it: the shared
 * throw sequence for the strips, or a direction for the moving sheet.
 */
#include "scripts/sprites/boss04_sprite.h"

#include <utility>

#include "scripts/components/animation.h"
#include "scripts/entities/boss04_entity.h"
#include "scripts/enums.h"
#include "scripts/sprites/common/frame_strip.h"
#include "scripts/sprites/common/rotatable_layer.h"
#include "scripts/utils/sprite.h"

namespace sprites {

namespace {

using components::ComponentPtr;
using entities::Boss04Entity;

constexpr double FRAME = 128;
constexpr int THROW_FRAMES = 8;
constexpr double THROW_TIME = 400;
constexpr int DEATH_FRAMES = 10;
constexpr double DEATH_TIME = 1500;
constexpr double STANDING_ANGLE = 90;  // facing down the screen

std::string file(const char* name) { return std::string(Boss04Sprite::FOLDER) + name; }

// A row of frames played once.
ComponentPtr once(const char* name, int frames, double time) {
    // The death strip takes the name THROW_SEQUENCE too, so frame4realz can pass one sequence name
    // for all three strips. Renaming it for one strip means changing the matching setState call.
    return frameStrip({.image = file(name), .frames = frames, .sequence = Boss04Sprite::THROW_SEQUENCE, .time = time, .loopCount = 1});
}

engine::SpriteParams look(engine::SpriteParams params) {
    // One frame a direction, the directions side by side in one row.
    const std::pair<const char*, ComponentPtr> states[] = {
        {Boss04Sprite::MOVING_STATE, rotatableLayer(DirectionSheet{file("moving.png"), FRAME * Boss04Sprite::DIRECTIONS, FRAME, 1})},
        {Boss04Sprite::CLEAVER_THROW_STATE, once("cleaver_throw.png", THROW_FRAMES, THROW_TIME)},
        {Boss04Sprite::SAUCE_THROW_STATE, once("sauce_throw.png", THROW_FRAMES, THROW_TIME)},
        {Boss04Sprite::DEATH_STATE, once("sauce_death.png", DEATH_FRAMES, DEATH_TIME)}};
    engine::SpriteRotatable base;
    // Each layer is both a child of the base rotatable, which carries the vertical offset, and the
    // content of its state set. With the offset set here for all four, the picture does not jump
    // when the state changes.
    for (const auto& [id, layer] : states) {
        base.children.push_back({layer, std::nullopt, Boss04Sprite::PICTURE_OFFSET_Y});
        params.stateSets[id] = {{layer}};
    }
    params.name = std::string(Enums::EntityName::BOSS_04);
    params.rotatables[Boss04Entity::BASE_ROTATABLE] = std::move(base);
    return params;
}

}  // namespace

std::array<std::string, 4> Boss04Sprite::sheetFiles() {
    return {file("moving.png"), file("cleaver_throw.png"), file("sauce_throw.png"), file("sauce_death.png")};
}

Boss04Sprite::Boss04Sprite(engine::SpriteParams params) : Sprite(look(std::move(params))) {}

void Boss04Sprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    const engine::Entity& boss = entity();
    // An unset isAlive counts as dead here, since only an explicit true passes. Death is tested
    // first, so it overrides a throw still in progress.
    if (boss.isAlive() != true) {
        setState(DEATH_STATE, THROW_SEQUENCE);
    } else if (boss.hasState(Boss04Entity::ATTACKING_WITH_CLEAVER)) {
        setState(CLEAVER_THROW_STATE, THROW_SEQUENCE);
    } else if (boss.hasState(Boss04Entity::ATTACKING_WITH_SAUCE)) {
        setState(SAUCE_THROW_STATE, THROW_SEQUENCE);
    } else {
        // There is no standing picture: at rest he uses the moving sheet at 90, and the last
        // movementAngle is ignored until he moves again.
        const double facing = boss.hasState(engine::Entity::MOVING) ? movementAngle : STANDING_ANGLE;
        setState(MOVING_STATE, utils::SpriteUtil::chooseRotatableSpriteSequence(facing, 90, DIRECTIONS));
    }
}

}  // namespace sprites

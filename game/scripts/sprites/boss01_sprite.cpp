/*
 * Builds five scaled pictures under one turning part and shows the one that matches the entity's
 * state. Two are sheets with a row per direction and are played by a direction name; the other
 * three are single strips played by the name of their sequence. The names given in look and those
 * passed in frame4realz must therefore agree, as must the state ids.
 */
#include "scripts/sprites/boss01_sprite.h"

#include <string>
#include <utility>
#include <vector>

#include "scripts/components/animation.h"
#include "scripts/engine/entity.h"
#include "scripts/entities/boss01_entity.h"
#include "scripts/enums.h"
#include "scripts/sprites/common/rotatable_layer.h"
#include "scripts/utils/sprite.h"

namespace sprites {

namespace {

using components::ComponentPtr;

constexpr double FRAME = 128;
// Eight directions in rows of 128: 8 * 128 = 1024.
constexpr double SHEET_HEIGHT = 1024;
constexpr int MOVING_FRAMES = 4;

std::string file(const char* name) { return std::string(Boss01Sprite::FOLDER) + name; }

// Returns the pointer it was given, so that a part can be scaled in the expression that creates
// it. At 1.75 a frame of 128 is drawn 224 wide.
ComponentPtr scaled(ComponentPtr part) {
    part->setScale(Boss01Sprite::SCALE);
    return part;
}

// A strip of 128 px frames played as one sequence.
ComponentPtr strip(const char* name, int frames, components::AnimationSequence sequence) {
    components::AnimationParams p;
    p.file = file(name);
    p.frameWidth = p.frameHeight = FRAME;
    p.nbrOfFrames = frames;
    p.sheetWidth = FRAME * frames;
    p.sheetHeight = FRAME;
    p.sequences = std::vector<components::AnimationSequence>{std::move(sequence)};
    return scaled(components::Animation::create(p));
}

}  // namespace

engine::SpriteParams Boss01Sprite::look(engine::SpriteParams params) {
    const ComponentPtr idle = scaled(rotatableLayer(DirectionSheet{file("idle.png"), FRAME, SHEET_HEIGHT, 1}));
    // Four frames of 128 per direction make the sheet 512 wide. The frame size is not passed, so
    // DirectionSheet's own default applies.
    const ComponentPtr moving = scaled(rotatableLayer(DirectionSheet{file("moving.png"), FRAME * MOVING_FRAMES, SHEET_HEIGHT, MOVING_FRAMES}));
    const ComponentPtr eating = strip("eating.png", 4, {.name = "gobble", .start = 1, .count = 4, .time = 500});
    // Hurt and dead have a loop count of 1, so they play once; the eating strip sets none.
    const ComponentPtr hurt = strip("damage.png", 6, {.name = "hurt", .start = 1, .count = 6, .time = 700, .loopCount = 1});
    const ComponentPtr dead = strip("dead.png", 4, {.name = "dead", .start = 1, .count = 4, .time = 1250, .loopCount = 1});
    engine::SpriteRotatable base;
    // Each part must hang in the base as well as in its state set: the base places it, the set
    // decides when it shows.
    for (const ComponentPtr& part : {idle, moving, eating, hurt, dead}) base.children.push_back({part, std::nullopt, std::nullopt});
    params.name = std::string(Enums::EntityName::BOSS_01);
    params.rotatables[entities::Boss01Entity::BASE_ROTATABLE] = std::move(base);
    params.stateSets[IDLE_STATE] = {{idle}};
    params.stateSets[MOVING_STATE] = {{moving}};
    params.stateSets[EATING_STATE] = {{eating}};
    params.stateSets[HURT_STATE] = {{hurt}};
    params.stateSets[DEAD_STATE] = {{dead}};
    params.autoRotate = false;
    return params;
}

Boss01Sprite::Boss01Sprite(engine::SpriteParams params) : Sprite(look(std::move(params))) {}

void Boss01Sprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    const engine::Entity& farmer = entity();
    // The order of the tests is the priority: a farmer who is hurt while gobbling shows the hurt
    // strip, and one who is no longer alive shows the fall whatever other states are set.
    if (farmer.isAlive() == false) {
        setState(DEAD_STATE, "dead");
    } else if (farmer.hasState(engine::Entity::DAMAGED)) {
        setState(HURT_STATE, "hurt");
    } else if (farmer.hasState(entities::Boss01Entity::GOBBLING)) {
        setState(EATING_STATE, "gobble");
    } else {
        const char* state = farmer.hasState(engine::Entity::MOVING) ? MOVING_STATE : IDLE_STATE;
        // Only these two sheets have directions, so the movement angle is turned into a sequence
        // name here and nowhere else.
        setState(state, utils::SpriteUtil::chooseRotatableSpriteSequence(movementAngle, 90, DIRECTIONS));
    }
}

}  // namespace sprites

/*
 * Builds four pictures, a still one, a two-sided walk and two strips, and shows one of them
 * according to the entity's state. Each frame first brings the side shown up to date from the
 * movement angle, then picks the state by priority; only the walking state uses the side. The side
 * is kept in facing_ between frames, so it survives states that do not show it.
 */
#include "scripts/sprites/ally02_sprite.h"

#include <utility>
#include <vector>

#include "scripts/components/animation.h"
#include "scripts/engine/entity.h"
#include "scripts/entities/ally02_entity.h"
#include "scripts/enums.h"
#include "scripts/sprites/common/image_part.h"
#include "scripts/sprites/common/rotatable_layer.h"
#include "scripts/utils/sprite.h"

namespace sprites {

namespace {

constexpr double FRAME = 128;
constexpr int MOVING_FRAMES = 4;
// Striking frames are twice as wide and high as the others, so the strip is 4 * 256 = 1024 wide
// and 256 high.
constexpr double STRIKE_FRAME = 256;
constexpr int STRIKE_FRAMES = 4;
constexpr double STRIKE_TIME = 500;
constexpr int DEAD_FRAMES = 7;
constexpr double DEAD_TIME = 1500;
constexpr int FRAME_MOD = 3;
constexpr int DIRECTIONS = 8;

std::string file(const char* name) { return std::string(Ally02Sprite::FOLDER) + name; }

// Describes a sheet of square frames in a single row, so its width is frame times frames and its
// height one frame. The sequence's name is what setState must pass to play it.
components::ComponentPtr strip(const char* name, double frame, int frames, components::AnimationSequence sequence) {
    components::AnimationParams p;
    p.file = file(name);
    p.frameWidth = p.frameHeight = frame;
    p.nbrOfFrames = frames;
    p.sheetWidth = frame * frames;
    p.sheetHeight = frame;
    p.sequences = std::vector<components::AnimationSequence>{std::move(sequence)};
    return components::Animation::create(p);
}

}  // namespace

engine::SpriteParams Ally02Sprite::look(engine::SpriteParams params) {
    utils::SpriteUtil::RotatableSpriteParams walking;
    walking.image = file("moving.png");
    walking.width = walking.height = FRAME;
    walking.sheetWidth = FRAME * MOVING_FRAMES;
    // Two rows of 128, one for each side, in place of the eight a full set of directions would
    // need.
    walking.sheetHeight = 2 * FRAME;
    walking.framesPerDirection = MOVING_FRAMES;
    // The first row faces left, so the sequences begin at 180, the text held by FACING_LEFT.
    walking.startingAngle = 180;
    const components::ComponentPtr idle = imagePart(file("idle.png"), FRAME, FRAME);
    const components::ComponentPtr moving = rotatableLayer(std::move(walking));
    const components::ComponentPtr attacking =
        strip("attacking.png", STRIKE_FRAME, STRIKE_FRAMES, {.name = "attacking", .start = 1, .count = STRIKE_FRAMES, .time = STRIKE_TIME});
    // Seven frames over 1500, with a loop count of 1 so that the fall is not repeated; the
    // striking strip sets no loop count.
    const components::ComponentPtr dead =
        strip("dead.png", FRAME, DEAD_FRAMES, {.name = "dead", .start = 1, .count = DEAD_FRAMES, .time = DEAD_TIME, .loopCount = 1});
    params.name = std::string(Enums::EntityName::ALLY_02);
    for (const components::ComponentPtr& part : {idle, moving, attacking, dead}) params.children.push_back({part, std::nullopt, std::nullopt});
    params.stateSets[IDLE_STATE] = {{idle}};
    params.stateSets[MOVING_STATE] = {{moving}};
    params.stateSets[ATTACKING_STATE] = {{attacking}};
    params.stateSets[DEAD_STATE] = {{dead}};
    // The turning part is registered under the entity's key but left empty, as the pictures were
    // added as direct children above.
    params.rotatables[entities::Ally02Entity::BASE_ROTATABLE] = {};
    params.autoRotate = false;
    params.frameMod = FRAME_MOD;
    return params;
}

Ally02Sprite::Ally02Sprite(engine::SpriteParams params) : Sprite(look(std::move(params))) {}

// Of the eight directions, those with a leftward part show the left and those with a rightward
// part the right; straight up and down keep the side.
void Ally02Sprite::face(double angle) {
    // Sequence names are angles written as text, so the name can be read back as a number;
    // std::stod would throw on a name that does not start with one.
    const double direction = std::stod(utils::SpriteUtil::chooseRotatableSpriteSequence(angle, 90, DIRECTIONS));
    // Strict bounds leave 90 and 270 out of both tests: 135 sets the left, 45 sets the right, and
    // 90 leaves facing_ alone.
    if (direction > 90 && direction < 270) facing_ = FACING_LEFT;
    if (direction < 90 || direction > 270) facing_ = FACING_RIGHT;
}

void Ally02Sprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    // Done before the state is chosen, so a turn made while striking already counts when the walk
    // is shown again.
    face(movementAngle);
    if (entity().hasState(engine::Entity::DEAD)) {
        setState(DEAD_STATE, "dead");
    } else if (entity().hasState(entities::Ally02Entity::ATTACKING)) {
        setState(ATTACKING_STATE, "attacking");
    } else if (entity().hasState(engine::Entity::MOVING)) {
        setState(MOVING_STATE, facing_);
    } else {
        setState(IDLE_STATE);
    }
}

}  // namespace sprites

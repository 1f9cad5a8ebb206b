/*
 * Builds the pictures of the sprite once and then, on each frame, picks the one that fits the
 * entity's state. The static look fills the parameters before the base Sprite is constructed,
 * tying each state id to one part; frame4realz later selects by those ids, passing a direction for
 * the living states.
 */
#include "scripts/sprites/ally01_sprite.h"

#include <string>
#include <utility>

#include "scripts/engine/entity.h"
#include "scripts/entities/ally01_entity.h"
#include "scripts/enums.h"
#include "scripts/sprites/common/image_part.h"
#include "scripts/sprites/common/rotatable_layer.h"
#include "scripts/utils/sprite.h"

namespace sprites {

namespace {

constexpr double FRAME = 96;
// Eight rows of 96, one for each of the DIRECTIONS: 8 * 96 = 768.
constexpr double SHEET_HEIGHT = 768;
constexpr int MOVING_FRAMES = 4;
constexpr int FRAME_MOD = 3;

DirectionSheet sheet(const char* name, double width, int framesPerDirection) {
    return {std::string(Ally01Sprite::FOLDER) + name, width, SHEET_HEIGHT, framesPerDirection, FRAME};
}

}  // namespace

engine::SpriteParams Ally01Sprite::look(engine::SpriteParams params) {
    const components::ComponentPtr idle = rotatableLayer(sheet("idle.png", FRAME, 1));
    // Four frames side by side make this sheet 4 * 96 = 384 wide, while the idle and damage sheets
    // have a single frame per direction.
    const components::ComponentPtr moving = rotatableLayer(sheet("moving.png", FRAME * MOVING_FRAMES, MOVING_FRAMES));
    const components::ComponentPtr damage = rotatableLayer(sheet("damage.png", FRAME, 1));
    const components::ComponentPtr dead = imagePart(std::string(FOLDER) + "dead.png", FRAME, FRAME);
    engine::SpriteRotatable base;
    // The pointers hung here are the ones the state sets below refer to, so a state selects a part
    // that is already in the turning base.
    for (const components::ComponentPtr& part : {idle, moving, damage, dead}) base.children.push_back({part, std::nullopt, std::nullopt});
    params.name = std::string(Enums::EntityName::ALLY_01);
    params.rotatables[entities::Ally01Entity::BASE_ROTATABLE] = std::move(base);
    params.stateSets[IDLE_STATE] = {{idle}};
    params.stateSets[MOVING_STATE] = {{moving}};
    params.stateSets[DAMAGE_STATE] = {{damage}};
    params.stateSets[DEAD_STATE] = {{dead}};
    params.frameMod = FRAME_MOD;
    return params;
}

Ally01Sprite::Ally01Sprite(engine::SpriteParams params) : Sprite(look(std::move(params))) {}

void Ally01Sprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    if (entity().hasState(engine::Entity::DEAD)) {
        // The fallen picture is a single image without directions, so no sequence is passed.
        setState(DEAD_STATE);
        return;
    }
    const char* state = entity().hasState(engine::Entity::DAMAGED) ? DAMAGE_STATE : entity().hasState(engine::Entity::MOVING) ? MOVING_STATE : IDLE_STATE;
    setState(state, utils::SpriteUtil::chooseRotatableSpriteSequence(movementAngle, 90, DIRECTIONS));
}

}  // namespace sprites

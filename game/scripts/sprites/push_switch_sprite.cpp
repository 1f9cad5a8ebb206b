/*
 * Lays out the switch's base pictures and its two turning ones when the sprite is built. Redraws
 * then only choose between the plain and the glowing base. The lever and target pictures hang on
 * rotatables keyed by the entity's own names for them, so the redraw sets no angle itself.
 */
#include "scripts/sprites/push_switch_sprite.h"

#include <string>

#include "scripts/entities/push_switch_entity.h"
#include "scripts/sprites/common/image_part.h"

namespace sprites {

namespace {

using Switch = entities::PushSwitchEntity;

constexpr const char* IDLE = "0";
constexpr const char* GLOWING = "1";

// The picture is set 41 units from the pivot, so turning the rotatable swings it round on that
// radius: a half turn puts its centre 41 units out on the opposite side.
engine::SpriteChild atLever(const char* file) {
    const std::string path = std::string(PushSwitchSprite::FOLDER) + file;
    return {imagePart(path, Switch::PADDLE_WIDTH, Switch::PADDLE_HEIGHT), 0.0, -PushSwitchSprite::LEVER_IMAGE_DISTANCE};
}

}  // namespace

engine::SpriteParams PushSwitchSprite::with(engine::SpriteParams params) {
    if (params.entity) params.name = params.entity->name;
    params.autoRotate = false;
    params.frameMod = 1;
    params.synchRotatableAngles = true;
    const std::string folder = FOLDER;
    auto base = imagePart(folder + "switch.png", Switch::BASE_SIZE, Switch::BASE_SIZE);
    auto glow = imagePart(folder + "switch_glow.png", Switch::BASE_SIZE, Switch::BASE_SIZE);
    params.children.push_back({base, std::nullopt, std::nullopt});
    params.children.push_back({glow, std::nullopt, std::nullopt});
    // The same two images serve as children and as state members, so choosing a state shows one
    // and hides the other.
    params.stateSets[IDLE].members = {base};
    params.stateSets[GLOWING].members = {glow};
    engine::SpriteRotatable lever;
    lever.children = {atLever("switch_handle.png")};
    lever.toFront = true;
    params.rotatables[Switch::LEVER] = std::move(lever);
    engine::SpriteRotatable target;
    target.children = {atLever("switch_empty.png")};
    params.rotatables[Switch::TARGET] = std::move(target);
    return params;
}

PushSwitchSprite::PushSwitchSprite(engine::SpriteParams params) : Sprite(with(std::move(params))) {}

void PushSwitchSprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    setState(entity().hasState(Switch::TRIGGERED) ? GLOWING : IDLE);
}

}  // namespace sprites

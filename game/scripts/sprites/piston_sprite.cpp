/*
 * Builds the piston's pictures, hangs them on its turning block and slides two of them when the
 * firing flag changes. The rod and block images are made before the base sprite, because the base
 * draws them and rod_ and block_ must point at the same objects. Each redraw compares the flag
 * with shownFiring_, the state shown last.
 */
#include "scripts/sprites/piston_sprite.h"

#include "scripts/entities/piston_entity.h"
#include "scripts/sprites/common/image_part.h"

namespace sprites {

namespace {

constexpr const char* FOLDER = "images/sprites/objects/Piston/";

}  // namespace

PistonSprite::PistonSprite(engine::SpriteParams params)
    : PistonSprite(std::move(params), Parts{imagePart(std::string(FOLDER) + "rod.png", 10, 32),
                                            imagePart(std::string(FOLDER) + "block.png", 64, 32)}) {}

// The parts are lent to with() for the base first and moved into the members afterwards; moved
// earlier, they would hang empty pointers on the block.
PistonSprite::PistonSprite(engine::SpriteParams params, Parts parts)
    : Sprite(with(std::move(params), parts)), rod_(std::move(parts.rod)), block_(std::move(parts.block)) {}

engine::SpriteParams PistonSprite::with(engine::SpriteParams params, const Parts& parts) {
    using Piston = entities::PistonEntity;
    if (params.entity) params.name = params.entity->name;
    params.autoRotate = false;
    params.frameMod = 2;
    params.synchRotatableAngles = true;
    engine::SpriteRotatable block;
    block.children.push_back({parts.rod, 0.0, ROD_REST_Y});
    block.children.push_back({parts.block, 0.0, BLOCK_REST_Y});
    // The cast gives null for no entity or another kind, and the handle is then left out.
    const auto* piston = dynamic_cast<const Piston*>(params.entity);
    if (piston && piston->rotatable)
        block.children.push_back({imagePart("images/sprites/objects/push_switch/switch_handle.png", 32, 128), 0.0, -64.0});
    block.children.push_back({imagePart(std::string(FOLDER) + "base.png", 64, 32), 0.0, -16.0});
    params.rotatables[Piston::BLOCK] = std::move(block);
    return params;
}

void PistonSprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    const bool firing = entity().hasState(entities::PistonEntity::FIRING);
    // A slide starts only on a change; without this return a new one would begin at each redraw
    // while the flag holds.
    if (firing == shownFiring_) return;
    shownFiring_ = firing;
    if (firing) {
        slide(ROD_OUT_Y, BLOCK_OUT_Y);
    } else {
        slide(ROD_REST_Y, BLOCK_REST_Y);
    }
}

// On the piston's own scope, so a slide never outlives the piston.
void PistonSprite::slide(double rodY, double blockY) {
    components::Scope& scope = entity().scope();
    scope.to(rod_->display.primaryObject, {.y = rodY, .time = SLIDE_TIME});
    scope.to(block_->display.primaryObject, {.y = blockY, .time = SLIDE_TIME});
}

}  // namespace sprites

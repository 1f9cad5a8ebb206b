/*
 * Creates five looks up front and shows one at a time by state. withLooks puts each look both in
 * the base rotatable and, alone, in a state set under its own id, so setState with that id picks
 * it. Each frame then chooses the id from the entity's dead, damaged and moving states, and the
 * direction from baseAngle.
 */
#include "scripts/sprites/mini_boss01_sprite.h"

#include <utility>

#include "scripts/entities/mini_boss01_entity.h"
#include "scripts/enums.h"
#include "scripts/sprites/common/frame_strip.h"
#include "scripts/sprites/common/rotatable_layer.h"
#include "scripts/utils/sprite.h"

namespace sprites {

namespace {

using components::ComponentPtr;
using entities::MiniBoss01Entity;

// A walking row holds four frames of 128, hence 512; a standing row holds one.
constexpr double STANDING_SHEET_WIDTH = 128, WALKING_SHEET_WIDTH = 512, SHEET_HEIGHT = 2048;
constexpr int WALKING_FRAMES = 4;
constexpr int DEAD_FRAMES = 2;
constexpr double DEAD_TIME = 800;

std::string file(const char* name) { return std::string(MiniBoss01Sprite::FOLDER) + name; }

ComponentPtr standing(const char* name) { return rotatableLayer(DirectionSheet{file(name), STANDING_SHEET_WIDTH, SHEET_HEIGHT, 1}); }
ComponentPtr walking(const char* name) {
    return rotatableLayer(DirectionSheet{file(name), WALKING_SHEET_WIDTH, SHEET_HEIGHT, WALKING_FRAMES});
}

engine::SpriteParams withLooks(engine::SpriteParams params) {
    const std::pair<const char*, ComponentPtr> looks[] = {
        {MiniBoss01Sprite::IDLE, standing("idle.png")},
        {MiniBoss01Sprite::IDLE_DAMAGE, standing("idle_damage.png")},
        {MiniBoss01Sprite::MOVING, walking("moving.png")},
        {MiniBoss01Sprite::MOVING_DAMAGE, walking("moving_damage.png")},
        // Twitching on the ground, back and forth for as long as it lies there.
        {MiniBoss01Sprite::DEAD,
         frameStrip({.image = file("dead.png"), .frames = DEAD_FRAMES, .sequence = "dead", .time = DEAD_TIME, .loopDirection = "bounce"})}};
    engine::SpriteRotatable base;
    // The same component goes into both places; a separate copy in the state set would not be the
    // child that is drawn.
    for (const auto& [state, look] : looks) {
        base.children.push_back({look, std::nullopt, std::nullopt});
        params.stateSets[state] = {{look}};
    }
    params.name = std::string(Enums::EntityName::MINI_BOSS_01);
    params.rotatables[MiniBoss01Entity::BASE_ROTATABLE] = std::move(base);
    params.autoRotate = false;
    return params;
}

}  // namespace

// Must list the same names withLooks uses, or a sheet would be missed when the level loads them.
std::array<std::string, 5> MiniBoss01Sprite::sheetFiles() {
    return {file("idle.png"), file("idle_damage.png"), file("moving.png"), file("moving_damage.png"), file("dead.png")};
}

MiniBoss01Sprite::MiniBoss01Sprite(engine::SpriteParams params) : Sprite(withLooks(std::move(params))) {}

// Falls back to movementAngle when the entity is not a MiniBoss01Entity or is not firing.
double MiniBoss01Sprite::baseAngle() const {
    const auto* grimtrotter = dynamic_cast<const MiniBoss01Entity*>(&entity());
    return grimtrotter && grimtrotter->hasState(MiniBoss01Entity::FIRING) ? grimtrotter->firingAngle : movementAngle;
}

void MiniBoss01Sprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    const engine::Entity& e = entity();
    // Death outranks the other states and returns early, without a direction, because the strip
    // has just the "dead" sequence.
    if (e.hasState(engine::Entity::DEAD)) {
        setState(DEAD);
        return;
    }
    const bool moving = e.hasState(engine::Entity::MOVING);
    // Damage and movement combine: damaged while moving gives "movingDamage", undamaged and still
    // gives "idle".
    const char* look = e.hasState(engine::Entity::DAMAGED) ? (moving ? MOVING_DAMAGE : IDLE_DAMAGE) : (moving ? MOVING : IDLE);
    setState(look, utils::SpriteUtil::chooseRotatableSpriteSequence(baseAngle(), 90, DIRECTIONS));
}

}  // namespace sprites

/*
 * Cuts a plate sheet into two images and gives each to a state of its own. Redraws then pick the
 * state from the entity's down flag. The sheet is chosen once, when the sprite is built, so a
 * later change of the entity's type does not show.
 */
#include "scripts/sprites/pressure_switch_sprite.h"

#include <utility>

#include "scripts/components/image.h"
#include "scripts/entities/pressure_switch_entity.h"
#include "scripts/enums.h"
#include "scripts/utils/graphics.h"

namespace sprites {

namespace {

using entities::PressureSwitchEntity;

engine::SpriteParams withPlate(engine::SpriteParams params) {
    const auto* plate = dynamic_cast<const PressureSwitchEntity*>(params.entity);
    // Without a pressure switch entity the type falls back to wood, so there is still a sheet to
    // name.
    const std::string type = plate ? plate->pressureSwitchType : std::string(Enums::PressureSwitchType::WOOD);
    utils::GraphicsUtil::SheetOptions options;
    options.frameWidth = options.frameHeight = PressureSwitchEntity::SIZE;
    options.numFrames = 2;
    // The two square frames lie side by side, so the sheet is two sizes wide and one high; frame 1
    // is the plate up and frame 2 the plate down.
    options.sheetContentWidth = 2 * PressureSwitchEntity::SIZE;
    options.sheetContentHeight = PressureSwitchEntity::SIZE;
    const platform::ImageSheetPtr sheet =
        utils::GraphicsUtil::newImageSheet(std::string(PressureSwitchSprite::FOLDER) + type + "_pressure_plate.png", options);
    const auto frame = [&](int number) {
        components::ImageParams p;
        p.sheet = sheet;
        p.frame = number;
        p.width = p.height = PressureSwitchEntity::SIZE;
        return components::Image::create(p);
    };
    const components::ComponentPtr up = frame(1), down = frame(2);
    params.name = std::string(Enums::EntityName::PRESSURE_SWITCH);
    params.children = {{up, std::nullopt, std::nullopt}, {down, std::nullopt, std::nullopt}};
    params.stateSets[PressureSwitchSprite::UP_STATE] = {{up}};
    params.stateSets[PressureSwitchSprite::DOWN_STATE] = {{down}};
    params.autoRotate = false;
    params.frameMod = 1;
    return params;
}

}  // namespace

PressureSwitchSprite::PressureSwitchSprite(engine::SpriteParams params) : Sprite(withPlate(std::move(params))) {}

void PressureSwitchSprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    setState(entity().hasState(PressureSwitchEntity::DOWN) ? DOWN_STATE : UP_STATE);
}

}  // namespace sprites

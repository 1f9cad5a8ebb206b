/*
 * Builds a car of each type in each direction and checks that the westward car is the eastward one
 * mirrored. The first two layers flip by their x scale, the wheels' places by negated x, and the
 * front wheel's frames run backwards. The coupe's uneven places, 80 and -85, show that each
 * wheel's own place is negated.
 */
#include "scripts/sprites/car_sprite.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/machines_test_support.h"
#include "platform/display/sprite.h"
#include "scripts/engine/world.h"
#include "scripts/entities/car_entity.h"

namespace {

using entities::CarEntity;
namespace World = engine::World;

TEST(CarLook, DrivingWestMirrorsThePicturesTheWheelPlacesAndTheWheelsTurning) {
    const struct {
        const char* carType;
        const char* direction;
        double xScale, frontX, rearX;
        int turn;  // the sheet frame that follows each one
    } cases[] = {
        {"sedan", "east", 1, 90, -90, 1},
        {"sedan", "west", -1, -90, 90, -1},
        {"coupe", "east", 1, 80, -85, 1},
        {"coupe", "west", -1, -80, 85, -1},
    };
    for (const auto& c : cases) {
        machinetest::MachineRun run;
        auto& car = run.add<CarEntity>("car", 640, 300, {{"carType", c.carType}, {"movementDirection", c.direction}});
        const auto& parts = World::getSprite(car.worldIndex)->getComposite()->children();
        ASSERT_GE(parts.size(), 4u);
        EXPECT_EQ(parts[0].component->getXScale(), c.xScale) << c.carType << " " << c.direction;
        EXPECT_EQ(parts[1].component->getXScale(), c.xScale) << c.carType << " " << c.direction;
        EXPECT_EQ(parts[2].component->getX(), c.frontX) << c.carType << " " << c.direction;
        EXPECT_EQ(parts[3].component->getX(), c.rearX) << c.carType << " " << c.direction;
        EXPECT_EQ(parts[2].component->getY(), sprites::CarSprite::WHEEL_Y);
        auto* wheel = dynamic_cast<platform::Sprite*>(parts[2].component->display.primaryObject.get());
        ASSERT_NE(wheel, nullptr);
        run.step(9);  // it sets off, and its wheels start turning
        const int before = wheel->sheetFrame();
        run.step(3);  // 100 ms: a quarter of the 400 ms turn
        // The sheet frames count 1 to 4, so the sum is done from 0 and wrapped, and the added 4
        // keeps it from going negative. From frame 1 heading west, (0 - 1 + 4) % 4 + 1 gives 4.
        EXPECT_EQ(wheel->sheetFrame(), (before - 1 + c.turn + 4) % 4 + 1) << c.carType << " " << c.direction;
    }
}

}  // namespace

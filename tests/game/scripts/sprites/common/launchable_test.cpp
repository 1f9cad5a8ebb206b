// A thrown item's flight: the arc from the thrower to the landing point, its 600 ms of unpaused
// time, the pause that holds it mid-air, and a World that ends under it.
#include "scripts/sprites/common/launchable.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/projectile_test_support.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/enums.h"
#include "scripts/utils/event_bus.h"

namespace {

using namespace projectiletest;
using sprites::Launchable;
const std::string HAM(Enums::EntityName::LAUNCHABLE_01);

// The hero at (1000, 1000) throws at the point 64 px below him, as Ok at once does.
struct Throw {
    Throw() {
        run.init();
        hero = run.firer(1000, 1000);
        run.step(2);
        // The item stands at its landing point, so its picture begins at 1000 - 1064 = -64
        // relative to it. The hero must exist first, as his handle goes in as the firing entity.
        grenade = run.add(HAM, 1000, 1064, {{"effectRadius", 150}, {"firingEntity", engine::handleValue(hero)}});
    }
    // Looked up anew on each call, so it works only while the item exists.
    Launchable& sprite() { return *dynamic_cast<Launchable*>(World::getSprite(grenade.worldIndex)); }
    platform::Point image() { return {sprite().mainImage->getX(), sprite().mainImage->getY()}; }
    std::size_t transitions() { return run.harness.runtime().transitions().activeCount(); }

    PropsRun run;
    EntityHandle hero, grenade;
};

TEST(LaunchableFlight, ArcsFromTheThrowerOverAHundredPixelsAndLandsAfterSixHundredMilliseconds) {
    Throw t;
    EXPECT_TRUE(t.sprite().mainImage->isVisible());
    EXPECT_DOUBLE_EQ(t.image().x, 0);
    EXPECT_DOUBLE_EQ(t.image().y, -64) << "it leaves from the thrower";
    EXPECT_DOUBLE_EQ(t.sprite().midpointX, 0);
    EXPECT_DOUBLE_EQ(t.sprite().midpointY, -32 - Launchable::DEFAULT_LAUNCH_HEIGHT);
    const auto picture = t.sprite().mainImage;
    double highest = 0;
    for (int frame = 0; frame < 17; ++frame) {
        t.run.step();
        // Upward is negative y, so the smallest value seen is the top of the arc.
        highest = std::min(highest, t.image().y);
    }
    EXPECT_NEAR(highest, t.sprite().midpointY, 1);
    EXPECT_TRUE(t.run.exists(t.grenade)) << "still in the air at 567 ms";
    // A frame is a thirtieth of a second, so these two bring the flight from 567 to 633 ms, past
    // its 600.
    t.run.step(2);
    EXPECT_FALSE(t.run.exists(t.grenade));
    EXPECT_DOUBLE_EQ(picture->getAngle(), 360) << "one full turn";
    EXPECT_EQ(utils::EventBus::shared().listenerCount("worldPaused"), 0u);
}

TEST(LaunchableFlight, PausingTheWorldHoldsTheItemMidAirUntilItResumes) {
    Throw t;
    t.run.step(5);
    World::pause();
    const platform::Point held = t.image();
    // Sixty frames are two seconds, over three times the whole flight.
    t.run.step(60);
    EXPECT_DOUBLE_EQ(t.image().x, held.x);
    EXPECT_DOUBLE_EQ(t.image().y, held.y);
    EXPECT_TRUE(t.run.exists(t.grenade));
    World::resume();
    // Five frames used 167 ms before the pause; these eleven make it 533 ms, and the next three
    // 633 ms.
    t.run.step(11);
    EXPECT_TRUE(t.run.exists(t.grenade)) << "the flight had 430 ms to go";
    t.run.step(3);
    EXPECT_FALSE(t.run.exists(t.grenade));
}

TEST(LaunchableFlight, AWorldThatEndsMidFlightTakesTheFlightAndItsLandingWithIt) {
    Throw t;
    t.run.step(5);
    // Without a running transition here, the zero after the World's end would prove nothing.
    ASSERT_GT(t.transitions(), 0u);
    World::destroy();
    EXPECT_EQ(t.transitions(), 0u);
    EXPECT_EQ(utils::EventBus::shared().listenerCount("worldPaused"), 0u);
    // A second passes, well beyond the landing time, so a landing left behind would still get its
    // chance to run.
    t.run.step(30);
}

}  // namespace

/*
 * Pins down how a gem counter keeps its total: it loads the number from the inventory when made,
 * works on that copy, and writes it back on deductions, at the last landing of a reward, on
 * saveGems and on destroy. The first tests drive it through the harness in frames of about 33 ms.
 * Those in `pickups` run a whole map, where a pickup event makes the counter of the running level
 * fly images to its icon. Landing times are counted in frames, so moving a check changes the total
 * it sees.
 */
#include "scripts/controls/gem_counter.h"

#include <gtest/gtest.h>

#include "equip_control_test_fixture.h"
#include "game/scripts/entities/props_test_support.h"
#include "scripts/engine/camera.h"
#include "scripts/engine/world.h"
#include "scripts/levels/level.h"
#include "scripts/services/loot.h"

namespace controls {
namespace {

using services::InventoryService::get;
namespace Item = services::InventoryService::Item;

// The sign takes no part in the grouping: -999 has three digits and stays as it is, while -1234
// gets its comma after the 1.
TEST(FormatNumber, CommasBeforeEachGroupOfThreeFromTheRight) {
    const struct {
        double amount;
        const char* text;
    } cases[] = {{0, "0"}, {500, "500"}, {999, "999"}, {1000, "1,000"}, {5000, "5,000"}, {1234567, "1,234,567"},
                 {-1200, "-1,200"}, {-999, "-999"}, {-1234, "-1,234"}, {100000, "100,000"}};
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.amount), c.text) << c.amount;
}

class GemCounterTest : public controls_test::EquipScreenTest {};

TEST_F(GemCounterTest, ShowsTheInventoryTotalAndHoldsItsOwnCopy) {
    const auto counter = gems(1234);
    EXPECT_EQ(counter->getGemCount(), 1234);
    EXPECT_EQ(counter->display.countText->getText(), "1,234");
    services::InventoryService::save(Item::GEM, 50);
    EXPECT_EQ(counter->getGemCount(), 1234);
}

TEST_F(GemCounterTest, DeductingShowsAndSavesAtOnceWithoutALowerBound) {
    const auto counter = gems(1234);
    counter->deductGems(1000);
    EXPECT_EQ(counter->display.countText->getText(), "234");
    EXPECT_EQ(get(Item::GEM), 234);
    // An empty amount takes nothing off. The next deduction goes below zero, 234 - 1434 = -1200,
    // and is neither stopped at 0 nor left out of the save.
    counter->deductGems(std::nullopt);
    EXPECT_EQ(get(Item::GEM), 234);
    counter->deductGems(1434);
    EXPECT_EQ(counter->display.countText->getText(), "-1,200");
    EXPECT_EQ(get(Item::GEM), -1200);
}

TEST_F(GemCounterTest, ARewardLandsGemByGemAndSavesWithTheLast) {
    const auto counter = gems(0);
    int completions = 0;
    // 1234 does not divide evenly among ten gems, yet the shares must add up to exactly that. At
    // 2000 ms the gems that started later than 1000 ms are still flying, which puts the total in
    // between.
    counter->addGems({.qty = 1234, .x = 200, .y = 200, .onComplete = [&] { ++completions; }});
    // Ten gems start 200 ms apart and fly 1000 ms each: the last lands at 2800 ms.
    h.step(60);  // 2000 ms
    EXPECT_GT(counter->getGemCount(), 0);
    EXPECT_LT(counter->getGemCount(), 1234);
    EXPECT_EQ(get(Item::GEM), 0);
    EXPECT_EQ(completions, 0);
    h.step(30);
    EXPECT_EQ(counter->getGemCount(), 1234);
    EXPECT_EQ(get(Item::GEM), 1234);
    EXPECT_EQ(completions, 1);
    counter->addGems({.qty = 0, .onComplete = [&] { ++completions; }});
    h.step(90);
    EXPECT_EQ(completions, 1);
}

TEST_F(GemCounterTest, SavesOnSaveGemsAndOnDestroyCountingGemsStillInTheAir) {
    services::InventoryService::save(Item::GEM, 10);
    const auto counter = GemCounter::create();
    counter->addGems({.qty = 5});
    h.step(45);
    EXPECT_EQ(get(Item::GEM), 15);
    services::InventoryService::save(Item::GEM, 0);
    counter->saveGems();
    EXPECT_EQ(get(Item::GEM), 15);
    counter->addGems({.qty = 100});
    // Three frames are 100 ms of a 1000 ms flight, so none of the 100 has landed when destroy adds
    // them to the 15. The later steps make sure no leftover landing counts them a second time.
    h.step(3);
    counter->destroy();
    EXPECT_EQ(get(Item::GEM), 115);
    h.step(60);
    EXPECT_EQ(counter->getGemCount(), 115);
}

TEST_F(GemCounterTest, ARightPlacedCounterGrowsToTheLeft) {
    services::InventoryService::save(Item::GEM, 5);
    const auto counter = GemCounter::create({.right = 400, .top = 0});
    EXPECT_DOUBLE_EQ(counter->getRight(), 395);
    const double left = counter->getLeft();
    // A negative deduction adds: 5 + 100000 gives the much longer 100,005. The text has to grow to
    // the left, because the right edge is what the counter was placed by.
    counter->deductGems(-100000);
    EXPECT_DOUBLE_EQ(counter->getRight(), 395);
    EXPECT_LT(counter->getLeft(), left);
}

// Gems the hero picks up in a running level: real gems on the test map, a hero that walks into
// their sensing circle, the level's map shown at half size under a camera zoomed to 1.5.
namespace pickups {

using engine::Entity;
using engine::EntityHandle;
namespace World = engine::World;

// Two different factors keep position and size apart: a gem at 600 must appear at 600 * 0.5 = 300
// but be drawn 32 * 1.5 = 48 wide.
constexpr double MAP_SCALE = 0.5, ZOOM = 1.5;
constexpr int COLLECT_FRAMES = 3;   // the 100 ms to the hero
constexpr int LANDING_FRAMES = 34;  // the 1100 ms until it lands, and a frame

class GemPickupTest : public testing::Test {
protected:
    // The order matters: the map is scaled while the run still owns it, then moves to the level,
    // and the 100 gems are saved before the counter is made because it loads its total at that
    // moment.
    GemPickupTest() {
        world.init();
        world.listen("pickupLoot");
        world.run.tileMap->getMapLayout()->setScale(MAP_SCALE);
        engine::Camera::init({.width = 3072, .height = 2048});
        engine::Camera::zoom(ZOOM);
        level->map = std::move(world.run.tileMap);
        services::InventoryService::save(Item::GEM, 100);
        counter = GemCounter::create({.left = 10, .top = 10, .level = level});
    }
    // The counter goes first, while level and camera are still there, and the map returns to the
    // run it was taken from before the members are destroyed.
    ~GemPickupTest() override {
        counter->destroy();
        engine::Camera::destroy();
        world.run.tileMap = std::move(level->map);
    }
    // A gem of `value` at (600, y), and a hero stepping into its circle.
    EntityHandle pickUp(double value, double y = 600) {
        const EntityHandle gem = world.add("gem", 600, y, {{"value", value}}).handle();
        world.add("figure", 650, y);
        // Earlier pickups stay in `heard`, so a new one shows as growth over the present size. The
        // loop ends at the tick that reports it and gives up after ten.
        const std::size_t before = world.heard.size();
        for (int i = 0; i < 10 && world.heard.size() == before; ++i) world.ticks(1);
        EXPECT_EQ(world.heard.size(), before + 1) << "the gem was not picked up";
        return gem;
    }
    static platform::Point at(const components::Image& image) { return image.getGlobalCoordinates(); }

    proptest::PropWorld world;
    std::shared_ptr<levels::Level> level = std::make_shared<levels::Level>(levels::LevelActions{});
    GemCounterPtr counter;
};

TEST_F(GemPickupTest, APickedUpGemFliesByTheHeroIntoTheIconAndIsSavedAsItLands) {
    pickUp(5);
    const auto flying = counter->getFlyingGems();
    ASSERT_EQ(flying.size(), 2u);
    for (const auto& image : flying) {
        // Where the gem lay on the half-size map, as large as the zoomed camera drew it.
        EXPECT_NEAR(at(*image).x, 600 * MAP_SCALE, 4);  // the hero's hit box nudges it a little
        EXPECT_NEAR(at(*image).y, 600 * MAP_SCALE, 4);
        EXPECT_DOUBLE_EQ(image->getWidth(), 32 * ZOOM);
    }
    const engine::Rgb five = *services::LootService::getGemColor(5);
    EXPECT_EQ(flying[0]->getColor(), components::ComponentColor(components::ColorList{five.r, five.g, five.b}));
    world.run.step(COLLECT_FRAMES + 1);
    const Entity* hero = World::resolve(world.heard.back().entity);
    ASSERT_TRUE(hero);
    for (const auto& image : flying) {
        EXPECT_NEAR(at(*image).x, hero->x * MAP_SCALE, 8);
        EXPECT_NEAR(at(*image).y, hero->y * MAP_SCALE, 8);
        EXPECT_DOUBLE_EQ(image->getAlpha(), 0.5);
    }
    // Four frames have run already and 34 - 3 - 4 = 27 more make 31, about 1033 ms and short of
    // the 1100 ms landing. Three more reach 34 frames, about 1133 ms.
    world.run.step(LANDING_FRAMES - COLLECT_FRAMES - 4);
    EXPECT_EQ(counter->getGemCount(), 100);
    world.run.step(3);
    EXPECT_EQ(counter->getGemCount(), 105);
    EXPECT_EQ(counter->display.countText->getText(), "105");
    // Saved as it landed: a game killed now keeps it.
    EXPECT_EQ(get(Item::GEM), 105);
    EXPECT_TRUE(counter->getFlyingGems().empty());
    EXPECT_FALSE(flying[0]->isValid());
    EXPECT_FALSE(flying[1]->isValid());
}

TEST_F(GemPickupTest, OnlyGemsOfTheRunningLevelFlyIn) {
    const struct {
        const char* what;
        std::function<void()> happen;
    } cases[] = {
        {"a picked-up object that is no gem",
         [&] {
             const Entity& hero = world.add("figure", 100, 100);
             const Entity& thing = world.add("beacon", 120, 100);
             utils::EventBus::shared().fire("pickupLoot", hero.handle(), thing.handle());
         }},
        {"a gem picked up while the equip screen's counter is shown",
         [&] {
             counter->destroy();
             counter = GemCounter::create({.left = 10, .top = 10});
             pickUp(10, 900);
         }},
        {"a gem picked up after the level has gone",
         [&] {
             counter->destroy();
             auto gone = std::make_shared<levels::Level>(levels::LevelActions{});
             counter = GemCounter::create({.left = 10, .top = 10, .level = gone});
             gone.reset();
             pickUp(10, 1200);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A case may replace the counter, so this total also has to survive the old one's save on
        // destroy and the new one's load.
        const double before = counter->getGemCount();
        c.happen();
        EXPECT_TRUE(counter->getFlyingGems().empty());
        world.run.step(LANDING_FRAMES);
        EXPECT_EQ(counter->getGemCount(), before);
    }
}

// The level's scope ends as its scene exits: whatever is in the air stops there and then, and
// counts in the total the counter's destroy saves.
TEST_F(GemPickupTest, NothingFliesOrLandsOnceTheLevelIsOver) {
    pickUp(5);
    counter->addGems({.qty = 20, .x = 400, .y = 300});
    world.run.step(8);
    ASSERT_FALSE(counter->getFlyingGems().empty());
    const std::size_t listening = utils::EventBus::shared().listenerCount("pickupLoot");
    level->scope.end();
    EXPECT_TRUE(counter->getFlyingGems().empty());
    EXPECT_EQ(utils::EventBus::shared().listenerCount("pickupLoot"), listening - 1);
    // 100 at the start, 5 picked up and 20 awarded: all of it counts, landed or not. The 100 and
    // 10 that come after the end do not.
    EXPECT_EQ(counter->getGemCount(), 125);
    pickUp(100, 1000);
    counter->addGems({.qty = 10, .x = 400, .y = 300});
    world.run.step(LANDING_FRAMES * 3);
    EXPECT_TRUE(counter->getFlyingGems().empty());
    EXPECT_EQ(counter->getGemCount(), 125);
    counter->destroy();
    EXPECT_EQ(get(Item::GEM), 125);
}

}  // namespace pickups

}  // namespace
}  // namespace controls

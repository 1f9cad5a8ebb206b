#include "scripts/controls/gem_counter.h"

#include <gtest/gtest.h>

#include "equip_control_test_fixture.h"

namespace controls {
namespace {

using services::InventoryService::get;
namespace Item = services::InventoryService::Item;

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
    counter->deductGems(std::nullopt);
    EXPECT_EQ(get(Item::GEM), 234);
    counter->deductGems(1434);
    EXPECT_EQ(counter->display.countText->getText(), "-1,200");
    EXPECT_EQ(get(Item::GEM), -1200);
}

TEST_F(GemCounterTest, ARewardLandsGemByGemAndSavesWithTheLast) {
    const auto counter = gems(0);
    int completions = 0;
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
    counter->deductGems(-100000);
    EXPECT_DOUBLE_EQ(counter->getRight(), 395);
    EXPECT_LT(counter->getLeft(), left);
}

}  // namespace
}  // namespace controls

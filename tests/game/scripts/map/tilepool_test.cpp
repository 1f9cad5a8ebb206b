// The tile pool: pool keys per id and tint, the last released picture reused first, a picture
// kept to the layout it was made in, and place and release that change nothing twice.
#include "scripts/map/tilepool.h"

#include <gtest/gtest.h>

#include "game/scripts/map/map_test_support.h"

namespace {

using namespace map;

// The members are declared in the order they need each other: params comes from the folders, and
// the map is built from params. Destruction runs the other way, so the pool goes before the map.
class TilePoolTest : public testing::Test {
protected:
    TileRecord record(std::uint32_t gid, std::optional<utils::ColorList> color = std::nullopt) {
        TileRecord r;
        r.gid = gid;
        r.color = color;
        // Every record starts with the same layout, the first one of the lowest layer, so records
        // with equal keys can share pictures.
        r.layout = map->layers.at(0)->display.imageLayouts.begin()->second;
        r.width = r.height = 64;
        r.x = 32;
        r.y = 96;
        r.tileInfo = map->getTile(gid);
        // Runs last because the pool key is made from the gid and colour set above.
        TilePool::makeTile(r);
        return r;
    }
    maptest::MapFolders f;
    MapParams params = f.params("review_old.json");
    std::unique_ptr<Map> map = std::make_unique<Map>(params);
    TilePool pool;
};

TEST_F(TilePoolTest, KeysSeparateTints) {
    EXPECT_EQ(record(7).tilePoolKey, "7");
    // Colour channels enter the key as fractions, so 255 becomes 1. Flip bits stay out of it, as
    // the next check shows.
    EXPECT_EQ(record(7, utils::ColorList{255, 0, 0}).tilePoolKey, "7.1.0.0");
    EXPECT_EQ(record(7 + FLIP_H_FLAG).tilePoolKey, "7");
}

TEST_F(TilePoolTest, TheLastReleasedPictureIsReusedFirst) {
    TileRecord a = record(2), b = record(2), c = record(2 + FLIP_D_FLAG), tinted = record(2, utils::ColorList{255, 0, 0});
    pool.place(a);
    pool.place(b);
    const auto first = a.image, second = b.image;
    pool.release(a);
    // b is released after a, so its picture is the next to be lent. c has the same key, 2, despite
    // its flip, but tinted has another key and must get a new picture.
    pool.release(b);
    EXPECT_FALSE(first->isVisible());
    pool.place(tinted);
    EXPECT_NE(tinted.image, first);
    EXPECT_NE(tinted.image, second);
    pool.place(c);
    EXPECT_EQ(c.image, second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->getAngle(), 90);  // flips applied anew on reuse
    EXPECT_EQ(second->getYScale(), -1);
}

// A hidden layer's picture lent to a shown layer's tile leaves a hole in the shown one.
TEST_F(TilePoolTest, APictureServesOnlyTheLayoutItWasMadeIn) {
    const std::shared_ptr<components::ImageLayout> shownLayout = record(2).layout;
    components::ImageLayoutParams hiddenParams;
    hiddenParams.sheet = shownLayout->getSheet();
    hiddenParams.parent = shownLayout->getParent();
    const std::shared_ptr<components::ImageLayout> hiddenLayout = components::ImageLayout::create(hiddenParams);
    hiddenLayout->setVisible(false);
    TileRecord hidden = record(2), shown = record(2), shownAgain = record(2);
    hidden.layout = hiddenLayout;
    pool.place(hidden);
    const auto hiddenPicture = hidden.image;
    pool.release(hidden);
    pool.place(shown);
    EXPECT_NE(shown.image, hiddenPicture);
    EXPECT_EQ(shown.image->getParent(), shownLayout);
    pool.release(shown);
    // The shown picture was released last, so release order alone would hand it over here; the
    // layout has to decide first.
    pool.place(hidden);
    EXPECT_EQ(hidden.image, hiddenPicture);
    pool.place(shownAgain);
    EXPECT_EQ(shownAgain.image->getParent(), shownLayout);
}

TEST_F(TilePoolTest, PlaceAndReleaseChangeNothingTwice) {
    TileRecord a = record(1);
    // A record that was never placed has no picture to give back, so the pool stays empty.
    pool.release(a);
    EXPECT_EQ(pool.pooledImages(), 0u);
    pool.place(a);
    const auto shown = a.image;
    pool.place(a);
    EXPECT_EQ(a.image, shown);
    TileRecord covered = record(1);
    // A record marked for removal gets no picture at all.
    covered.remove = true;
    pool.place(covered);
    EXPECT_FALSE(covered.image);
}

}  // namespace

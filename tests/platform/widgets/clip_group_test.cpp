#include "platform/widgets/clip_group.h"

#include <gtest/gtest.h>

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/widgets/clipping_draw_context.h"
#include "platform/widgets/recording_draw_context.h"

namespace platform {
namespace {

using testing::RecordingDrawContext;

// A 100 x 50 window at (10, 20) of the content.
struct ClipFixture : ::testing::Test {
    std::shared_ptr<ClipGroup> clip = std::make_shared<ClipGroup>(100, 50);
    RecordingDrawContext drawn;
    void SetUp() override { clip->setPosition(10, 20); }
    void draw() { clip->draw(drawn, clip->localTransform(), 1.0); }
};

TEST_F(ClipFixture, ShapesAreCutToTheRectangle) {
    struct Case {
        const char* name;
        double x, y, w, h;
        Rect expected;  // in content units; empty when nothing is drawn
    };
    const Case cases[] = {
        {"inside", 50, 25, 20, 10, {50, 40, 70, 50}},
        {"over the bottom edge", 50, 45, 20, 20, {50, 55, 70, 70}},
        {"over a corner", 0, 0, 40, 40, {10, 20, 30, 40}},
        {"outside", 300, 25, 20, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clip = std::make_shared<ClipGroup>(100, 50);
        clip->setPosition(10, 20);
        drawn = {};
        auto rect = clip->make<Rectangle>(c.w, c.h);
        rect->setPosition(c.x, c.y);
        draw();
        const Rect got = testing::fillBounds(drawn);
        EXPECT_EQ(got.empty(), c.expected.empty());
        if (c.expected.empty()) continue;
        EXPECT_NEAR(got.xMin, c.expected.xMin, 1e-9);
        EXPECT_NEAR(got.yMin, c.expected.yMin, 1e-9);
        EXPECT_NEAR(got.xMax, c.expected.xMax, 1e-9);
        EXPECT_NEAR(got.yMax, c.expected.yMax, 1e-9);
    }
}

TEST_F(ClipFixture, AnImageOverTheEdgeShowsOnlyItsInsidePixels) {
    auto sheet = std::make_shared<ImageSheet>("strip.png", PixelSize{200, 100},
                                              ImageSheetOptions{.frameWidth = 200, .frameHeight = 100});
    auto image = clip->make<Image>(sheet, 1, 40, 20);
    image->setPosition(100, 25);  // the right half sticks out
    draw();
    ASSERT_EQ(drawn.images.size(), 1u);
    const auto& shown = drawn.images[0];
    EXPECT_DOUBLE_EQ(shown.box.xMin, 90);
    EXPECT_DOUBLE_EQ(shown.box.xMax, 110);
    EXPECT_DOUBLE_EQ(shown.pixels.xMin, 0);
    EXPECT_DOUBLE_EQ(shown.pixels.xMax, 100);
    EXPECT_DOUBLE_EQ(shown.pixels.height(), 100);
}

TEST_F(ClipFixture, NestedGroupsAreClippedAndBoundsStopAtTheRectangle) {
    auto inner = clip->make<Group>();
    inner->setPosition(0, -30);
    auto rect = inner->make<Rectangle>(20, 40);
    rect->setPosition(50, 30);  // 10..50 in the clip group: its top 10 lie above
    draw();
    EXPECT_NEAR(testing::fillBounds(drawn).yMin, 20, 1e-9);
    EXPECT_DOUBLE_EQ(clip->localBounds().yMin, 0);
    EXPECT_DOUBLE_EQ(clip->localBounds().yMax, 20);
}

TEST(ClipConvexPolygon, KeepsTheOverlapForEitherWinding) {
    const Point square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Point clockwise[4] = {{5, 5}, {5, 15}, {15, 15}, {15, 5}};
    const Point counter[4] = {{5, 5}, {15, 5}, {15, 15}, {5, 15}};
    for (const auto* clip : {clockwise, counter}) {
        const auto cut = clipConvexPolygon(square, std::span<const Point>(clip, 4));
        Rect r;
        for (const Point& p : cut) r.include(p);
        EXPECT_EQ(r.xMin, 5);
        EXPECT_EQ(r.yMin, 5);
        EXPECT_EQ(r.xMax, 10);
        EXPECT_EQ(r.yMax, 10);
    }
    const Point far[4] = {{50, 50}, {60, 50}, {60, 60}, {50, 60}};
    EXPECT_TRUE(clipConvexPolygon(square, far).empty());
}

}  // namespace
}  // namespace platform

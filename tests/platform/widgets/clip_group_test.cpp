/*
 * Checks that a ClipGroup limits drawing, bounds and touches to its rectangle. ClipRendering draws
 * a stage into an offscreen window and reads the pixels back, which shows the result of the whole
 * path from display object to screen. TurnedClip sends a rotated group's drawing to a recording
 * context instead, so the cut outlines and image parts can be measured exactly. The remaining
 * tests need no drawing: they ask for bounds, dispatch touches and call the polygon cutter
 * directly.
 */
#include "platform/widgets/clip_group.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/display/image.h"
#include "platform/display/renderer.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/input/touch_dispatcher.h"
#include "platform/widgets/clipping_draw_context.h"
#include "platform/widgets/recording_draw_context.h"
#include "tests/platform/display/display_test_support.h"

namespace platform {
namespace {

using testing::near;
using testing::Rgba;

const Rgba BLACK{0, 0, 0}, RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, WHITE{255, 255, 255};

// A 200 x 100 window showing 100 x 50 content units at scale 2. The clip group is a 60 x 20
// window at (10, 20): content 10..70 x 20..40, pixels 20..140 x 40..80.
struct ClipRendering : ::testing::Test {
    // These members are built in the order written, and the later ones use the earlier: the
    // resources read from the root, the renderer needs the window and the resources, and the clip
    // group is made inside the stage.
    testing::TempRoot root{"clip-group"};
    testing::OffscreenWindow window{200, 100};
    DisplayResourcesPtr resources = std::make_shared<DisplayResources>(root.str());
    Renderer renderer{window.renderer(), resources};
    GroupPtr stage = std::make_shared<Group>();
    std::shared_ptr<ClipGroup> clip = stage->make<ClipGroup>(60, 20);

    ClipRendering() {
        clip->setPosition(10, 20);
        testing::writeSolidPng(root / "images/red.png", 8, 8, RED);
        testing::writeSolidPng(root / "images/white.png", 8, 8, WHITE);
        // Four stripes: red, green, blue, white.
        testing::writePng(root / "images/stripes.png", 4, 1, [](int x, int) {
            const Rgba stripes[4] = {RED, GREEN, BLUE, WHITE};
            return stripes[x];
        });
    }
    void render() {
        // Both sides have the same 2 : 1 shape, so the letterbox leaves no bars and a content unit
        // is exactly 2 pixels.
        renderer.render(*stage, Viewport::letterbox(100, 50, 200, 100));
        frame.assign(200 * 100, 0);
        // The last argument is the length of a row in bytes: 200 pixels of 4 bytes. It has to
        // agree with the size of the buffer above.
        SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.data(), 200 * 4);
    }
    // Takes window pixels, twice the content units, with x in 0..199 and y in 0..99. The format
    // holds red in bits 16 to 23, green below it and blue lowest; alpha is set to 255 so that only
    // the colours are compared.
    Rgba at(int x, int y) const {
        const std::uint32_t p = frame[static_cast<std::size_t>(y * 200 + x)];
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p), 255};
    }
    // Pixels in [x0, x1) x [y0, y1) that are not background.
    int lit(int x0, int x1, int y0, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgba c = at(x, y);
                // A channel has to exceed 24 to count, so very dark traces pass as background.
                n += c.r > 24 || c.g > 24 || c.b > 24;
            }
        return n;
    }
    std::vector<std::uint32_t> frame;
};

TEST_F(ClipRendering, EveryKindOfObjectIsCutExactlyAtTheEdge) {
    struct Case {
        const char* name;
        // A factory rather than a ready object, because text needs the fixture's resources to be
        // built.
        std::function<DisplayObjectPtr(const DisplayResourcesPtr&)> make;
    };
    const Case cases[] = {
        {"text", [](const DisplayResourcesPtr& res) -> DisplayObjectPtr {
             auto t = std::make_shared<Text>(res, TextOptions{.text = "HOGSWORTH", .font = testing::ROBOTO, .fontSize = 16});
             t->setFill(Color{1, 1, 1});
             return t;
         }},
        {"image", [](const DisplayResourcesPtr&) -> DisplayObjectPtr { return std::make_shared<Image>("images/red.png", 30, 16); }},
        {"turned image", [](const DisplayResourcesPtr&) -> DisplayObjectPtr {
             auto i = std::make_shared<Image>("images/red.png", 20, 12);
             i->setRotation(30);
             return i;
         }},
        {"gradient-tinted image", [](const DisplayResourcesPtr&) -> DisplayObjectPtr {
             auto i = std::make_shared<Image>("images/white.png", 30, 16);
             i->setFill(Gradient{Color{1, 0, 0}, Color{0, 0, 1}, "right"});
             return i;
         }},
        {"masked rectangle", [](const DisplayResourcesPtr&) -> DisplayObjectPtr {
             auto r = std::make_shared<Rectangle>(30, 16);
             r->setFill(Color{0, 1, 0});
             // The 8 x 8 image becomes 32 x 16 units, enough to cover the 30 x 16 rectangle, so
             // the mask hides none of it.
             r->setMask(Mask{.file = "images/white.png", .xScale = 4, .yScale = 2});
             return r;
         }},
        {"stroked rectangle", [](const DisplayResourcesPtr&) -> DisplayObjectPtr {
             auto r = std::make_shared<Rectangle>(30, 16);
             r->setFill(Color{0, 0, 1});
             r->setStrokeColor(Color{1, 1, 0});
             r->setStrokeWidth(3);
             return r;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Centred on the clip's right edge (content x 70, pixel column 140).
        auto object = c.make(resources);
        // These are the clip group's own coordinates: its origin is at (10, 20), so the centre
        // lands on content (70, 30).
        object->setPosition(60, 10);
        clip->insert(object);
        render();
        EXPECT_GT(lit(100, 140, 40, 80), 20);
        // Column 140 is the first one outside, so a single pixel of overhang fails. The check
        // after it does the same for the rows above 40 and from 80 down.
        EXPECT_EQ(lit(140, 200, 0, 100), 0);
        EXPECT_EQ(lit(0, 200, 0, 40) + lit(0, 200, 80, 100), 0);

        // Without the clip the same object shows beyond the edge: the case does cross it.
        object->setPosition(70, 30);
        // The same place on the stage as (60, 10) was in the clip group, so only the clipping
        // differs between the two pictures.
        stage->insert(object);
        render();
        EXPECT_GT(lit(140, 200, 0, 100), 20);
        object->removeSelf();
    }
}

TEST_F(ClipRendering, ShapesAreCutToTheRectangle) {
    struct Case {
        const char* name;
        double x, y, w, h;  // in the clip group
        // Pixels of the window that must show the rectangle, and pixels that must stay background.
        // Most lie right at an edge, so a cut that is off by one is noticed.
        std::vector<std::pair<int, int>> red, black;  // pixels
    };
    // The first case, traced: 20 x 10 units centred on (30, 10) cover 20..40 x 5..15 in the group,
    // 30..50 x 25..35 in content and so pixels 60..99 x 50..69. In the second, the lower side
    // would reach content y 45, but the window ends at 40, so row 79 is the last red one.
    const Case cases[] = {
        {"inside", 30, 10, 20, 10, {{60, 50}, {99, 69}}, {{59, 51}, {100, 70}}},
        {"over the bottom edge", 30, 15, 20, 20, {{60, 79}, {99, 50}}, {{60, 80}, {80, 99}}},
        {"over a corner", 0, 0, 20, 20, {{20, 40}, {39, 59}}, {{19, 40}, {20, 39}, {15, 35}}},
        {"beyond the right edge", 70, 10, 20, 10, {}, {{140, 60}, {179, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rect = clip->make<Rectangle>(c.w, c.h);
        rect->setPosition(c.x, c.y);
        rect->setFill(Color{1, 0, 0});
        render();
        for (auto [x, y] : c.red) EXPECT_TRUE(near(at(x, y), RED)) << x << ", " << y;
        for (auto [x, y] : c.black) EXPECT_TRUE(near(at(x, y), BLACK)) << x << ", " << y;
        rect->removeSelf();
    }
}

TEST_F(ClipRendering, AnImageOverTheEdgeShowsItsInsidePixelsUnsqueezed) {
    // 40 units wide from content x 40 to 80, so the edge at 70 hides the white stripe.
    auto image = clip->make<Image>("images/stripes.png", 40, 10);
    image->setPosition(50, 10);
    render();
    // Each stripe is 10 units or 20 pixels wide, so red begins at column 80, green at 100 and blue
    // at 120, and the samples lie mid-stripe. Had the whole picture been squeezed into the 60
    // visible pixels, stripes of 15 would put blue at column 110.
    EXPECT_TRUE(near(at(90, 60), RED));
    EXPECT_TRUE(near(at(110, 60), GREEN));
    EXPECT_TRUE(near(at(130, 60), BLUE));
    EXPECT_TRUE(near(at(150, 60), BLACK));
}

TEST_F(ClipRendering, NestedClipsShowOnlyWhereBothDoAndLetGoAfter) {
    // The inner window covers content 50..110 x 20..60; only 50..70 x 20..40 lies in both.
    auto inner = clip->make<ClipGroup>(60, 40);
    inner->setPosition(40, 0);
    // Far larger than both windows, so whatever limits the red comes from the clipping and not
    // from the shape.
    auto fill = inner->make<Rectangle>(200, 200);
    fill->setFill(Color{1, 0, 0});
    // Drawn after both clips end: shows whole outside them.
    auto after = stage->make<Rectangle>(10, 10);
    // Covers content 85..95 x 40..50, which is pixels 170..189 x 80..99. That is outside the outer
    // window, so a clip left in force would hide it.
    after->setPosition(90, 45);
    after->setFill(Color{0, 1, 0});
    render();
    // The shared area is pixels 100..139 x 40..79; this sample and the next lie at opposite
    // corners of it.
    EXPECT_TRUE(near(at(100, 41), RED));
    EXPECT_TRUE(near(at(139, 79), RED));
    EXPECT_TRUE(near(at(99, 60), BLACK));   // left of the inner window
    EXPECT_TRUE(near(at(141, 60), BLACK));  // right of the outer one
    EXPECT_TRUE(near(at(120, 81), BLACK));  // below the outer one, inside the inner one
    EXPECT_TRUE(near(at(170, 81), GREEN));
    EXPECT_TRUE(near(at(189, 99), GREEN));
}

TEST_F(ClipRendering, MaskedObjectsClipInsideAndKeepTheClipAroundThem) {
    // A masked group holding its own clip window (content 20..40 x 25..35) and a rectangle
    // wider than both windows, then, after the masked group, another wide rectangle in the clip.
    auto masked = clip->make<Group>();
    // At 20 times its size the white image spans 160 units, more than the clip window, so the mask
    // itself hides nothing that is checked here.
    masked->setMask(Mask{.file = "images/white.png", .xScale = 20, .yScale = 20});
    auto window = masked->make<ClipGroup>(20, 10);
    window->setPosition(10, 5);
    window->make<Rectangle>(200, 200)->setFill(Color{1, 0, 0});
    auto after = clip->make<Rectangle>(200, 4);
    // Covers 16..20 in the group, which is content 36..40 and pixel rows 72..79, below the inner
    // window.
    after->setPosition(30, 18);
    after->setFill(Color{0, 0, 1});
    render();
    // The inner window is pixels 40..79 x 50..69, so the red samples lie just inside its corners
    // and the black ones just past its right and lower sides.
    EXPECT_TRUE(near(at(41, 51), RED));
    EXPECT_TRUE(near(at(79, 69), RED));
    EXPECT_TRUE(near(at(81, 60), BLACK));
    EXPECT_TRUE(near(at(60, 71), BLACK));
    // The blue bar has to be whole from column 20 to 139: narrower would mean the inner window
    // still applied, wider that the outer one was lost with the mask.
    EXPECT_TRUE(near(at(100, 76), BLUE));
    EXPECT_TRUE(near(at(139, 76), BLUE));
    EXPECT_TRUE(near(at(141, 76), BLACK));
    EXPECT_TRUE(near(at(19, 76), BLACK));
}

TEST_F(ClipRendering, ATurnedGroupCutsShapesToItsTurnedRectangle) {
    // 40 x 40 turned 45 degrees about its centre at content (50, 25): a diamond.
    auto turned = stage->make<ClipGroup>(40, 40);
    turned->setRotation(45);
    // A clip group turns about its top left corner, not its centre. Turning the offset from centre
    // to corner, (-20, -20), by 45 degrees gives about (0, -28.3), so placing the corner there
    // puts the centre on (50, 25).
    const Point origin = Affine::translateRotateScale(0, 0, 45, 1, 1).apply(Point{-20, -20});
    turned->setPosition(50 + origin.x, 25 + origin.y);
    turned->make<Rectangle>(400, 400)->setFill(Color{1, 0, 0});
    render();
    EXPECT_TRUE(near(at(100, 50), RED));
    EXPECT_TRUE(near(at(150, 50), RED));  // near the right corner, at 156.6
    // The diamond reaches 56.6 pixels from its centre along either axis. This point is 36 away
    // both ways, 72 in sum and thus outside, though a plain upright box would let it through.
    EXPECT_TRUE(near(at(136, 14), BLACK));  // inside the box around it, outside the diamond
    EXPECT_TRUE(near(at(160, 50), BLACK));
}

// The cutting a turned group does itself, seen through a context that records what it is asked.
struct TurnedClip : ::testing::Test {
    std::shared_ptr<ClipGroup> clip = std::make_shared<ClipGroup>(100, 50);
    testing::RecordingDrawContext drawn;
    TurnedClip() {
        clip->setPosition(10, 20);
        clip->setRotation(30);
    }
    // The group's own transform is passed as the complete one, so what is recorded is in its
    // parent's coordinates.
    void draw() { clip->draw(drawn, clip->localTransform(), 1.0); }
};

TEST_F(TurnedClip, ShapesAreCutToTheRectangle) {
    // Centred on the window and much larger, so the window is covered whatever the angle and the
    // cut has to leave exactly the window's shape.
    auto rect = clip->make<Rectangle>(300, 300);
    rect->setPosition(50, 25);
    draw();
    // Taking the outlines back into the group's own axes turns the rotated window into a plain 100
    // x 50 rectangle.
    const Affine toClip = clip->localTransform().inverse();
    double area = 0.0;
    for (const auto& f : drawn.fills) {
        for (std::size_t i = 0; i < f.outline.size(); ++i) {
            // Runs along the edges from p to q, with the remainder closing the outline from its
            // last point to its first.
            const Point p = toClip.apply(f.outline[i]), q = toClip.apply(f.outline[(i + 1) % f.outline.size()]);
            // The small margin allows for rounding in the turn there and back.
            EXPECT_TRUE((Rect{-1e-9, -1e-9, 100 + 1e-9, 50 + 1e-9}.contains(p))) << p.x << ", " << p.y;
            // The sum is twice the signed area. It is kept over all the fills, so a gap between
            // pieces would lower it and an overlap raise it, as long as the pieces wind the same
            // way.
            area += p.x * q.y - q.x * p.y;
        }
    }
    EXPECT_NEAR(std::abs(area) / 2, 100.0 * 50.0, 1e-6);
}

TEST_F(TurnedClip, AnImageNotTurnedAgainstItShowsOnlyItsInsidePixels) {
    // One frame takes up the whole 200 x 100 picture, which makes the recorded pixel range easy to
    // relate to the image.
    auto sheet = std::make_shared<ImageSheet>("strip.png", PixelSize{200, 100},
                                              ImageSheetOptions{.frameWidth = 200, .frameHeight = 100});
    auto image = clip->make<Image>(sheet, 1, 40, 20);
    image->setPosition(100, 25);  // the right half sticks out
    draw();
    ASSERT_EQ(drawn.images.size(), 1u);
    const auto& shown = drawn.images[0];
    EXPECT_DOUBLE_EQ(shown.pixels.xMin, 0);
    // The image spans 80..120 in the group and the window ends at 100, so half of its 40 units
    // remain: 100 of 200 pixels. Its height, 15..35, lies within the window and stays whole.
    EXPECT_DOUBLE_EQ(shown.pixels.xMax, 100);
    EXPECT_DOUBLE_EQ(shown.pixels.height(), 100);
}

TEST(ClipGroup, BoundsStopAtTheRectangle) {
    auto clip = std::make_shared<ClipGroup>(100, 50);
    auto inner = clip->make<Group>();
    inner->setPosition(0, -30);
    inner->make<Rectangle>(20, 40)->setPosition(50, 30);  // 10..50 in the clip group: its top 10 lie above
    // The shift by -30 puts the rectangle at -20..20 in the clip group, and the part above 0 is
    // cut away.
    EXPECT_DOUBLE_EQ(clip->localBounds().yMin, 0);
    EXPECT_DOUBLE_EQ(clip->localBounds().yMax, 20);
}

TEST(ClipGroup, TouchesReachChildrenOnlyInsideTheRectangle) {
    struct Case {
        const char* name;
        double rotation;
        // Given in the group's own axes, so the same limits of 100 and 50 hold for the turned
        // cases.
        Point touch;  // in the clip group
        bool heard;
    };
    const Case cases[] = {
        {"inside", 0, {95, 25}, true},
        {"beyond the right edge", 0, {105, 25}, false},
        {"turned, inside", 30, {95, 45}, true},
        {"turned, beyond the bottom edge", 30, {95, 55}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<Group>();
        auto clip = root->make<ClipGroup>(100, 50);
        clip->setPosition(10, 20);
        clip->setRotation(c.rotation);
        auto wide = clip->make<Rectangle>(300, 300);
        // Reaches from -100 to 200 across and -125 to 175 down, so it lies under every touch in
        // the table and only the window can refuse one.
        wide->setPosition(50, 25);
        int heard = 0;
        const auto count = [&heard](const TouchEvent&) {
            // Both the rectangle and the clip group have this listener. Returning true claims the
            // touch, so an accepted one is counted once and not twice.
            ++heard;
            return true;
        };
        wide->addTouchListener(count);
        clip->addTouchListener(count);
        TouchDispatcher touches(root);
        TouchEvent e;
        // The dispatcher works in content coordinates, so the point goes through the group's
        // position and rotation first.
        const Point at = clip->localToContent(c.touch);
        e.x = at.x;
        e.y = at.y;
        EXPECT_EQ(touches.dispatch(e), c.heard);
        // A refused touch has to miss the group's own listener as well, not only the child's.
        EXPECT_EQ(heard, c.heard ? 1 : 0);
    }
}

TEST(ClipConvexPolygon, KeepsTheOverlapForEitherWinding) {
    const Point square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Point clockwise[4] = {{5, 5}, {5, 15}, {15, 15}, {15, 5}};
    const Point counter[4] = {{5, 5}, {15, 5}, {15, 15}, {5, 15}};
    // The loop variable is a plain pointer that has lost the array's length, so the span below has
    // to name the 4.
    for (const auto* clip : {clockwise, counter}) {
        const auto cut = clipConvexPolygon(square, std::span<const Point>(clip, 4));
        Rect r;
        // The corners may start anywhere and run either way round, so only the box around them is
        // compared: 5..10 on both axes.
        for (const Point& p : cut) r.include(p);
        EXPECT_EQ(r.xMin, 5);
        EXPECT_EQ(r.yMin, 5);
        EXPECT_EQ(r.xMax, 10);
        EXPECT_EQ(r.yMax, 10);
    }
    const Point far[4] = {{50, 50}, {60, 50}, {60, 60}, {50, 60}};
    // Polygons that do not meet give an empty outline, not a degenerate one.
    EXPECT_TRUE(clipConvexPolygon(square, far).empty());
}

}  // namespace
}  // namespace platform

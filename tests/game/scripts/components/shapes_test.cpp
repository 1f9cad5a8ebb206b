/*
 * Builds each drawable component and compares it with the platform object behind it. Every test
 * but the first fills a parameter struct, calls create and reads the result through the
 * component's getters or through display.primaryObject cast to its platform type. Both views
 * matter, because they can differ: a triangle turns its mask and not itself, and a text keeps
 * reporting its first colour after a change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "scripts/components/circle.h"
#include "scripts/components/composite.h"
#include "scripts/components/image.h"
#include "scripts/components/image_layout.h"
#include "scripts/components/line.h"
#include "scripts/components/polygon.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/text.h"
#include "scripts/components/triangle.h"
#include "scripts/utils/random.h"
#include "toolkit_fixture.h"

namespace components {
namespace {

using testing::assertionOf;
using ShapesTest = testing::ToolkitTest;

TEST_F(ShapesTest, RequiredParametersAreAsserted) {
    struct Case {
        const char* expected;
        std::function<void()> make;
    };
    // Requirements are checked in turn, so a case supplies what is asked for earlier: an empty
    // image stops at its width, and one with both sizes gets as far as its file or sheet. Points
    // are flat x, y pairs, so 0, 0, 1 holds only one whole point.
    const Case cases[] = {
        {"A rectangle needs a width.", [] { Rectangle::create(RectangleParams{}); }},
        {"A circle needs a radius.", [] { Circle::create(CircleParams{}); }},
        {"A line needs points.", [] { Line::create(LineParams{}); }},
        {"A line needs at least two points.", [] { LineParams p; p.points = std::vector<double>{0, 0, 1}; Line::create(p); }},
        {"A triangle needs a height.", [] { TriangleParams p; p.width = 1; Triangle::create(p); }},
        {"A polygon needs at least two points.", [] { PolygonParams p; p.points = std::vector<double>{1, 2}; Polygon::create(p); }},
        {"An image needs a width.", [] { Image::create(ImageParams{}); }},
        {"An image needs a file or a sheet.", [] { ImageParams p; p.width = 1; p.height = 1; Image::create(p); }},
    };
    for (const Case& c : cases) EXPECT_EQ(assertionOf(c.make), c.expected);
}

TEST_F(ShapesTest, LineRunsThroughItsPointsFromItsPosition) {
    LineParams p;
    p.points = std::vector<double>{0, 0, 10, 0, 10, 10};
    p.strokeColor = ColorList{255, 0, 0};
    p.strokeWidth = 3;
    auto line = Line::create(p);
    // A reference to the line's own display object, so the point added below shows up in it
    // without fetching it again.
    auto& polyline = static_cast<platform::Line&>(*line->display.primaryObject);
    ASSERT_EQ(polyline.points().size(), 3u);  // two segments
    EXPECT_EQ(polyline.strokeColor(), (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(polyline.strokeWidth(), 3);
    line->addPoint(0, 10);
    EXPECT_EQ(polyline.points().size(), 4u);
    line->setX(40);
    // The line's position is where its local origin lies, so moving it to 40 carries local 0, 0
    // there.
    EXPECT_EQ(polyline.localToContent({0, 0}).x, 40);
}

TEST_F(ShapesTest, TriangleIsAMaskedRectangleHalfAsBigAgain) {
    TriangleParams p;
    p.width = 15;
    p.height = 10;
    p.rotation = 270;
    auto triangle = Triangle::create(p);
    // The rectangle is one and a half times the size asked for: 15 * 1.5 = 22.5 and 10 * 1.5 = 15.
    EXPECT_EQ(triangle->getWidth(), 22.5);
    EXPECT_EQ(triangle->getHeight(), 15);
    const auto& mask = *triangle->display.primaryObject->mask();
    EXPECT_EQ(mask.file, TRIANGLE_MASK_FILE);
    // The mask is scaled from the size asked for, 15 by 10, not from the enlarged rectangle.
    EXPECT_DOUBLE_EQ(mask.xScale, 15.0 / 400);
    EXPECT_DOUBLE_EQ(mask.yScale, 10.0 / 200);
    EXPECT_EQ(mask.rotation, 270);
    // Rotation turns only the mask. The component's own angle stays 0.
    triangle->setRotation(180);
    EXPECT_EQ(triangle->display.primaryObject->mask()->rotation, 180);
    EXPECT_EQ(triangle->getAngle(), 0);
}

TEST_F(ShapesTest, PolygonFillsItsCornersAndOutlinesFromTheOrigin) {
    // With no colour given the fill is drawn at random, and a fixed seed makes each run repeat it.
    utils::sharedRandom().seed(7);
    PolygonParams p;
    p.points = std::vector<double>{-2, -2, 2, -2, 2, 2, -2, 2};
    p.x = 50;
    p.y = 60;
    auto polygon = Polygon::create(p);
    // create writes its default stroke colour back into the caller's p.
    EXPECT_EQ(p.strokeColor, (ColorList{0, 0, 0}));
    auto& group = static_cast<platform::Group&>(*polygon->display.primaryObject);
    // The group holds the fill first and the outline second; the casts below rely on that order.
    ASSERT_EQ(group.numChildren(), 2u);
    const auto& fill = static_cast<const platform::Polygon&>(*group.children()[0]);
    const auto& outline = static_cast<const platform::Line&>(*group.children()[1]);
    EXPECT_EQ(fill.vertices().size(), 4u);
    const auto color = std::get<platform::Color>(fill.fill());
    // Each channel is a whole number from 100 up, divided by 255. Multiplying back must therefore
    // land on an integer, give or take floating-point error.
    for (double c : {color.r, color.g, color.b}) {
        EXPECT_GE(c, 100.0 / 255);
        EXPECT_NEAR(c * 255, std::round(c * 255), 1e-9);
    }
    // From the origin (given twice) to the first corner, then the four sides.
    ASSERT_EQ(outline.points().size(), 7u);
    // Indexes 0 and 1 are the origin, so 2 is the first corner. Index 6 is that corner again,
    // closing the outline: 2 + 4 + 1 = 7 points.
    EXPECT_EQ(outline.points()[2].x, -2);
    EXPECT_EQ(outline.points()[6].y, -2);
    EXPECT_EQ(outline.strokeColor(), (platform::Color{0, 0, 0, 1}));
    EXPECT_EQ(polygon->getX(), 50);
    // The corners span -2 to 2, so the origin is inside and x 3 is outside.
    EXPECT_TRUE(fill.hitTest({0, 0}));
    EXPECT_FALSE(fill.hitTest({3, 0}));

    // A given colour replaces the random one. List values run to 255 and come out as fractions of
    // 1, with alpha 1 when the list has only three.
    p.color = ColorList{0, 255, 0};
    auto green = Polygon::create(p);
    const auto& greenFill = *static_cast<platform::Group&>(*green->display.primaryObject).children()[0];
    EXPECT_EQ(std::get<platform::Color>(greenFill.fill()), (platform::Color{0, 1, 0, 1}));
}

TEST_F(ShapesTest, CircleKeepsItsCentreWhenItsRadiusChanges) {
    CircleParams p;
    p.radius = 5;
    p.x = 50;
    p.y = 50;
    auto circle = Circle::create(p);
    // The circle grows around its centre: the width becomes 2 * 10 = 20 and the left edge 50 - 10
    // = 40.
    circle->setRadius(10);
    EXPECT_EQ(circle->getX(), 50);
    EXPECT_EQ(circle->getWidth(), 20);
    EXPECT_EQ(circle->getLeft(), 40);
}

TEST_F(ShapesTest, ImageFileWinsOverSheet) {
    auto sheet = std::make_shared<const platform::ImageSheet>(
        "sheet.png", platform::PixelSize{64, 64}, platform::ImageSheetOptions{.frameWidth = 32, .frameHeight = 32});
    ImageParams p;
    p.width = 40;
    p.height = 20;
    p.file = "images/a.png";
    p.sheet = sheet;
    auto image = Image::create(p);
    EXPECT_EQ(static_cast<platform::Image&>(*image->display.primaryObject).file(), "images/a.png");
    EXPECT_EQ(image->getWidth(), 40);
    // Resizing changes the width itself and leaves the scale at 1.
    image->setWidth(80);
    EXPECT_EQ(image->getWidth(), 80);
    EXPECT_EQ(image->getXScale(), 1);
}

// The tile map inserts a tileset's tiles into an image layout, row after row of the sheet.
TEST_F(ShapesTest, ImageLayoutHoldsFramesContinuedAcrossRows) {
    auto sheet = std::make_shared<const platform::ImageSheet>(
        "tiles.png", platform::PixelSize{64, 64}, platform::ImageSheetOptions{.frameWidth = 32, .frameHeight = 32});
    EXPECT_EQ(assertionOf([] { ImageLayout::create(ImageLayoutParams{}); }), "An image layout requires a sheet.");
    ImageLayoutParams lp;
    lp.sheet = sheet;
    auto layout = ImageLayout::create(lp);
    // The 64 by 64 sheet holds two rows of two frames, numbered from 1. Frame 3 has column (3 - 1)
    // % 2 = 0 and row (3 - 1) / 2 = 1, so it goes to left 0, top 32.
    for (int frame = 1; frame <= 4; ++frame) {
        ImageParams p;
        p.sheet = layout->getSheet();
        p.frame = frame;
        p.width = 32;
        p.height = 32;
        p.parent = layout;
        p.left = ((frame - 1) % 2) * 32;
        p.top = ((frame - 1) / 2) * 32;
        Image::create(p);
    }
    EXPECT_EQ(layout->nbrOfChildren(), 4u);
    // No size was given, so the layout measures its contents: two tiles of 32 each way.
    EXPECT_EQ(layout->getWidth(), 64);
    EXPECT_EQ(layout->getHeight(), 64);
    const auto& third = static_cast<const platform::Image&>(*layout->getChild(3)->component->display.primaryObject);
    // These are the pixels taken from the sheet, not the place on screen; frame 3 starts the
    // second row at y 32.
    EXPECT_EQ(third.pixels().xMin, 0);
    EXPECT_EQ(third.pixels().yMin, 32);
}

TEST_F(ShapesTest, TextDefaultsAndColourThatIsNotRecorded) {
    TextParams p;
    p.color = ColorList{255, 255, 255};
    auto text = Text::create(p);
    // create fills the defaults into the caller's p, where they can be read afterwards.
    EXPECT_EQ(p.text, "");
    EXPECT_EQ(p.fontSize, 14.0);
    EXPECT_EQ(p.align, "left");
    EXPECT_EQ(p.font, "Roboto Condensed");
    text->setColor(ColorList{255, 0, 0});
    // setColor reaches the drawn text only. getColor still answers with the colour from creation,
    // so it cannot tell what is on screen.
    EXPECT_EQ(std::get<ColorList>(*text->getColor()), (ColorList{255, 255, 255}));
    EXPECT_EQ(std::get<platform::Color>(text->display.primaryObject->fill()), (platform::Color{1, 0, 0, 1}));
    text->setText("Hello");
    EXPECT_EQ(text->getText(), "Hello");
    EXPECT_GT(text->getWidth(), 0);
}

TEST_F(ShapesTest, ShadowAloneEmbossesWithATransparentHighlight) {
    TextParams p;
    p.text = "Deep";
    p.shadowColor = ColorList{0, 0, 0, 0};
    auto text = Text::create(p);
    const auto& t = static_cast<const platform::Text&>(*text->display.primaryObject);
    // A shadow colour alone is enough to turn embossing on; the missing highlight becomes fully
    // transparent black.
    EXPECT_TRUE(t.isEmbossed());
    EXPECT_EQ(t.highlight(), (platform::Color{0, 0, 0, 0}));
    // Emboss numbers reach the text unnormalised, alpha only from a list of four.
    text->setHighlightColor({255, 255, 255});
    EXPECT_EQ(t.highlight(), (platform::Color{255, 255, 255, 0}));
    // The component gives the list back as it was passed, with three entries and no alpha added.
    EXPECT_EQ(text->highlightColor(), (ColorList{255, 255, 255}));
}

TEST_F(ShapesTest, TextBoxWrapsToItsWidthAndAligns) {
    TextParams one;
    one.text = "a few words that need more than one line";
    auto line = Text::create(one);
    TextParams box = one;
    // The box is derived from the measured single line, so half its width forces a wrap whatever
    // the font's metrics are.
    box.width = line->getWidth() / 2;
    box.align = "center";
    box.left = 0;
    auto wrapped = Text::create(box);
    const auto& t = static_cast<const platform::Text&>(*wrapped->display.primaryObject);
    EXPECT_GE(t.lines().size(), 2u);
    EXPECT_EQ(t.align(), platform::TextAlign::center);
    // The box keeps the width asked for instead of shrinking to its longest line.
    EXPECT_EQ(wrapped->getWidth(), *box.width);
    EXPECT_GT(wrapped->getHeight(), line->getHeight() * 1.5);
    EXPECT_EQ(wrapped->getLeft(), 0);

    // A given height overrides the height of the wrapped lines.
    TextParams fixed = box;
    fixed.height = 200;
    EXPECT_EQ(Text::create(fixed)->getHeight(), 200);
}

}  // namespace
}  // namespace components

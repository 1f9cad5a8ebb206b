// One screen built only from the toolkit's components and layouts, drawn headless and saved as
// a PNG (under the temporary folder, or $HOGS_SHOTS_DIR) for a person to look at; a few pixels
// are checked against what the code says it draws.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/display/display_test_support.h"
#include "scripts/components/animation.h"
#include "scripts/components/circle.h"
#include "scripts/components/composite.h"
#include "scripts/components/image.h"
#include "scripts/components/line.h"
#include "scripts/components/polygon.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/scene_layout.h"
#include "scripts/components/text.h"
#include "scripts/controls/linearlayout.h"
#include "testing/harness/harness.h"

namespace components {
namespace {

using platform::testing::Rgba;

// A 640 x 360 content area in a 1280 x 720 window: two pixels per content unit.
harness::HarnessOptions options() {
    harness::HarnessOptions o;
    // The rule ignores the device's sides and answers in portrait terms: 360 is the short side and
    // 640 the long one, which becomes the width on the landscape screen.
    o.contentArea = [](double, double) { return platform::ContentSize{360, 640}; };
    return o;
}

// Reads one pixel at a content position, which must lie inside the 640 x 360 area because the
// offset is not range-checked. Content (330, 120) becomes pixel (660, 240).
Rgba pixelOf(SDL_Surface* s, double contentX, double contentY) {
    const int x = int(contentX * 2), y = int(contentY * 2);
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, whatever format
    // the PNG was loaded in. Rows are then found by pitch, since a surface may pad them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const Rgba c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return c;
}

// Builds the body and the label as children of one composite, so the column can place them as a
// unit. Neither is given a position, so both sit at the composite's default place.
std::shared_ptr<Composite> labelledButton(const std::string& label, const ComponentColor& color) {
    auto button = Composite::create();
    RectangleParams body;
    body.width = 180;
    body.height = 44;
    body.cornerRadius = 10;
    body.color = color;
    body.strokeColor = ColorList{255, 255, 255};
    body.strokeWidth = 2;
    body.parent = button;
    Rectangle::create(body);
    TextParams text;
    text.text = label;
    text.fontSize = 20;
    text.parent = button;
    text.color = ColorList{20, 20, 40};
    Text::create(text);
    return button;
}

// The textures are written before the components that load them are created. root is declared
// before the harness, so it is destroyed after it.
TEST(ComponentScreen, DrawsWhatItIsBuiltOf) {
    platform::testing::TempRoot root("toolkit-screen");
    platform::testing::writePng(root / "checker.png", 8, 8, [](int x, int y) {
        // Integer division splits the 8 x 8 picture into four squares of 4 x 4. Pixel (0, 0) gives
        // 0 and is blue, (5, 0) gives 1 and is yellow, (5, 5) gives 2 and is blue again.
        return (x / 4 + y / 4) % 2 ? Rgba{250, 200, 40} : Rgba{40, 120, 220};
    });
    // Two 16 x 16 frames side by side, red then green, so the colour on screen tells which frame
    // is showing.
    platform::testing::writePng(root / "frames.png", 32, 16, [](int x, int) {
        return x < 16 ? Rgba{230, 60, 60} : Rgba{60, 200, 90};
    });

    harness::Harness harness(options());
    SceneLayoutParams sceneParams;
    // The group comes from this harness's own stage, so the harness has to exist before the scene
    // is laid out.
    sceneParams.group = harness.stage().scenes()->make<platform::Group>();
    auto scene = SceneLayout::create(sceneParams);

    // The backdrop covers the whole content area and is created first; the pixels checked below
    // belong to shapes that must show in front of it.
    RectangleParams backdrop;
    backdrop.width = 640;
    backdrop.height = 360;
    backdrop.parent = scene;
    backdrop.color = GradientColor{.color1 = {30, 30, 60}, .color2 = {90, 60, 120}, .direction = "up"};
    Rectangle::create(backdrop);

    TextParams title;
    title.text = "Toolkit";
    title.font = "Comfortaa";
    title.fontSize = 36;
    title.parent = scene;
    title.x = 320;
    title.top = 12;
    title.color = ColorList{255, 240, 200};
    title.shadowColor = ColorList{0, 0, 0, 1};
    Text::create(title);

    // A column of buttons 200 wide, its top-left corner at (24, 70).
    LinearLayoutParams column;
    column.width = 200;
    column.parent = scene;
    column.left = 24;
    column.top = 70;
    auto buttons = LinearLayout::create(column);
    buttons->insert(labelledButton("Play", ColorList{120, 220, 140}));
    // Three buttons of 44 with two margins of 12 take up 156 units, so the column runs from 70
    // down to about 226.
    buttons->insert(labelledButton("Options", GradientColor{.color1 = {50, 50, 50}, .color2 = {200, 200, 200}, .direction = "right"}),
                    InsertParams{.marginTop = 12});
    buttons->insert(labelledButton("Quit", ColorList{230, 110, 100}), InsertParams{.marginTop = 12});
    buttons->setStrokeColor({255, 255, 255});

    CircleParams sun;
    sun.radius = 30;
    sun.parent = scene;
    sun.x = 330;
    sun.y = 120;
    sun.color = ColorList{255, 210, 60};
    Circle::create(sun);

    PolygonParams star;
    // Pairs of x and y relative to the star's position: ten corners that alternate between outer
    // tips and inner notches. The origin lies inside the outline, so the check at (450, 120) reads
    // the fill and not the stroke.
    star.points = std::vector<double>{0, -40, 12, -12, 40, -8, 18, 12, 24, 40, 0, 24, -24, 40, -18, 12, -40, -8, -12, -12};
    star.parent = scene;
    star.x = 450;
    star.y = 120;
    star.color = ColorList{120, 200, 255};
    star.strokeColor = ColorList{255, 255, 255};
    star.strokeWidth = 2;
    Polygon::create(star);

    LineParams underline;
    // Three points make two segments: from (300, 190) across to (540, 190), then down to (540,
    // 210).
    underline.points = std::vector<double>{0, 0, 240, 0, 240, 20};
    underline.parent = scene;
    // A line's position is the origin of its points.
    underline.x = 300;
    underline.y = 190;
    underline.strokeColor = ColorList{255, 255, 255};
    underline.strokeWidth = 3;
    Line::create(underline);

    TextParams box;
    box.text = "A text box wraps its lines to its width and centres each of them.";
    box.width = 240;
    box.align = "center";
    box.parent = scene;
    box.left = 300;
    box.top = 220;
    Text::create(box);

    ImageParams checker;
    checker.file = (root / "checker.png").string();
    checker.width = 64;
    checker.height = 64;
    checker.parent = scene;
    // Placed by its right and bottom edges: 64 units wide and high, it covers 556 to 620 across
    // and 276 to 340 down. Each source pixel becomes 8 units, so a coloured square is 32 units
    // wide.
    checker.right = 620;
    checker.bottom = 340;
    Image::create(checker);

    AnimationParams walker;
    walker.file = (root / "frames.png").string();
    walker.frameWidth = 16;
    walker.frameHeight = 16;
    walker.nbrOfFrames = 2;
    walker.sheetWidth = 32;
    walker.sheetHeight = 16;
    walker.sequences = std::vector<AnimationSequence>{{.name = "blink", .start = 1, .count = 2, .time = 1000}};
    walker.parent = scene;
    walker.x = 510;
    walker.y = 308;
    walker.scale = 3;
    auto animation = Animation::create(walker);
    animation->play();

    // Two frames move the clock by about 67 ms, far short of the sequence's 1000, so the walker
    // still shows its red first frame when the picture is saved.
    harness.step(2);
    const char* shots = std::getenv("HOGS_SHOTS_DIR");
    const std::filesystem::path out =
        std::filesystem::path(shots ? shots : std::filesystem::temp_directory_path().string()) / "toolkit_screen.png";
    ASSERT_TRUE(harness.saveFrame(out.string()));

    SDL_Surface* frame = IMG_Load(out.string().c_str());
    // A fatal check, because pixelOf would otherwise convert a null surface.
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(platform::testing::near(pixelOf(frame, 330, 120), {255, 210, 60}));   // the sun's centre
    EXPECT_TRUE(platform::testing::near(pixelOf(frame, 40, 110), {120, 220, 140}));   // Play, beside its label
    EXPECT_TRUE(platform::testing::near(pixelOf(frame, 450, 120), {120, 200, 255}));  // the star's middle
    // Four units in from the picture's corner at (556, 276), well inside the blue first square and
    // away from any edge blended by scaling.
    EXPECT_TRUE(platform::testing::near(pixelOf(frame, 560, 280), {40, 120, 220}));   // checker's top-left square
    EXPECT_TRUE(platform::testing::near(pixelOf(frame, 510, 308), {230, 60, 60}));    // the first frame
    SDL_FreeSurface(frame);
}

}  // namespace
}  // namespace components

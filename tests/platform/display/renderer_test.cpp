#include "platform/display/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "tests/platform/display/display_test_support.h"

namespace platform {
namespace {

using testing::near;
using testing::Rgba;

const Rgba BLACK{0, 0, 0}, RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, WHITE{255, 255, 255};

// A 200 x 100 window showing a 100 x 50 content area at scale 2.
class RendererTest : public ::testing::Test {
protected:
    RendererTest() : renderer(window.renderer(), resources) {}

    template <typename T, typename... Args>
    std::shared_ptr<T> add(double x, double y, Args&&... args) {
        auto object = stage.scenes()->make<T>(std::forward<Args>(args)...);
        object->setPosition(x, y);
        return object;
    }
    void render(Viewport viewport = Viewport::letterbox(100, 50, 200, 100)) { renderer.render(*stage.root(), viewport); }
    Rgba at(int x, int y) const { return window.pixel(x, y); }

    testing::TempRoot root{"renderer"};
    testing::OffscreenWindow window{200, 100};
    DisplayResourcesPtr resources = std::make_shared<DisplayResources>(root.str());
    Renderer renderer;
    Stage stage;
};

TEST_F(RendererTest, DrawsRectsTurnedAndScaledIntoTheLetterbox) {
    add<Rectangle>(20, 25, 20, 20)->setFill(Color{1, 0, 0});
    auto turned = add<Rectangle>(70, 25, 20, 20);
    turned->setFill(Color{0, 0, 1});
    turned->setRotation(45);
    render();
    EXPECT_TRUE(near(at(40, 50), RED));
    EXPECT_TRUE(near(at(15, 50), BLACK));
    // The turned square is a diamond around (140, 50) reaching 28 pixels out.
    EXPECT_TRUE(near(at(140, 50), BLUE));
    EXPECT_TRUE(near(at(140, 26), BLUE));   // above where the unturned square would end
    EXPECT_TRUE(near(at(122, 32), BLACK));  // a corner the turn has moved away

    // A square content area in the same window: bars of 50 pixels on either side.
    stage.scenes()->children()[0]->setPosition(10, 10);
    render(Viewport::letterbox(100, 100, 200, 100));
    EXPECT_TRUE(near(at(60, 10), RED));
    EXPECT_TRUE(near(at(45, 10), BLACK));
}

TEST_F(RendererTest, AlphaOfGroupsAndFillsMultiplies) {
    auto group = stage.scenes()->make<Group>();
    group->setAlpha(0.5);
    auto rect = group->make<Rectangle>(20, 20);
    rect->setPosition(20, 25);
    rect->setFill(Color{1, 1, 1, 0.5});
    add<Rectangle>(70, 25, 20, 20)->setFill(Gradient{{1, 0, 0}, {0, 0, 1}, "down"});
    auto hidden = add<Rectangle>(50, 25, 10, 10);
    hidden->setVisible(false);
    render();
    EXPECT_TRUE(near(at(40, 50), Rgba{64, 64, 64}));
    EXPECT_TRUE(near(at(100, 50), BLACK));
    // Red at the top, blue at the bottom, half and half in the middle.
    EXPECT_TRUE(near(at(140, 32), RED, 24));
    EXPECT_TRUE(near(at(140, 68), BLUE, 24));
    EXPECT_TRUE(near(at(140, 50), Rgba{128, 0, 128}, 24));
}

TEST_F(RendererTest, ImagesStretchMirrorAndTakeTheTint) {
    // Left half white, right half green.
    testing::writePng(root / "images/halves.png", 4, 2, [](int x, int) { return x < 2 ? WHITE : GREEN; });
    auto plain = add<Image>(20, 25, "images/halves.png", 40, 20);
    auto mirrored = add<Image>(70, 25, "images/halves.png", 40, 20);
    mirrored->setXScale(-1);
    render();
    EXPECT_TRUE(near(at(10, 50), WHITE));
    EXPECT_TRUE(near(at(70, 50), GREEN));
    EXPECT_TRUE(near(at(110, 50), GREEN));
    EXPECT_TRUE(near(at(170, 50), WHITE));
    EXPECT_EQ(renderer.textureMemoryBytes(), 4u * 2u * 4u);

    plain->setFill(Color{1, 0, 0});
    render();
    EXPECT_TRUE(near(at(10, 50), RED));
    EXPECT_TRUE(near(at(70, 50), BLACK));

    // A missing file draws nothing and breaks nothing.
    add<Image>(45, 45, "images/missing.png", 10, 10);
    render();
    EXPECT_TRUE(near(at(90, 90), BLACK));
}

// A map's tiles lie edge to edge at whatever zoom the camera has: no column of pixels between
// two of them may stay undrawn, wherever their shared edge falls within a pixel.
TEST_F(RendererTest, PicturesLaidEdgeToEdgeLeaveNoGapAtAnyScale) {
    testing::writePng(root / "images/tile.png", 2, 2, [](int, int) { return WHITE; });
    auto row = stage.scenes()->make<Group>();
    std::vector<std::shared_ptr<Image>> tiles;
    for (int i = 0; i < 12; ++i) tiles.push_back(row->make<Image>("images/tile.png", 10, 10));
    for (const double scale : {0.68, 0.79, 0.9, 1.1, 1.37}) {
        for (int i = 0; i < 12; ++i) tiles[static_cast<std::size_t>(i)]->setPosition(5 + 10 * i + 0.3, 25);
        row->setXScale(scale);
        row->setYScale(scale);
        render();
        const int last = std::min(198, static_cast<int>(2 * scale * 120.3) - 2);  // the row's right end, in the window
        for (int x = 2; x < last; ++x) ASSERT_TRUE(near(at(x, static_cast<int>(2 * scale * 25)), WHITE)) << "pixel " << x << " at scale " << scale;
    }
}

TEST_F(RendererTest, SheetFramesDrawTheirPartOfTheFile) {
    testing::writePng(root / "images/strip.png", 3, 1, [](int x, int) { return x == 0 ? RED : x == 1 ? GREEN : BLUE; });
    ImageSheetOptions o;
    o.frameWidth = 30;
    o.frameHeight = 10;
    o.sheetContentWidth = 90;  // the file is a third of the declared size
    o.sheetContentHeight = 10;
    auto sheet = std::make_shared<const ImageSheet>(resources->images(), "images/strip.png", o);
    add<Image>(20, 25, sheet, 2);
    add<Image>(70, 25, sheet, 3);
    render();
    EXPECT_TRUE(near(at(40, 50), GREEN));
    EXPECT_TRUE(near(at(140, 50), BLUE));
}

TEST_F(RendererTest, MaskHidesWhatItsBlackOrTransparentPixelsCover) {
    // Left half white (shows), right half black (hides).
    testing::writePng(root / "images/mask.png", 20, 20, [](int x, int) { return x < 10 ? WHITE : BLACK; });
    auto rect = add<Rectangle>(50, 25, 40, 40);
    rect->setFill(Color{1, 0, 0});
    rect->setMask(Mask{.file = "images/mask.png", .xScale = 2, .yScale = 2});
    render();
    EXPECT_TRUE(near(at(80, 50), RED));
    EXPECT_TRUE(near(at(120, 50), BLACK));

    // Turned half a turn, the mask shows the other half; outside the mask nothing shows.
    rect->setMask(Mask{.file = "images/mask.png", .xScale = 1, .yScale = 1, .rotation = 180});
    render();
    EXPECT_TRUE(near(at(90, 50), BLACK));
    EXPECT_TRUE(near(at(110, 50), RED));
    EXPECT_TRUE(near(at(125, 50), BLACK));
}

TEST_F(RendererTest, TopLayerCoversScenesAndTextsShow) {
    add<Rectangle>(50, 25, 20, 20)->setFill(Color{0, 1, 0});
    auto cover = stage.top()->make<Rectangle>(10, 10);
    cover->setPosition(50, 25);
    cover->setFill(Color{1, 0, 0});
    auto text = add<Text>(20, 25, resources, TextOptions{.text = "HOG", .font = testing::ROBOTO, .fontSize = 16});
    render();
    EXPECT_TRUE(near(at(100, 50), RED));
    EXPECT_TRUE(near(at(85, 50), GREEN));
    // Some pixel inside the text's box is lit.
    int lit = 0;
    for (int x = static_cast<int>(2 * (20 - text->width() / 2)); x < 2 * (20 + text->width() / 2); ++x)
        lit += at(x, 50).r > 128;
    EXPECT_GT(lit, 2);
    EXPECT_GT(renderer.textureMemoryBytes(), 0u);
}

TEST_F(RendererTest, SavedFrameHoldsWhatWasDrawn) {
    add<Rectangle>(20, 25, 20, 20)->setFill(Color{0, 0, 1});
    render();
    const auto file = (root / "shot.png").string();
    ASSERT_TRUE(renderer.saveFrame(file));
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(argb->w, 200);
    const auto pixel = [argb](int x, int y) {
        return *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch + x * 4);
    };
    EXPECT_EQ(pixel(40, 50) & 0xffffffu, 0x0000ffu);
    EXPECT_EQ(pixel(5, 5) & 0xffffffu, 0u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
    EXPECT_FALSE(renderer.saveFrame((root / "no/such/folder/shot.png").string()));
}

}  // namespace
}  // namespace platform

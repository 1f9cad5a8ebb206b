// The platform's overlays as drawn: saved frames read back at a few telling points.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "alert_fixture.h"
#include "platform/ads/house_interstitials.h"
#include "platform/display/viewport.h"
#include "platform/runtime/runtime.h"
#include "../display/display_test_support.h"

namespace platform::testing {
namespace {

// Saves the harness's current frame to a PNG and loads it back, so checks see what was really
// drawn. It keeps its own copy of the viewport as it was at saving, which `at` uses to turn
// content points into pixels.
class SavedFrame {
public:
    SavedFrame(harness::Harness& h, const TempRoot& root) : viewport_(h.runtime().viewport()) {
        const std::string path = (root / "frame.png").string();
        EXPECT_TRUE(h.saveFrame(path));
        SDL_Surface* loaded = IMG_Load(path.c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        if (!loaded) return;
        // RGBA32 puts the bytes in r, g, b, a order on every platform, which `at` relies on.
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    // SDL accepts a null surface here, so a failed load needs no special case.
    ~SavedFrame() { SDL_FreeSurface(surface_); }
    // The pixel under a content point.
    Rgba at(Point p) const {
        // With an offset of 50 and a scale of 2, for example, content x 10 is pixel 70.
        const int x = static_cast<int>(viewport_.offsetX + p.x * viewport_.scale);
        const int y = static_cast<int>(viewport_.offsetY + p.y * viewport_.scale);
        // Rows are `pitch` bytes apart, which may be more than four times the width.
        const auto* px = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {px[0], px[1], px[2], px[3]};
    }

private:
    Viewport viewport_;
    SDL_Surface* surface_ = nullptr;
};

using OverlayRendering = AlertFixture;

TEST_F(OverlayRendering, AnAlertDimsTheGameAndLightsItsHighlightedButton) {
    TempRoot root("alert-frame");
    floor->setFill(Color{0.4, 0.8, 0.4, 1});
    show({"Cancel", "Ok"});
    h.step();
    h.pressKey("Right");
    h.step();
    SavedFrame frame(h, root);
    // The fill is (102, 204, 102) in bytes; the expected colour is about 55 percent of it, what
    // the backdrop lets through.
    EXPECT_TRUE(near(frame.at({8, 8}), Rgba{56, 112, 56}, 10)) << "the game, dimmed";
    const Rect panel = h.find("alert.panel")->contentBounds();
    EXPECT_TRUE(near(frame.at({panel.xMin + 6, (panel.yMin + panel.yMax) / 2}), Rgba{247, 247, 250}));
    const Rect ok = alerts.panel()->button(1).contentBounds();
    const Rect cancel = alerts.panel()->button(0).contentBounds();
    EXPECT_TRUE(near(frame.at({ok.xMin + 5, ok.yMin + 6}), Rgba{41, 115, 242}, 12)) << "highlighted";
    EXPECT_TRUE(near(frame.at({cancel.xMin + 5, cancel.yMin + 6}), Rgba{224, 227, 235}, 12));
}

TEST_F(OverlayRendering, TheHouseCardCoversTheWholeWindow) {
    TempRoot root("card-frame");
    floor->setFill(Color{0.4, 0.8, 0.4, 1});
    HouseInterstitials ads(h.runtime(), input.input().events(), {.loadMs = 0});
    ads.startSession({}, {});
    // With a load time of 0, the step after `prefetch` is enough to have a card ready for `show`.
    ads.prefetch();
    h.step();
    ads.show();
    h.step();
    SavedFrame frame(h, root);
    for (Point p : {Point{2, 300}, Point{560, 300}, Point{284, 316}}) {
        // The game's fill has twice as much green as blue, so more blue than green proves that the
        // card covers this point. The points lie near the left, right and bottom edges.
        const Rgba c = frame.at(p);
        EXPECT_GT(c.b, c.g) << "card, not the game, at " << p.x << "," << p.y;
    }
}

}  // namespace
}  // namespace platform::testing

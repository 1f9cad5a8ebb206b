// One screen built only from the toolkit's components and layouts, drawn headless and saved as
// a PNG (under the temporary folder, or $HOGS_SHOTS_DIR) for a person to look at; a few pixels
// are checked against what the code says it draws.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/display/display_test_support.h"
#include "scripts/components/scene_layout.h"
#include "support/toolkit_screen.h"
#include "support/game_harness.h"

namespace components {
namespace {

using platform::testing::Rgba;
using testing::buildToolkitScreen;

// A 640 x 360 content area in a 1280 x 720 window: two pixels per content unit.
harness::HarnessOptions options() {
    harness::HarnessOptions o;
    o.contentArea = [](double, double) { return platform::ContentSize{360, 640}; };
    return o;
}

Rgba pixelOf(SDL_Surface* s, double contentX, double contentY) {
    const int x = int(contentX * 2), y = int(contentY * 2);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const Rgba c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return c;
}

TEST(ComponentScreen, DrawsWhatItIsBuiltOf) {
    platform::testing::TempRoot root("toolkit-screen");
    harness::GameHarness harness(options());
    SceneLayoutParams sceneParams;
    sceneParams.group = harness.stage().scenes()->make<platform::Group>();
    auto scene = SceneLayout::create(sceneParams);

    buildToolkitScreen(scene, root.str());

    harness.step(2);
    const char* shots = std::getenv("HOGS_SHOTS_DIR");
    const std::filesystem::path out =
        std::filesystem::path(shots ? shots : std::filesystem::temp_directory_path().string()) / "toolkit_screen.png";
    ASSERT_TRUE(harness.saveFrame(out.string()));

    SDL_Surface* frame = IMG_Load(out.string().c_str());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(platform::testing::near(pixelOf(frame, 330, 120), {255, 210, 60}));   // the sun's centre
    EXPECT_TRUE(platform::testing::near(pixelOf(frame, 40, 110), {120, 220, 140}));   // Play, beside its label
    EXPECT_TRUE(platform::testing::near(pixelOf(frame, 450, 120), {120, 200, 255}));  // the star's middle
    EXPECT_TRUE(platform::testing::near(pixelOf(frame, 560, 280), {40, 120, 220}));   // checker's top-left square
    EXPECT_TRUE(platform::testing::near(pixelOf(frame, 510, 308), {230, 60, 60}));    // the first frame
    SDL_FreeSurface(frame);
}

}  // namespace
}  // namespace components

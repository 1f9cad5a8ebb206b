/*
 * Checks the pixels of frames that the harness saves to an image file. Each test sets the content
 * area before it builds the harness, sizes the window so that content maps to whole pixels, places
 * one coloured rectangle and reads single pixels on and off it. The helper makes the round trip
 * through a temporary file and hands back a surface that the test must free.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/shapes.h"
#include "testing/harness/harness.h"

using namespace platform;

namespace {

// The frame the harness saves, read back as RGBA (null when it could not be saved or read).
SDL_Surface* savedFrame(harness::Harness& h, const char* name) {
    const auto path = std::filesystem::temp_directory_path() / name;
    if (!h.saveFrame(path.string())) return nullptr;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    // Removed before the result is checked, so an image that fails to load leaves no file behind
    // either.
    std::filesystem::remove(path);
    if (!loaded) return nullptr;
    // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, which the tests rely
    // on when they index bytes.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return shot;
}

}  // namespace

TEST(SavedFrame, ShowsTheDisplayListWithLetterboxBars) {
    harness::HarnessOptions options;
    options.contentArea = [](double, double) { return ContentSize{100, 200}; };  // 200 x 100 shown
    harness::Harness h(options);
    h.resizeWindow(400, 300);  // scale 2: 400 x 200 of content, bars of 50 px above and below
    auto box = h.stage().scenes()->make<Rectangle>(200, 100);
    box->name = "box";
    // Centred at 100,50, the 200 x 100 box fills the content exactly, so every pixel outside the
    // bars should be red.
    box->setPosition(100, 50);
    box->setFill(Color{1, 0, 0, 1});
    h.step();
    EXPECT_EQ(h.find("box"), box.get());
    EXPECT_NE(h.describeDisplayList().find("rect \"box\" at 100,50 size 200x100"), std::string::npos);

    SDL_Surface* shot = savedFrame(h, "hogs_saved_frame_test.png");
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 400);
    EXPECT_EQ(shot->h, 300);
    auto pixel = [&](int x, int y) {
        // Rows are stepped by pitch, since SDL may pad them beyond four bytes a pixel.
        const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    EXPECT_EQ(pixel(200, 20), 0x000000);   // bar
    EXPECT_EQ(pixel(200, 150), 0xff0000);  // content
    EXPECT_EQ(pixel(5, 60), 0xff0000);
    EXPECT_EQ(pixel(200, 280), 0x000000);  // bar
    SDL_FreeSurface(shot);
}

// Frames that are not drawn still run; a saved frame shows the display as it stands.
TEST(SavedFrame, FramesRunUndrawnAndTheSavedOneShowsTheDisplayAsItStands) {
    harness::HarnessOptions options;
    options.contentArea = [](double, double) { return ContentSize{100, 100}; };
    harness::Harness h(options);
    h.resizeWindow(100, 100);
    auto box = h.stage().scenes()->make<Rectangle>(50, 100);
    box->setPosition(25, 50);
    box->setFill(Color{0, 0, 1, 1});
    h.runtime().setDrawFrames(false);
    int fired = 0;
    h.runtime().timers().performWithDelay(50, [&](const TimerEvent&) {
        ++fired;
        box->setPosition(75, 50);
    });
    // Three frames make about 100 ms, enough for the 50 ms timer, which moves the box from x 0..50
    // to 50..100.
    h.step(3);
    EXPECT_EQ(fired, 1);

    SDL_Surface* shot = savedFrame(h, "hogs_undrawn_frame_test.png");
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    const auto blue = [&](int x, int y) { return static_cast<const Uint8*>(shot->pixels)[y * shot->pitch + x * 4 + 2]; };
    // At scale 1 content points are pixels: 80 lies in the box's new place and 20 only in its old
    // one.
    EXPECT_EQ(blue(80, 50), 255);
    EXPECT_EQ(blue(20, 50), 0);
    SDL_FreeSurface(shot);
}

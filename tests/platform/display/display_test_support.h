/*
 * Lets display tests go from known pixels to drawn pixels without a screen. `writePng` puts an
 * image under a `TempRoot`, the code being tested loads it from there and draws into an
 * `OffscreenWindow`, and `pixel` reads the result back for `near` to compare. Free functions are
 * inline because several test files include this header.
 */
#pragma once
// Test images written with SDL surfaces into a temporary resource root, and an offscreen window
// with the software renderer to draw into and read back.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "platform/runtime/headless.h"

namespace platform::testing {

inline const char* const ROBOTO = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf";

// Alpha defaults to opaque, so three values are enough for a solid colour.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    // Without the casts the stream would print the bytes as characters.
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// A fresh folder under the system's temporary folder, removed with the object.
class TempRoot {
public:
    explicit TempRoot(const std::string& name) {
        // The object's address and the process id keep roots of the same name apart, within one
        // process and between test programs running at once.
        path_ = std::filesystem::temp_directory_path() /
                (name + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same name, address and id may have left.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempRoot() { std::filesystem::remove_all(path_); }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& file) const { return path_ / file; }

private:
    std::filesystem::path path_;
};

// Writes a PNG whose pixel (x, y) is colorAt(x, y).
inline void writePng(const std::filesystem::path& path, int w, int h, const std::function<Rgba(int, int)>& colorAt) {
    // Lets callers name a file in a subfolder such as images/ that does not exist yet.
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // A failed ASSERT returns from this helper only, not from the calling test, and needs the
    // function to return void.
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = colorAt(x, y);
            auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

inline void writeSolidPng(const std::filesystem::path& path, int w, int h, Rgba c) {
    writePng(path, w, h, [c](int, int) { return c; });
}

// An offscreen window drawn by the software renderer.
class OffscreenWindow {
public:
    OffscreenWindow(int w, int h) {
        // Has to come before SDL's video starts, as that is when SDL picks its driver.
        platform::useHeadlessDrivers();
        // A constructor cannot use ASSERT, which returns a value, so failures are recorded and
        // construction goes on.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ADD_FAILURE() << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) ADD_FAILURE() << SDL_GetError();
    }
    ~OffscreenWindow() {
        // The renderer goes before the window it draws to, and the subsystem last.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Renderer* renderer() const { return renderer_; }

    Rgba pixel(int x, int y) const {
        std::uint32_t argb = 0;
        const SDL_Rect at{x, y, 1, 1};
        SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
        // For example 0xff204060 gives r 0x20, g 0x40, b 0x60. The alpha read is dropped and
        // reported as 255.
        return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                static_cast<std::uint8_t>(argb), 255};
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Each channel within `tolerance` of the expected one.
inline ::testing::AssertionResult near(const Rgba& actual, const Rgba& expected, int tolerance = 8) {
    auto off = [&](int a, int e) { return std::abs(a - e) > tolerance; };
    // Alpha is not compared. With the default tolerance 64 matches 72 but not 73.
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return ::testing::AssertionFailure() << actual << " is not near " << expected;
    return ::testing::AssertionSuccess();
}

}  // namespace platform::testing

#pragma once
// One screen built only from the toolkit's components and layouts, shared by the test that checks
// its pixels and the review scene that shows it: a gradient backdrop, a title with a shadow, a
// column of composite buttons in a linear layout, a circle, a stroked polygon star, a line, a
// wrapped and centred text box, an image and a two-frame animation. It fills 640 x 360 units
// from its parent's top-left corner. Header only: test binaries and fixtures both include it.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "scripts/components/animation.h"
#include "scripts/components/circle.h"
#include "scripts/components/composite.h"
#include "scripts/components/image.h"
#include "scripts/components/line.h"
#include "scripts/components/polygon.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/text.h"
#include "scripts/controls/linearlayout.h"

namespace components::testing {

inline constexpr double TOOLKIT_SCREEN_WIDTH = 640, TOOLKIT_SCREEN_HEIGHT = 360;

struct ToolkitScreen {
    std::shared_ptr<LinearLayout> buttons;
    std::shared_ptr<Animation> animation;  // playing
};

namespace detail {

struct Pixel {
    std::uint8_t r, g, b;
};

inline void writePicture(const std::filesystem::path& path, int w, int h, const std::function<Pixel(int, int)>& colorAt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Pixel c = colorAt(x, y);
            auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
    const int saved = IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
    if (saved != 0) throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
}

inline std::shared_ptr<Composite> labelledButton(const std::string& label, const ComponentColor& color) {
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

}  // namespace detail

// The screen's pictures are written into `folder` (which must exist): an 8 x 8 checker of 4-pixel
// squares, blue at the top-left, and a 32 x 16 strip of a red and a green frame.
inline ToolkitScreen buildToolkitScreen(const ComponentPtr& parent, const std::filesystem::path& folder) {
    detail::writePicture(folder / "checker.png", 8, 8, [](int x, int y) {
        return (x / 4 + y / 4) % 2 ? detail::Pixel{250, 200, 40} : detail::Pixel{40, 120, 220};
    });
    detail::writePicture(folder / "frames.png", 32, 16, [](int x, int) {
        return x < 16 ? detail::Pixel{230, 60, 60} : detail::Pixel{60, 200, 90};
    });

    RectangleParams backdrop;
    backdrop.width = TOOLKIT_SCREEN_WIDTH;
    backdrop.height = TOOLKIT_SCREEN_HEIGHT;
    backdrop.parent = parent;
    backdrop.color = GradientColor{.color1 = {30, 30, 60}, .color2 = {90, 60, 120}, .direction = "up"};
    Rectangle::create(backdrop);

    TextParams title;
    title.text = "Toolkit";
    title.font = "Comfortaa";
    title.fontSize = 36;
    title.parent = parent;
    title.x = 320;
    title.top = 12;
    title.color = ColorList{255, 240, 200};
    title.shadowColor = ColorList{0, 0, 0, 1};
    Text::create(title);

    // A column of buttons 200 wide, its top-left corner at (24, 70).
    LinearLayoutParams column;
    column.width = 200;
    column.parent = parent;
    column.left = 24;
    column.top = 70;
    ToolkitScreen screen;
    screen.buttons = LinearLayout::create(column);
    screen.buttons->insert(detail::labelledButton("Play", ColorList{120, 220, 140}));
    screen.buttons->insert(
        detail::labelledButton("Options", GradientColor{.color1 = {50, 50, 50}, .color2 = {200, 200, 200}, .direction = "right"}),
        InsertParams{.marginTop = 12});
    screen.buttons->insert(detail::labelledButton("Quit", ColorList{230, 110, 100}), InsertParams{.marginTop = 12});
    screen.buttons->setStrokeColor({255, 255, 255});

    CircleParams sun;
    sun.radius = 30;
    sun.parent = parent;
    sun.x = 330;
    sun.y = 120;
    sun.color = ColorList{255, 210, 60};
    Circle::create(sun);

    PolygonParams star;
    star.points = std::vector<double>{0, -40, 12, -12, 40, -8, 18, 12, 24, 40, 0, 24, -24, 40, -18, 12, -40, -8, -12, -12};
    star.parent = parent;
    star.x = 450;
    star.y = 120;
    star.color = ColorList{120, 200, 255};
    star.strokeColor = ColorList{255, 255, 255};
    star.strokeWidth = 2;
    Polygon::create(star);

    LineParams underline;
    underline.points = std::vector<double>{0, 0, 240, 0, 240, 20};
    underline.parent = parent;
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
    box.parent = parent;
    box.left = 300;
    box.top = 220;
    Text::create(box);

    ImageParams checker;
    checker.file = (folder / "checker.png").string();
    checker.width = 64;
    checker.height = 64;
    checker.parent = parent;
    checker.right = 620;
    checker.bottom = 340;
    Image::create(checker);

    AnimationParams walker;
    walker.file = (folder / "frames.png").string();
    walker.frameWidth = 16;
    walker.frameHeight = 16;
    walker.nbrOfFrames = 2;
    walker.sheetWidth = 32;
    walker.sheetHeight = 16;
    walker.sequences = std::vector<AnimationSequence>{{.name = "blink", .start = 1, .count = 2, .time = 1000}};
    walker.parent = parent;
    walker.x = 510;
    walker.y = 308;
    walker.scale = 3;
    screen.animation = Animation::create(walker);
    screen.animation->play();
    return screen;
}

}  // namespace components::testing

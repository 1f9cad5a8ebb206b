// Draws a whole tile map with the game's own renderer, headless, into one PNG for review: the
// map is shown a screen at a time and the screens are joined. Every object is marked on top
// (areas as frames, points and entities as dots, paths as lines) and labelled with its type,
// name and entity kind.
// Usage: map_preview --res DIR MAP OUT.png [--tilesize N] [--scale S]
//   MAP: the map's path under DIR. The tile size defaults to the one the requirements table
//   beside the map gives (else 64); S shrinks or enlarges the picture (default 1: a map unit a pixel).
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/json/json.h"
#include "platform/physics/physics_world.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/circle.h"
#include "scripts/components/line.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/text.h"
#include "scripts/map/map.h"
#include "scripts/utils/file.h"
#include "scripts/utils/graphics.h"
#include "scripts/utils/running_game.h"
#include "testing/harness/harness.h"

namespace {

namespace fs = std::filesystem;
// The size of one screen in pixels of the finished picture, and the step of the loops in
// preview(). A picture of 3000 x 1000 pixels takes 3 columns and 2 rows.
constexpr int VIEW_W = 1280, VIEW_H = 720;

// `map` stays relative to `resources`, because the map and the requirements table beside it are
// both looked up under that root. `tilesize` is unset unless given on the command line, which is
// how tilesizeOf knows whether to consult the table.
struct Options {
    fs::path resources, out;
    std::string map;
    std::optional<double> tilesize;
    double scale = 1;
};

// The command line wins, then the table, then 64. A table that is absent, cannot be decoded or has
// no numeric "tilesize" falls through to 64 without a message. For the map "maps/one/map.json" the
// table is "maps/one/requirements.json" under the resources.
double tilesizeOf(const Options& o) {
    if (o.tilesize) return *o.tilesize;
    std::ifstream in(o.resources / fs::path(o.map).parent_path() / "requirements.json");
    if (!in) return 64;
    std::stringstream text;
    text << in.rdbuf();
    auto doc = platform::decodeJson(text.str());
    if (doc && doc.value().is_object() && doc.value().contains("tilesize") && doc.value()["tilesize"].is_number())
        return doc.value()["tilesize"].get<double>();
    return 64;
}

// The first match wins, and the type is tested before the entity kind: an object of type
// "callback.exit" is yellow whatever its entity kind. Types match by prefix, so subtypes share the
// colour of their family.
components::ColorList colourOf(const map::MapObject& o) {
    if (o.type.starts_with("callback")) return {255, 214, 0};
    if (o.type.starts_with("swarm")) return {255, 70, 70};
    if (o.type.starts_with("point") || o.type.starts_with("path") || o.type.starts_with("order")) return {0, 230, 255};
    if (o.type.starts_with("switched")) return {255, 120, 255};
    if (o.entityName == std::optional<std::string>("player-01")) return {80, 255, 80};
    if (o.entityName && (o.entityName->starts_with("mob-") || o.entityName->starts_with("boss-"))) return {255, 150, 40};
    return {255, 255, 255};
}

// The text is made first because the backing box takes its size from it. The box is then created
// later than the text, so toFront() is needed to bring the words back above it. The 6 and 2 units
// added to the box are split evenly by the offsets of 3 and 1.
void label(const components::ComponentPtr& parent, const std::string& text, double x, double y, const components::ColorList& colour) {
    components::TextParams p;
    p.text = text;
    p.fontSize = 13;
    p.parent = parent;
    p.color = colour;
    auto shown = components::Text::create(p);
    components::RectangleParams back;
    back.width = shown->getWidth() + 6;
    back.height = shown->getHeight() + 2;
    back.left = x;
    back.top = y;
    back.color = components::ColorList{0, 0, 0, 170};
    back.parent = parent;
    components::Rectangle::create(back);
    shown->toFront();
    shown->setLeft(x + 3);
    shown->setTop(y + 1);
}

// Marks every object of the map in `marks`, which lies over the map in its coordinates.
void markObjects(map::Map& loaded, const components::ComponentPtr& marks) {
    for (const map::MapObject& o : loaded.getObjects()) {
        const components::ColorList colour = colourOf(o);
        const utils::Value& props = o.entityParams["mapProperties"];
        const double x = o.entityParams["x"].get<double>(), y = o.entityParams["y"].get<double>();
        // A size that is absent or not a number counts as 0, which makes the object a dot further
        // down.
        const double w = props.is_object() && props.contains("width") && props["width"].is_number() ? props["width"].get<double>() : 0;
        const double h = props.is_object() && props.contains("height") && props["height"].is_number() ? props["height"].get<double>() : 0;
        // The line takes its points as one flat list of coordinates: (0, 0) and (64, 32) become 0,
        // 0, 64, 32. A path without a size also gets a dot at its x and y below, since this branch
        // does not end the marking.
        if (o.points && o.points->size() >= 2) {
            components::LineParams line;
            line.points.emplace();
            for (const map::MapPoint& p : *o.points) {
                line.points->push_back(p.x);
                line.points->push_back(p.y);
            }
            line.strokeColor = colour;
            line.strokeWidth = 3;
            line.parent = marks;
            components::Line::create(line);
        }
        // A frame needs both a width and a height. Objects with a gid, which Tiled uses for
        // objects shown as a tile, are marked as dots even when they have a size.
        if (w > 0 && h > 0 && !o.gid) {
            components::RectangleParams area;
            area.width = w;
            area.height = h;
            area.left = x;
            area.top = y;
            // Faint, so that stacked areas (one wander order per Vido Enthusiast) still show the map.
            area.color = components::ColorList{colour[0], colour[1], colour[2], 24};
            area.strokeColor = colour;
            area.strokeWidth = 3;
            area.parent = marks;
            components::Rectangle::create(area);
        } else {
            components::CircleParams dot;
            dot.radius = 7;
            dot.x = x;
            dot.y = y;
            dot.color = colour;
            dot.strokeColor = components::ColorList{0, 0, 0};
            dot.strokeWidth = 2;
            dot.parent = marks;
            components::Circle::create(dot);
        }
        std::string text = o.type;
        if (!o.mapName.empty()) text += " " + o.mapName;
        if (o.entityName) text += " (" + *o.entityName + ")";
        // In a frame the label sits 4 units inside the corner. Beside a dot it starts 9 units to
        // the right, which clears the radius of 7 and half the outline.
        label(marks, text, (w > 0 && h > 0 && !o.gid) ? x + 4 : x + 9, (w > 0 && h > 0 && !o.gid) ? y + 4 : y - 8, colour);
    }
}

// Sets up the game's global services, draws the map screen by screen into one surface, and takes
// the services down again. FileUtil and GraphicsUtil are left pointing at objects local to this
// function, so the order of the calls at its end matters as much as the order here.
int preview(const Options& o) {
    const fs::path scratch = fs::temp_directory_path() / ("hogs-map-preview-" + std::to_string(::getpid()));
    fs::create_directories(scratch / "documents");
    harness::Harness h(harness::HarnessOptions{.resourceRoot = o.resources.string()});
    // The game's modules reach the runtime through the running game until it is reset, before
    // the harness goes.
    struct Attached {
        explicit Attached(platform::Runtime& runtime) { utils::runningGame().attach(runtime); }
        ~Attached() { utils::runningGame().reset(); }
    } attached(h.runtime());
    const platform::Files files(platform::FolderRoots{scratch / "documents", o.resources, scratch / "tmp"});
    utils::FileUtil::setFiles(&files);
    utils::GraphicsUtil::init(h.runtime().resources(), {VIEW_W, VIEW_H, VIEW_W, VIEW_H, true, false});
    platform::PhysicsWorld world;

    auto scene = components::AbsoluteLayout::create();
    // The backdrop hangs on the scene and not on the holder, so it stays put and fills the screen
    // while the map moves across it.
    components::RectangleParams bg;
    bg.width = VIEW_W;
    bg.height = VIEW_H;
    bg.left = 0;
    bg.top = 0;
    bg.color = components::ColorList{20, 20, 28};
    bg.parent = scene;
    components::Rectangle::create(bg);
    components::LayoutParams lp;
    lp.parent = scene;
    lp.left = 0;
    lp.top = 0;
    auto holder = components::AbsoluteLayout::create(lp);
    // Scaling the holder scales the map and the marks together, so both keep working in map units.
    holder->setXScale(o.scale);
    holder->setYScale(o.scale);

    // The view is given as centre and size in map units. At a scale of 0.5 one screen covers 2560
    // x 1440 of them.
    map::ViewportInfo view{VIEW_W / 2.0, VIEW_H / 2.0, VIEW_W / o.scale, VIEW_H / o.scale};
    map::MapParams params;
    params.filename = o.map;
    params.parent = holder;
    params.physics = &world;
    params.tilesize = tilesizeOf(o);
    // Captures `view` by reference, so assigning to it in the loop below changes what the map is
    // told. `view` must therefore outlive the map.
    params.viewport = [&view] { return view; };
    int status = EXIT_SUCCESS;
    {
        // The enclosing block ends the map's life before its parent layout is removed, and while
        // the physics world and file access it was given still exist.
        map::Map loaded(params);
        // The layout parameters are used again with the holder as parent. Left and top are still
        // 0, so the marks share the map's origin, and being created after the map they lie over
        // it.
        lp.parent = holder;
        auto marks = components::AbsoluteLayout::create(lp);
        markObjects(loaded, marks);
        // Rounded up so that a partial last pixel is kept: 1001 units at a scale of 0.5 give 501
        // pixels.
        const int width = static_cast<int>(std::ceil(loaded.dimensions.width * o.scale));
        const int height = static_cast<int>(std::ceil(loaded.dimensions.height * o.scale));
        SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        // The `break` below leaves only the inner loop; the status test in this condition is what
        // stops the remaining rows.
        for (int top = 0; top < height && status == EXIT_SUCCESS; top += VIEW_H) {
            for (int left = 0; left < width && status == EXIT_SUCCESS; left += VIEW_W) {
                // The screen shows map x from left / scale onwards; the map draws the cells around it.
                holder->setLeft(-left);
                holder->setTop(-top);
                // Pixels of the picture are divided by the scale to get map units. At a scale of
                // 0.5 and `left` 1280 the centre is (1280 + 640) / 0.5 = 3840 and the width 2560,
                // so the screen covers x from 2560 to 5120. Holder and view must both be moved
                // before the frames run, or the picture would show the wrong cells.
                view = {(left + VIEW_W / 2.0) / o.scale, (top + VIEW_H / 2.0) / o.scale, VIEW_W / o.scale, VIEW_H / o.scale};
                for (int i = 0; i < 2; ++i) loaded.frame();
                h.step();
                const fs::path shot = scratch / "shot.png";
                // The same scratch file is overwritten for each screen, so it has to be loaded
                // back before the next one is taken.
                SDL_Surface* part = h.saveFrame(shot.string()) ? IMG_Load(shot.string().c_str()) : nullptr;
                if (!part) {
                    std::fprintf(stderr, "map_preview: the screen at %d, %d could not be saved\n", left, top);
                    status = EXIT_FAILURE;
                    break;
                }
                SDL_Rect to{left, top, VIEW_W, VIEW_H};
                // Without blending the pixels are copied as they are, alpha included, instead of
                // being mixed with the empty surface. The blit clips at the edges of `whole`: at a
                // width of 1500 the second screen contributes only its first 220 columns.
                SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(part, nullptr, whole, &to);
                SDL_FreeSurface(part);
            }
        }
        if (status == EXIT_SUCCESS && IMG_SavePNG(whole, o.out.string().c_str()) != 0) {
            std::fprintf(stderr, "map_preview: cannot write %s: %s\n", o.out.string().c_str(), IMG_GetError());
            status = EXIT_FAILURE;
        }
        if (status == EXIT_SUCCESS) std::printf("%s: %d x %d pixels, tile size %g\n", o.out.string().c_str(), width, height, *params.tilesize);
        SDL_FreeSurface(whole);
    }
    // The components go while the harness still runs. After that the two utilities let go of the
    // resources and of `files`, both of which end with this function.
    holder->remove();
    scene->remove();
    utils::GraphicsUtil::init(nullptr, {});
    utils::FileUtil::setFiles(nullptr);
    fs::remove_all(scratch);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option standing last without a value fails its test and lands in `rest`, where it
        // upsets the count of two and leads to the usage message.
        if (arg == "--res" && i + 1 < argc) o.resources = argv[++i];
        else if (arg == "--tilesize" && i + 1 < argc) o.tilesize = std::strtod(argv[++i], nullptr);
        else if (arg == "--scale" && i + 1 < argc) o.scale = std::strtod(argv[++i], nullptr);
        else rest.push_back(arg);
    }
    // strtod gives 0 for text that is not a number, so the tests for values above 0 also catch
    // those. Wrong usage exits with 2, apart from the EXIT_FAILURE of a run that went wrong.
    if (o.resources.empty() || rest.size() != 2 || !(o.scale > 0) || (o.tilesize && !(*o.tilesize > 0))) {
        std::fprintf(stderr, "usage: map_preview --res DIR MAP OUT.png [--tilesize N] [--scale S]\n");
        return 2;
    }
    o.map = rest[0];
    // Fixes a relative output path against the working directory at the start, so a later change
    // of directory would not move the picture.
    o.out = fs::absolute(rest[1]);
    try {
        return preview(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "map_preview: %s: %s\n", o.map.c_str(), e.what());
        return EXIT_FAILURE;
    }
}

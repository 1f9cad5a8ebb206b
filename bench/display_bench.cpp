// Display costs: a software-rendered frame of 2,000 sheet images and 200 texts (frames per
// second), and walking a display list of 10,000 objects without rendering (time per frame).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/display/draw_context.h"
#include "platform/display/image.h"
#include "platform/display/renderer.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"

namespace platform {
namespace {

const char* const FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf";

// A 512 x 512 sheet of 8 x 8 frames, each its own colour.
std::string writeSheet(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < 64; ++i) {
        // Frame i takes column i % 8 and row i / 8 of 64-pixel cells, inset by 4 pixels on each
        // side. Frame 10 is column 2, row 1: its square starts at (132, 68) and ends 4 pixels
        // short of the next cell.
        const SDL_Rect r{(i % 8) * 64 + 4, (i / 8) * 64 + 4, 56, 56};
        // i * 4 peaks at 252 for frame 63, so red and blue both fit a byte and no two frames share
        // a colour.
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, static_cast<Uint8>(i * 4), 128, static_cast<Uint8>(255 - i * 4), 255));
    }
    IMG_SavePNG(s, (folder / "sheet.png").string().c_str());
    SDL_FreeSurface(s);
    return "sheet.png";
}

void SoftwareFrame2000ImagesAnd200Texts(benchmark::State& state) {
    // A driver already set in the environment wins. The choice has to stand before the video
    // subsystem starts, which is when SDL reads it.
    if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1024, 768, SDL_WINDOW_HIDDEN);
    // A failed window leaves the renderer null too, so the one check below covers both failures.
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!sdl) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    const auto folder = std::filesystem::temp_directory_path() / "hogs-display-bench";
    const std::string file = writeSheet(folder);
    {
        // What draws through the SDL renderer lives in this block, so it is destroyed before
        // SDL_DestroyRenderer runs.
        auto resources = std::make_shared<DisplayResources>(folder.string());
        ImageSheetOptions o;
        o.frameWidth = 64;
        o.frameHeight = 64;
        auto sheet = std::make_shared<const ImageSheet>(resources->images(), file, o);
        Stage stage;
        // The fixed seed gives repeated runs of a build the same scene, which keeps their times
        // comparable.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> x(0, 1024), y(0, 768), turn(0, 360);
        for (int i = 0; i < 2000; ++i) {
            // Frames count from 1: i = 0 and i = 64 both show frame 1, i = 63 shows frame 64. All
            // 2,000 images share one sheet.
            auto image = stage.scenes()->make<Image>(sheet, 1 + i % 64, 32, 32);
            image->setPosition(x(random), y(random));
            if (i % 4 == 0) image->setRotation(turn(random));  // a quarter turned, the rest upright
        }
        for (int i = 0; i < 200; ++i) {
            // The strings run from "Score 0" to "Score 7363" without a repeat, so no text can
            // stand in for another.
            auto text = stage.top()->make<Text>(
                resources, TextOptions{.text = "Score " + std::to_string(i * 37), .font = FONT, .fontSize = 18});
            text->setPosition(x(random), y(random));
        }
        Renderer renderer(sdl, resources);
        const Viewport viewport = Viewport::letterbox(1024, 768, 1024, 768);
        for (auto _ : state) {
            renderer.render(*stage.root(), viewport);
            SDL_RenderPresent(sdl);
        }
        // A rate counter is divided by the elapsed time, which UseRealTime below makes wall-clock
        // time.
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        // Read here because the renderer ends with this block.
        state.counters["textureMB"] = static_cast<double>(renderer.textureMemoryBytes()) / (1024.0 * 1024.0);
    }
    std::filesystem::remove_all(folder);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(SoftwareFrame2000ImagesAnd200Texts)->Unit(benchmark::kMillisecond)->UseRealTime();

// Counts what a draw pass would draw.
struct CountingContext final : DrawContext {
    long calls = 0;
    void fillShape(std::span<const Point> o, bool, const Fill&, const Rect&, const Affine&, double) override {
        // A fill adds its number of outline points, the other draws add one: a four-point outline
        // counts 4. The total is therefore work seen, not calls made.
        calls += static_cast<long>(o.size());
    }
    void strokeShape(std::span<const Point>, bool, const Color&, double, const Affine&, double) override { ++calls; }
    void drawImage(const std::string&, const Rect&, const Rect&, const Fill&, const Affine&, double) override { ++calls; }
    void drawText(const Text&, const Affine&, double) override { ++calls; }
    void drawMasked(const DisplayObject&, const Affine&, double) override { ++calls; }
};

// 100 groups of 100: rectangles and images, some turned and scaled.
Stage tenThousand() {
    Stage stage;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> at(0, 1000), turn(0, 360);
    for (int g = 0; g < 100; ++g) {
        auto group = stage.scenes()->make<Group>();
        group->setPosition(at(random), at(random));
        group->setRotation(turn(random));
        for (int i = 0; i < 100; ++i) {
            DisplayObjectPtr object;
            // Odd i gives a rectangle, even i an image, 50 of each per group. The picture is just
            // a name here, since the counting context opens nothing.
            if (i % 2) object = group->make<Rectangle>(10, 10);
            else object = group->make<Image>("a.png", 10, 10);
            // Offsets within a group stay below 100, while the groups themselves spread over
            // 1,000.
            object->setPosition(at(random) / 10, at(random) / 10);
            object->setXScale(1.5);
        }
    }
    return stage;
}

void DrawWalk10000Objects(benchmark::State& state) {
    Stage stage = tenThousand();
    CountingContext context;
    for (auto _ : state) {
        stage.root()->draw(context, stage.root()->localTransform(), 1.0);
        // Using the count keeps the compiler from discarding the walk that produced it.
        benchmark::DoNotOptimize(context.calls);
    }
}
BENCHMARK(DrawWalk10000Objects)->Unit(benchmark::kMicrosecond);

void BoundsWalk10000Objects(benchmark::State& state) {
    Stage stage = tenThousand();
    // Nothing in the tree changes between iterations, so each asks the same question of the same
    // objects.
    for (auto _ : state) benchmark::DoNotOptimize(stage.root()->localBounds());
}
BENCHMARK(BoundsWalk10000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform

// Starts the platform with the game's content area and runs the start-up sequence.
// Headless review: hogsworth --headless --frames N --shots DIR [--script FILE] [--every K]
// runs N frames on a manual clock, feeding the script's input, and saves every K-th frame as
// DIR/frame_NNNN.png.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "config.h"
#include "platform/runtime/input_script.h"
#include "platform/runtime/runtime.h"
#include "startup.h"

namespace {

struct Flags {
    bool headless = false;
    std::optional<long> frames;
    std::string shots, script;
    long every = 1;
};

// Returns nothing after printing why the command line is wrong.
std::optional<Flags> parseFlags(int argc, char** argv) {
    Flags f;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        auto count = [&](long& out) {
            const char* v = value();
            char* end = nullptr;
            out = v ? std::strtol(v, &end, 10) : 0;
            return v && *end == '\0' && out > 0;
        };
        long n = 0;
        if (arg == "--headless") {
            f.headless = true;
        } else if (arg == "--frames" && count(n)) {
            f.frames = n;
        } else if (arg == "--every" && count(n)) {
            f.every = n;
        } else if ((arg == "--shots" || arg == "--script") && i + 1 < argc) {
            (arg == "--shots" ? f.shots : f.script) = value();
        } else {
            std::fprintf(stderr,
                         "hogsworth: bad argument \"%s\"\n"
                         "usage: hogsworth [--headless] [--frames N] [--shots DIR] [--script FILE] [--every K]\n",
                         argv[i]);
            return std::nullopt;
        }
    }
    return f;
}

int runHeadless(platform::Runtime& runtime, platform::ManualClock& clock, const Flags& flags) {
    std::optional<platform::InputScript> script;
    if (!flags.script.empty()) script = platform::InputScript::load(flags.script);
    if (!flags.shots.empty()) std::filesystem::create_directories(flags.shots);
    const long frames = flags.frames.value_or(1);
    for (long frame = 1; frame <= frames && !runtime.quitRequested(); ++frame) {
        if (script) script->pushFrame(runtime, static_cast<std::uint64_t>(frame));
        clock.advance(platform::FRAME_MS);
        runtime.step();
        if (!flags.shots.empty() && frame % flags.every == 0) {
            char name[32];
            std::snprintf(name, sizeof name, "frame_%04ld.png", frame);
            if (!runtime.saveFrame((std::filesystem::path(flags.shots) / name).string())) return EXIT_FAILURE;
        }
    }
    return runtime.exitStatus();
}

}  // namespace

int main(int argc, char** argv) {
    const auto flags = parseFlags(argc, argv);
    if (!flags) return 2;
    try {
        platform::ManualClock manualClock;
        platform::RuntimeOptions options;
        options.contentArea = [](double shortSide, double longSide) {
            const config::ContentArea area = config::contentArea(shortSide, longSide);
            return platform::ContentSize{area.width, area.height};
        };
        const bool stepped = flags->frames.has_value();
        if (flags->headless) options.headless = true;
        if (stepped) options.clock = &manualClock;
        platform::Runtime runtime(std::move(options));
        startup::Game game(runtime);
        return stepped ? runHeadless(runtime, manualClock, *flags) : runtime.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hogsworth: %s\n", e.what());
        return EXIT_FAILURE;
    }
}

// Starts the platform with the game's content area and runs the start-up sequence.
//   hogsworth [--level SCENE] [--log LEVEL] [--debug-flag NAME]...   the game in a window (a display is needed)
//   hogsworth --headless --frames N --shots DIR [--script FILE] [--every K] [--level SCENE] ...
// The headless form runs N frames on a manual clock, feeding the script's input, and saves every
// K-th frame as DIR/frame_NNNN.png; only the frames it saves are drawn. --level starts in the
// level of that scene name instead of on the splash. --log sets the log's threshold (warn unless given). Each
// --debug-flag turns on the master debug switch and the named one before start-up, standing in
// for the debug options screen of development builds: a player's build takes it in headless
// review runs only, so a player's run always starts with every switch off.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config.h"
#include "platform/runtime/headless.h"
#include "platform/runtime/input_script.h"
#include "platform/runtime/runtime.h"
#include "scripts/globals.h"
#include "scripts/services/level_loader.h"
#include "scripts/utils/log.h"
#include "startup.h"

namespace {

struct Flags {
    bool headless = false;
    bool help = false;
    std::optional<long> frames;
    std::string shots, script;
    std::optional<std::string> level;
    long every = 1;
    std::string logLevel = "warn";
    std::vector<bool Globals::DebugFlags::*> debugFlags;
};

using DebugFlag = std::pair<std::string_view, bool Globals::DebugFlags::*>;
constexpr DebugFlag DEBUG_FLAGS[] = {
    {"enabled", &Globals::DebugFlags::enabled},
    {"attackRange", &Globals::DebugFlags::attackRange},
    {"hitBox", &Globals::DebugFlags::hitBox},
    {"sightRadius", &Globals::DebugFlags::sightRadius},
    {"movementFootprint", &Globals::DebugFlags::movementFootprint},
    {"orders", &Globals::DebugFlags::orders},
    {"physics", &Globals::DebugFlags::physics},
    {"lockOn", &Globals::DebugFlags::lockOn},
    {"fpsMonitor", &Globals::DebugFlags::fpsMonitor},
    {"screenShots", &Globals::DebugFlags::screenShots},
    {"controllerInput", &Globals::DebugFlags::controllerInput},
    {"controllerOutput", &Globals::DebugFlags::controllerOutput},
    {"forceVirtualInput", &Globals::DebugFlags::forceVirtualInput},
    {"hideAds", &Globals::DebugFlags::hideAds},
    {"unlockAllLevels", &Globals::DebugFlags::unlockAllLevels},
};

std::optional<bool Globals::DebugFlags::*> debugFlagNamed(std::string_view name) {
    for (const auto& [flagName, flag] : DEBUG_FLAGS)
        if (flagName == name) return flag;
    return std::nullopt;
}

void printUsage(std::FILE* to) {
    std::fprintf(to,
                 "usage: hogsworth [--headless] [--frames N] [--shots DIR] [--script FILE] [--every K]"
                 " [--level SCENE] [--log LEVEL] [--debug-flag NAME]...\n"
                 "  without --headless the game opens a window and needs a display\n"
                 "  --level SCENE  start in the level of that scene name (as its level pack names it)\n"
                 "  --log LEVEL  trace, debug, info, warn (the default), error, critical or off\n"
                 "  --debug-flag NAME  %s:",
                 Globals::developmentBuild() ? "(this development build)" : "(with --headless only in this build)");
    for (const auto& [name, flag] : DEBUG_FLAGS) std::fprintf(to, " %.*s", static_cast<int>(name.size()), name.data());
    std::fprintf(to, "\n");
}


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
        if (arg == "--help" || arg == "-h") {
            f.help = true;
        } else if (arg == "--headless") {
            f.headless = true;
        } else if (arg == "--frames" && count(n)) {
            f.frames = n;
        } else if (arg == "--every" && count(n)) {
            f.every = n;
        } else if ((arg == "--shots" || arg == "--script") && i + 1 < argc) {
            (arg == "--shots" ? f.shots : f.script) = value();
        } else if (arg == "--level" && i + 1 < argc) {
            f.level = value();
        } else if (arg == "--debug-flag" && i + 1 < argc && debugFlagNamed(argv[i + 1])) {
            f.debugFlags.push_back(*debugFlagNamed(value()));
        } else if (arg == "--log" && i + 1 < argc && utils::Log::isLevelName(argv[i + 1])) {
            f.logLevel = value();
        } else {
            if (arg == "--debug-flag" && i + 1 < argc)
                std::fprintf(stderr, "hogsworth: \"%s\" is not a debug flag\n", argv[i + 1]);
            else if (arg == "--log" && i + 1 < argc)
                std::fprintf(stderr, "hogsworth: \"%s\" is not a log level\n", argv[i + 1]);
            else
                std::fprintf(stderr, "hogsworth: bad argument \"%s\"\n", argv[i]);
            printUsage(stderr);
            return std::nullopt;
        }
    }
    if (!f.debugFlags.empty() && !f.headless && !Globals::developmentBuild()) {
        std::fprintf(stderr,
                     "hogsworth: --debug-flag is for development builds (tools/run --dev) and headless review runs\n");
        printUsage(stderr);
        return std::nullopt;
    }
    return f;
}

int runHeadless(platform::Runtime& runtime, platform::ManualClock& clock, const Flags& flags) {
    std::optional<platform::InputScript> script;
    if (!flags.script.empty()) script = platform::InputScript::load(flags.script);
    if (!flags.shots.empty()) std::filesystem::create_directories(flags.shots);
    // A saved frame draws itself; the others need not be drawn.
    runtime.setDrawFrames(false);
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
    if (flags->help) {
        printUsage(stdout);
        return EXIT_SUCCESS;
    }
    // Without a display the platform would run an invisible game for ever.
    if (!flags->headless && !platform::displayAvailable()) {
        std::fprintf(stderr,
                     "hogsworth: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); headless runs take"
                     " --headless (tools/playtest)\n");
        return EXIT_FAILURE;
    }
    try {
        platform::ManualClock manualClock;
        platform::RuntimeOptions options;
        options.contentArea = [](double shortSide, double longSide) {
            const config::ContentArea area = config::contentArea(shortSide, longSide);
            return platform::ContentSize{area.width, area.height};
        };
        const bool stepped = flags->frames.has_value();
        options.headless = flags->headless;
        if (stepped) options.clock = &manualClock;
        platform::Runtime runtime(std::move(options));
        // Start-up reads the switches as the debug options screen would have left them.
        for (const auto flag : flags->debugFlags) {
            Globals::debug().enabled = true;
            Globals::debug().*flag = true;
        }
        std::optional<startup::Game> game;
        try {
            game.emplace(runtime, startup::Game::Options{.logLevel = flags->logLevel, .level = flags->level});
        } catch (const services::LevelLoader::UnknownLevelScene& e) {
            // The message lists the known ones.
            std::fprintf(stderr, "hogsworth: %s\n", e.what());
            return 2;
        }
        return stepped ? runHeadless(runtime, manualClock, *flags) : runtime.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hogsworth: %s\n", e.what());
        return EXIT_FAILURE;
    }
}

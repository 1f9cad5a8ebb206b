#pragma once
// A test level played through from its start by an input script, exactly as
//   HOGS_DOCUMENTS_ROOT=$(mktemp -d) tools/playtest --level SCENE --script replays/NAME.jsonl --frames N
// plays it (HOGS_DEVICE as `device`): fresh documents, the shared generator seeded from the manual
// clock's fixed epoch. Frames are not drawn; the outcome is read from the game's own state (events
// heard, entities present, the level's end). A failure shows the hero's track, a point a second.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/scripts/scenes/menu_game_fixture.h"
#include "platform/runtime/input_script.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/levels/level_scene.h"
#include "scripts/map/layer_set.h"
#include "scripts/utils/event_bus.h"

namespace replaytest {

inline const std::string REPLAYS = HOGS_TEST_SOURCE_ROOT "/tests/game/r/worlds/testering/levels/replays/";
inline const std::string TESTERING = "r/worlds/testering/levels/";

struct Replay : menutest::MenuGame {
    // The device profile played on (HOGS_DEVICE): a pad plays on a console's.
    const char* device = "desktop";
    // Where play() finds its input scripts.
    std::string replays = REPLAYS;
    // How often each event named by listen() was heard.
    std::map<std::string, int> heard;
    std::vector<platform::Subscription> listening;
    std::ostringstream track;

    // Replays play whole levels: the normal build runs them, the sanitizer build (several times
    // slower, and running the same code) leaves them to it.
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        GTEST_SKIP() << "replays run in the normal build";
#endif
    }

    levels::Level* level() {
        auto* scene = dynamic_cast<levels::LevelScene*>(game->scenes().currentScene());
        return scene ? scene->level().get() : nullptr;
    }
    engine::Entity* hero() {
        levels::Level* playing = level();
        return playing ? engine::World::resolve(playing->playerEntity) : nullptr;
    }

    // Plays the script's frames (from 1) in the level of `scene`; `listen` names the events to count;
    // `afterFrame` hears each frame's number once it has run.
    void play(const std::string& scene, const std::string& script, int frames, const std::vector<std::string>& listen = {},
              const std::function<void(int)>& afterFrame = {}) {
        gameOptions.level = scene;
        start(device);
        h->runtime().setDrawFrames(false);
        for (const std::string& name : listen)
            listening.push_back(utils::EventBus::shared().registerListener(name, [this, name](const utils::EventArgs&) { ++heard[name]; }));
        platform::InputScript input = platform::InputScript::load(replays + script);
        for (int frame = 1; frame <= frames; ++frame) {
            input.pushFrame(h->runtime(), static_cast<std::uint64_t>(frame));
            h->step();
            if (afterFrame) afterFrame(frame);
            if (frame % 30 == 0) {
                if (const engine::Entity* walker = hero())
                    track << " " << frame << ":(" << std::lround(walker->x) << "," << std::lround(walker->y) << ")";
            }
        }
    }

    std::string trackText() const { return "hero's track:" + track.str(); }

    // Living entities of that kind within `radius` of the point.
    int livingNear(const std::string& kind, double x, double y, double radius) {
        int count = 0;
        for (const engine::EntityHandle& handle : engine::World::getAlive({std::string(Enums::EntityCategory::ENEMY)})) {
            const engine::Entity* entity = engine::World::resolve(handle);
            if (entity && entity->name == kind && std::hypot(entity->x - x, entity->y - y) <= radius) ++count;
        }
        return count;
    }
    bool subsetShown(const std::string& subset) {
        map::Map* tiles = engine::World::getMap();
        return tiles && tiles->layerSet("default").subsets.at(subset)->visible;
    }
    void expectWon() {
        levels::Level* playing = level();
        ASSERT_NE(playing, nullptr) << trackText();
        EXPECT_EQ(playing->won, std::optional<bool>(true)) << trackText();
    }
};

}  // namespace replaytest

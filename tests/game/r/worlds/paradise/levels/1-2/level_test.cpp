// Level 1-2's three gates, driven by the plates' events as the map's pressure switches fire them,
// on the level's own map.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/scripts/entities/sound_probe.h"
#include "game/scripts/levels/level_game.h"
#include "r/worlds/paradise/levels/1-2/level.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/entities/door_entity.h"
#include "scripts/sprites/door_sprite.h"

namespace {

namespace World = engine::World;
using levels::paradise::ThreeGatesLevel;
using projectiletest::SoundProbe;
using services::SoundService;

struct ThreeGates : leveltest::LevelGame {
    std::shared_ptr<ThreeGatesLevel> module = std::make_shared<ThreeGatesLevel>();

    void begin() {
        beginCampaign(ThreeGatesLevel::params(module));
        h->runtime().setDrawFrames(false);
        replay();
    }
    // A new play of the level.
    void replay() {
        enterAndPlay();
        settle(500);  // past the World's first ticks, when doors start to sound
    }
    void pressPlate(int gate) {
        utils::EventBus::shared().fire("switch.door" + std::to_string(gate) + "Switch.down", std::vector<engine::EntityHandle>{},
                                       engine::EntityHandle{});
    }
    static entities::DoorEntity* door(int gate, int piece) {
        return dynamic_cast<entities::DoorEntity*>(
            World::resolve(World::getEntityByMapName("Door " + std::to_string(gate) + "-" + std::to_string(piece))));
    }
    // Every piece of the gate open, and drawn open.
    static bool gateShownOpen(int gate) {
        for (int piece = 1; piece <= ThreeGatesLevel::DOORS_PER_GATE; ++piece) {
            entities::DoorEntity* entity = door(gate, piece);
            auto* sprite = entity ? dynamic_cast<sprites::DoorSprite*>(World::getSprite(entity->worldIndex)) : nullptr;
            if (!entity || !entity->isOpen() || !sprite || sprite->open != std::optional<bool>(true)) return false;
        }
        return true;
    }
    static bool gateClosed(int gate) {
        for (int piece = 1; piece <= ThreeGatesLevel::DOORS_PER_GATE; ++piece)
            if (door(gate, piece)->isOpen()) return false;
        return true;
    }
    // Frames until the cut scene has gone and its end has run.
    void untilCutSceneOver() {
        for (int frame = 0; frame < 300 && (engine::CutScene::isPlaying() || level().executingCutScene); ++frame) h->step();
    }
};

// Whichever gate comes first is shown in the cut scene, over a still World; it opens as the view
// reaches it. The others open at once. The third gate open plays the success sound, once.
TEST_F(ThreeGates, TheFirstGateIsShownAndTheOthersOpenAtOnceTheLastWithTheSuccessSound) {
    beginCampaign(ThreeGatesLevel::params(module));
    h->runtime().setDrawFrames(false);
    for (const std::array<int, 3> order : {std::array{1, 2, 3}, std::array{3, 1, 2}, std::array{2, 3, 1}}) {
        SCOPED_TRACE("gates in the order " + std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        replay();
        SoundProbe success({SoundService::SUCCESS});
        ASSERT_EQ(module->gatesClosed(), 3);
        for (int gate = 1; gate <= 3; ++gate) EXPECT_TRUE(gateClosed(gate));

        pressPlate(order[0]);
        EXPECT_TRUE(engine::CutScene::isPlaying());
        EXPECT_TRUE(World::isPaused());
        EXPECT_EQ(module->gatesClosed(), 2);
        EXPECT_TRUE(module->gateOpened(order[0]));
        EXPECT_TRUE(gateClosed(order[0])) << "the gate opens once the view is on it";
        for (int frame = 0; frame < 300 && !module->firstDoorHasBeenOpened(); ++frame) h->step();
        EXPECT_TRUE(gateShownOpen(order[0])) << "shown open while the World is paused";
        EXPECT_TRUE(World::isPaused());
        engine::CutScene::stop();
        untilCutSceneOver();
        EXPECT_FALSE(World::isPaused());

        pressPlate(order[1]);
        EXPECT_FALSE(engine::CutScene::isPlaying());
        EXPECT_TRUE(gateShownOpen(order[1]));
        EXPECT_TRUE(gateClosed(order[2]));
        EXPECT_EQ(success.playsSince(), 0);

        pressPlate(order[2]);
        EXPECT_TRUE(gateShownOpen(order[2]));
        EXPECT_EQ(module->gatesClosed(), 0);
        EXPECT_EQ(success.playsSince(), 1);
        leave();
    }
}

// A plate pressed again once its gate is counted open does nothing: no cut scene, no count, no
// sound, even with the gate's doors shut again meanwhile.
TEST_F(ThreeGates, ASecondPressOfAnOpenedGatesPlateDoesNothing) {
    begin();
    pressPlate(2);
    engine::CutScene::stop();
    untilCutSceneOver();
    pressPlate(1);
    door(1, 1)->close();
    SoundProbe success({SoundService::SUCCESS});
    for (const int gate : {2, 1, 2, 1}) {
        pressPlate(gate);
        EXPECT_FALSE(engine::CutScene::isPlaying()) << gate;
        EXPECT_EQ(module->gatesClosed(), 1) << gate;
    }
    EXPECT_TRUE(gateClosed(1)) << "left as the plate found it";
    pressPlate(3);
    EXPECT_EQ(success.playsSince(), 1);
    pressPlate(3);
    EXPECT_EQ(success.playsSince(), 0);
}

// Skipped during its first pan, before the gate opened: the gate opens all the same as the cut
// scene ends, and play goes on.
TEST_F(ThreeGates, ACutSceneSkippedBeforeTheGateOpenedStillOpensIt) {
    begin();
    pressPlate(1);
    settle(100);
    ASSERT_TRUE(engine::CutScene::isPlaying());
    ASSERT_FALSE(module->firstDoorHasBeenOpened());
    engine::CutScene::stop();
    untilCutSceneOver();
    EXPECT_TRUE(module->firstDoorHasBeenOpened());
    EXPECT_TRUE(gateShownOpen(1));
    EXPECT_FALSE(World::isPaused());
    pressPlate(2);
    EXPECT_FALSE(engine::CutScene::isPlaying()) << "one cut scene a play";
    EXPECT_TRUE(gateShownOpen(2));
}

// A piece broken before its gate opens stays broken; the rest of the gate opens round it.
TEST_F(ThreeGates, ADestroyedDoorIsLeftAlone) {
    begin();
    pressPlate(1);
    engine::CutScene::stop();
    untilCutSceneOver();
    door(2, 3)->destroy({.spread = false});
    pressPlate(2);
    EXPECT_TRUE(door(2, 3)->isDestroyed());
    EXPECT_FALSE(door(2, 3)->isOpen());
    for (const int piece : {1, 2, 4, 5, 6}) EXPECT_TRUE(door(2, piece)->isOpen()) << piece;
}

// Each play starts with the three gates shut and counted closed, and the first gate shown again.
TEST_F(ThreeGates, ANewPlayStartsWithEveryGateClosed) {
    begin();
    pressPlate(3);
    engine::CutScene::stop();
    untilCutSceneOver();
    pressPlate(1);
    pressPlate(2);
    ASSERT_EQ(module->gatesClosed(), 0);
    leave();
    replay();
    EXPECT_EQ(module->gatesClosed(), 3);
    EXPECT_FALSE(module->firstDoorHasBeenOpened());
    for (int gate = 1; gate <= 3; ++gate) {
        EXPECT_FALSE(module->gateOpened(gate));
        EXPECT_TRUE(gateClosed(gate));
    }
    pressPlate(2);
    EXPECT_TRUE(engine::CutScene::isPlaying());
}

}  // namespace

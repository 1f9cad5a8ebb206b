// Replays of the switch test and x-1, whose level scripts act on what the player turns and
// where he walks, and of the path-following scene.
#include <cmath>
#include <string>
#include <vector>

#include "game/r/worlds/testering/levels/replay_game.h"
#include "r/worlds/testering/levels/path_test/path_test.h"
#include "scripts/engine/damageable.h"

namespace {

using replaytest::Replay;
using replaytest::TESTERING;

TEST_F(Replay, TheSwitchTestTurnsItsThreeSwitchesNineEnthusiastsStandAtTheirCornerAndTheExitWins) {
    play(TESTERING + "switch_test/switch_test", "switch_test.jsonl", 900,
         {"switch.spawn1.triggered", "switch.spawn2.triggered", "switch.spawn3.triggered"});
    for (const char* name : {"switch.spawn1.triggered", "switch.spawn2.triggered", "switch.spawn3.triggered"})
        EXPECT_EQ(heard[name], 1) << name << "; " << trackText();
    EXPECT_EQ(livingNear("mob-01", -250, -250, 120), 9) << trackText();
    expectWon();
}

// The crate pushed onto the plate holds the first gate open; the swarms cut the hero off in the
// hall, where he falls once both gates are open.
TEST_F(Replay, X1OpensBothGatesAndUnleashesEachSwarmOnce) {
    play(TESTERING + "x-1/x-1", "x-1-swarms.jsonl", 420, {"switch.gate.down", "callback.area2"});
    EXPECT_EQ(heard["switch.gate.down"], 1) << trackText();
    EXPECT_GE(heard["callback.area2"], 1) << trackText();
    for (const char* gate : {"gate1", "gate2"}) {
        EXPECT_TRUE(subsetShown(std::string(gate) + "open")) << gate << "; " << trackText();
        EXPECT_FALSE(subsetShown(std::string(gate) + "closed")) << gate << "; " << trackText();
    }
    const auto unleashed = [this](const std::string& swarm) {
        int lines = 0;
        for (const std::string& line : logLines)
            lines += line.find("unleashSwarm") != std::string::npos && line.find(swarm) != std::string::npos;
        return lines;
    };
    EXPECT_EQ(unleashed("swarm1"), 1);
    EXPECT_EQ(unleashed("swarm2"), 1);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->won, std::optional<bool>(false)) << trackText();
}

// x-1 won: the crate holds the first gate open, and the hero walks east along the gates' upper
// row (the barrel and crate in the hall stand on the lower one), tapping the oink ahead of him
// so the second swarm and the east yard's pair are pushed aside, into the exit with the first
// swarm at his heels. The plate goes down once and both gates stay open; nobody dies on the way.
TEST_F(Replay, X1IsWonThroughBothGatesWithTheOinkClearingTheWay) {
    play(TESTERING + "x-1/x-1", "x-1.jsonl", 300, {"switch.gate.down", "callback.area2", "callback.exit", "death"});
    EXPECT_EQ(heard["switch.gate.down"], 1) << trackText();
    EXPECT_GE(heard["callback.area2"], 1) << trackText();
    EXPECT_EQ(heard["callback.exit"], 1) << trackText();
    EXPECT_EQ(heard["death"], 0) << trackText();
    for (const char* gate : {"gate1", "gate2"}) EXPECT_TRUE(subsetShown(std::string(gate) + "open")) << gate << "; " << trackText();
    ASSERT_NE(hero(), nullptr) << trackText();
    EXPECT_GT(hero()->damageable()->getHps(), 0) << trackText();
    expectWon();
}

// A line drawn over the map, walked point by point, then a tap that sends the walker round the
// pond by the planner.
TEST_F(Replay, ThePathSceneWalksTheDrawnLineThenGoesWhereTapped) {
    struct Mark {
        double x, y;
        int from, by;  // frames between which he must come within `within` of the point
        double within;
        bool reached = false;
    };
    std::vector<Mark> marks = {{619, 460, 46, 130, 20}, {459, 300, 46, 200, 24}, {368, 186, 333, 420, 24}};
    play(TESTERING + "path_test/path_test", "path_test.jsonl", 420, {}, [&](int frame) {
        auto* scene = dynamic_cast<levels::testering::PathTestScene*>(game->scenes().currentScene());
        const engine::Entity* walker = scene ? engine::World::resolve(scene->walker()) : nullptr;
        if (!walker) return;
        for (Mark& mark : marks)
            if (frame >= mark.from && frame <= mark.by && std::hypot(walker->x - mark.x, walker->y - mark.y) <= mark.within)
                mark.reached = true;
    });
    for (const Mark& mark : marks) EXPECT_TRUE(mark.reached) << "(" << mark.x << ", " << mark.y << ") by frame " << mark.by;
}

}  // namespace

// Level x-1's two gates, driven by the plate's and the area's events as the map's switch and
// area fire them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/scripts/entities/sound_probe.h"
#include "game/scripts/levels/level_game.h"
#include "r/worlds/testering/levels/x-1/x-1.h"
#include "scripts/map/layer_set.h"

namespace {

using levels::testering::X1Level;
using projectiletest::SoundProbe;
using services::SoundService;

// One module object serves each play in a test, so a new play has to put its gates and swarms back
// itself; the tests read that state straight from the module.
struct X1 : leveltest::LevelGame {
    std::shared_ptr<X1Level> module = std::make_shared<X1Level>();

    void begin() {
        beginCampaign(X1Level::params(module));
        h->runtime().setDrawFrames(false);
        enterAndPlay();
    }
    // The plate's switch events are sent with no entities and an empty handle, so what they cause
    // here rests on the event name alone.
    void fire(const std::string& event) {
        utils::EventBus::shared().fire(event, std::vector<engine::EntityHandle>{}, engine::EntityHandle{});
    }
    // Unlike the switch events, the area's event carries the player, as it does when he walks in.
    void enterArea2() { utils::EventBus::shared().fire("callback.area2", level().playerEntity, engine::EntityHandle{}); }
    bool shown(const std::string& subset) { return engine::World::getMap()->layerSet("default").subsets.at(subset)->visible; }
    // Counts over the whole log since the test began, so a second play adds to the first play's
    // lines.
    int unleashed(const std::string& swarm) {
        int lines = 0;
        for (const std::string& line : logLines)
            lines += line.find("unleashSwarm") != std::string::npos && line.find(swarm) != std::string::npos;
        return lines;
    }
};

TEST_F(X1, ThePlateOpensTheFirstGateWhileHeldAndLetsTheFirstSwarmOutOnce) {
    begin();
    ASSERT_EQ(module->gatesClosed(), 2);
    SoundProbe gate({SoundService::GATE});
    struct Step {
        const char* event;
        int gateSounds, gatesClosed;
        bool open;
    };
    // The probe counts plays since its last reading. The last step presses a plate that is already
    // down: no gate sound, and the closed count stays at 1 rather than falling to 0.
    for (const Step& step : {Step{"switch.gate.down", 1, 1, true}, Step{"switch.gate.up", 0, 2, false},
                             Step{"switch.gate.down", 1, 1, true}, Step{"switch.gate.down", 0, 1, true}}) {
        fire(step.event);
        EXPECT_EQ(gate.playsSince(), step.gateSounds) << step.event;
        EXPECT_EQ(module->gatesClosed(), step.gatesClosed) << step.event;
        EXPECT_EQ(shown("gate1open"), step.open) << step.event;
        EXPECT_EQ(shown("gate1closed"), !step.open) << step.event;
    }
    EXPECT_EQ(unleashed("swarm1"), 1);
}

TEST_F(X1, TheGateThatLeavesNoneClosedPlaysTheSuccessSound) {
    begin();
    SoundProbe success({SoundService::SUCCESS});
    enterArea2();
    // Gate 1 is still closed at this point, so the count has only fallen from 2 to 1.
    EXPECT_EQ(success.playsSince(), 0);
    EXPECT_TRUE(shown("gate2open"));
    EXPECT_FALSE(shown("gate2closed"));
    enterArea2();  // once a play
    EXPECT_EQ(unleashed("swarm2"), 1);
    fire("switch.gate.down");
    EXPECT_EQ(success.playsSince(), 1);
    EXPECT_EQ(module->gatesClosed(), 0);
    // Closing gate 1 raises the count to 1 and reopening it brings back 0, so the success sound
    // plays a second time.
    fire("switch.gate.up");
    fire("switch.gate.down");
    EXPECT_EQ(success.playsSince(), 1);
}

TEST_F(X1, ANewPlayStartsWithBothGatesClosedAndTheSwarmsWaiting) {
    begin();
    fire("switch.gate.down");
    enterArea2();
    ASSERT_EQ(module->gatesClosed(), 0);
    // Leaving and entering again without a new campaign keeps the same module, which is what makes
    // the checks below a test of its reset.
    leave();
    enterAndPlay();
    EXPECT_EQ(module->gatesClosed(), 2);
    EXPECT_FALSE(module->gate1Open() || module->gate2Open() || module->swarm1Triggered());
    EXPECT_TRUE(shown("gate1closed") && shown("gate2closed"));
    fire("switch.gate.down");
    EXPECT_EQ(unleashed("swarm1"), 2);  // once in each play
}

}  // namespace

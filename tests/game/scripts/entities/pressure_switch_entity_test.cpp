// The pressure switch: its first report, what presses it, its events under every name, stayDown,
// the contact that ended between two ticks, and its look.
#include "scripts/entities/pressure_switch_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/characters_test_support.h"
#include "platform/display/image.h"
#include "scripts/sprites/pressure_switch_sprite.h"

namespace {

using chartest::CharacterRun;
using engine::Entity;
using entities::PressureSwitchEntity;
namespace World = engine::World;

class PressureSwitch : public testing::Test {
protected:
    void SetUp() override { run.init(); }
    PressureSwitchEntity& plate(double x, double y, utils::Value properties) {
        return run.make<PressureSwitchEntity>("pressure-switch", x, y, {{"mapProperties", std::move(properties)}});
    }
    CharacterRun run;
};

// Its first tick always reports, once under every name in the order the map gives them; a
// blank after the comma belongs to the second name.
TEST_F(PressureSwitch, TheFirstTickReportsUpForAnEmptyPlateAndDownForAnOccupiedOne) {
    run.listen({"switch.gate1.up", "switch.gate1.down", "switch. gate2.up", "switch. gate2.down", "switch.gate2.up"});
    PressureSwitchEntity& empty = plate(600, 1100, {{"event", "gate1, gate2"}});
    EXPECT_FALSE(empty.isDown());
    run.ticks(1);
    EXPECT_EQ(run.heardNames(), (std::vector<std::string>{"switch.gate1.up", "switch. gate2.up"}));
    EXPECT_TRUE(run.heard[0].list.empty());
    EXPECT_EQ(run.heard[0].entities, std::vector<engine::EntityHandle>{empty.handle()});

    run.heard.clear();
    Entity& weight = run.make("weight", 1200, 1100);
    PressureSwitchEntity& occupied = plate(1200, 1100, {{"event", "gate1"}, {"stayDown", true}});
    run.ticks(2);
    EXPECT_TRUE(occupied.isDown());
    EXPECT_EQ(run.heardNames(), std::vector<std::string>{"switch.gate1.down"});
    EXPECT_EQ(run.heard[0].list, std::vector<engine::EntityHandle>{weight.handle()});
}

TEST_F(PressureSwitch, ShotsPassOverItAndAnythingElseOnItPressesIt) {
    struct Case {
        const char* kind;
        bool presses;
    };
    double x = 400;
    for (const Case& c : {Case{"shot", false}, Case{"pewpew-03", false}, Case{"weight", true}, Case{"mob-02", true}, Case{"player-01", true}}) {
        SCOPED_TRACE(c.kind);
        PressureSwitchEntity& p = plate(x += 400, 1700, {{"event", "p"}});
        Entity& standing = run.make(c.kind, x, 1700);
        standing.cullable = true;
        run.ticks(2);
        EXPECT_EQ(p.isDown(), c.presses);
        // Whatever stood on it is never culled again.
        EXPECT_EQ(standing.cullable, !c.presses);
    }
}

// The plate rises one tick after its load leaves, since a contact that ended still counts in
// the tick after; with stayDown it never rises.
TEST_F(PressureSwitch, ItComesUpATickAfterItsLoadLeavesUnlessItStaysDown) {
    for (const bool stays : {false, true}) {
        SCOPED_TRACE(stays ? "stays down" : "springs back");
        PressureSwitchEntity& p = plate(stays ? 1800 : 600, 1100, {{"event", stays ? "held" : "free"}, {"stayDown", stays}});
        Entity& weight = run.make("weight", p.x, p.y);
        run.listen({stays ? "switch.held.up" : "switch.free.up"});
        run.ticks(2);
        ASSERT_TRUE(p.isDown());
        run.heard.clear();
        run.place(weight, p.x, p.y + 300);
        run.step();  // the contact ends with this frame's physics, between two ticks
        run.ticks(1);
        EXPECT_TRUE(p.isDown());
        run.ticks(1);
        EXPECT_EQ(p.isDown(), stays);
        EXPECT_EQ(run.heard.size(), stays ? 0u : 1u);
        run.ticks(10);
        EXPECT_EQ(p.isDown(), stays);
    }
}

TEST_F(PressureSwitch, ItsLookShowsTheFirstFrameUpAndTheSecondDownOfItsKindsSheet) {
    struct Case {
        const char* type;
        const char* sheet;
    };
    double x = 400;
    for (const Case c : {Case{"wood", "wood"}, Case{"METAL", "metal"}, Case{"straw", "wood"}}) {
        SCOPED_TRACE(c.type);
        PressureSwitchEntity& p = plate(x += 400, 1100, {{"pressureSwitchType", c.type}});
        EXPECT_EQ(p.pressureSwitchType, c.sheet);
        auto& look = dynamic_cast<sprites::PressureSwitchSprite&>(*World::getSprite(p.worldIndex));
        const auto frameOf = [&](const char* state) -> const platform::Image& {
            return static_cast<const platform::Image&>(*look.stateSets().at(state).members.front()->display.primaryObject);
        };
        // The sheet's left frame, then its right one.
        EXPECT_EQ(frameOf("0").pixels().xMin, 0);
        EXPECT_GT(frameOf("1").pixels().xMin, 0);
        EXPECT_NE(frameOf("0").file().find(std::string(c.sheet) + "_pressure_plate.png"), std::string::npos);
        run.ticks(2);
        EXPECT_EQ(look.currentState(), "0");
        Entity& weight = run.make("weight", p.x, p.y);
        run.ticks(2);
        run.step(2);
        EXPECT_EQ(look.currentState(), "1");
        World::unregisterEntity(weight);
    }
}

}  // namespace

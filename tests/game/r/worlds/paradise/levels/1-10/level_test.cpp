// Level 1-10's script on its own map: the Vegans' story and its carrots, the lessons and the
// conditions each waits for, and John turned back at his area, driven by the events its areas
// and plates fire, and what a map lacking what the story names does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/scripts/levels/level_game.h"
#include "r/worlds/paradise/levels/1-10/level.h"
#include "scripts/components/assertion.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/entities/door_entity.h"
#include "scripts/entities/mob02_entity.h"
#include "scripts/services/game_equipment.h"

namespace {

using levels::paradise::VegansLevel;
namespace World = engine::World;

constexpr const char* DOORS[] = {"Door2a", "Door2b", "Door2c", "Door2d"};

struct Vegans : leveltest::LevelGame {
    std::shared_ptr<VegansLevel> module = std::make_shared<VegansLevel>();

    void startPlaying(const char* map = VegansLevel::MAP_NAME) {
        levels::LevelParams params = VegansLevel::params(module);
        params.mapName = map;
        beginCampaign(std::move(params));
        h->runtime().setDrawFrames(false);
        enterAndPlay();
        ASSERT_FALSE(engine::CutScene::isPlaying()) << "the level opens on play";
        ASSERT_FALSE(World::isPaused());
    }
    engine::EntityHandle named(const std::string& name) { return World::getEntityByMapName(name); }
    // An area's event names the entering entity first.
    void enterArea(const std::string& event, engine::EntityHandle who) { utils::EventBus::shared().fire(event, who, engine::EntityHandle{}); }
    void enterArea(const std::string& event) { enterArea(event, level().playerEntity); }
    // A plate's press names what stands on it.
    void press(const std::string& plate, std::vector<engine::EntityHandle> onIt) {
        utils::EventBus::shared().fire("switch." + plate + ".down", std::move(onIt), engine::EntityHandle{});
    }
    void endCutScene() {
        ASSERT_TRUE(engine::CutScene::isPlaying());
        engine::CutScene::stop();
        settle(3000);
        ASSERT_FALSE(engine::CutScene::isPlaying());
    }
    bool doorOpen(const char* name) { return dynamic_cast<entities::DoorEntity&>(*World::resolve(named(name))).isOpen(); }
};

// However the story ends, Vegan Prime leaves, the four doors open, the World runs again and
// carrots stand in the third slot as the current ammunition, kept for later levels.
struct StoryEnd {
    const char* how;
    double playFor;  // ms before the skip; long enough plays the three pictures through
};

struct VegansStory : Vegans, ::testing::WithParamInterface<StoryEnd> {};

TEST_P(VegansStory, SendsVeganPrimeAwayOpensTheGateAndGivesCarrots) {
    startPlaying();
    services::EquipmentService& equipment = services::gameEquipment();
    ASSERT_FALSE(equipment.getEquipment("carrot")->available.value_or(true)) << "fresh documents";
    for (const char* door : DOORS) ASSERT_FALSE(doorOpen(door)) << door;
    enterArea("callback.vegan.intro");
    ASSERT_TRUE(engine::CutScene::isPlaying());
    EXPECT_TRUE(World::isPaused()) << "the pictures play over a still World";
    settle(GetParam().playFor);
    if (engine::CutScene::isPlaying()) endCutScene();
    EXPECT_TRUE(module->vegansIntroduced());
    EXPECT_FALSE(World::isPaused());
    // She leaves 50 ticks after the story: bored until then, gone after.
    const auto* prime = dynamic_cast<entities::Mob02Entity*>(World::resolve(named(VegansLevel::VEGAN_PRIME)));
    if (prime) {
        EXPECT_TRUE(prime->hasState(entities::Mob02Entity::BORED));
    }
    settle(3000);
    EXPECT_EQ(World::resolve(named(VegansLevel::VEGAN_PRIME)), nullptr);
    for (const char* door : DOORS) EXPECT_TRUE(doorOpen(door)) << door;
    EXPECT_TRUE(equipment.getEquipment("carrot")->available.value_or(false));
    const engine::EquipmentPtr equipped = equipment.getEquipedItem("ammo3");
    ASSERT_NE(equipped, nullptr);
    EXPECT_EQ(equipped->name, "carrot");
    EXPECT_EQ(equipped->slotName, "ammo3");
    // The story is told once a play.
    enterArea("callback.vegan.intro");
    EXPECT_FALSE(engine::CutScene::isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Ends, VegansStory,
                         ::testing::Values(StoryEnd{"skipped at once", 100}, StoryEnd{"skipped at the second picture", 4000},
                                           StoryEnd{"played through", 15000}),
                         [](const auto& info) {
                             std::string name = info.param.how;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// On documents where carrots are already had, the story leaves the equipment as it finds it.
TEST_F(Vegans, TheStoryGivesNothingWhenCarrotsAreHadAlready) {
    startPlaying();
    services::EquipmentService& equipment = services::gameEquipment();
    equipment.unlockSlot("ammo3");
    equipment.unlockEquipment("carrot");
    equipment.setEquipedItem("ammo3", std::nullopt);
    enterArea("callback.vegan.intro");
    endCutScene();
    EXPECT_EQ(equipment.getEquipedItem("ammo3"), nullptr) << "carrots were not equipped again";
    for (const char* door : DOORS) EXPECT_TRUE(doorOpen(door)) << door;
}

// Each lesson waits for what it is about: a press of a plate shows its lesson only with a Vegan
// on it, the harassment lesson only once the story has been told, and none shows twice.
TEST_F(Vegans, EachLessonWaitsForItsCondition) {
    startPlaying();
    const engine::EntityHandle hero = level().playerEntity;
    const engine::EntityHandle vegan = named("Lane Vegan");
    const engine::EntityHandle enthusiast = named("Lane 1");
    ASSERT_NE(World::resolve(vegan), nullptr);
    ASSERT_NE(World::resolve(enthusiast), nullptr);
    // The six flags in their order, 1 for set: the story, the converting lesson, the Vegan on
    // switch1, harassment, commanding, the closing remark on switch2.
    auto flags = [this] {
        std::string out;
        for (bool set : {module->vegansIntroduced(), module->switchesIntroduced1Part1(), module->switchesIntroduced1Part2(),
                         module->harassmentIntroduced(), module->switchesIntroduced2(), module->finalCutScenePlayed()})
            out += set ? '1' : '0';
        return out;
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool shows;  // a cut scene starts
        const char* flags;
    };
    const std::vector<Step> steps = {
        {"switch1 pressed by the hero and a Vido Enthusiast", [&] { press("switch1", {hero, enthusiast}); }, false, "000000"},
        {"the harassment area before the story", [&] { enterArea("callback.vegan.harassment"); }, false, "000000"},
        {"switch2 pressed by the hero", [&] { press("switch2", {hero}); }, false, "000000"},
        {"the story", [&] { enterArea("callback.vegan.intro"); }, true, "100000"},
        {"the converting lesson", [&] { enterArea("callback.vegan.switch.1"); }, true, "110000"},
        {"the converting area again", [&] { enterArea("callback.vegan.switch.1"); }, false, "110000"},
        {"switch1 pressed by nobody", [&] { press("switch1", {}); }, false, "110000"},
        {"switch1 pressed by a Vegan among others", [&] { press("switch1", {hero, vegan}); }, true, "111000"},
        {"switch1 pressed by a Vegan again", [&] { press("switch1", {vegan}); }, false, "111000"},
        {"the harassment area after the story", [&] { enterArea("callback.vegan.harassment"); }, true, "111100"},
        {"the harassment area again", [&] { enterArea("callback.vegan.harassment"); }, false, "111100"},
        {"the commanding lesson", [&] { enterArea("callback.vegan.switch.2"); }, true, "111110"},
        {"switch2 pressed by a Vido Enthusiast", [&] { press("switch2", {enthusiast}); }, false, "111110"},
        {"switch2 pressed by a Vegan", [&] { press("switch2", {vegan}); }, true, "111111"},
        {"switch2 pressed by a Vegan again", [&] { press("switch2", {vegan}); }, false, "111111"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(engine::CutScene::isPlaying(), step.shows);
        EXPECT_EQ(flags(), step.flags);
        if (engine::CutScene::isPlaying()) endCutScene();
    }
}

// The lessons after the story run with the World going on.
TEST_F(Vegans, TheLessonsLeaveTheWorldRunning) {
    startPlaying();
    for (const char* area : {"callback.vegan.switch.1", "callback.vegan.switch.2"}) {
        SCOPED_TRACE(area);
        enterArea(area);
        ASSERT_TRUE(engine::CutScene::isPlaying());
        settle(500);
        EXPECT_FALSE(World::isPaused());
        endCutScene();
    }
}

// John alone is sent back to his point, on every entry; anyone else in his area is let be.
TEST_F(Vegans, JohnAloneIsSentToHisPoint) {
    startPlaying();
    engine::Entity* john = World::resolve(named(VegansLevel::JOHN));
    ASSERT_NE(john, nullptr);
    const std::optional<map::MapPoint> point = World::getCoordinatesByMapName(VegansLevel::JOHN_POINT);
    ASSERT_TRUE(point.has_value());
    for (const engine::EntityHandle& other : {level().playerEntity, named("Lane Vegan"), named("Lane 1")}) {
        const std::uint64_t before = john->orderStackRevision();
        enterArea("callback.john.stop", other);
        EXPECT_EQ(john->orderStackRevision(), before) << "John's orders stay as they were";
    }
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        engine::Order wait;
        wait.type = Enums::OrderType::WAIT;
        john->setOrder(wait);
        john->appendOrder(wait);
        enterArea("callback.john.stop", john->handle());
        const engine::Order* top = john->getCurrentOrder();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->type, Enums::OrderType::MOVE);
        EXPECT_EQ(top->x, point->x);
        EXPECT_EQ(top->y, point->y);
        EXPECT_EQ(john->getNthOrder(1), nullptr) << "his earlier orders are cancelled";
    }
    // Gone from the World, John's area does nothing.
    const engine::EntityHandle gone = john->handle();
    World::unregisterEntity(*john);
    settle(100);
    enterArea("callback.john.stop", gone);
    enterArea("callback.john.stop");
}

// The script trusts its map: on one without Vegan Prime and the gate, the story's end stops the
// play with an error naming her; only John's area does nothing on a map without John.
TEST_F(Vegans, AMapWithoutWhatTheStoryNamesStopsThePlayNamingIt) {
    startPlaying(leveltest::ARENA_MAP);
    enterArea("callback.john.stop");
    enterArea("callback.vegan.intro");
    ASSERT_TRUE(engine::CutScene::isPlaying());
    try {
        engine::CutScene::stop();
        settle(3000);
        ADD_FAILURE() << "the story ended without an error";
    } catch (const components::AssertionError& e) {
        EXPECT_STREQ(e.what(), "The map has no Vegan named [Vegan Prime].");
    }
    EXPECT_TRUE(World::isPaused()) << "the story stopped before the World was resumed";
}

}  // namespace

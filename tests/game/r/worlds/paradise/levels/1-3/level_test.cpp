// Level 1-3's script on its own map: the introduction, the barn's two sides, the laboratory and
// its bacon, and the pen patrol's win, driven by the events its areas and mobs fire.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "game/scripts/levels/level_game.h"
#include "r/worlds/paradise/levels/1-3/level.h"
#include "scripts/controls/ammo.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/engine/damageable.h"
#include "scripts/map/layer_set.h"
#include "scripts/services/equipment.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/strings.h"
#include "scripts/utils/documents.h"

namespace {

using levels::paradise::BarnLevel;
namespace World = engine::World;

const levels::LevelIntro INTRO{"images/intros/paradise.png", "The barn."};

struct Barn : leveltest::LevelGame {
    std::shared_ptr<BarnLevel> module = std::make_shared<BarnLevel>();

    void begin() {
        beginCampaign(BarnLevel::params(module));
        h->runtime().setDrawFrames(false);
    }
    void fire(const std::string& event) { utils::EventBus::shared().fire(event, level().playerEntity, engine::EntityHandle{}); }
    // Subsets are kept by their lower-case names.
    bool shown(std::string subset) {
        std::transform(subset.begin(), subset.end(), subset.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return World::getMap()->layerSet("default").subsets.at(subset)->visible;
    }
    engine::Entity* drVaze() { return World::resolve(World::getEntityByMapName(BarnLevel::DR_VAZE)); }
    std::string vazeSays() { return drVaze() ? drVaze()->speech.text : std::string(); }
    int laterWinsIgnored() {
        return static_cast<int>(std::count_if(logLines.begin(), logLines.end(), [](const std::string& line) {
            return line.find("a later win is ignored") != std::string::npos;
        }));
    }
    void killPatrol(std::size_t leaving = 0) {
        const std::vector<engine::EntityHandle> patrol = module->penPatrolEntities();
        for (std::size_t i = leaving; i < patrol.size(); ++i)
            if (engine::Entity* guard = World::resolve(patrol[i])) guard->damageable()->applyDamage(100000);
    }
};

// The start cut scene stands the World still whether or not the level's intro set it running
// first, and the play starts with it running once the cut scene is over.
TEST_F(Barn, TheIntroductionHoldsTheWorldWithOrWithoutTheLevelsIntro) {
    begin();
    for (const bool withIntro : {false, true}) {
        SCOPED_TRACE(withIntro ? "with the level's intro" : "without an intro");
        enter({.intro = withIntro ? std::optional(INTRO) : std::nullopt, .levelIndex = 1, .worldIndex = 4});
        play();
        if (withIntro) {
            scenes().hideOverlay("ZoomOut", 300);
            settle(500);
        }
        ASSERT_TRUE(engine::CutScene::isPlaying());
        EXPECT_TRUE(level().executingCutScene);
        settle(3000);
        EXPECT_TRUE(World::isPaused()) << "the pans and lines play over a still World";
        skipCutScene();
        EXPECT_FALSE(World::isPaused());
        leave();
    }
}

// In and out of the barn's door: the roof goes while the hero is in, the trapdoor shows as the
// laboratory left it, Dr. Vaze greets him once and then asks again on every later entry.
TEST_F(Barn, TheBarnShowsItsInsideWhileTheHeroIsInAndDrVazeAsksHimDown) {
    begin();
    playPastTheIntroduction();
    const std::string first = services::StringsService::getString("levels.1-3.vazeFirst");
    const std::string again = services::StringsService::getString("levels.1-3.vazeAgain");
    ASSERT_NE(first, again);
    EXPECT_TRUE(shown("outside"));
    EXPECT_FALSE(shown("inside") || shown("trapdoorOpen") || shown("trapdoorClosed"));
    // What Dr. Vaze says in answer to each step: an entry counted gives a line, nothing else does.
    struct Step {
        const char* event;
        bool inside;
        int enters;
        const std::string* says;
    };
    const std::string silent;
    const std::string* none = &silent;
    for (const Step& step : {Step{"callback.barn.exit", false, 0, none}, Step{"callback.barn.entrance", true, 1, &first},
                             Step{"callback.barn.entrance", true, 1, none}, Step{"callback.barn.exit", false, 1, none},
                             Step{"callback.barn.exit", false, 1, none}, Step{"callback.barn.entrance", true, 2, &again},
                             Step{"callback.barn.exit", false, 2, none}, Step{"callback.barn.entrance", true, 3, &again}}) {
        ASSERT_NE(drVaze(), nullptr);
        drVaze()->speech.text.clear();
        fire(step.event);
        SCOPED_TRACE(std::string(step.event) + " to entry " + std::to_string(step.enters));
        EXPECT_EQ(module->inside(), step.inside);
        EXPECT_EQ(module->nbrOfEnters(), step.enters);
        EXPECT_EQ(shown("outside"), !step.inside);
        EXPECT_EQ(shown("inside"), step.inside);
        EXPECT_EQ(shown("trapdoorOpen"), step.inside);
        EXPECT_FALSE(shown("trapdoorClosed"));
        EXPECT_EQ(vazeSays(), *step.says);
    }
}

// Fresh documents: bacon is locked. However the laboratory's cut scene ends (played through,
// skipped before the bacon, skipped after it), bacon is given once, in the second slot, and the
// armed hero stands by the trapdoor in the old one's place.
struct LaboratoryEnd {
    const char* how;
    double skipAfter;  // ms into the cut scene; 0: played through
};

struct BarnLaboratory : Barn, ::testing::WithParamInterface<LaboratoryEnd> {};

TEST_P(BarnLaboratory, GivesBaconAndTheArmedHero) {
    const LaboratoryEnd& c = GetParam();
    begin();
    playPastTheIntroduction();
    services::EquipmentService& equipment = services::gameEquipment();
    ASSERT_FALSE(equipment.getEquipment("bacon")->available.value_or(true)) << "fresh documents";
    const engine::EntityHandle firstHero = level().playerEntity;
    fire("callback.barn.entrance");
    fire("callback.laboratory");
    ASSERT_TRUE(engine::CutScene::isPlaying());
    EXPECT_TRUE(World::isPaused());
    if (c.skipAfter > 0) {
        settle(c.skipAfter);
        skipCutScene();
    } else {
        settle(25000);
    }
    ASSERT_FALSE(engine::CutScene::isPlaying());
    EXPECT_FALSE(World::isPaused());
    EXPECT_TRUE(module->laboratoryEntered());
    EXPECT_TRUE(module->baconGiven());

    const platform::Json& saved = utils::Documents::fromJson(services::EQUIPMENT_DOCUMENT);
    EXPECT_EQ(saved["ammo2"]["available"], true) << saved.dump();
    EXPECT_EQ(saved["bacon"]["available"], true) << saved.dump();
    EXPECT_EQ(saved[std::string(services::EQUIPPED_PREFIX) + "ammo2"], "bacon") << saved.dump();
    EXPECT_EQ(controls::AmmoControl::getCurrentAmmoEntity()->name, "bacon");

    EXPECT_NE(level().playerEntity, firstHero);
    EXPECT_EQ(World::resolve(firstHero), nullptr);
    const engine::Entity* armed = hero();
    ASSERT_NE(armed, nullptr);
    const map::MapPoint place = *World::getCoordinatesByMapName(BarnLevel::AFTER_LAB_LOCATION);
    EXPECT_NEAR(armed->x, place.x, 40);
    EXPECT_NEAR(armed->y, place.y, 40);
    EXPECT_EQ(drVaze(), nullptr);
    EXPECT_TRUE(shown("trapdoorClosed"));
    EXPECT_FALSE(shown("trapdoorOpen"));

    // Once a play: a second visit plays nothing.
    fire("callback.laboratory");
    EXPECT_FALSE(engine::CutScene::isPlaying());
    // Back into the barn: the trapdoor stays shut.
    fire("callback.barn.exit");
    fire("callback.barn.entrance");
    EXPECT_TRUE(shown("trapdoorClosed"));
    EXPECT_FALSE(shown("trapdoorOpen"));
}

INSTANTIATE_TEST_SUITE_P(Ends, BarnLaboratory,
                         ::testing::Values(LaboratoryEnd{"playedThrough", 0}, LaboratoryEnd{"skippedAtOnce", 100},
                                           LaboratoryEnd{"skippedAfterTheBacon", 8000}),
                         [](const ::testing::TestParamInfo<LaboratoryEnd>& info) { return std::string(info.param.how); });

// Bacon earned in an earlier play: the laboratory still plays and shuts, Dr. Vaze still goes, but
// nothing is unlocked again and the hero is kept.
TEST_F(Barn, WithBaconAlreadyEarnedTheLaboratoryKeepsTheHero) {
    begin();
    {
        services::EquipmentService& equipment = services::gameEquipment();
        equipment.unlockSlot("ammo2");
        equipment.unlockEquipment("bacon");
    }
    playPastTheIntroduction();
    const engine::EntityHandle firstHero = level().playerEntity;
    const std::string ammoBefore = controls::AmmoControl::getCurrentAmmoEntity()->name.value_or("");
    fire("callback.laboratory");
    ASSERT_TRUE(engine::CutScene::isPlaying());
    skipCutScene();
    EXPECT_TRUE(module->baconGiven());
    EXPECT_EQ(level().playerEntity, firstHero);
    EXPECT_NE(hero(), nullptr);
    EXPECT_EQ(controls::AmmoControl::getCurrentAmmoEntity()->name.value_or(""), ammoBefore);
    EXPECT_EQ(drVaze(), nullptr);
    EXPECT_TRUE(shown("trapdoorClosed"));
    EXPECT_FALSE(World::isPaused());
}

// The pen patrol wiped out wins, 2000 ms later, once: the hits that follow during the wait ask for
// nothing, and a second win asked of the level itself is turned away.
TEST_F(Barn, WipingOutThePenPatrolWinsOnce) {
    begin();
    playPastTheIntroduction();
    ASSERT_EQ(module->penPatrolEntities().size(), 4U);
    const int wonBefore = services::LevelManagement::shared().getLevelWonCount(leveltest::TEST_WORLD, leveltest::TEST_LEVEL);
    killPatrol(1);
    EXPECT_FALSE(level().hasEnded()) << "one guard still stands";
    killPatrol();
    EXPECT_TRUE(level().hasEnded());
    EXPECT_EQ(level().won, std::optional<bool>(true));
    settle(1000);
    EXPECT_EQ(overlayName(), "") << "the results wait 2000 ms";
    for (int hit = 0; hit < 3; ++hit) fire("damage.mob-01");
    EXPECT_EQ(laterWinsIgnored(), 0) << "the script asked once";
    level().userWon(0);
    EXPECT_EQ(laterWinsIgnored(), 1) << "the level holds its first end";
    settle(1500);
    EXPECT_NE(overlayName(), "");
    EXPECT_EQ(services::LevelManagement::shared().getLevelWonCount(leveltest::TEST_WORLD, leveltest::TEST_LEVEL), wonBefore + 1);
}

// A play that ended with the hero in the barn, after the laboratory: the next one starts outside,
// with everything to do again.
TEST_F(Barn, ANewPlayStartsOutsideTheBarnWithTheLaboratoryAhead) {
    begin();
    playPastTheIntroduction();
    fire("callback.barn.entrance");
    fire("callback.laboratory");
    skipCutScene();
    ASSERT_TRUE(module->inside() && module->laboratoryEntered());
    leave();
    EXPECT_TRUE(module->penPatrolEntities().empty());
    playPastTheIntroduction();
    EXPECT_FALSE(module->inside());
    EXPECT_EQ(module->nbrOfEnters(), 0);
    EXPECT_FALSE(module->laboratoryEntered() || module->baconGiven());
    EXPECT_TRUE(shown("outside"));
    EXPECT_FALSE(shown("inside"));
    ASSERT_NE(drVaze(), nullptr);
    EXPECT_EQ(module->penPatrolEntities().size(), 4U);
}

}  // namespace

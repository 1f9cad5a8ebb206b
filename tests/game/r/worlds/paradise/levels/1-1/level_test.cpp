// Level 1-1 on the manual clock: the pit takes crates and leaves everything else, and the controls
// tutorial holds the pen still (even after the intro has set it running), counts as told however
// it ends and then starts the play.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/r/worlds/paradise/levels/1-1/tutorial_steps.h"
#include "game/scripts/levels/level_game.h"
#include "r/worlds/paradise/levels/1-1/level.h"
#include "scripts/controls/input.h"
#include "scripts/overlays/level_intro.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/services/settings.h"

namespace {

namespace World = engine::World;
namespace CutScene = engine::CutScene;
namespace Settings = services::SettingsService;
namespace Pen = levels::paradise::level1_1;
using leveltest::LevelGame;

struct PenPlay : LevelGame {
    void beginPen() {
        begin(levels::CampaignFactory::build(Pen::params()));
        h->runtime().setDrawFrames(false);
    }
    bool told() { return Settings::get<bool>(Settings::Setting::HAS_RECIEVED_INSTRUCTIONS, false); }
    engine::Entity* named(const std::string& mapName) { return World::resolve(World::getEntityByMapName(mapName)); }

    void tapOn(const components::ComponentAPI& component) {
        const platform::Rect bounds = component.display.primaryObject->contentBounds();
        h->tap((bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2);
        settle(100);
    }
    // The dialogue on the screen typed out and closed, as two taps on its box do.
    void continueDialog() {
        tapOn(*CutScene::display().dialog.background);
        tapOn(*CutScene::display().dialog.background);
    }
    void shove(engine::Entity& entity, double northward) {
        if (engine::Sprite* sprite = World::getSprite(entity.worldIndex)) sprite->mainBody().setLinearVelocity(0, northward);
    }
};

TEST_F(PenPlay, ACrateOverTheRimIsGoneWhileTheHeroAndTheOtherCrateStay) {
    beginPen();
    enterAndPlay();
    CutScene::stop();
    settle(1500);
    ASSERT_FALSE(World::isPaused());
    engine::Entity* crate = named("pitCrate");
    engine::Entity* hero = this->hero();
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(hero, nullptr);

    // The hero walks the ledge: the area hears him and leaves him be.
    const engine::EntityHandle heroHandle = level().playerEntity;
    utils::EventBus::shared().fireWith("callback.void", utils::EventArgs::of(heroHandle));
    settle(200);
    EXPECT_EQ(World::resolve(heroHandle), hero);

    // Shoved north through the gap in the fence, the crate goes as it meets the ledge; the pen's
    // crate stays.
    const engine::EntityHandle crateHandle = World::getEntityByMapName("pitCrate");
    for (int frame = 0; frame < 120; ++frame) {
        engine::Entity* pushed = World::resolve(crateHandle);
        if (!pushed) break;
        shove(*pushed, -400);
        h->step();
    }
    EXPECT_EQ(World::resolve(crateHandle), nullptr);
    EXPECT_NE(named("penCrate"), nullptr);
    EXPECT_EQ(World::resolve(heroHandle), hero);
}

// The level pack's intro resumes the World as it closes: the tutorial must stop it again, or the
// pen would tick (and anything in it move) under the dialogue.
TEST_F(PenPlay, AfterTheIntroTheTutorialPlaysOverAStillWorldAndItsEndStartsThePlay) {
    beginPen();
    enter({.intro = levels::LevelIntro{"images/intros/paradise.png", "Awake"}, .levelIndex = 1, .worldIndex = 1});
    play();
    ASSERT_EQ(overlayName(), overlays::LEVEL_INTRO_OVERLAY);
    scenes().hideOverlay("ZoomOut", 300);
    settle(500);
    ASSERT_TRUE(CutScene::isPlaying());
    EXPECT_TRUE(World::isPaused());

    int ticks = 0;
    const platform::Subscription counting = utils::EventBus::shared().registerListener("world.tick", [&](const utils::EventArgs&) { ++ticks; });
    const double worldTime = World::getWorldTime();
    const double heroX = hero()->x, heroY = hero()->y;
    engine::Entity* crate = named("pitCrate");
    const double crateY = crate->y;
    shove(*crate, -400);
    h->key("Right", true);
    settle(3000);
    continueDialog();
    settle(1000);
    h->key("Right", false);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(World::getWorldTime(), worldTime);
    EXPECT_EQ(hero()->x, heroX);
    EXPECT_EQ(hero()->y, heroY);
    EXPECT_EQ(crate->y, crateY);
    EXPECT_FALSE(told());

    CutScene::stop();
    settle(2000);
    EXPECT_FALSE(CutScene::isPlaying());
    EXPECT_TRUE(told());
    EXPECT_FALSE(World::isPaused());
    EXPECT_FALSE(InputControl::isPaused());
    EXPECT_GT(ticks, 0);
}

// Seen through, or skipped at any step, the tutorial counts as told and the play starts; on the
// way each step shows the touch form's picture.
struct Ending {
    std::optional<int> skippedAt;  // the step (from 1) shown when Skip is pressed; unset: seen through
};

struct TutorialEnding : PenPlay, ::testing::WithParamInterface<Ending> {};

TEST_P(TutorialEnding, CountsAsToldAndStartsThePlay) {
    const std::string STILL_50 = std::string(Pen::HERO_PORTRAIT);
    const std::string& ANIMATION = pentest::ANIMATION_64;
    const std::string expected[Pen::TUTORIAL_STEPS] = {STILL_50,        ANIMATION,         ANIMATION, Pen::FIRE_PICTURE,
                                                       Pen::AMMO_PICTURE, Pen::OINK_PICTURE, ANIMATION, STILL_50};
    beginPen();
    enterAndPlay();
    settle(1600);  // taps count from 1500 ms into the tutorial
    for (int step = 1; step <= Pen::TUTORIAL_STEPS; ++step) {
        ASSERT_TRUE(CutScene::isPlaying()) << "step " << step;
        EXPECT_EQ(pentest::speakerOf(CutScene::display().dialog), expected[step - 1]) << "step " << step;
        EXPECT_TRUE(World::isPaused()) << "step " << step;
        EXPECT_FALSE(told()) << "step " << step;
        if (GetParam().skippedAt == step) {
            tapOn(*CutScene::display().skipButton->getLayout());
            break;
        }
        continueDialog();
    }
    settle(2000);
    EXPECT_FALSE(CutScene::isPlaying());
    EXPECT_TRUE(told());
    EXPECT_FALSE(World::isPaused());
    EXPECT_FALSE(InputControl::isPaused());
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialEnding,
                         ::testing::Values(Ending{1}, Ending{2}, Ending{5}, Ending{8}, Ending{}),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             return info.param.skippedAt ? "SkippedAtStep" + std::to_string(*info.param.skippedAt) : std::string("SeenThrough");
                         });

}  // namespace

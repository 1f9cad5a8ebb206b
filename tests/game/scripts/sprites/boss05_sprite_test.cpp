// Duzivaz's look: its parts and their sizes, the face for its mood, the hatches that open on a
// launch and close 2500 ms after the last, the explosion of a hit launcher, the jets that swing
// with its sideways speed, and the shockwave with the dust of a stomp.
#include "scripts/sprites/boss05_sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/scripts/entities/boss05_test_support.h"
#include "platform/display/sprite.h"
#include "scripts/engine/self_propelled.h"

namespace {

using bosstest::BOSS_X;
using bosstest::BOSS_Y;
using bosstest::BossRun;
using components::ComponentPtr;
using entities::Boss05Entity;
using entities::LAUNCHERS;
using sprites::Boss05Sprite;
namespace World = engine::World;

constexpr std::size_t LEFT = 0, LEFT_CENTER = 1;

const platform::Sprite& frames(const ComponentPtr& part) { return static_cast<const platform::Sprite&>(*part->display.primaryObject); }

class DuzivazLook : public testing::Test {
protected:
    void SetUp() override {
        run.init();
        boss = &run.boss();
        boss->unmotivated = true;  // the tests drive what it does
        run.step(2);
    }
    Boss05Sprite& look() { return dynamic_cast<Boss05Sprite&>(*World::getSprite(boss->worldIndex)); }
    // The look redrawn for what the boss is now.
    void redraw() {
        boss->updated();
        run.step(2);
    }
    const platform::Sprite& hatch(std::size_t launcher) { return frames(look().launcherLook(launcher).hatch); }
    void launch(std::size_t launcher) {
        boss->launchers[launcher].startedLaunch = true;
        redraw();
    }

    BossRun run;
    Boss05Entity* boss = nullptr;
};

// Bottom up: the shockwave, the two jets, the sled, the faces, the launchers, each where the boss
// has it and twice its picture's size; an explosion is four times its 25 px frame, over its hatch.
TEST_F(DuzivazLook, ItsPartsLieFromTheShockwaveUpToTheLaunchersAtTwiceTheirSize) {
    Boss05Sprite& sprite = look();
    const auto& children = sprite.getComposite()->children();
    const auto indexOf = [&](const ComponentPtr& part) {
        return std::find_if(children.begin(), children.end(), [&](const components::Child& c) { return c.component == part; }) - children.begin();
    };
    std::vector<ComponentPtr> order{sprite.shockwave(), sprite.leftJet(), sprite.rightJet()};
    for (const char* face : {Boss05Sprite::IDLE, Boss05Sprite::HUNGRY, Boss05Sprite::ANGRY, Boss05Sprite::DEAD})
        order.push_back(sprite.stateSets().at(face).members.front());
    for (std::size_t i = 0; i < entities::LAUNCHER_COUNT; ++i) order.push_back(sprite.launcherLook(i).group);
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LT(indexOf(order[i - 1]), indexOf(order[i])) << "part " << i;
    EXPECT_LT(indexOf(order.back()), static_cast<std::ptrdiff_t>(children.size()));

    EXPECT_EQ(sprite.shockwave()->getY(), 64);
    EXPECT_DOUBLE_EQ(sprite.shockwave()->getAlpha(), 0.5);
    EXPECT_FALSE(sprite.shockwave()->isVisible());
    EXPECT_EQ(frames(sprite.shockwave()).width(), 256);
    EXPECT_EQ(sprite.leftJet()->getX(), -59);
    EXPECT_EQ(sprite.rightJet()->getX(), 61);
    EXPECT_EQ(sprite.leftJet()->getY(), 66);
    for (const auto& face : {Boss05Sprite::IDLE, Boss05Sprite::DEAD}) {
        const ComponentPtr& shown = sprite.stateSets().at(face).members.front();
        EXPECT_EQ(shown->getY(), -80);
        EXPECT_EQ(frames(shown).width(), 120);
        EXPECT_EQ(shown->getXScale(), Boss05Sprite::SCALE);
    }
    for (std::size_t i = 0; i < entities::LAUNCHER_COUNT; ++i) {
        SCOPED_TRACE(LAUNCHERS[i].name);
        const Boss05Sprite::LauncherLook& launcher = sprite.launcherLook(i);
        EXPECT_EQ(launcher.group->getX(), LAUNCHERS[i].x);
        EXPECT_EQ(launcher.group->getY(), LAUNCHERS[i].y);
        EXPECT_EQ(frames(launcher.hatch).width(), 25);
        EXPECT_EQ(launcher.hatch->getXScale(), (LAUNCHERS[i].mirrored ? -1 : 1) * Boss05Sprite::SCALE);
        EXPECT_EQ(frames(launcher.hatch).sheetFrame(), 1) << "closed";
        // The rocket's 64-frame burst sheet, declared at 200 px: a frame of 25, shown at 100.
        EXPECT_EQ(frames(launcher.explosion).width(), 25);
        EXPECT_EQ(frames(launcher.explosion).numFrames(), 64);
        EXPECT_EQ(launcher.explosion->getXScale(), Boss05Sprite::EXPLOSION_SCALE);
        EXPECT_FALSE(launcher.explosion->isVisible());
    }
}

// Idle, hungry now and then, angry without its jets from the drop until it rises, dead.
TEST_F(DuzivazLook, ItsFaceShowsItsMood) {
    const struct {
        const char* what;
        bool hungry, dropping, dead;
        const char* face;
        bool jets;
    } cases[] = {
        {"at rest", false, false, false, Boss05Sprite::IDLE, true},
        {"hungry", true, false, false, Boss05Sprite::HUNGRY, true},
        {"dropping", true, true, false, Boss05Sprite::ANGRY, false},
        {"risen", false, false, false, Boss05Sprite::IDLE, true},
        {"dead", false, true, true, Boss05Sprite::DEAD, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boss->state[Boss05Entity::HUNGRY] = c.hungry;
        boss->state[Boss05Entity::DROP_ATTACK_STARTED] = c.dropping;
        if (c.dead) run.hit(*boss, Boss05Entity::BOSS_HPS, Boss05Entity::MAIN_BODY);
        redraw();
        EXPECT_EQ(look().currentState(), std::optional<std::string>(c.face));
        const ComponentPtr& shown = look().stateSets().at(c.face).members.front();
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(frames(shown).sequence(), c.face);
        EXPECT_EQ(look().leftJet()->isVisible(), c.jets);
        EXPECT_EQ(look().rightJet()->isVisible(), c.jets);
    }
}

TEST_F(DuzivazLook, AHatchOpensOnALaunchAndClosesTwoAndAHalfSecondsAfterTheLast) {
    launch(LEFT_CENTER);
    entities::LauncherState& launcher = boss->launchers[LEFT_CENTER];
    EXPECT_TRUE(launcher.open);
    EXPECT_FALSE(launcher.startedLaunch);
    EXPECT_EQ(hatch(LEFT_CENTER).sequence(), Boss05Sprite::OPEN_AND_FIRE);
    EXPECT_TRUE(hatch(LEFT_CENTER).isPlaying());
    run.realTime(2000);
    launch(LEFT_CENTER);
    EXPECT_EQ(hatch(LEFT_CENTER).sequence(), Boss05Sprite::FIRE) << "already open, it fires again";
    run.realTime(2300);
    EXPECT_TRUE(launcher.open) << "the second launch put off the close";
    run.realTime(300);
    EXPECT_FALSE(launcher.open);
    EXPECT_EQ(hatch(LEFT_CENTER).sequence(), Boss05Sprite::CLOSE);
    run.realTime(600);
    EXPECT_EQ(hatch(LEFT_CENTER).sheetFrame(), 1) << "shut";
    EXPECT_FALSE(run.hit(*boss, 10, LEFT_CENTER)) << "a closed hatch cannot be hit";
}

// Destroyed while open, a hatch plays its wreck and stays so: a close that comes due and a launch
// asked for just before the hit leave it as it is.
TEST_F(DuzivazLook, ADestroyedHatchStaysAWreck) {
    launch(LEFT);
    boss->launchers[LEFT].startedLaunch = true;
    run.hit(*boss, entities::LAUNCHER_HPS, LEFT);
    run.step(2);
    EXPECT_EQ(hatch(LEFT).sequence(), Boss05Sprite::DESTROYED);
    EXPECT_FALSE(boss->launchers[LEFT].startedLaunch);
    run.realTime(3000);
    EXPECT_EQ(hatch(LEFT).sequence(), Boss05Sprite::DESTROYED);
    EXPECT_EQ(hatch(LEFT).sheetFrame(), 11) << "on its last frame";
    EXPECT_TRUE(boss->launchers[LEFT].open) << "the close does nothing to a wreck";
}

// A hit shows the launcher's explosion for as long as it counts as damaged; the next hit's
// explosion plays again from its first frame.
TEST_F(DuzivazLook, AHitLauncherExplodesUntilItsHitIsOver) {
    launch(LEFT);
    const ComponentPtr explosion = look().launcherLook(LEFT).explosion;
    for (int hit = 1; hit <= 2; ++hit) {
        SCOPED_TRACE(testing::Message() << "hit " << hit);
        run.hit(*boss, 10, LEFT);
        run.step(2);
        EXPECT_TRUE(explosion->isVisible());
        EXPECT_EQ(frames(explosion).sequence(), Boss05Sprite::BOOM);
        EXPECT_LT(frames(explosion).frame(), 20) << "from its start";
        run.ticks(Boss05Entity::LAUNCHER_DAMAGED_TICKS + 1);
        EXPECT_FALSE(explosion->isVisible());
        launch(LEFT);  // keep it open for the next
    }
}

// The jets hang at a quarter of the boss's sideways speed in px/s, clockwise when it goes right,
// with no bound past 180 px/s.
TEST_F(DuzivazLook, TheJetsSwingAQuarterOfItsSidewaysSpeed) {
    const struct {
        double vX, vY;
        const char* modifier;
        double angle;
    } cases[] = {{1, 0, nullptr, 45},
                 {-1, 0, nullptr, 315},
                 {0, 1, nullptr, 0},
                 {0.6, 0.8, nullptr, 27},
                 {1, 0, Boss05Entity::LAUNCHERS_DEAD_MODIFIER, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vX << ", " << c.vY);
        if (c.modifier) boss->movement()->addVelocityModifier(c.modifier, 1);
        boss->movement()->startMoving(c.vX, c.vY);
        redraw();
        EXPECT_NEAR(look().leftJet()->getAngle(), c.angle, 1e-9);
        EXPECT_NEAR(look().rightJet()->getAngle(), c.angle, 1e-9);
        EXPECT_NEAR(*boss->velocityX, 4 * (c.angle > 180 ? c.angle - 360 : c.angle), 1e-9);
        boss->movement()->stopMoving();
        redraw();
        EXPECT_NEAR(look().leftJet()->getAngle(), 0, 1e-9) << "standing, they hang straight";
    }
}

// At the stomp the shockwave shows under it for 500 ms of real time, pause or not, once however
// often it is redrawn, and dust flies up at both jets.
TEST_F(DuzivazLook, AStompShowsTheShockwaveForHalfASecondAndRaisesDustAtTheJets) {
    const auto& layer = World::getMap()->getMapLayout()->asContainer()->children();
    const std::size_t before = layer.size();
    boss->state[Boss05Entity::DROP_ATTACK_DROPPED] = true;
    redraw();
    ASSERT_TRUE(look().shockwave()->isVisible());
    EXPECT_EQ(frames(look().shockwave()).sequence(), Boss05Sprite::SHOCKWAVE);
    ASSERT_EQ(layer.size(), before + 2) << "a dust puff at each jet";
    std::vector<double> dustX;
    for (std::size_t i = before; i < layer.size(); ++i) dustX.push_back(layer[i].component->getX());
    EXPECT_EQ(dustX, (std::vector<double>{boss->x - 59, boss->x + 61}));
    redraw();
    EXPECT_EQ(layer.size(), before + 2) << "one stomp, one shockwave";
    World::pause();  // about 130 ms after the stomp
    run.realTime(300);
    EXPECT_TRUE(look().shockwave()->isVisible());
    run.realTime(150);
    EXPECT_FALSE(look().shockwave()->isVisible());
    World::resume();
}

}  // namespace

// The sprite base: contacts reach the entity only through its filters and the other's hit box,
// the handled counter, forces and the heading, and the assertions of construction.
#include "scripts/engine/sprite.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/scripts/engine/world_test_support.h"

namespace {

using namespace worldtest;
namespace World = engine::World;

// Puts walkers and darts into a test world and checks how their sprites feed contacts, forces and
// angles back into the entities. The fixture starts the world before a test body runs, and
// entities are reached through the handle that adding them returns. Contact and force tests step
// the world so that physics and ticks do the work, while the heading and bounce tests call the
// sprite directly to control the exact input. Expectations read the entity's contact records,
// counters and angles, so the order of steps and queries matters.
class SpriteContacts : public testing::Test {
protected:
    SpriteContacts() { run.init(); }
    // Moves the composite at once, without force or velocity. A contact begins or ends through
    // this only after the world has been stepped.
    void place(const engine::EntityHandle& handle, double x, double y) {
        auto composite = World::getSprite(handle.worldIndex)->getComposite();
        composite->setX(x);
        composite->setY(y);
    }
    WorldRun run;
};

// The three walkers stand close enough for the enemy's ring to reach both others, so distance
// cannot explain why one is missing from its list.
TEST_F(SpriteContacts, OnlyAnotherEntitysHitBoxThatTheFilterAcceptsIsRecorded) {
    // The enemy's sensing ring (40) takes in heroes only; the hero's takes in heroes only too.
    const auto enemy = run.add("walker", 300, 300, {{"tickMod", 1}});
    // At 30 from the enemy the hero is inside the ring of 40. The enemy lies equally inside the
    // hero's ring, but is no hero and so must not show up there.
    const auto hero = run.add("walker", 330, 300, {{"tickMod", 1}, {"categories", {"hero"}}});
    // At 35 from the first enemy this one is in range too, so its absence below comes from the
    // filter.
    const auto other = run.add("walker", 300, 335, {{"tickMod", 1}});  // another enemy
    run.step(2);
    Entity& e = *run.entity(enemy);
    auto seen = e.getCurrentCollisions("sensingRadius");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]->entity, hero);
    EXPECT_EQ(seen[0]->bodyName, std::optional<std::string>("body"));
    EXPECT_EQ(seen[0]->bodyIndex, "2");  // the sensing ring is the second element
    EXPECT_EQ(seen[0]->beganEvent.bodies.size(), 1u);
    EXPECT_TRUE(run.entity(hero)->getCurrentCollisions("sensingRadius").empty());
    EXPECT_TRUE(e.getCurrentCollisions("hitbox").empty());  // no filter for that group
    EXPECT_EQ(e.getCurrentCollisions("sensingRadius", {.worldIndex = other.worldIndex}).size(), 0u);
    EXPECT_EQ(e.getCurrentCollisions("sensingRadius", {.name = "body"}).size(), 0u);  // the ring has no name

    // Handled: the hero is dropped and counted, and ignored until the contact has ended.
    seen[0]->handled = true;
    // The query returns pointers into the entity's own records, so the flag set above is seen
    // here. This query must run before the counter is read as 1.
    EXPECT_TRUE(e.getCurrentCollisions("sensingRadius").empty());
    EXPECT_EQ(e.handledCollisions["sensingRadius"][hero.worldIndex], 1);
    // Far outside the ring, so the contact ends and the counter falls back to 0. Without that the
    // returning hero would still be ignored.
    place(hero, 600, 600);
    run.step(2);
    EXPECT_EQ(e.handledCollisions["sensingRadius"][hero.worldIndex], 0);
    place(hero, 330, 300);
    run.step(2);
    EXPECT_EQ(e.getCurrentCollisions("sensingRadius").size(), 1u);
}

TEST_F(SpriteContacts, AnEndedContactIsDroppedAtTheNextTickUnlessItBeganAgain) {
    const auto enemy = run.add("walker", 300, 300, {{"tickMod", 1}});
    const auto hero = run.add("walker", 330, 300, {{"tickMod", 1}, {"categories", {"hero"}}});
    run.step(2);
    Entity& e = *run.entity(enemy);
    // Cleanup belongs to the entity's tick, so with ticks stopped the ended record stays and can
    // be looked at.
    World::stopTicks(e);  // no tick cleans up meanwhile
    place(hero, 600, 600);
    run.step(3);
    // Fatal on a mismatch, because the next line dereferences the first record.
    ASSERT_EQ(e.currentCollisions["sensingRadius"][hero.worldIndex].size(), 1u);
    EXPECT_TRUE(e.currentCollisions["sensingRadius"][hero.worldIndex].begin()->second.endedEvent);
    World::startTicks(e);
    run.step(4);
    EXPECT_TRUE(e.currentCollisions["sensingRadius"][hero.worldIndex].empty());
}

TEST_F(SpriteContacts, QueuedForcesPushTheBodyAndTheSpriteTurnsTowardItsMotion) {
    const auto pushed = run.add("walker", 300, 300);
    Sprite& sprite = *World::getSprite(pushed.worldIndex);
    Entity& entity = *run.entity(pushed);
    EXPECT_EQ(entity.angle, std::optional<double>(270));  // none given: 270, composite unturned
    EXPECT_EQ(sprite.getComposite()->getAngle(), 0);
    EXPECT_EQ(sprite.angle, 90);
    // South is 90, the heading the sprite already has, so the body moves while the angle stays.
    entity.applyForce(0, 50);  // due south: no turn
    run.step(8);
    EXPECT_GT(entity.y, 300);
    EXPECT_NEAR(sprite.movementAngle, 90, 1);
    EXPECT_EQ(sprite.angle, 90);
    // The westward push may mix with southward motion left over, so the test asks for a turn of
    // more than one degree and no exact angle.
    entity.applyForce(-400, 0);
    run.step(8);
    EXPECT_GT(std::abs(sprite.angle - 90), 1);
    EXPECT_EQ(entity.angle, std::optional<double>(sprite.angle));
    // The composite stands 90 ahead of the heading. Adding 360 before the remainder keeps negative
    // headings in range: -179 gives 271.
    EXPECT_NEAR(sprite.getComposite()->getAngle(), std::fmod(sprite.angle + 90 + 360, 360), 1e-6);
}

TEST_F(SpriteContacts, TheHeadingTurnsOnlyForAChangeAboveOneDegreeWithoutWrappingAround) {
    Sprite& sprite = *World::getSprite(run.add("walker", 300, 300).worldIndex);
    const double rad = M_PI / 180;
    // {velocity, heading after}: due south (90) does not turn it, 179 to -179 is a change of 358.
    const struct {
        // The rows run in order on one sprite, each starting from the heading the last one left.
        // From 90, a velocity at 90.5 changes it by 0.5 and is ignored; 179 differs by 89 and is
        // taken.
        double vx, vy, angle;
    } steps[] = {{0, 5, 90}, {std::cos(90.5 * rad), std::sin(90.5 * rad), 90}, {std::cos(179 * rad), std::sin(179 * rad), 179},
                 {std::cos(-179 * rad), std::sin(-179 * rad), -179}};
    for (const auto& step : steps) {
        sprite.updateMainAngleUsingVelocity(step.vx, step.vy);
        EXPECT_NEAR(sprite.angle, step.angle, 1e-9) << step.vx << "," << step.vy;
    }
    EXPECT_NEAR(sprite.movementAngle, -179, 1e-9);
    // The layer gets 270 minus the heading, here 270 + 179 = 449, and is not wrapped to 89.
    EXPECT_NEAR(sprite.rotatablesLayer()->getAngle(), 270 + 179, 1e-6);  // turned against the main composite
    // With turning off, the direction of motion is still recorded, but a change of 269 leaves the
    // heading alone.
    sprite.autoRotate = false;
    sprite.updateMainAngleUsingVelocity(0, 5);
    EXPECT_NEAR(sprite.movementAngle, 90, 1e-9);
    EXPECT_NEAR(sprite.angle, -179, 1e-9);
}

TEST_F(SpriteContacts, WallBouncesAreCountedOncePerBlockAtMostEveryOtherFrame) {
    // Two blocks of the flying terrain around the map, and a contact with each as the physics
    // engine reports it.
    std::vector<platform::PhysicsBody> blocks;
    for (const auto& [index, object] : run.tileMap->physicsRegistry.physicsObjects()) {
        platform::PhysicsBody body = run.params.physics->bodyOf(*object->getPhysicsBody());
        // A body may carry no map information, so the pointer is tested before its group is read.
        if (const map::MapBodyInfo* info = map::bodyInfo(body); info && info->collisionGroup == std::optional<std::string>("canfly"))
            blocks.push_back(body);
    }
    ASSERT_GE(blocks.size(), 2u);
    const auto dart = run.add("dart", 300, 300, {{"ricochetLimit", 1}});
    Sprite& sprite = *World::getSprite(dart.worldIndex);
    Entity& entity = *run.entity(dart);
    // Hands the sprite a made-up contact with the given block, without moving the dart there.
    auto wall = [&](const platform::PhysicsBody& block) {
        platform::ContactEvent e;
        e.other = block;
        e.selfElement = e.otherElement = 1;
        sprite.collision(e, std::nullopt);
    };
    wall(blocks[0]);
    EXPECT_EQ(entity.ricochetLimit, 0);
    // Three frames pass, so the repeat below is ignored because the block is the same and not
    // because it came too soon.
    run.step(3);
    wall(blocks[0]);  // the same block again
    EXPECT_EQ(entity.ricochetLimit, 0);
    wall(blocks[1]);
    EXPECT_EQ(entity.ricochetLimit, -1);  // limit 0: the (n + 1)-th counted contact unregisters
    EXPECT_FALSE(entity.exists());
    const auto quick = run.add("dart", 300, 300, {{"ricochetLimit", 3}});
    Sprite& quickSprite = *World::getSprite(quick.worldIndex);
    platform::ContactEvent e;
    e.selfElement = e.otherElement = 1;
    // No step lies between the two calls, so the first takes the limit from 3 to 2 and the second,
    // though another block, is not counted.
    for (const auto& block : {blocks[0], blocks[1]}) {
        e.other = block;
        quickSprite.collision(e, std::nullopt);
    }
    EXPECT_EQ(run.entity(quick)->ricochetLimit, 2);  // the second came within 2 frames of the first
}

TEST_F(SpriteContacts, RotatablesTurnToTheirEntityAnglesAtTheNextFullUpdate) {
    EntityParams p;
    p.values = {{"name", "walker"}, {"x", 200}, {"y", 200}, {"angle", 0}};
    // Built by hand because the entity's rotatables must exist before the sprite is attached to
    // them.
    auto turreted = std::make_unique<Walker>(std::move(p));
    turreted->bodies.rotatables["turret"].angle = 45;
    turreted->bodies.rotatables["lever"];  // no angle: 270
    SpriteParams s;
    s.rotatables["turret"].autoRotate = true;
    s.rotatables["lever"].autoRotate = false;
    // Taken before the pointer is moved away; the entity keeps its address, so the reference still
    // holds after registration.
    Entity& entity = *turreted;
    engine::World::registerEntity(std::move(turreted), std::move(s));
    Sprite& sprite = *World::getSprite(entity.worldIndex);
    EXPECT_EQ(sprite.getComposite()->getAngle(), 90);  // the entity's angle plus 90
    EXPECT_EQ(sprite.rotatables["turret"].composite->getAngle(), 135);
    EXPECT_EQ(entity.bodies.rotatables["lever"].angle, std::optional<double>(270));
    entity.setAngle("turret", 10);
    entity.setAngle("lever", 20);
    run.step(2);
    // The new angle 10 plus 90, as 45 gave 135 at the start.
    EXPECT_EQ(sprite.rotatables["turret"].composite->getAngle(), 100);
    EXPECT_EQ(sprite.rotatables["turret"].angle, std::optional<double>(10));
    EXPECT_EQ(sprite.rotatables["lever"].composite->getAngle(), 0);  // not auto-rotated
    EXPECT_EQ(sprite.rotatables["lever"].angle, std::optional<double>(20));
}

TEST_F(SpriteContacts, ConstructionAssertions) {
    EntityParams p;
    p.values = {{"name", "walker"}};
    Walker w(std::move(p));
    // Returns the text of the assertion that construction raises, or an empty string when it
    // raises none.
    auto message = [](SpriteParams params) {
        try {
            Sprite s(std::move(params));
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    // The entity is checked before the name, so empty parameters, which lack both, report the
    // entity.
    EXPECT_EQ(message({}), "Sprites must take the entity they are rendering.");
    EXPECT_EQ(message({.entity = &w, .tileMap = run.tileMap.get()}), "All sprites must have a unique name.");
    EXPECT_EQ(message({.entity = &w, .tileMap = run.tileMap.get(), .name = "gem"}), "All sprites must have a name that matches their entity.");
    SpriteParams lacking{.entity = &w, .tileMap = run.tileMap.get(), .name = "walker"};
    lacking.rotatables["turret"] = {};
    // Construction accepts a rotatable the entity lacks; the mismatch is found in attach.
    Sprite turretless(std::move(lacking));
    try {
        turretless.attach();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The sprite rotatable [turret] does not have a matching entity rotatable.");
    }
}

}  // namespace

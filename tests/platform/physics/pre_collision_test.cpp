/*
 * Covers listeners that run inside a step, before the engine resolves a contact. There they may
 * switch the contact off or set a velocity at once, while creating, removing and moving bodies is
 * kept until the step ends. An exception is held back in the same way and then thrown from `step`.
 */
#include "physics_fixture.h"

namespace platform::testing {
namespace {

using PreCollision = PhysicsTest;

// A ball flies at a wall; a listener that disables each contact lets it through.
TEST_F(PreCollision, DisablingTheContactLetsTheBodyPass) {
    // The run without disabling is the control: the wall's face is at x = 90, so a ball of radius
    // 10 stops near 80, while one let through covers about 300 in the second.
    for (const bool disable : {false, true}) {
        PhysicsWorld w;
        w.setGravity(0, 0);
        w.start();
        auto ball = box(0, 0, 0, 0);
        auto wall = box(100, 0, 20, 200);
        auto ballBody = w.addBody(*ball, {BodyType::dynamic, {circle(10)}});
        auto wallBody = w.addBody(*wall, {BodyType::static_});
        ballBody.setLinearVelocity(300, 0);
        int calls = 0;
        auto sub = ballBody.onPreCollision([&](PreCollisionEvent& e) {
            ++calls;
            EXPECT_TRUE(w.isStepping());
            EXPECT_EQ(e.self, ballBody);
            EXPECT_EQ(e.other, wallBody);
            // Box2D switches a contact on again at each update, so one call holds for that step
            // only and the listener repeats it.
            if (disable) e.disableContact();
        });
        for (int i = 0; i < 60; ++i) w.step(1000.0 / 60.0);
        EXPECT_GT(calls, 0);
        if (disable)
            EXPECT_GT(ball->x(), 250) << "passed through";
        else
            EXPECT_LT(ball->x(), 90) << "stopped by the wall";
    }
}

TEST_F(PreCollision, NoListenerCanEnableWhatAnotherDisabled) {
    auto ball = box(0, 0, 0, 0);
    auto wall = box(100, 0, 20, 200);
    auto ballBody = body(ball, BodyType::dynamic, {circle(10)});
    body(wall, BodyType::static_);
    ballBody.setLinearVelocity(300, 0);
    auto first = ballBody.onPreCollision([](PreCollisionEvent& e) { e.disableContact(); });
    bool secondSawDisabled = false;
    // The flag set by the first listener is what the second one reads, so listeners on a contact
    // share its state.
    auto second = ballBody.onPreCollision([&](PreCollisionEvent& e) { secondSawDisabled = !e.isContactEnabled(); });
    steps(60);
    EXPECT_TRUE(secondSawDisabled);
    EXPECT_GT(ball->x(), 250);
}

TEST_F(PreCollision, VelocitySetInTheListenerTakesEffect) {
    auto ball = box(0, 0, 0, 0);
    auto wall = box(100, 0, 20, 200);
    auto ballBody = body(ball, BodyType::dynamic, {circle(10)});
    body(wall, BodyType::static_);
    ballBody.setLinearVelocity(300, 0);
    auto sub = ballBody.onPreCollision([&](PreCollisionEvent& e) {
        e.disableContact();
        e.self.setLinearVelocity(0, 600);
    });
    steps(30);
    EXPECT_NEAR(ballBody.linearVelocity().x, 0, 1e-3);
    EXPECT_NEAR(ballBody.linearVelocity().y, 600, 1e-2);
}

// What the engine cannot take mid-step waits for the step's end, and then happens.
TEST_F(PreCollision, ChangesAskedForDuringTheStepWaitForItsEnd) {
    auto ball = box(0, 0, 0, 0);
    auto wall = box(18, 0, 20, 200);  // already touching
    auto ballBody = body(ball, BodyType::dynamic, {circle(10)});
    auto wallBody = body(wall, BodyType::static_);

    bool asked = false;
    PhysicsBody made;
    PivotJoint joint;
    std::shared_ptr<Box> newcomer;
    auto sub = ballBody.onPreCollision([&](PreCollisionEvent& e) {
        if (asked) return;
        asked = true;
        newcomer = box(500, 500, 10, 10);
        made = world.addBody(*newcomer, {BodyType::dynamic});
        // `made` can be joined at once, although its body waits for the end of the step too.
        joint = world.addPivotJoint({e.self, made, {0, 0}});
        e.other.remove();
        ball->setX(-300);  // moves the body
        // Still there while the step runs.
        EXPECT_TRUE(e.other.valid());
        EXPECT_EQ(world.jointCount(), 1u);
        // The object is already at -300 and the body still near 0, so `ball->x() + 300` comes to
        // about the body's place.
        EXPECT_NEAR(e.self.position().x, ball->x() + 300, 20);
    });
    steps(1);
    ASSERT_TRUE(asked);
    EXPECT_FALSE(wallBody.valid());
    EXPECT_EQ(wall->attachment(), nullptr);
    EXPECT_TRUE(made.valid());
    EXPECT_NEAR(made.position().x, 500, 1e-3);
    EXPECT_TRUE(joint.valid());
    EXPECT_EQ(joint.bodyB(), made);
    EXPECT_NEAR(ballBody.position().x, -300, 1e-3);
    // The step's own copying of body positions to objects must not undo the move.
    EXPECT_NEAR(ball->x(), -300, 1e-3);
}

TEST_F(PreCollision, AnExceptionFromAListenerSurfacesAfterTheStep) {
    auto ball = box(0, 0, 0, 0);
    auto wall = box(15, 0, 20, 200);
    auto ballBody = body(ball, BodyType::dynamic, {circle(10)});
    body(wall, BodyType::static_);
    auto sub = ballBody.onPreCollision([](PreCollisionEvent&) { throw std::runtime_error("listener failed"); });
    EXPECT_THROW(world.step(16), std::runtime_error);
    EXPECT_FALSE(world.isStepping());
    // Without this the listener would throw again and hide whether the step itself recovered.
    sub.reset();
    EXPECT_NO_THROW(world.step(16));  // the engine was left in order
}

}  // namespace
}  // namespace platform::testing

/*
 * Ties a movable arm to a fixed anchor by a pivot or a piston and pushes against the joint over
 * many steps, so limits, motors and axes are checked in motion. Joints depend on both bodies: they
 * go when one is removed, and the handles left behind then do nothing.
 */
#include <cmath>

#include "physics_fixture.h"

namespace platform::testing {
namespace {

class Joints : public PhysicsTest {
protected:
    // The member initialisers below have already made both boxes when this body runs, so `body`
    // has objects to attach to. The arm is 100 long around x = 50, which puts its left end on the
    // anchor's centre at 0.
    Joints() {
        anchorBody = body(anchor, BodyType::static_);
        armBody = body(arm, BodyType::dynamic);
    }
    std::shared_ptr<Box> anchor = box(0, 0, 10, 10);
    std::shared_ptr<Box> arm = box(50, 0, 100, 10);
    PhysicsBody anchorBody, armBody;
};

TEST_F(Joints, PivotLimitsHoldAgainstATorque) {
    PivotJointDef definition{anchorBody, armBody, {0, 0}};
    definition.isLimitEnabled = true;
    definition.lowerLimit = -30;
    definition.upperLimit = 30;
    auto joint = world.addPivotJoint(definition);
    for (const double torque : {1.0, -1.0}) {
        for (int i = 0; i < 120; ++i) {
            // Applied before each step because Box2D by default clears forces after one. Each
            // direction gets two seconds, and the second one swings the arm from +30 to -30.
            armBody.applyTorque(torque);
            world.step(1000.0 / 60.0);
            ASSERT_LE(std::abs(joint.angle()), 31.0);
        }
        EXPECT_NEAR(joint.angle(), torque > 0 ? 30 : -30, 1.0);
        EXPECT_NEAR(arm->rotation(), joint.angle(), 0.5);
        // The arm turns about the pivot, not its own centre.
        EXPECT_NEAR(std::hypot(arm->x(), arm->y()), 50, 0.5);
    }
}

TEST_F(Joints, PivotMotorTurnsAtItsSpeed) {
    PivotJointDef definition{anchorBody, armBody, {0, 0}};
    definition.isMotorEnabled = true;
    definition.motorSpeed = 90;
    definition.maxMotorTorque = 1000;
    auto joint = world.addPivotJoint(definition);
    // One second at 90 degrees per second gives 90 degrees; the tolerance leaves room for the
    // motor's start.
    steps(60);
    EXPECT_NEAR(joint.angle(), 90, 2);
    EXPECT_NEAR(joint.angularSpeed(), 90, 1);
}

TEST_F(Joints, PistonSlidesAlongItsAxisWithinItsLimits) {
    // The axis {2, 0} is not of unit length, yet limits still count in pixels: the arm stops at 50
    // + 40 = 90 and at 50 - 10 = 40.
    PistonJointDef definition{anchorBody, armBody, {50, 0}, {2, 0}};
    definition.isLimitEnabled = true;
    definition.lowerLimit = -10;
    definition.upperLimit = 40;
    auto joint = world.addPistonJoint(definition);
    for (const double force : {5.0, -5.0}) {
        for (int i = 0; i < 120; ++i) {
            armBody.applyForce(force, force, arm->x(), arm->y() + 5);  // also pushes across the axis and twists
            world.step(1000.0 / 60.0);
            ASSERT_LE(joint.translation(), 41.0);
            ASSERT_GE(joint.translation(), -11.0);
        }
        EXPECT_NEAR(joint.translation(), force > 0 ? 40 : -10, 1.0);
        EXPECT_NEAR(arm->x(), 50 + joint.translation(), 1.0);
        EXPECT_NEAR(arm->y(), 0, 0.5);
        EXPECT_NEAR(arm->rotation(), 0, 0.5);
    }
}

TEST_F(Joints, GoWithTheirBodiesAndLeaveNoDanglingHandle) {
    auto pivot = world.addPivotJoint({anchorBody, armBody, {0, 0}});
    auto piston = world.addPistonJoint({anchorBody, armBody, {0, 0}, {0, 1}});
    ASSERT_TRUE(pivot.valid());
    ASSERT_EQ(world.jointCount(), 2u);
    arm->removeSelf();
    EXPECT_FALSE(pivot.valid());
    EXPECT_FALSE(piston.valid());
    EXPECT_EQ(world.jointCount(), 0u);
    EXPECT_EQ(pivot.angle(), 0.0);
    pivot.setLimits(-1, 1);
    pivot.remove();  // a second removal does nothing
    steps(2);
    // A new joint may reuse the slot; the old handle still resolves to nothing.
    auto other = box(0, 50, 10, 10);
    auto fresh = world.addPivotJoint({anchorBody, body(other, BodyType::dynamic), {0, 25}});
    EXPECT_TRUE(fresh.valid());
    EXPECT_FALSE(pivot.valid());
}

TEST_F(Joints, NeedTwoLiveDifferentBodies) {
    // Refused in turn: one body twice, an empty handle, an axis without length and a body of
    // another world.
    EXPECT_THROW(world.addPivotJoint({anchorBody, anchorBody, {0, 0}}), std::invalid_argument);
    EXPECT_THROW(world.addPivotJoint({anchorBody, PhysicsBody{}, {0, 0}}), std::invalid_argument);
    EXPECT_THROW(world.addPistonJoint({anchorBody, armBody, {0, 0}, {0, 0}}), std::invalid_argument);
    PhysicsWorld elsewhere;
    auto stranger = box(0, 0, 10, 10);
    EXPECT_THROW(world.addPivotJoint({anchorBody, elsewhere.addBody(*stranger), {0, 0}}), std::invalid_argument);
}

}  // namespace
}  // namespace platform::testing

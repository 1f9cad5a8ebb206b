/*
 * Follows contacts from the engine to the listeners. During a step pre-collision listeners run at
 * once, while collision events are held back and handed out when the step is over. An event is
 * told from the listening body's side, as `self` and `other`. The tests check the order, names,
 * positions and filtering of events, and what happens when a listener removes a body while further
 * events wait.
 */
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace platform::testing {
namespace {

using ContactEvents = PhysicsTest;

TEST_F(ContactEvents, ArriveAfterTheStepNotDuringIt) {
    auto a = box(0, 0, 20, 20);
    auto b = box(100, 0, 20, 20);
    auto bodyA = body(a, BodyType::dynamic);
    body(b, BodyType::static_);
    // 80 pixels lie between the boxes and a step covers 600 / 60 = 10, so they meet after about
    // eight steps; the loop's bound on x ends it if no contact is reported.
    bodyA.setLinearVelocity(600, 0);

    std::vector<std::string> log;
    auto pre = bodyA.onPreCollision([&](PreCollisionEvent&) { log.push_back(world.isStepping() ? "pre" : "pre outside"); });
    auto col = bodyA.onCollision([&](const ContactEvent& e) {
        log.push_back(std::string(contactPhaseName(e.phase)) + (world.isStepping() ? " inside" : ""));
    });
    while (log.empty() && a->x() < 100) world.step(1000.0 / 60.0);

    // The engine reports the beginning before it resolves the contact; the listener hears it after.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "pre");
    // A bare "began", without " inside", proves that `isStepping` was already false.
    EXPECT_EQ(log[1], "began");
}

TEST_F(ContactEvents, BeganAndEndedNameBothBodiesAndTheirElements) {
    // Element 1 of `target` is far away; element 2, a sensor, lies on the mover's path.
    auto target = box(0, 0, 0, 0);
    FixtureDef sensor = circle(10, 100, 0);
    sensor.isSensor = true;
    auto targetBody = body(target, BodyType::static_, {circle(10, -200, 0), sensor});
    auto mover = box(60, 0, 0, 0);
    auto moverBody = body(mover, BodyType::dynamic, {circle(5)});
    moverBody.setLinearVelocity(300, 0);

    std::vector<ContactEvent> heard;
    auto sub = targetBody.onCollision([&](const ContactEvent& e) { heard.push_back(e); });
    // 60 steps carry the mover 300 pixels, 5 a step. It meets the sensor near x = 85, where the
    // radii 5 and 10 span the distance to 100, and leaves it near 115, which gives one `began` and
    // one `ended`.
    steps(60);

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].phase, ContactPhase::began);
    EXPECT_EQ(heard[1].phase, ContactPhase::ended);
    for (const auto& e : heard) {
        EXPECT_EQ(e.self, targetBody);
        EXPECT_EQ(e.other, moverBody);
        EXPECT_EQ(e.selfObject, target);
        EXPECT_EQ(e.otherObject, mover);
        EXPECT_EQ(e.selfElement, 2);
        EXPECT_EQ(e.otherElement, 1);
    }
    // A sensor has no contact points: the position is where the two overlap, near the sensor's rim.
    EXPECT_NEAR(heard[0].x, 90, 6);
    EXPECT_NEAR(heard[0].y, 0, 1e-3);
}

TEST_F(ContactEvents, PositionsInContentCoordinatesWhenAsked) {
    root->setPosition(1000, 500);
    world.setReportCollisionsInContentCoordinates(true);
    auto a = box(0, 0, 20, 20);
    auto b = box(15, 0, 20, 20);
    auto bodyA = body(a, BodyType::dynamic);
    body(b, BodyType::static_);
    std::vector<ContactEvent> heard;
    auto sub = bodyA.onCollision([&](const ContactEvent& e) { heard.push_back(e); });
    steps(1);
    ASSERT_FALSE(heard.empty());
    // The boxes overlap from x = 5 to 10, middle 7.5, and the parent's offset of 1000 is added.
    // Vertically the contact may lie anywhere along the 20 high sides, hence the tolerance of 11.
    EXPECT_NEAR(heard[0].x, 1000 + 7.5, 3);
    EXPECT_NEAR(heard[0].y, 500, 11);
}

TEST_F(ContactEvents, FiltersKeepCategoriesApart) {
    struct Case {
        CollisionFilter a, b;
        bool collide;
    };
    // Equal nonzero groups decide first: positive collides, negative does not, whatever the masks
    // say. Otherwise each side's mask must contain the other's category; in the second case 0x1 &
    // 0x2 is 0, so nothing begins.
    const Case cases[] = {
        {{0x1, 0xFFFF, 0}, {0x2, 0xFFFF, 0}, true},
        {{0x1, 0x1, 0}, {0x2, 0xFFFF, 0}, false},  // a does not take b's category
        {{0x1, 0xFFFF, 0}, {0x2, 0x2, 0}, false},  // b does not take a's category
        {{0x1, 0x0, 3}, {0x2, 0x0, 3}, true},      // a positive shared group always collides
        {{0x1, 0xFFFF, -3}, {0x2, 0xFFFF, -3}, false},
    };
    for (const auto& c : cases) {
        PhysicsWorld w;
        w.setGravity(0, 0);
        w.start();
        auto a = box(0, 0, 20, 20);
        auto b = box(15, 0, 20, 20);
        FixtureDef fa, fb;
        fa.filter = c.a;
        fb.filter = c.b;
        auto bodyA = w.addBody(*a, {BodyType::dynamic, {fa}});
        w.addBody(*b, {BodyType::static_, {fb}});
        int began = 0;
        auto sub = bodyA.onCollision([&](const ContactEvent& e) { began += e.phase == ContactPhase::began; });
        w.step(16);
        EXPECT_EQ(began, c.collide ? 1 : 0) << "categories " << c.a.categoryBits << "/" << c.b.categoryBits;
    }
}

// Three bodies touch from the start: left and right balls on a middle bar. One listener removes
// the bar; from then on no event may name it, including the "ended" its removal causes.
TEST_F(ContactEvents, BodyRemovedFromAContactListenerIsNamedNoMore) {
    for (const bool barRemovesItself : {false, true}) {
        PhysicsWorld w;
        w.setGravity(0, 0);
        w.start();
        auto bar = box(0, 0, 100, 20);
        auto left = box(-40, 0, 20, 20);
        auto right = box(40, 0, 20, 20);
        auto barBody = w.addBody(*bar, {BodyType::static_});
        auto leftBody = w.addBody(*left, {BodyType::dynamic});
        auto rightBody = w.addBody(*right, {BodyType::dynamic});

        bool removed = false;
        int namedAfterRemoval = 0;
        int heard = 0;
        auto check = [&](const ContactEvent& e) {
            ++heard;
            if (removed && (e.self == barBody || e.other == barBody)) ++namedAfterRemoval;
        };
        auto remover = [&](const ContactEvent& e) {
            // Counted before `removed` is set, so the event that triggers the removal is not held
            // against it.
            check(e);
            if (!removed && (e.self == barBody || e.other == barBody)) {
                removed = true;
                bar->removeSelf();
            }
        };
        std::vector<Subscription> subs;
        // The cast gives both branches of the conditional one type. The copied lambdas capture by
        // reference and so share the same counters.
        subs.push_back(barBody.onCollision(barRemovesItself ? std::function<void(const ContactEvent&)>(remover) : check));
        subs.push_back(leftBody.onCollision(barRemovesItself ? std::function<void(const ContactEvent&)>(check) : remover));
        subs.push_back(rightBody.onCollision(check));

        w.step(16);
        ASSERT_TRUE(removed);
        EXPECT_FALSE(barBody.valid());
        EXPECT_EQ(w.bodyCount(), 2u);
        // Further steps would bring out a late `ended` that still names the bar.
        for (int i = 0; i < 30; ++i) w.step(16);
        EXPECT_EQ(namedAfterRemoval, 0) << (barRemovesItself ? "bar removes itself" : "left ball removes the bar");
        EXPECT_GE(heard, 1);
    }
}

}  // namespace
}  // namespace platform::testing

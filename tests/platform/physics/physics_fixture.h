/*
 * Gives the physics tests a world that is already running and short helpers that put a box under
 * `root`, attach a body and step time.
 */
#pragma once
// A started world without gravity at 100 pixels per metre, and plain boxes to hang bodies on.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/display_object.h"
#include "platform/physics/physics_world.h"

namespace platform::testing {

struct Box : DisplayObject {
    Box(double w, double h) {
        setWidth(w);
        setHeight(h);
    }
    const char* kind() const override { return "box"; }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        world.setGravity(0, 0);
        world.start();
    }

    std::shared_ptr<Box> box(double x, double y, double w, double h) {
        auto b = root->make<Box>(w, h);
        b->setPosition(x, y);
        return b;
    }
    // With no fixtures given, `addBody` makes one box from the object's bounds; an object of size
    // 0 would get none, so tests with such a box pass a shape of their own.
    PhysicsBody body(const std::shared_ptr<Box>& object, BodyType type, std::vector<FixtureDef> fixtures = {}) {
        BodyDef definition;
        definition.type = type;
        definition.fixtures = std::move(fixtures);
        return world.addBody(*object, definition);
    }
    static FixtureDef circle(double radius, double x = 0, double y = 0) {
        FixtureDef f;
        f.shape = CircleShape{radius, x, y};
        return f;
    }
    void steps(int n, double ms = 1000.0 / 60.0) {
        for (int i = 0; i < n; ++i) world.step(ms);
    }

    // Declared before `world`, so the world is destroyed first, while the objects still exist.
    std::shared_ptr<Group> root = std::make_shared<Group>();
    PhysicsWorld world;
};

}  // namespace platform::testing

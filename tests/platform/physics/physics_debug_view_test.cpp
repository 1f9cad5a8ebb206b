/*
 * Compares the children of the debug view's group with the world as the draw mode changes and a
 * body goes; each `update` brings them into line.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/display/shapes.h"
#include "platform/physics/physics_debug_view.h"

namespace platform {
namespace {

TEST(PhysicsDebugView, DrawsOutlinesOnlyInHybridModeAndFollowsTheWorld) {
    auto layer = std::make_shared<Group>();
    PhysicsWorld world;
    auto box = layer->make<Rectangle>(40, 20);
    box->setPosition(100, 50);
    auto ball = layer->make<Circle>(10);
    world.addBody(*box, {.type = BodyType::static_});
    world.addBody(*ball, {.fixtures = {{.shape = CircleShape{10}}}});

    PhysicsDebugView view(*layer, world);
    view.update();
    EXPECT_EQ(view.group()->numChildren(), 0u);

    world.setDrawMode(DrawMode::hybrid);
    view.update();
    ASSERT_EQ(view.group()->numChildren(), 2u);
    // The group comes last in the layer, after the two objects it outlines.
    EXPECT_EQ(layer->children().back(), view.group());
    Rect bounds;
    for (const auto& child : view.group()->children())
        if (std::string(child->kind()) == "polygon") bounds = child->contentBounds();
    // A 40 by 20 box around (100, 50) spans x from 80 to 120 and y from 40 to 60.
    EXPECT_NEAR(bounds.xMin, 80, 1e-3);  // Box2D keeps floats
    EXPECT_NEAR(bounds.yMax, 60, 1e-3);

    ball->removeSelf();
    view.update();
    EXPECT_EQ(view.group()->numChildren(), 1u);
}

}  // namespace
}  // namespace platform

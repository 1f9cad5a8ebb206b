/*
 * Checks the geometry and child order of display groups without a renderer or a stage. Objects are
 * made inside plain groups, then moved, scaled, rotated, reordered or removed, and the results are
 * read back from bounds, coordinate conversions and child lists. Children are listed from back to
 * front.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display/display_object.h"

namespace platform {
namespace {

// The smallest concrete object: a size and a kind, with its local origin at its centre.
struct Box : DisplayObject {
    Box(double w, double h) {
        setWidth(w);
        setHeight(h);
    }
    const char* kind() const override { return "box"; }
};

TEST(DisplayObject, BoundsOfNestedScaledAndRotatedGroups) {
    auto root = std::make_shared<Group>();
    auto outer = root->make<Group>();
    outer->setPosition(100, 50);
    outer->setXScale(2);
    auto inner = outer->make<Group>();
    inner->setRotation(90);
    auto box = inner->make<Box>(20, 10);
    box->setPosition(10, 0);

    // The box's centre: rotated to (0, 10), scaled to (0, 10), moved to (100, 60).
    const Point c = box->localToContent({0, 0});
    EXPECT_NEAR(c.x, 100, 1e-9);
    EXPECT_NEAR(c.y, 60, 1e-9);
    // Rotated, the box is 10 wide and 20 high; doubled across it is 20 wide.
    const Rect b = box->contentBounds();
    EXPECT_NEAR(b.width(), 20, 1e-9);
    EXPECT_NEAR(b.height(), 20, 1e-9);
    // A group's own size is measured before its own scale: the turned box is 10 wide here, though
    // 20 in content.
    EXPECT_NEAR(outer->width(), 10, 1e-9);
    EXPECT_NEAR(outer->height(), 20, 1e-9);

    const Point back = box->contentToLocal(box->localToContent({3, -4}));
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, -4, 1e-9);
}

TEST(DisplayObject, OrderRemovalAndReparenting) {
    auto root = std::make_shared<Group>();
    auto a = root->make<Box>(1, 1);
    auto b = root->make<Box>(1, 1);
    auto c = root->make<Box>(1, 1);
    // The order runs a, b, c, then b, c, a, and after `toBack` c, b, a.
    a->toFront();
    EXPECT_EQ(root->children().back(), a);
    c->toBack();
    EXPECT_EQ(root->children().front(), c);

    auto other = root->make<Group>();
    other->insert(b);
    EXPECT_EQ(b->parent(), other.get());
    // `insert` took b out of the root: c, a and `other` remain. Removing `other` below takes b off
    // the display with it.
    EXPECT_EQ(root->numChildren(), 3u);

    other->removeSelf();
    EXPECT_FALSE(other->isOnDisplay());
    EXPECT_FALSE(b->isOnDisplay());
    EXPECT_TRUE(a->isOnDisplay());
    EXPECT_EQ(root->numChildren(), 2u);
}

TEST(DisplayObject, BringingSeveralToFrontAtOnceMatchesOneToFrontEach) {
    auto one = std::make_shared<Group>(), many = std::make_shared<Group>();
    std::vector<DisplayObjectPtr> ones, manys;
    for (int i = 0; i < 6; ++i) {
        ones.push_back(one->make<Box>(1, 1));
        manys.push_back(many->make<Box>(1, 1));
    }
    // Both ways must turn 0 1 2 3 4 5 into 0 2 3 4 1 5: the listed ones end up in front in list
    // order, the rest keep theirs.
    const std::vector<int> front{4, 1, 5};
    for (int i : front) ones[static_cast<std::size_t>(i)]->toFront();
    // Not a child of the group, so `bringToFront` has to pass over it.
    auto stranger = std::make_shared<Box>(1, 1);
    many->bringToFront({manys[4].get(), manys[1].get(), stranger.get(), manys[5].get()});
    for (std::size_t i = 0; i < 6; ++i) {
        // The groups hold different objects, so each child is compared by its creation index.
        const auto at = [](const Group& g, const std::vector<DisplayObjectPtr>& list, std::size_t k) {
            return std::find(list.begin(), list.end(), g.children()[k]) - list.begin();
        };
        EXPECT_EQ(at(*many, manys, i), at(*one, ones, i)) << i;
    }
}

}  // namespace
}  // namespace platform

/*
 * Runs applyMask once without an object and once on a 200 by 100 rectangle, checking that the
 * missing width is filled in from the object.
 */
#include "scripts/controls/mask.h"

#include <gtest/gtest.h>

#include "platform/display/shapes.h"

namespace {

TEST(Mask, ScalesTheMaskImageToTheObjectCentredOnIt) {
    controls::Mask::MaskParams nothing;
    controls::Mask::applyMask(nothing);  // no object: nothing happens

    auto box = std::make_shared<platform::Rectangle>(200, 100);
    controls::Mask::MaskParams params{.object = box.get()};
    controls::Mask::applyMask(params);
    EXPECT_EQ(params.width, 200);
    ASSERT_TRUE(box->mask());
    EXPECT_EQ(box->mask()->file, "images/generic_mask.png");
    // Both factors are the object's size over 400: 200 / 400 = 0.5 and 100 / 400 = 0.25.
    EXPECT_EQ(box->mask()->xScale, 0.5);
    EXPECT_EQ(box->mask()->yScale, 0.25);
    EXPECT_EQ(box->mask()->x, 0);
    EXPECT_EQ(box->mask()->y, 0);
}

}  // namespace

// The shots' looks: which picture or animation each kind shows (the enemies' shot by its look),
// at what size, what plays from the start, and the refusal of a shot without a known look.
#include "scripts/sprites/common/shot_sprite.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/projectile_test_support.h"
#include "platform/display/image.h"
#include "platform/display/sprite.h"
#include "scripts/components/animation.h"
#include "scripts/components/image.h"
#include "scripts/enums.h"

namespace {

using namespace projectiletest;
namespace N = Enums::EntityName;

TEST(ShotLook, EachKindShowsItsPictureOrItsAnimationAtItsSize) {
    // A row with a picture expects a still image, one with nullptr an animation playing the named
    // sequence. One kind can go either way: PEW_PEW_03 shows a picture for cleaver and sauce but
    // an animation for negaBacon.
    const struct {
        std::string_view kind;
        utils::Value values;
        const char* picture;  // a still picture of that file, else an animation
        double width, height;
        const char* sequence = nullptr;
    } cases[] = {
        {N::PEW_PEW_01, utils::Value::object(), nullptr, 36, 72, "main"},
        {N::PEW_PEW_02, utils::Value::object(), "images/ammo/pew_pew02.png", 28, 96},
        {N::PEW_PEW_03, utils::Value::object(), "images/ammo/pew_pew03.png", 28, 96},
        {N::PEW_PEW_03, {{"ammoType", "cleaver"}}, "images/ammo/cleaver.png", 25, 58},
        {N::PEW_PEW_03, {{"ammoType", "sauce"}}, "images/ammo/sauce.png", 28, 60},
        {N::PEW_PEW_03, {{"ammoType", "negaBacon"}}, nullptr, 36, 72, "main"},
        {N::PEW_PEW_05, utils::Value::object(), nullptr, 50, 50, "fire"},
        {N::PEW_PEW_06, utils::Value::object(), "images/ammo/pew_pew06.png", 21, 90},
    };
    // Each row gets its own run, so the shot looked at cannot be one from an earlier row.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.values.dump());
        PropsRun run;
        run.init();
        const EntityHandle shot = run.shoot(std::string(c.kind), 600, 1100, 0, c.values);
        run.step();
        const auto& children = World::getSprite(shot.worldIndex)->getComposite()->children();
        ASSERT_FALSE(children.empty());
        const components::ComponentPtr& look = children.front().component;
        EXPECT_DOUBLE_EQ(look->getWidth(), c.width);
        EXPECT_DOUBLE_EQ(look->getHeight(), c.height);
        if (c.picture) {
            // The cast tells the two sorts of look apart: it gives null for an animation, and the
            // assertion then stops the test before the pointer is used.
            const auto* image = dynamic_cast<const platform::Image*>(look->display.primaryObject.get());
            ASSERT_TRUE(image);
            // Only a part of the path has to match, so whatever stands before the picture's folder
            // is allowed.
            EXPECT_NE(image->file().find(c.picture), std::string::npos) << image->file();
        } else {
            const auto* frames = dynamic_cast<const platform::Sprite*>(look->display.primaryObject.get());
            ASSERT_TRUE(frames);
            EXPECT_EQ(frames->sequence(), c.sequence);
            // Nothing in the test starts the animation, so it has to be playing from the making of
            // the shot.
            EXPECT_TRUE(frames->isPlaying());
        }
    }
}

TEST(ShotLook, TheIceBurstLiesAlongTheFlight) {
    PropsRun run;
    run.init();
    const EntityHandle shot = run.shoot(std::string(N::PEW_PEW_05), 600, 1100, 0);
    const components::ComponentPtr& frost = World::getSprite(shot.worldIndex)->getComposite()->children().front().component;
    // The shot was made with 0 after its coordinates, yet the animation stands at 270 degrees,
    // before the test has run a frame.
    EXPECT_DOUBLE_EQ(frost->getAngle(), 270);
}

TEST(ShotLook, AnEnemyShotOfAnUnknownLookIsRefused) {
    PropsRun run;
    run.init();
    try {
        // The refusal is expected out of this call. If none comes, FAIL records the failure and
        // returns from the test, so the catch below sees only a thrown error.
        run.add(std::string(N::PEW_PEW_03), 600, 1100, {{"ammoType", "spoon"}});
        FAIL() << "drawn";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "A pewpew 03 entity must have an ammoType (from Enums).");
    }
}

}  // namespace

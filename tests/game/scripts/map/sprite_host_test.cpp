// Hosting sprites: the layer they stand in, their bodies and joints, the depth sort and culling.
#include "scripts/map/sprite_host.h"

#include <gtest/gtest.h>

#include "game/scripts/map/map_test_support.h"
#include "game/scripts/map/test_sprite.h"

namespace {

using namespace map;
using maptest::TestSprite;

// Adds test sprites to a real map built from a review file and checks what the map does with them:
// layer, bodies and joints, drawing order, and visibility. Sprites enter through addSprite; tick
// then drives the depth sort and frame the culling. The view is empty until a test sets it, and
// the map asks for it through a callback that reads the fixture's current value. The map is
// declared last, so it goes before the view and the physics world it uses.
class Hosting : public testing::Test {
protected:
    Hosting() {
        params.viewport = [this] { return view; };
        hosted = std::make_unique<Map>(params);
    }
    // The sprites of the layer, back to front, by their names.
    std::vector<std::string> drawOrder(const std::vector<TestSprite*>& sprites) {
        // Walks the children of the default layer's group and keeps those that are the body of a
        // listed sprite, so other children are skipped. The y after the @ tells sprites of the
        // same name apart.
        std::vector<std::string> names;
        const auto& group = static_cast<platform::Group&>(*hosted->getLayerLayout("default")->getPhysicsBody());
        for (const auto& child : group.children())
            for (TestSprite* s : sprites)
                if (s->getComposite()->getPhysicsBody() == child) names.push_back(s->getName() + "@" + std::to_string(static_cast<int>(s->getSortY())));
        return names;
    }
    maptest::MapFolders f;
    MapParams params = f.params("review_old.json");
    std::optional<ViewportInfo> view;
    std::unique_ptr<Map> hosted;
};

TEST_F(Hosting, SpritesStandInTheLayerTheyNameInAnyCase) {
    TestSprite a("a", 100, 100), b("b", 100, 100), c("c", 100, 100);
    // The layer name is read when the sprite is added, so it has to be set before that. Case does
    // not matter: "GROUND" finds the layer "ground".
    a.getMapProperties().layerName = "GROUND";
    hosted->addSprite(a);
    hosted->addSprite(b);
    EXPECT_EQ(a.getMapProperties().layer, 0);
    EXPECT_EQ(b.getMapProperties().layer, 1);  // the default layer, "Default" in the file
    EXPECT_EQ(a.getComposite()->getParent(), hosted->getLayerLayout("ground"));
    EXPECT_EQ(a.getComposite()->getX(), 100);
    c.getMapProperties().layerName = "sky";
    EXPECT_THROW(hosted->addSprite(c), std::runtime_error);
    // A layer is listed once it has a sprite to sort. The sprite that named an unknown layer left
    // no entry behind.
    EXPECT_EQ(hosted->sprites.sortableLayers, (std::vector<int>{0, 1}));
    hosted->removeSprite(a);
    // With its last sprite gone, layer 0 leaves the list.
    EXPECT_EQ(hosted->sprites.sortableLayers, (std::vector<int>{1}));
    EXPECT_FALSE(hosted->cullingInfo(a));
    hosted->addSprite(a);
    // The list follows the order of arrival, not the layer index: layer 0 comes back behind layer
    // 1.
    EXPECT_EQ(hosted->sprites.sortableLayers, (std::vector<int>{1, 0}));
}

TEST_F(Hosting, DepthSortByYWithStableTiesOnEvenTicks) {
    TestSprite low("s", 0, 300), high("s", 0, 100), mid("s", 0, 200), pressure(PRESSURE_SWITCH, 0, 500);
    std::vector<TestSprite*> all{&low, &high, &mid, &pressure};
    for (TestSprite* s : all) hosted->addSprite(*s);
    // An odd tick does not sort, so the sprites still stand in the order they were added.
    hosted->tick(1);
    EXPECT_EQ(drawOrder(all), (std::vector<std::string>{"s@300", "s@100", "s@200", "pressure-switch@500"}));
    hosted->tick(2);
    // The pressure switch goes to the back in spite of its y of 500, so that other sprites are
    // drawn over it.
    EXPECT_EQ(drawOrder(all), (std::vector<std::string>{"pressure-switch@500", "s@100", "s@200", "s@300"}));
    EXPECT_EQ(high.lastSortIndex, 1);
    EXPECT_EQ(mid.lastSortIndex, 2);
    EXPECT_EQ(low.lastSortIndex, 3);
    // It takes no number either: the indexes of the others start at 1 without it.
    EXPECT_FALSE(pressure.lastSortIndex);

    // Equal y: the order of the last sort holds; a sprite never sorted comes after those that were.
    low.moveTo(0, 100);
    TestSprite late("late", 0, 100);
    all.push_back(&late);
    hosted->addSprite(late);
    hosted->tick(4);
    EXPECT_EQ(high.lastSortIndex, 1);
    EXPECT_EQ(low.lastSortIndex, 2);  // 3 before, still after `high`
    EXPECT_EQ(late.lastSortIndex, 3);
    EXPECT_EQ(mid.lastSortIndex, 4);
    for (int i = 0; i < 3; ++i) {  // and so again on every sort
        hosted->tick(6 + 2 * i);
        EXPECT_EQ(late.lastSortIndex, 3);
    }
}

TEST_F(Hosting, ABypassingSpriteKeepsItsPlaceAndIndex) {
    TestSprite a("a", 0, 300), b("b", 0, 100), gate("gate", 0, 50);
    std::vector<TestSprite*> all{&gate, &a, &b};
    for (TestSprite* s : all) hosted->addSprite(*s);
    // 0 is an even tick, so this sorts: gate 1, b 2, a 3.
    hosted->tick(0);
    EXPECT_EQ(gate.lastSortIndex, 1);
    gate.bypass = true;
    gate.moveTo(0, 500);
    hosted->tick(2);
    EXPECT_EQ(gate.lastSortIndex, 1);
    // By its new y of 500 the gate would be drawn last; while it bypasses the sort it stays at the
    // back.
    EXPECT_EQ(drawOrder(all), (std::vector<std::string>{"gate@500", "b@100", "a@300"}));
}

TEST_F(Hosting, BodiesRotatablesAndJoints) {
    // Counted before any sprite is added, as the map's terrain has bodies of its own in this
    // world.
    const std::size_t terrainBodies = f.world.bodyCount();
    TestSprite turret("turret", 300, 300);
    EntityRotatable gun;
    gun.physicsBodies.push_back(BodyElement{});
    gun.limits = RotationLimits{-45, 45};
    gun.angle = 90;
    turret.addRotatable("gun", gun);
    turret.addRotatable("flag", EntityRotatable{});  // no bodies: stays inside the sprite
    hosted->addSprite(turret);
    const platform::PhysicsBody body = f.world.bodyOf(*turret.getComposite()->getPhysicsBody());
    ASSERT_TRUE(body);
    EXPECT_EQ(bodyInfo(body)->sprite, &turret);
    const EntityRotatable& registered = turret.getBodies().rotatables.at("gun");
    // The test set neither the fixed rotation nor the density; both were filled in on the way to
    // the registered rotatable.
    EXPECT_EQ(registered.isFixedRotation, true);
    EXPECT_EQ(registered.physicsBodies[0].density, 1e-10);
    ASSERT_TRUE(registered.joint);
    const auto& joint = std::get<platform::PivotJoint>(*registered.joint);
    // The joint limits are relative to the starting angle: -45 - 90 = -135 and 45 - 90 = -45.
    EXPECT_NEAR(joint.lowerLimit(), -135, 1e-4);
    EXPECT_NEAR(joint.upperLimit(), -45, 1e-4);
    // A rotatable with bodies moves out of the sprite into the layer, because its body is moved by
    // the physics on its own.
    EXPECT_EQ(turret.getRotatables().at("gun").composite->getParent(), hosted->getLayerLayout());
    EXPECT_EQ(turret.getRotatables().at("flag").composite->getParent(), turret.getComposite());
    EXPECT_EQ(*bodyInfo(f.world.bodyOf(*turret.getRotatables().at("gun").composite->getPhysicsBody()))->rotatableName, "gun");

    TestSprite broken("broken", 0, 0);
    // Puts the arm into the bodies alone, without the matching display part that addRotatable
    // would give.
    broken.getBodies().rotatables["arm"].physicsBodies.push_back(BodyElement{});
    try {
        hosted->addSprite(broken);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "The sprite [broken] is missing the rotatable [arm] defined in its entity.");
    }
    hosted->removeSprite(turret);
    EXPECT_FALSE(f.world.bodyOf(*turret.getComposite()->getPhysicsBody()));
    // The count also covers the broken sprite: its failed addition must leave no body behind.
    EXPECT_EQ(f.world.bodyCount(), terrainBodies);
}

TEST_F(Hosting, ARotatableMovedToTheTopGetsASensorAndStandsAboveEveryLayer) {
    TestSprite talker("talker", 300, 300);
    talker.addRotatable("bubble", EntityRotatable{});
    talker.getRotatables().at("bubble").composite->setY(-40);
    hosted->addSprite(talker);
    hosted->moveRotatableToTop(talker, "bubble");
    const auto& bubble = talker.getRotatables().at("bubble").composite;
    EXPECT_EQ(bubble->getParent(), hosted->overlayLayout);
    // The place on screen is kept while the parent changes: the sprite's 300 plus the local -40
    // gives 260 in the overlay.
    EXPECT_EQ(bubble->getY(), 260);
    const platform::PhysicsBody body = f.world.bodyOf(*bubble->getPhysicsBody());
    ASSERT_TRUE(body);
    EXPECT_TRUE(body.isSensor(1));
    EXPECT_TRUE(body.isFixedRotation());
    EXPECT_TRUE(talker.getBodies().rotatables.at("bubble").joint);
}

TEST_F(Hosting, TileImagesAreUnflippedFramesAtTheMapTileSize) {
    // The flip flags are high bits on top of the gid, so they have to be stripped before the tile
    // is looked up; the frame is tile 5 with scale 1 and angle 0.
    auto image = hosted->getTileImage(5 + FLIP_H_FLAG + FLIP_D_FLAG);
    EXPECT_EQ(image->getWidth(), 64);
    EXPECT_EQ(image->getXScale(), 1);
    EXPECT_EQ(image->getAngle(), 0);
    EXPECT_FALSE(image->getParent());
    EXPECT_THROW(hosted->getTileImage(99), std::runtime_error);
}

TEST_F(Hosting, CanPlaceIgnoresSprites) {
    TestSprite other("other", 300, 300), mover("mover", 0, 0);
    hosted->addSprite(other);
    // The other sprite stands at this very point. Terrain alone decides, and the mover need not be
    // on the map to be asked about.
    EXPECT_TRUE(hosted->canPlace(mover, 300, 300));
    EXPECT_TRUE(hosted->canPlace(mover, 900, 900));
    EXPECT_FALSE(hosted->canPlace(mover, 32, 32));  // the wall around the map
}

TEST_F(Hosting, CullingHidesAndSleepsOnlyWhatItMay) {
    TestSprite still("still", 2800, 1800), moving("moving", 2800, 1800), fixed("fixed", 2800, 1800), near("near", 300, 300);
    // The two sets of traits differ in the second value alone: with 0 the body may sleep while
    // hidden, with 1 it has to stay active.
    still.traits = {true, 0.0, 0.0, false};
    moving.traits = {true, 1.0, 0.0, false};
    for (TestSprite* s : {&still, &moving, &fixed, &near}) hosted->addSprite(*s);
    hosted->tick(20);
    view = ViewportInfo{640, 360, 1280, 720};
    for (int i = 0; i < 3; ++i) hosted->frame();  // sprite culling two frames after the tiles
    // Looks the body up anew on each call, so the answer is the state at that moment.
    auto active = [this](TestSprite& s) { return f.world.bodyOf(*s.getComposite()->getPhysicsBody()).isActive(); };
    EXPECT_FALSE(still.getComposite()->isVisible());
    EXPECT_FALSE(active(still));
    EXPECT_FALSE(moving.getComposite()->isVisible());
    EXPECT_TRUE(active(moving));
    EXPECT_TRUE(fixed.getComposite()->isVisible());  // not cullable
    EXPECT_TRUE(near.getComposite()->isVisible());

    hosted->setSpriteVisibility(moving, false);  // now hidden by someone else: culling leaves it
    // The view now lies around all three far sprites, so culling has no more reason to hide them.
    // Only what culling itself hid comes back.
    view = ViewportInfo{2800, 1800, 1280, 720};
    for (int i = 0; i < 3; ++i) hosted->frame();
    EXPECT_TRUE(still.getComposite()->isVisible());
    EXPECT_TRUE(active(still));
    EXPECT_FALSE(moving.getComposite()->isVisible());
}

}  // namespace

// The Vido Enthusiasts' look: the stage for the hit points, the layers and states it is built of
// (with and without a hat), the shirt's colour, what each redraw shows, and the preload list.
#include "scripts/sprites/common/vido_enthusiast.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/characters_test_support.h"
#include "platform/display/sprite.h"
#include "scripts/components/animation.h"

namespace {

using chartest::CharacterRun;
using engine::Entity;
using sprites::VidoEnthusiastSprite;
namespace World = engine::World;

// The cast is unchecked, so pass only layers whose primary object is a platform::Sprite; any other
// object here is undefined behaviour.
const platform::Sprite& framesOf(const components::ComponentPtr& layer) {
    return static_cast<const platform::Sprite&>(*layer->display.primaryObject);
}

TEST(VidoEnthusiastLook, EightStagesByHitPoints) {
    struct Case {
        double hps;
        int stage;
    };
    // Fewer hit points give a higher stage, and full ones are stage 5. A value on a boundary
    // belongs to the higher stage: 87.5 is already 6 while 88 is still 5, and 137.5 is 4 while 138
    // is 3. The ends hold, with 300 still at stage 1 and 0 at stage 8.
    const Case cases[] = {{100, 5}, {101, 4}, {88, 5},   {87.5, 6},   {62.5, 7}, {37.5, 8}, {0, 8},    {137.5, 4},
                          {138, 3}, {162.5, 3}, {163, 2}, {187.5, 2}, {188, 1},  {200, 1},  {300, 1}};
    for (const Case& c : cases) EXPECT_EQ(VidoEnthusiastSprite::stageFor(c.hps, 100), c.stage) << c.hps << " of 100";
    // The share counts, not the number: 30 out of 100 would be stage 8.
    EXPECT_EQ(VidoEnthusiastSprite::stageFor(30, 40), 6);  // 75 %
}

TEST(VidoEnthusiastLook, ThePreloadListHoldsTheDeathsTheVegansAndEveryStage) {
    const std::vector<std::string> files = VidoEnthusiastSprite::getImagesFilesForPreload();
    // Two death files, nine of the Vegan's and four for each of the eight stages: 2 + 9 + 32 = 43.
    ASSERT_EQ(files.size(), 43u);
    const std::string folder = "images/sprites/mobs/vido_enthusiast/";
    EXPECT_EQ(files[0], folder + "dead.png");
    EXPECT_EQ(files[1], folder + "dead_shirt.png");
    EXPECT_EQ(files[2], "images/sprites/mobs/mob02/idle.png");
    EXPECT_EQ(files[10], "images/sprites/mobs/mob02/bored.png");
    EXPECT_EQ(std::vector<std::string>(files.begin() + 11, files.begin() + 15),
              (std::vector<std::string>{folder + "idle01.png", folder + "idle01_shirt.png", folder + "moving01.png", folder + "moving01_shirt.png"}));
    EXPECT_EQ(files.back(), folder + "moving08_shirt.png");
}

class VidoLook : public testing::Test {
protected:
    void SetUp() override { run.init(); }
    // The cast to a reference throws std::bad_cast when the mob's sprite is of another class, so
    // the test fails at once.
    VidoEnthusiastSprite& look(const Entity& e) { return dynamic_cast<VidoEnthusiastSprite&>(*World::getSprite(e.worldIndex)); }
    CharacterRun run;
};

TEST_F(VidoLook, EachStageIsABodyAndAShirtAndAHatWhenItWearsOne) {
    struct Case {
        bool hat;
        std::size_t children, perState;
        int movingBase;
    };
    // The 34 children fit two for the dead state and two for each of 8 idle and 8 moving states: 2
    // + 16 * 2. A hat adds only two, one per posture, since the stages of a posture share it. The
    // moving base fits 2 + 8 * 2 = 18 and 2 + 8 * 3 = 26, so it grows with the layers of a state
    // and not only with the number of states.
    for (const Case c : {Case{false, 34, 2, 18}, Case{true, 36, 3, 26}}) {
        SCOPED_TRACE(c.hat ? "with a hat" : "without a hat");
        utils::Value values = utils::Value::object();
        if (c.hat) values = {{"hat", "beanie"}, {"hatRGB", {10, 20, 30}}};
        Entity& mob = run.make("mob-01", 600, 1100, values);
        VidoEnthusiastSprite& sprite = look(mob);
        EXPECT_EQ(sprite.getComposite()->children().size() - 1, c.children);  // and the rotatables' layer
        EXPECT_EQ(sprite.baseMovementState(), c.movingBase);
        EXPECT_EQ(sprite.stateSets().at("0").members.size(), 2u);
        components::ComponentPtr hat;
        for (int base : {sprite.baseIdleState(), sprite.baseMovementState()}) {
            // Cleared for each posture, so the idle hat and the moving hat may be different
            // layers.
            hat = nullptr;
            for (int stage = 1; stage <= 8; ++stage) {
                const auto& members = sprite.stateSets().at(std::to_string(base + stage - 1)).members;
                ASSERT_EQ(members.size(), c.perState);
                // The thinnest stage's shirt is drawn in its own colour; the others are tinted.
                const platform::Fill& shirt = members[1]->display.primaryObject->fill();
                // Checked both ways: stage 1 must keep the default fill, and stages 2 to 8 must
                // not have it.
                EXPECT_EQ(std::get<platform::Color>(shirt) == platform::Color{}, stage == 1) << "stage " << stage;
                if (!c.hat) continue;
                if (!hat) hat = members[2];
                EXPECT_EQ(members[2], hat);  // one hat for every stage
                EXPECT_EQ(std::get<platform::Color>(hat->display.primaryObject->fill()), utils::displayColor(utils::ColorList{10, 20, 30}));
            }
        }
        World::unregisterEntity(mob);
    }
}

TEST_F(VidoLook, AHatWhoseNameIsNoPlainNameIsNotWorn) {
    for (const char* name : {"../../../../etc/passwd", "beanie/../../x", "", "a b"}) {
        SCOPED_TRACE(name);
        Entity& mob = run.make("mob-01", 600, 1100, {{"hat", name}});
        // A worn hat would be a third member, so two members show that the name was turned down.
        EXPECT_EQ(look(mob).stateSets().at(std::to_string(look(mob).baseIdleState())).members.size(), 2u) << "body and shirt only";
        World::unregisterEntity(mob);
    }
}

TEST_F(VidoLook, TheShirtIsTheEntitysThenTheMapsThenTheKinds) {
    struct Case {
        const char* kind;
        utils::Value values;
        utils::ColorList shirt;
    };
    // The fifth row gives both colours, and the entity's own wins over the map's. In the last row
    // the colour is a word instead of a list of numbers, so the kind's default stands.
    const Case cases[] = {
        {"mob-01", utils::Value::object(), {175, 85, 26}},
        {"mob-03", utils::Value::object(), {40, 130, 22}},
        {"mob-04", utils::Value::object(), {255, 255, 51}},
        {"mob-04", {{"mapProperties", {{"shirtColor", {1, 2, 3}}}}}, {1, 2, 3}},
        {"mob-03", {{"shirtColor", {9, 8, 7}}, {"mapProperties", {{"shirtColor", {1, 2, 3}}}}}, {9, 8, 7}},
        {"mob-01", {{"shirtColor", "red"}}, {175, 85, 26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + (" " + c.values.dump()));
        Entity& mob = run.make(c.kind, 600, 1100, c.values);
        EXPECT_EQ(look(mob).shirtColor(), c.shirt);
        const auto& deadShirt = look(mob).stateSets().at("0").members[1];
        EXPECT_EQ(deadShirt->getColor(), std::optional<components::ComponentColor>(c.shirt));
        World::unregisterEntity(mob);
    }
}

TEST_F(VidoLook, EachRedrawShowsTheStageFacingWhereItLastWalked) {
    Entity& mob = run.make("mob-03", 600, 1100);
    mob.unmotivated = true;
    VidoEnthusiastSprite& sprite = look(mob);
    const auto redraw = [&] {
        mob.updated();
        run.step(3);
    };
    redraw();
    EXPECT_EQ(sprite.currentState(), "6");  // standing, stage 5
    EXPECT_EQ(framesOf(sprite.stateSets().at("6").members[0]).sequence(), "90");

    mob.state["moving"] = true;
    // Angles go to the nearest 45 degree step, with halves upward, so 22.5 shows the sequence 45.
    sprite.movementAngle = 22.5;
    redraw();
    EXPECT_EQ(sprite.currentState(), "22");  // walking, stage 5
    const auto& body = sprite.stateSets().at("22").members[0];
    EXPECT_EQ(framesOf(body).sequence(), "45");
    EXPECT_TRUE(framesOf(body).isPlaying());
    run.step(8);
    const int stepped = framesOf(body).frame();
    // The walk has to be past frame 1 here, or one that started over could pass the next
    // comparison unnoticed.
    ASSERT_GT(stepped, 1);
    redraw();  // the same direction: the walk goes on where it was
    EXPECT_GE(framesOf(body).frame(), stepped);

    // Fattened while walking the same way: the new stage's layers take up the direction.
    mob.damageable()->hps = 40;
    redraw();
    // State 24 is the moving base 18 plus 6, so stage 7, and the stage 5 body held above has to be
    // hidden.
    EXPECT_EQ(sprite.currentState(), "24");
    EXPECT_EQ(framesOf(sprite.stateSets().at("24").members[1]).sequence(), "45");
    EXPECT_FALSE(body->isVisible());

    // Another half step: 337.5 goes up to 360, which is the sequence 0.
    sprite.movementAngle = 337.5;
    mob.state["moving"] = false;
    redraw();
    EXPECT_EQ(framesOf(sprite.stateSets().at(sprite.currentState().value()).members[0]).sequence(), "0");

    // Dead: the fall plays once over a second and stays on its last frame.
    mob.damageable()->applyDamage(100);
    redraw();
    EXPECT_EQ(sprite.currentState(), "0");
    // With the redraw's three frames this makes 48, or 1.6 s, well past the one second of the
    // fall.
    run.step(45);
    EXPECT_EQ(framesOf(sprite.stateSets().at("0").members[0]).frame(), 10);
    EXPECT_FALSE(framesOf(sprite.stateSets().at("0").members[0]).isPlaying());
}

}  // namespace

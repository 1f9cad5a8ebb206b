// The Vegan's look: its layers and colours, and which state each redraw shows.
#include "scripts/sprites/mob02_sprite.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/characters_test_support.h"
#include "platform/display/sprite.h"
#include "scripts/entities/mob02_entity.h"

namespace {

using chartest::CharacterRun;
using engine::Entity;
using sprites::Mob02Sprite;
namespace World = engine::World;

class VeganLook : public testing::Test {
protected:
    void SetUp() override { run.init(); }
    Mob02Sprite& look(const Entity& e) { return dynamic_cast<Mob02Sprite&>(*World::getSprite(e.worldIndex)); }
    static platform::Color fillOf(const components::ComponentPtr& layer) {
        return std::get<platform::Color>(layer->display.primaryObject->fill());
    }
    CharacterRun run;
};

// Bottom first: shirt, hat, body, scarf of each posture, then the bored shrug; the states hold
// body, shirt, scarf and hat. The shirt and scarf are tinted, the body and hat are not.
TEST_F(VeganLook, ItsLayersLieShirtHatBodyScarfAndOnlyShirtAndScarfAreTinted) {
    Entity& vegan = run.make("mob-02", 600, 1100, {{"scarfRGB", {10, 200, 30}}});
    Mob02Sprite& sprite = look(vegan);
    const auto& base = sprite.rotatables.at("base").children;
    ASSERT_EQ(base.size(), 9u);
    for (const char* id : {Mob02Sprite::IDLE_STATE, Mob02Sprite::MOVING_STATE}) {
        const auto& members = sprite.stateSets().at(id).members;
        ASSERT_EQ(members.size(), 4u);
        const std::size_t first = id == std::string(Mob02Sprite::IDLE_STATE) ? 0 : 4;
        // body, shirt, scarf, hat in the state; shirt, hat, body, scarf on the display
        EXPECT_EQ(base[first].component, members[1]);
        EXPECT_EQ(base[first + 1].component, members[3]);
        EXPECT_EQ(base[first + 2].component, members[0]);
        EXPECT_EQ(base[first + 3].component, members[2]);
        EXPECT_EQ(fillOf(members[0]), platform::Color{});
        EXPECT_EQ(fillOf(members[1]), utils::displayColor(Mob02Sprite::DEFAULT_SHIRT));
        EXPECT_EQ(fillOf(members[2]), utils::displayColor(utils::ColorList{10, 200, 30}));
        EXPECT_EQ(fillOf(members[3]), platform::Color{});
    }
    EXPECT_EQ(sprite.stateSets().at(Mob02Sprite::BORED_STATE).members.front(), base.back().component);
}

// Without a scarf colour each Vegan draws its own, three whole numbers from 1 to 255.
TEST_F(VeganLook, ScarvesWithoutAColourAreOfVariedColours) {
    std::set<utils::ColorList> scarves;
    for (int i = 0; i < 6; ++i) {
        Entity& vegan = run.make("mob-02", 600 + 100 * i, 1100, {{"shirtRGB", {1, 2, 3}}});
        const utils::ColorList scarf = look(vegan).scarfColor();
        ASSERT_EQ(scarf.size(), 3u);
        for (double part : scarf) EXPECT_TRUE(part >= 1 && part <= 255 && part == std::floor(part)) << part;
        EXPECT_EQ(look(vegan).shirtColor(), (utils::ColorList{1, 2, 3}));
        scarves.insert(scarf);
    }
    EXPECT_GT(scarves.size(), 1u);
}

TEST_F(VeganLook, ItShowsBoredOverWalkingOverStandingFacingItsLastWalk) {
    auto& vegan = run.make<entities::Mob02Entity>("mob-02", 600, 1100);
    Mob02Sprite& sprite = look(vegan);
    const auto redraw = [&] {
        vegan.updated();
        run.step(2);
    };
    struct Case {
        bool moving, bored;
        double angle;
        const char* state;
        const char* sequence;
    };
    const Case cases[] = {{false, false, 90, "0", "90"}, {true, false, 22.5, "1", "45"}, {false, false, 337.5, "0", "0"},
                          {true, true, 180, "2", "bored"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        vegan.state["moving"] = c.moving;
        vegan.state["bored"] = c.bored;
        sprite.movementAngle = c.angle;
        redraw();
        EXPECT_EQ(sprite.currentState(), std::optional<std::string>(c.state));
        const auto& shown = sprite.stateSets().at(c.state).members.front();
        EXPECT_EQ(static_cast<const platform::Sprite&>(*shown->display.primaryObject).sequence(), c.sequence);
        EXPECT_TRUE(shown->isVisible());
    }
}

}  // namespace

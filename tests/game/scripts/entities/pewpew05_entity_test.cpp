// The ice shot on headless physics: what it freezes and for how long, what it leaves alone, and
// that a second hit from the same firer only puts the thaw off.
#include "scripts/entities/pewpew05_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/projectile_test_support.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/enums.h"

namespace {

using namespace projectiletest;
using entities::PewPew05Entity;
using services::StatsService;
constexpr double LANE_Y = 1100;
const std::string ICE(Enums::EntityName::PEW_PEW_05);

struct IceScene {
    IceScene() {
        run.init();
        hero = run.firer(300, LANE_Y);
        run.step(2);
    }
    // An ice shot from the hero at the target's place, held still there.
    EntityHandle shootAt(const EntityHandle& target) {
        const Entity& t = *run.entity(target);
        // With no velocity and the target's own position, the shot touches at once, so the tick
        // counts in the tests start at the hit and not after a flight.
        return run.shoot(ICE, t.x, t.y, 0, {{"velocity", 0}, {"firingEntity", engine::handleValue(hero)}});
    }
    // Slow and tint are both filed under this id, which depends on the firer alone. That is how a
    // repeated hit from the same hero can be matched to the first.
    std::string modifierId() { return "hero." + std::to_string(hero.worldIndex); }
    // A freeze shows in three places: the slow, the tint and the unmotivated flag. The slow
    // decides the answer, and the other two must agree with it or the test fails, so a
    // half-applied or half-lifted freeze is noticed even where the caller expects false.
    bool frozen(const EntityHandle& handle) {
        Entity& e = *run.entity(handle);
        const auto& modifiers = e.movement()->velocityModifiers;
        auto slow = modifiers.find(modifierId());
        const auto& tints = World::getSprite(handle.worldIndex)->tintInfo();
        const bool tinted = !tints.empty() && tints.back().modifierId == modifierId() && tints.back().color == components::ColorList{0, 0, 50};
        const bool slowed = slow != modifiers.end() && slow->second == PewPew05Entity::FREEZE_VELOCITY_MODIFIER;
        EXPECT_EQ(tinted, slowed);
        EXPECT_EQ(e.unmotivated, slowed);
        return slowed;
    }

    PropsRun run;
    EntityHandle hero;
};

TEST(IceShot, AFoeHitIsTintedSlowedAndHeldStillForNinetyTicks) {
    IceScene s;
    const EntityHandle foe = s.run.foe(900, LANE_Y);
    s.run.step(2);
    const EntityHandle shot = s.shootAt(foe);
    s.run.ticks(1);
    EXPECT_FALSE(s.run.exists(shot));
    EXPECT_TRUE(s.frozen(foe));
    EXPECT_DOUBLE_EQ(s.run.foeAt(foe).hps(), 100) << "ice does no damage";
    EXPECT_EQ(PropsRun::stat(StatsService::Type::HIT, ICE), 1);
    // Allows three ticks either way: with a freeze of 90, the foe is checked at tick 87, still
    // frozen, and at tick 93, thawed.
    s.run.ticks(PewPew05Entity::FREEZE_TICKS - 4);
    EXPECT_TRUE(s.frozen(foe));
    s.run.ticks(6);
    EXPECT_FALSE(s.frozen(foe));
    EXPECT_TRUE(s.run.entity(foe)->movement()->velocityModifiers.empty());
}

TEST(IceShot, ASecondHitFromTheSameFirerPutsTheThawOffAndAddsNothing) {
    IceScene s;
    const EntityHandle foe = s.run.foe(900, LANE_Y);
    s.run.step(2);
    s.shootAt(foe);
    s.run.ticks(40);
    s.shootAt(foe);
    s.run.ticks(1);
    // Three effects are what one hit leaves; a second set stacked on top would make six.
    EXPECT_EQ(s.run.entity(foe)->statusEffects.size(), 3u);
    // With a freeze of 90 this is 111 ticks after the first shot but only 71 after the second. The
    // 25 ticks that follow bring the second to 96, past its end.
    s.run.ticks(PewPew05Entity::FREEZE_TICKS - 20);
    EXPECT_TRUE(s.frozen(foe)) << "the first hit's end has passed";
    s.run.ticks(25);
    EXPECT_FALSE(s.frozen(foe));
}

TEST(IceShot, WhatCannotBeFrozenStillStopsTheShot) {
    const struct {
        const char* what;
        utils::Value values;
        bool immune;
    } cases[] = {
        {"immune to freezing", utils::Value::object(), true},
        {"not walking by itself", {{"still", true}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IceScene s;
        const EntityHandle foe = s.run.foe(900, LANE_Y, c.values);
        s.run.entity(foe)->immuneToFreeze = c.immune;
        s.run.step(2);
        const EntityHandle shot = s.shootAt(foe);
        s.run.ticks(1);
        EXPECT_FALSE(s.run.exists(shot));
        // Effects, flag and tint are read directly here, because frozen() goes through movement(),
        // and one of these foes does not walk by itself.
        EXPECT_EQ(s.run.entity(foe)->statusEffects.size(), 0u);
        EXPECT_FALSE(s.run.entity(foe)->unmotivated);
        EXPECT_TRUE(World::getSprite(foe.worldIndex)->tintInfo().empty());
        // The hit counts although nothing froze. Expecting one in both cases also shows that the
        // count starts anew with each scene.
        EXPECT_EQ(PropsRun::stat(StatsService::Type::HIT, ICE), 1);
    }
}

}  // namespace

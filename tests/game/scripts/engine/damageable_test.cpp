// Damage and healing: the death and damage events in their order, the clamps, beforeDamage's
// verdicts, the damaged state, removal of the dead, entities made without hit points to lose,
// and the life that the World and the orders ask about.
#include "scripts/engine/damageable.h"

#include <gtest/gtest.h>

#include "game/scripts/engine/damage_test_support.h"

namespace {

using namespace damagetest;
namespace World = engine::World;

// Hits and heals entities in a running World and compares hit points, return values, entity states
// and recorded events with worked numbers. The Damage tests share the fixture's world, which is
// built anew for each test; the Hittable tests build a DamageWorld of their own. An entity must
// exist and be passed to listen before it is hit, since only events fired after that reach
// `heard`, while the Target notes its own hook calls in `hooks`. Tests about time move the World
// on with ticks and then read states, counters or handles.
class Damage : public testing::Test {
protected:
    DamageWorld world;
};

TEST_F(Damage, FourHitsOf30KillWithTheDeathEventBeforeTheDamageEventAndAFifthDoesNothing) {
    Target& hero = world.target("target", {{"categories", utils::Value::array({"hero"})}});
    Target& mob = world.target();
    world.listen(mob);
    const std::string damage = "damage.target." + std::to_string(mob.worldIndex);
    // The fourth hit would leave -20; the default minimum of 0 holds it there.
    const double expected[] = {70, 40, 10, 0};
    // A target starts with 100 hit points here, so the hits of 30 leave 70, 40 and 10, and the
    // last one goes to the minimum. Being alive means having more than 0, which is why 10 still
    // counts and 0 does not.
    for (double hps : expected) {
        EXPECT_TRUE(mob.damageable()->applyDamage(30, &hero, "body"));
        EXPECT_EQ(mob.damageable()->getHps(), hps);
        EXPECT_EQ(mob.isAlive(), std::optional(hps > 0));
    }
    // Three plain hits give one event each and the killing hit gives two, so index 3 is the death
    // and index 4 is the damage event of that same hit. The damage name carries the world index,
    // the death name only the entity's name.
    EXPECT_EQ(world.heardNames(), (std::vector<std::string>{damage, damage, damage, "death.target", damage}));
    const Heard& death = world.heard[3];
    EXPECT_EQ(death.entity, mob.handle());
    EXPECT_FALSE(death.damage.has_value());  // the death event carries the entity only
    const Heard& last = world.heard[4];
    EXPECT_EQ(last.entity, mob.handle());
    EXPECT_EQ(last.source, std::optional(hero.handle()));
    EXPECT_EQ(last.damage, std::optional(30.0));
    EXPECT_TRUE(mob.hasState("dead"));
    EXPECT_FALSE(mob.hasState("damaged"));

    // A dead entity turns both calls down before any hook or event. That keeps the hook count at
    // 8, which is four hits with one "before" and one "after" each; the last entry reads 0 because
    // afterDamage runs once the clamped value is stored.
    EXPECT_FALSE(mob.damageable()->applyDamage(30, &hero));
    EXPECT_FALSE(mob.damageable()->heal(30));
    EXPECT_EQ(mob.damageable()->getHps(), 0);
    EXPECT_EQ(world.heard.size(), 5u);
    // Every hit went through the class's hooks, the fifth to none of them.
    EXPECT_EQ(mob.hooks.size(), 8u);
    EXPECT_EQ(mob.hooks[0], "before 30 body");
    EXPECT_EQ(mob.hooks[7], "after 30 at 0");
}

TEST_F(Damage, AHitWithoutASourceFiresItsDamageEventWithNoSourceAndDeathIsHeardUnderItsPrefix) {
    Target& mob = world.target("mob-01");
    world.listen(mob);
    int deaths = 0;
    // Registered under the bare "death", this listener is reached by "death.mob-01" too. Code that
    // cares about deaths of whatever kind can therefore listen without knowing names.
    auto prefix = utils::EventBus::shared().registerListener("death", [&](const utils::EventArgs& e) {
        EXPECT_EQ(e.get<engine::EntityHandle>(0), mob.handle());
        ++deaths;
    });
    EXPECT_TRUE(mob.damageable()->applyDamage(500));
    ASSERT_EQ(world.heard.size(), 2u);
    EXPECT_EQ(world.heard[1].name, "damage.mob-01." + std::to_string(mob.worldIndex));
    EXPECT_FALSE(world.heard[1].source.has_value());
    // The event carries the damage as it was dealt, 500, and not the 100 hit points that were
    // there to lose.
    EXPECT_EQ(world.heard[1].damage, std::optional(500.0));
    EXPECT_EQ(deaths, 1);
}

TEST_F(Damage, HitPointsAreClampedByTheMinimumAndMaximumAndHealingStopsAtTheFullMark) {
    // {fields, damage, hps after it, heal, hps after that}
    const struct {
        const char* label;
        utils::Value fields;
        // Damage is subtracted and then clamped between minimum and maximum, while healing is
        // capped by the full mark. In the second case 100 - (-50) gives 150, and a heal of 50 then
        // brings it down to 100. In the fourth, 150 - 10 = 140 is cut to 120, and even a heal of 0
        // lowers that to the full mark of 100.
        double damage, afterDamage, heal, afterHeal;
    } cases[] = {
        {"minimum 1 never dies", {{"minimumHps", 1}}, 500, 1, 30, 31},
        {"negative damage heals past the full mark", utils::Value::object(), -50, 150, 50, 100},
        {"a maximum caps it", {{"maximumHps", 120}}, -50, 120, 50, 100},
        {"the maximum caps a hit too", {{"hps", 150}, {"totalHps", 100}, {"maximumHps", 120}}, 10, 120, 0, 100},
        {"healing up to the full mark", {{"hps", 60}, {"totalHps", 80}}, 10, 50, 20, 70},
        {"the map object's property beats the parameter", {{"hps", 50}, {"mapProperties", {{"hps", 80}}}}, 0, 80, 50, 80},
        {"the full mark defaults to the starting hit points", {{"hps", 40}}, 0, 40, 100, 40},
    };
    for (const auto& c : cases) {
        Target& mob = world.target("target", c.fields);
        engine::Damageable& d = *mob.damageable();
        EXPECT_TRUE(d.applyDamage(c.damage)) << c.label;
        EXPECT_EQ(d.getHps(), c.afterDamage) << c.label;
        EXPECT_EQ(mob.isAlive(), std::optional(true)) << c.label;
        EXPECT_TRUE(d.heal(c.heal)) << c.label;
        EXPECT_EQ(d.getHps(), c.afterHeal) << c.label;
        // The flag is set by an accepted heal even when the hit points did not rise, as in the
        // cases that heal by 0 or start above the full mark.
        EXPECT_TRUE(d.healed) << c.label;
    }
}

TEST_F(Damage, SetTotalHpsSetsBothMarksAndSetMaximumHpsCapsLaterDamage) {
    Target& boss = world.target("target", {{"hps", 10}});
    boss.damageable()->setTotalHps(300);
    EXPECT_EQ(boss.damageable()->getHps(), 300);
    EXPECT_EQ(boss.damageable()->getTotalHps(), std::optional(300.0));
    // The maximum may lie above the full mark of 300. Negative damage is used to reach it, because
    // heal would stop at 300: 300 + 100 = 400 is cut to 310.
    boss.damageable()->setMaximumHps(310);
    boss.damageable()->applyDamage(-100);
    EXPECT_EQ(boss.damageable()->getHps(), 310);
}

TEST_F(Damage, BeforeDamageStopsTheHitOnlyWhenItSaysNoAndThenAnswersForApplyDamage) {
    using engine::DamageVerdict;
    const struct {
        const char* label;
        // The first part of a verdict decides whether the hit lands; the second is looked at only
        // when it does not, and then becomes the answer of applyDamage. So {false, true} returns
        // true although hit points stay at 100 and no event goes out, while {true, false} still
        // lands.
        std::optional<DamageVerdict> verdict;
        bool answer, applied;
    } cases[] = {
        {"no verdict", std::nullopt, true, true},
        {"apply", DamageVerdict{true, std::nullopt}, true, true},
        {"apply, acting as not applied is ignored", DamageVerdict{true, false}, true, true},
        {"no", DamageVerdict{false, std::nullopt}, false, false},
        {"no, but count it", DamageVerdict{false, true}, true, false},
        {"no, and do not count it", DamageVerdict{false, false}, false, false},
    };
    for (const auto& c : cases) {
        Target& mob = world.target();
        world.listen(mob);
        // Events of the earlier cases are dropped so that the count below belongs to this target
        // alone. 25 of 100 does not kill, so a landed hit adds exactly one event.
        world.heard.clear();
        mob.verdict = c.verdict;
        EXPECT_EQ(mob.damageable()->applyDamage(25, nullptr, "body"), c.answer) << c.label;
        EXPECT_EQ(mob.damageable()->getHps(), c.applied ? 75 : 100) << c.label;
        EXPECT_EQ(mob.hasState("damaged"), c.applied) << c.label;
        EXPECT_EQ(world.heard.size(), c.applied ? 1u : 0u) << c.label;
        EXPECT_EQ(mob.hooks.size(), c.applied ? 2u : 1u) << c.label;  // afterDamage only for an applied hit
    }
}

TEST_F(Damage, TheDamagedStateLastsDamageTicksRunsOfTheDamageTickAndAHitInBetweenRestartsIt) {
    // A class may give its own count (the allies use 1); the state holds for count - 1 runs of
    // the damage tick after the hit and ends at the count-th.
    const std::optional<int> given[] = {std::nullopt, 1, 3};
    for (const std::optional<int>& damageTicks : given) {
        // With a tick period of 1 the entity ticks on every World tick, so counts of World ticks
        // and of its damage tick agree.
        utils::Value fields = {{"tickMod", 1}};
        if (damageTicks) fields["damageable"] = {{"damageTicks", *damageTicks}};
        Target& mob = world.target("target", fields);
        const int ticks = damageTicks.value_or(engine::Damageable::DEFAULT_DAMAGED_TICKS);
        EXPECT_EQ(mob.damageable()->damageable->damageTicks, ticks);
        world.ticks(1);
        mob.damageable()->applyDamage(1);
        EXPECT_TRUE(mob.hasState("damaged"));
        // For a count of 3 the state survives two ticks and ends on the third. For a count of 1
        // this steps nothing at all, and the single tick that follows ends the state.
        world.ticks(ticks - 1);
        EXPECT_TRUE(mob.hasState("damaged")) << ticks;
        world.ticks(1);
        EXPECT_FALSE(mob.hasState("damaged")) << ticks;
        EXPECT_EQ(mob.damageable()->damageable->damageCounter, 0);

        // A hit one tick before the end starts the count again.
        mob.damageable()->applyDamage(1);
        // For a count of 3 the second hit comes two ticks after the first. Without a restart the
        // state would end one tick later; with it, three more ticks are needed.
        world.ticks(ticks - 1);
        mob.damageable()->applyDamage(1);
        world.ticks(ticks - 1);
        EXPECT_TRUE(mob.hasState("damaged")) << ticks;
        world.ticks(1);
        EXPECT_FALSE(mob.hasState("damaged")) << ticks;
    }
}

TEST_F(Damage, TheDeadStayUntilTheirFirstTickPastTheirDeathTickPlus50ThenTheWorldDropsThem) {
    Target& mob = world.target();
    world.ticks(3);
    const int deathTick = mob.currentTick;
    const engine::EntityHandle handle = mob.handle();
    Entity* source = nullptr;
    EXPECT_TRUE(mob.damageable()->applyDamage(100, source));
    // The counter holds the tick to get past, not a number that runs down, and it is measured from
    // the entity's own last tick. If that was tick 2, it holds 52.
    EXPECT_EQ(mob.damageable()->damageable->deadCounter, deathTick + engine::Damageable::DEAD_TICKS);
    // The body is off at once.
    engine::Sprite* sprite = World::getSprite(handle.worldIndex);
    ASSERT_NE(sprite, nullptr);
    // The body goes inactive in the same call that kills, although the entity itself stays
    // registered for dozens of ticks more.
    EXPECT_FALSE(world.run.params.physics->bodyOf(*sprite->getComposite()->getPhysicsBody()).isActive());

    // With a tick period of 2 the entity ticks at deathTick + 50 (not past it), then at + 52.
    while (World::getCurrentTick() <= deathTick + 51) {
        // The World's counter names the tick that comes next. When the loop ends at deathTick +
        // 52, the ticks up to + 51 have run, and the single step after the loop runs + 52.
        world.ticks(1);
        ASSERT_TRUE(mob.exists()) << World::getCurrentTick();
    }
    world.ticks(1);
    EXPECT_FALSE(mob.exists());
    EXPECT_EQ(mob.currentTick, deathTick + 52);
    EXPECT_EQ(mob.isAlive(), std::optional(false));
    // The entity is read by reference only up to here. After further ticks the handle is asked
    // instead, and it resolves to null for an entity that is gone.
    world.ticks(3);
    EXPECT_EQ(World::resolve(handle), nullptr);
}

TEST_F(Damage, AnEntityBornWithNegativeHitPointsCountsAsAliveAndRefusesDamageAndHealingWithOneWarning) {
    std::vector<std::string> lines;
    utils::log.setWriter([&](std::string_view line) { lines.emplace_back(line); });
    const engine::EntityHandle handle = world.run.add("prop", 120, 80);
    Entity& prop = *World::resolve(handle);
    world.listen(prop);
    engine::Damageable& d = *prop.damageable();
    // No damage record was made for this entity, so the accessor answers 1 in its place, enough to
    // count as alive, and there is no full mark.
    EXPECT_EQ(d.getHps(), 1);
    EXPECT_FALSE(d.getTotalHps().has_value());
    EXPECT_FALSE(d.damageable.has_value());
    EXPECT_EQ(prop.isAlive(), std::optional(true));

    EXPECT_FALSE(d.applyDamage(5));
    EXPECT_FALSE(d.heal(5));
    EXPECT_FALSE(d.applyDamage(500));
    world.ticks(4);
    // The writer refers to the local `lines`, so it has to be replaced before this test returns.
    // Checks made while it is installed should be EXPECTs, which do not leave the function.
    utils::log.setWriter(utils::Log::standardOutput());
    EXPECT_EQ(d.getHps(), 1);
    EXPECT_TRUE(world.heard.empty());
    EXPECT_TRUE(prop.exists());
    EXPECT_FALSE(prop.hasState("damaged"));
    std::vector<std::string> warnings;
    for (const std::string& line : lines)
        if (line.starts_with("warn")) warnings.push_back(line);
    // Two refused hits and one refused heal share a single warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("prop (world index " + std::to_string(prop.worldIndex) + ")"), std::string::npos) << warnings[0];
}

TEST_F(Damage, ZeroHitPointsAtConstructionIsBornDeadAndMinimumAndMaximumAreKeptBelowZero) {
    Target& stillborn = world.target("target", {{"hps", 0}});
    EXPECT_EQ(stillborn.isAlive(), std::optional(false));
    EXPECT_FALSE(stillborn.damageable()->applyDamage(1));
    EXPECT_TRUE(stillborn.hooks.empty());
    EXPECT_EQ(stillborn.damageable()->getTotalHps(), std::optional(0.0));

    // Negative hit points only leave out the damage record. The two limits are still read from the
    // fields and kept.
    Entity& prop = *World::resolve(world.run.add("prop", 10, 10, {{"hps", -1}, {"minimumHps", 2}, {"maximumHps", 9}}));
    EXPECT_EQ(prop.damageable()->minimumHps, 2);
    EXPECT_EQ(prop.damageable()->maximumHps, std::optional(9.0));
}

TEST_F(Damage, OnlyDamageableEntitiesHaveALifeAndTheWorldCountsTheLivingOnes) {
    Target& a = world.target();
    Target& b = world.target();
    const engine::EntityHandle beacon = world.run.add("beacon", 0, 0, {{"categories", utils::Value::array({"enemy"})}});
    EXPECT_EQ(World::resolve(beacon)->isAlive(), std::nullopt);
    // The beacon has the category but no life to ask about, so it is not counted: 2, not 3.
    EXPECT_EQ(World::getAliveCount({"enemy"}), 2);
    b.damageable()->applyDamage(100);
    EXPECT_EQ(World::getAliveCount({"enemy"}), 1);
    World::unregisterEntity(a);
    EXPECT_EQ(a.isAlive(), std::optional(false));  // gone, whatever its hit points
    EXPECT_FALSE(a.damageable()->applyDamage(1));
}

TEST_F(Damage, FieldsOfTheWrongKindAreErrorsNamingTheField) {
    for (const char* field : {"hps", "totalHps", "minimumHps", "maximumHps"}) {
        try {
            world.target("target", {{field, "lots"}});
            // Reached only when the constructor accepted a text where a number belongs.
            ADD_FAILURE() << field;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("[") + field + "]"), std::string::npos) << e.what();
        }
    }
}

TEST_F(Damage, ALevelEndedByADeathListenerLeavesNothingRunning) {
    Target& mob = world.target();
    world.listen(mob);
    // The World is torn down inside the death event, halfway through applyDamage, which must still
    // finish, fire its damage event and answer true. Afterwards the test compares only the start
    // of the event's name and does not read the target again.
    auto ending = utils::EventBus::shared().registerListener("death", [](const utils::EventArgs&) { World::destroy(); });
    EXPECT_TRUE(mob.damageable()->applyDamage(100));
    // The damage event still goes out, naming the entity that was.
    ASSERT_EQ(world.heard.size(), 2u);
    EXPECT_EQ(world.heard[1].name.rfind("damage.target.", 0), 0u);
    EXPECT_EQ(World::getMap(), nullptr);
}

TEST(Hittable, TheHitBoxIsTheFirstElementOfTheHitboxGroupAndItsPlaceIsWhereTheEntityIs) {
    DamageWorld world;
    Target& mob = world.target("target", utils::Value::object(), 320, 96);
    engine::Hittable& hittable = *mob.hittable();
    EXPECT_EQ(hittable.hitboxIndex, 1u);
    mob.syncPhysics(330, 100, 0, 0);
    const engine::HitBox box = hittable.getHitBox();
    // The box points at the element inside the entity's own vector, so it is good only as long as
    // that vector is not resized or replaced. The sensing ring at index 0 is passed over because
    // its group differs.
    EXPECT_EQ(box.element, &mob.bodies.physicsBodies[1]);
    EXPECT_EQ(box.radius(), std::optional(12.0));
    EXPECT_EQ(box.x, 330);
    EXPECT_EQ(box.y, 100);
}

TEST(Hittable, AnEntityWithoutAHitBoxCannotBeHittable) {
    DamageWorld world;
    auto entity = World::constructEntity("beacon");
    map::BodyElement sensing;
    sensing.collisionGroup = std::string(Enums::CollisionGroups::SENSING_RADIUS);
    entity->bodies.physicsBodies = {sensing};
    try {
        engine::Hittable::addTo(*entity);
        ADD_FAILURE() << "no assertion";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Hittable entities must have a defined hitBox.");
    }
    // A refused layer leaves no trace: the entity still answers that it has none.
    EXPECT_EQ(entity->hittable(), nullptr);
}

TEST(Hittable, LayersAreAddedInTheirFixedOrderOnly) {
    DamageWorld world;
    Target& mob = world.target();
    // The target's constructor has already added Lootable, Hittable and Damageable, so both calls
    // are a repeat as well as a step back in the order. The layers already there survive the
    // refusal.
    EXPECT_THROW(engine::Hittable::addTo(mob), std::logic_error);  // after Damageable
    EXPECT_THROW(engine::Lootable::addTo(mob), std::logic_error);
    EXPECT_NE(mob.lootable(), nullptr);
}

}  // namespace

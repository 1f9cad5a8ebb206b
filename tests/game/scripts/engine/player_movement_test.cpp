// The hero's movement input and his charge: direction, speed and length of a dash, what move and
// stop inputs do meanwhile, the push the cone gives what it meets (and how far that carries a
// body), breaking what a charge breaks, and a charge cut short by the end of its World.
#include "scripts/engine/player_movement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/scripts/engine/movement_test_support.h"
#include "scripts/engine/self_propelled.h"

namespace {

namespace World = engine::World;
namespace G = Enums::CollisionGroups;

// A hero: a walking footprint, a hit box, a turning "base" and a "chargeCone" rotatable whose
// sensor strip lies 90 to 110 px ahead of him, 160 wide.
class Runner : public engine::Entity {
public:
    static engine::EntityParams defaults(engine::EntityParams p) {
        engine::fillMissing(p.values, "categories", utils::Value::array({"hero"}));
        engine::fillMissing(p.values, "velocity", 5);
        engine::fillMissing(p.values, "linearDamping", 0);
        engine::fillMissing(p.values, "tickMod", 1);
        return p;
    }
    explicit Runner(engine::EntityParams p) : Entity(defaults(std::move(p))) {
        map::BodyElement hitBox = movetest::circleBody(20, G::HITBOX, true);
        hitBox.density = 3;  // his weight: the turning parts' bodies weigh next to nothing
        bodies.physicsBodies = {movetest::circleBody(20, G::WALKING_FOOTPRINT), hitBox};
        bodies.rotatables["base"].angle = 0;
        map::BodyElement cone;
        cone.shape = platform::PolygonShape{{{-80, -110}, {80, -110}, {80, -90}, {-80, -90}}};
        cone.isSensor = true;
        cone.collisionGroup = std::string(G::CONE);
        bodies.rotatables["chargeCone"].physicsBodies = {cone};
        bodies.rotatables["chargeCone"].angle = 0;
        engine::SelfPropelled::addTo(*this);
    }
    engine::SelfPropelled& move() { return *movement(); }
};

// What the cone meets: a crate with a solid hit box of density 1 (or only a footprint when
// `footprintOnly`); counts the charge's attempts to break it when it is breakable.
class Crate : public engine::Entity {
public:
    explicit Crate(engine::EntityParams p) : Entity(std::move(p)) {
        map::BodyElement hitBox =
            movetest::circleBody(params.value("radius", 24.0), params.value("footprintOnly", false) ? G::WALKING_FOOTPRINT : G::HITBOX);
        hitBox.density = 1;
        bodies.physicsBodies = {hitBox};
        chargeDestructable = params.value("breakable", false);
    }
    void chargeDestroy() override {
        ++breakCalls;
        broken = true;
    }
    int breakCalls = 0;
    bool broken = false;
};

engine::SpriteParams withRotatables() {
    engine::SpriteParams sprite;
    sprite.rotatables["base"];
    sprite.rotatables["chargeCone"];
    return sprite;
}

// An open field of 20 x 12 tiles with the runner and the crate among the kinds.
class ChargeRun {
public:
    ChargeRun() {
        folders.write("maps/field.json", movetest::textMap(std::vector<std::string>(12, std::string(20, '.'))));
        params = folders.params("field.json");
        params.collisionFilters = filters.lookup();
        tileMap = std::make_unique<map::Map>(params);
        utils::sharedRandom().seed(7);
        engine::WorldParams p;
        p.tileMap = tileMap.get();
        p.entityTypes = movetest::movementLookup();
        auto dot = [](engine::SpriteParams sp) { return std::make_unique<worldtest::Dot>(std::move(sp)); };
        p.entityTypes["runner"] = {worldtest::named<Runner>("runner"), dot};
        p.entityTypes["crate"] = {worldtest::named<Crate>("crate"), dot};
        World::init(std::move(p));
    }
    ~ChargeRun() { World::destroy(); }

    template <typename T>
    T& add(const std::string& kind, double x, double y, utils::Value values = utils::Value::object(), engine::SpriteParams sprite = {}) {
        values["x"] = x;
        values["y"] = y;
        engine::EntityParams p;
        p.values = std::move(values);
        return dynamic_cast<T&>(*World::resolve(World::registerEntity(World::constructEntity(kind, std::move(p)), std::move(sprite))));
    }
    void step(int frames = 1) { harness.step(frames); }
    template <typename Done>
    void stepUntil(Done done, int limit) {
        for (int frames = 0; !done() && frames < limit; ++frames) step();
    }

    maptest::MapFolders folders;
    harness::GameHarness harness{harness::HarnessOptions{.resourceRoot = folders.folders.resources().string()}};
    engine::CollisionFilters filters = worldtest::levelFilters();
    map::MapParams params;
    std::unique_ptr<map::Map> tileMap;
};

class Charge : public testing::Test {
protected:
    Charge() { start(); }
    void start() {
        run = std::make_unique<ChargeRun>();
        PlayerMovement::setChargeEnabled(true);
    }
    Runner& hero(double x = 200, double y = 300) { return run->add<Runner>("runner", x, y, {}, withRotatables()); }
    Crate& crate(double x, double y, utils::Value values = utils::Value::object()) {
        return run->add<Crate>("crate", x, y, std::move(values));
    }
    void ms(double duration) { run->step(static_cast<int>(std::ceil(duration * 30 / 1000))); }

    std::unique_ptr<ChargeRun> run;
};

TEST_F(Charge, FromStandingDashesThreeTimesAsFastTheWayHeFacesForHalfASecondThenStops) {
    Runner& h = hero();
    run->step(3);
    const double x0 = h.x;
    PlayerMovement::handleCharged(h);
    EXPECT_TRUE(PlayerMovement::isCharging());
    EXPECT_TRUE(h.hasState("charging"));
    EXPECT_DOUBLE_EQ(h.move().velocity, 15);
    ms(520);
    EXPECT_FALSE(PlayerMovement::isCharging());
    EXPECT_FALSE(h.hasState("charging"));
    EXPECT_DOUBLE_EQ(h.move().velocity, 5);
    EXPECT_FALSE(h.move().isMoving());
    // 15 units are 900 px/s; half a second of it, less the frame the sprite takes to steer.
    EXPECT_NEAR(h.x - x0, 450, 45);
    EXPECT_NEAR(h.y, 300, 2);
}

TEST_F(Charge, InputsDuringADashOnlyDecideWhatHappensAtItsEnd) {
    struct Case {
        const char* name;
        bool movingBefore;
        std::vector<std::function<void(Runner&)>> during;
        bool movesAfter;
        double angleAfter;
    };
    using PlayerMovement::handleMoved;
    const std::vector<Case> cases = {
        {"standing, no input", false, {}, false, 0},
        {"moving south, no input", true, {}, true, 90},
        {"moving, then a stop", true, {[](Runner& r) { PlayerMovement::stop(r); }}, false, 90},
        {"standing, a move west", false, {[](Runner& r) { handleMoved(r, 180); }}, true, 180},
        {"a stop, then a move north", true, {[](Runner& r) { PlayerMovement::stop(r); }, [](Runner& r) { handleMoved(r, 270); }}, true, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.reset();
        start();
        Runner& h = hero();
        if (c.movingBefore) handleMoved(h, 90);
        run->step(3);
        h.setAngle("base", 0);
        PlayerMovement::handleCharged(h);
        run->step(3);
        for (const auto& input : c.during) input(h);
        run->step(3);
        EXPECT_EQ(*h.bodies.rotatables["base"].angle, 0) << "the dash keeps its angle";
        ms(500);
        EXPECT_FALSE(PlayerMovement::isCharging());
        EXPECT_EQ(h.move().isMoving(), c.movesAfter);
        if (c.movesAfter) {
            EXPECT_EQ(*h.bodies.rotatables["base"].angle, c.angleAfter);
        }
    }
}

TEST_F(Charge, ASecondChargeOrOneWhileDisabledDoesNothing) {
    Runner& h = hero();
    PlayerMovement::setChargeEnabled(false);
    PlayerMovement::handleCharged(h);
    EXPECT_FALSE(PlayerMovement::isCharging());
    PlayerMovement::setChargeEnabled(true);
    PlayerMovement::handleCharged(h);
    ms(300);
    PlayerMovement::handleCharged(h);  // ignored: the first one ends on time
    ms(250);
    EXPECT_FALSE(PlayerMovement::isCharging());
    EXPECT_DOUBLE_EQ(h.move().velocity, 5);
}

TEST_F(Charge, TheConePushesAHitBoxItMeetsAwayFromTheHeroOncePer150Ms) {
    Runner& h = hero(200, 300);
    Crate& c = crate(420, 300);
    run->step(3);
    const engine::Sprite& crateSprite = *World::getSprite(c.worldIndex);
    PlayerMovement::handleCharged(h);
    run->stepUntil([&] { return PlayerMovement::pushedCount() > 0; }, 30);
    EXPECT_EQ(PlayerMovement::pushedCount(), 1u);
    run->stepUntil([&] { return crateSprite.mainBody().linearVelocity().x > 0; }, 10);
    const platform::Point pushed = crateSprite.mainBody().linearVelocity();
    EXPECT_GT(pushed.x, 300) << "pushed east, away from the hero";
    EXPECT_NEAR(pushed.y, 0, 1);
    ms(170);
    EXPECT_EQ(PlayerMovement::pushedCount(), 0u) << "free to be pushed again";
}

// At the map's 200 px to the metre the charge's push of 20 sends a body the size of a Vido
// Enthusiast's hit box (a disc of 50 px, density 1: 0.2 kg) off at about 600 px/s, and its
// damping of 4 brings it to rest about 170 px (under three tiles) away.
TEST_F(Charge, APushOfTheChargingForceCarriesAnEnemySizedBodyUnderThreeTiles) {
    Crate& c = crate(300, 300, {{"radius", 50}});
    run->step(3);
    const engine::Sprite& crateSprite = *World::getSprite(c.worldIndex);
    const double x0 = crateSprite.getComposite()->getX();
    c.applyForce(PlayerMovement::CHARGING_FORCE, 0);
    run->stepUntil([&] { return crateSprite.mainBody().linearVelocity().x > 0; }, 10);
    EXPECT_NEAR(crateSprite.mainBody().linearVelocity().x, 600, 60);
    ms(3000);
    EXPECT_NEAR(crateSprite.getComposite()->getX() - x0, 170, 25);
    EXPECT_LT(std::abs(crateSprite.mainBody().linearVelocity().x), 1);
}

TEST_F(Charge, BodiesOfOtherGroupsAreNotPushedAndBreakablesBreakAtEveryContactEvent) {
    Runner& h = hero(200, 300);
    Crate& footprint = crate(420, 200, {{"footprintOnly", true}});
    Crate& door = crate(420, 400, {{"breakable", true}});
    run->step(3);
    h.setAngle("base", 0);
    PlayerMovement::handleCharged(h);
    ms(520);
    EXPECT_NEAR(World::getSprite(footprint.worldIndex)->mainBody().linearVelocity().x, 0, 1) << "a footprint is not a hit box";
    EXPECT_TRUE(door.broken);
    EXPECT_GE(door.breakCalls, 1);
}

TEST_F(Charge, LeavingTheLevelMidChargeEndsItSoTheNextLevelCanCharge) {
    Runner& h = hero();
    PlayerMovement::handleCharged(h);
    run->step(3);
    ASSERT_TRUE(PlayerMovement::isCharging());
    World::destroy();
    EXPECT_FALSE(PlayerMovement::isCharging());
    EXPECT_EQ(PlayerMovement::pushedCount(), 0u);
    run.reset();
    start();
    Runner& next = hero();
    PlayerMovement::handleCharged(next);
    EXPECT_TRUE(PlayerMovement::isCharging());
    ms(520);
    EXPECT_FALSE(PlayerMovement::isCharging());
}

TEST(PlayerMovement, MovingTurnsTheBaseAndWalksContinuouslyThatWay) {
    ChargeRun run;
    Runner& h = run.add<Runner>("runner", 300, 300, {}, withRotatables());
    PlayerMovement::handleMoved(h, 90);
    EXPECT_EQ(*h.bodies.rotatables["base"].angle, 90);
    EXPECT_TRUE(h.move().movement.continuous);
    run.step(15);
    EXPECT_NEAR(h.yVelocity, 300, 5);
    EXPECT_NEAR(h.xVelocity, 0, 1);
    PlayerMovement::stop(h);
    EXPECT_FALSE(h.move().isMoving());
}

}  // namespace

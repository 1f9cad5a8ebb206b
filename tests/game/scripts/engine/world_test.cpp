// The World: its tick and frame loops with lazy removal, handles, pause and world time, the
// per-entity switches, and a seeded run played twice.
#include "scripts/engine/world.h"

#include <gtest/gtest.h>

#include "game/scripts/engine/world_test_support.h"
#include "scripts/utils/event_bus.h"

namespace {

using namespace worldtest;
namespace World = engine::World;

class WorldLoops : public testing::Test {
protected:
    // Steps frames until `count` more World ticks have run.
    void ticks(int count) {
        const int until = World::getCurrentTick() + count;
        for (int guard = 0; World::getCurrentTick() < until && guard < 1000; ++guard) run.step();
    }
    WorldRun run;
};

TEST_F(WorldLoops, TicksVisitEachEntityAtItsPhaseAndDropUnregisteredOnesAtTheirSlot) {
    run.init();
    EXPECT_EQ(World::getCurrentTick(), 0);
    const std::size_t fromTheMap = World::entityCount();  // the crate
    const auto every = run.add("walker", 100, 100, {{"tickMod", 1}});
    const auto second = run.add("walker", 200, 100, {{"tickMod", 2}});
    const auto later = run.add("beacon", 300, 100, {{"tickMod", 1}});
    Walker* a = run.entity<Walker>(every);
    Walker* b = run.entity<Walker>(second);
    EXPECT_EQ(a->tickModValue, 0);
    const int bPhase = b->tickModValue;

    // `a` unregisters `b` at tick 4 and registers a newcomer, which the same pass does not visit.
    std::vector<int> bTicks;
    b->onTick = [&](Walker&, int tick) { bTicks.push_back(tick); };
    engine::EntityHandle newcomer;
    a->onTick = [&](Walker&, int tick) {
        if (tick != 4) return;
        World::unregisterEntity(*run.entity(second));
        newcomer = run.add("beacon", 50, 50, {{"tickMod", 1}});
    };
    ticks(5);
    EXPECT_EQ(World::getCurrentTick(), 5);  // between ticks: the next one's number
    EXPECT_EQ(a->ticks, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(run.entity<Beacon>(later)->ticks, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(bTicks, bPhase == 0 ? (std::vector<int>{0, 2}) : (std::vector<int>{1, 3}));
    EXPECT_TRUE(run.entity<Beacon>(newcomer)->ticks.empty());
    EXPECT_TRUE(World::getEntitiesByCategory({"enemy"}) == std::vector<engine::EntityHandle>{every});

    // The sprite leaves the map at its next frame slot; then the handle resolves to nothing.
    run.step(2);
    EXPECT_EQ(World::getSprite(second.worldIndex), nullptr);
    EXPECT_EQ(World::resolve(second), nullptr);
    EXPECT_EQ(World::entityCount(), fromTheMap + 3);
    EXPECT_EQ(World::spriteCount(), 1u);
    EXPECT_EQ(run.tileMap->sprites.cullableSprites.size(), 1u);
    ticks(1);
    EXPECT_EQ(run.entity<Beacon>(newcomer)->ticks, (std::vector<int>{5}));
}

TEST_F(WorldLoops, FramesRunEachSpriteAtItsPhaseAndAtRegistrationEvenWhilePaused) {
    run.init();
    World::pause();
    const auto handle = run.add("walker", 100, 100);
    Dot* dot = dynamic_cast<Dot*>(World::getSprite(handle.worldIndex));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->fullUpdates.size(), 1u);  // framed at once, though paused
    run.step(10);
    EXPECT_EQ(dot->fullUpdates.size(), 1u);
    World::resume();
    std::vector<int> frames;
    auto heard = utils::EventBus::shared().registerListener("world.frame", [&](const utils::EventArgs& e) {
        frames.push_back(static_cast<int>(e.number(0)));
    });
    for (int i = 0; i < 8; ++i) {
        run.entity(handle)->updated();  // every frame slot is a full update
        run.step();
    }
    ASSERT_EQ(frames.size(), 8u);
    for (std::size_t i = 1; i < dot->fullUpdates.size(); ++i)
        EXPECT_EQ(dot->fullUpdates[i] % dot->frameMod, dot->frameModValue) << dot->fullUpdates[i];
    EXPECT_EQ(dot->fullUpdates.size(), 5u);  // 1 at registration, then every second frame
    // A kind without a sprite has none and frames never see it.
    const auto beacon = run.add("beacon", 0, 0);
    EXPECT_EQ(World::getSprite(beacon.worldIndex), nullptr);
}

TEST_F(WorldLoops, AnEntityUnregisteredWhileHiddenStaysUntilDestroy) {
    run.init();
    const auto handle = run.add("walker", 100, 100, {{"tickMod", 1}});
    Entity* entity = run.entity(handle);
    World::hideEntity(*entity);
    World::unregisterEntity(*entity);
    ticks(4);
    EXPECT_EQ(World::resolve(handle), entity);
    EXPECT_TRUE(run.entity<Walker>(handle)->ticks.empty());
    EXPECT_NE(World::getSprite(handle.worldIndex), nullptr);
    World::destroy();
    EXPECT_EQ(World::resolve(handle), nullptr);
    EXPECT_EQ(World::getCurrentTick(), 4);  // kept until the next init
}

TEST_F(WorldLoops, WorldTimeIsHeldStillWhilePausedAndGoesOnFromThePausedMoment) {
    run.init();
    run.step(30);
    const double before = World::getWorldTime();
    World::pause();
    World::pause();  // a second pause does nothing
    int paused = 0, resumed = 0;
    auto p = utils::EventBus::shared().registerListener("worldPaused", [&](const utils::EventArgs&) { ++paused; });
    auto r = utils::EventBus::shared().registerListener("worldResumed", [&](const utils::EventArgs&) { ++resumed; });
    const int tickAtPause = World::getCurrentTick(), frameAtPause = World::getCurrentFrame();
    run.step(60);  // two seconds
    EXPECT_DOUBLE_EQ(World::getWorldTime(), before);
    EXPECT_EQ(World::getCurrentTick(), tickAtPause);
    EXPECT_EQ(World::getCurrentFrame(), frameAtPause);
    World::resume();
    World::resume();  // resuming a running World does nothing
    EXPECT_DOUBLE_EQ(World::getWorldTime(), before);
    run.step(3);
    EXPECT_NEAR(World::getWorldTime(), before + 100, 1e-6);
    run.step(4);  // the tick timer goes on with what it had left
    EXPECT_GT(World::getCurrentTick(), tickAtPause);
    EXPECT_EQ(paused + resumed, 1);  // the listeners came after the first pause
}

TEST_F(WorldLoops, ASpriteFramedDuringAPauseRedrawsAsSoonAsItsEntityChangesAfterResume) {
    run.init();
    run.step(3);
    World::pause();
    run.step(60);
    const auto handle = run.add("walker", 100, 100, {{"tickMod", 1}});
    Dot* dot = dynamic_cast<Dot*>(World::getSprite(handle.worldIndex));
    World::resume();
    run.step(2);  // one ordinary frame slot after resume
    const std::size_t drawn = dot->fullUpdates.size();
    run.entity(handle)->updated();
    run.step(2);
    EXPECT_EQ(dot->fullUpdates.size(), drawn + 1);
}

TEST_F(WorldLoops, DestroyEndsEveryTimerOfTheWorldTheResumeDelayIncluded) {
    platform::Timers& timers = run.harness.runtime().timers();
    const std::size_t before = timers.activeCount();
    run.init();
    World::pause();
    World::resume();
    World::enableTemporaryContinousPhysics();
    EXPECT_TRUE(run.params.physics->isContinuous());
    World::destroy();
    EXPECT_EQ(timers.activeCount(), before);
    EXPECT_FALSE(run.params.physics->isContinuous());
    run.step(5);
    EXPECT_EQ(World::getCurrentTick(), 0);
}

TEST_F(WorldLoops, ContinuousPhysicsHoldsUntil1500MsAfterTheLatestCall) {
    run.init();
    World::enableTemporaryContinousPhysics();
    run.step(30);
    World::enableTemporaryContinousPhysics();
    run.step(44);  // 2466 ms
    EXPECT_TRUE(run.params.physics->isContinuous());
    run.step(2);  // 2533 ms
    EXPECT_FALSE(run.params.physics->isContinuous());
}

TEST_F(WorldLoops, QueriesAndSwitchesOfSingleEntities) {
    run.init();
    const auto enemy = run.add("walker", 100, 100);
    const auto hero = run.add("walker", 300, 100, {{"categories", {"hero", "ally"}}});
    const auto beacon = run.add("beacon", 0, 0, {{"categories", {"ally"}}});
    EXPECT_EQ(World::getEntitiesByCategory({"ally", "hero"}).size(), 2u);
    EXPECT_TRUE(World::getEntitiesByCategory({}).empty());
    EXPECT_TRUE(World::getEntitiesByCategory({"projectile"}).empty());
    EXPECT_EQ(World::getAliveCount({"ally", "enemy"}), 2);  // the beacon has no life to count
    run.entity<Walker>(enemy)->alive = false;
    EXPECT_EQ(World::getAlive({"enemy", "hero"}), (std::vector<engine::EntityHandle>{hero}));
    EXPECT_EQ(World::getEntityByMapName("nobody"), engine::EntityHandle{});
    EXPECT_EQ(World::getEntitiesByGroup("nobody"), nullptr);

    Entity& e = *run.entity(enemy);
    Sprite* sprite = World::getSprite(enemy.worldIndex);
    World::hideEntity(e);
    EXPECT_TRUE(e.disableTicks);
    EXPECT_TRUE(sprite->disableFrames);
    EXPECT_FALSE(sprite->getComposite()->isVisible());
    EXPECT_TRUE(run.tileMap->cullingInfo(*sprite)->physicsCulled == false);
    EXPECT_FALSE(run.params.physics->bodyOf(*sprite->getComposite()->getPhysicsBody()).isActive());
    World::unhideEntity(e);
    EXPECT_FALSE(e.disableTicks);
    EXPECT_TRUE(sprite->getComposite()->isVisible());
    EXPECT_TRUE(run.params.physics->bodyOf(*sprite->getComposite()->getPhysicsBody()).isActive());
    World::unregisterEntity(e);
    World::stopTicks(e);  // guarded: it no longer exists
    EXPECT_FALSE(e.disableTicks);
    World::stopTicks(e, true);
    EXPECT_TRUE(e.disableTicks);
    (void)beacon;
}

TEST(WorldInit, AssertionsOfInitConstructionAndRegistration) {
    WorldRun run;
    EXPECT_THROW(
        {
            try {
                World::init({});
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "You must pass a tileMap into World.init");
                throw;
            }
        },
        std::logic_error);
    run.init();
    try {
        World::constructEntity("dragon");
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The entity [dragon] is not registered with the World and so cannot be constructed.");
    }
    EntityParams nameless;
    EXPECT_THROW(Walker{std::move(nameless)}, std::logic_error);
}

// One seeded run: walkers pushed into each other; where each ends up.
std::vector<std::pair<double, double>> seededRun() {
    WorldRun run;
    run.init(42);
    std::vector<engine::EntityHandle> walkers;
    for (int i = 0; i < 12; ++i) walkers.push_back(run.add("walker", 300 + 25 * (i % 4), 300 + 25 * (i / 4)));
    for (int frame = 0; frame < 90; ++frame) {
        if (frame % 10 == 0)
            for (std::size_t i = 0; i < walkers.size(); ++i)
                run.entity(walkers[i])->applyForce(std::sin(static_cast<double>(i + frame)) * 40, std::cos(static_cast<double>(i * 3 + frame)) * 40);
        run.step();
    }
    std::vector<std::pair<double, double>> where;
    for (const auto& handle : walkers) {
        const Sprite* sprite = World::getSprite(handle.worldIndex);
        where.emplace_back(sprite->getComposite()->getX(), sprite->getComposite()->getY());
        where.emplace_back(run.entity(handle)->tickModValue, sprite->frameModValue);
    }
    return where;
}

TEST(WorldReplay, ASeededRunPlayedTwiceEndsInTheSamePlaces) {
    const auto first = seededRun();
    const auto second = seededRun();
    EXPECT_EQ(first, second);
    // The pushes moved them.
    EXPECT_NE(first[0].first, 300);
}

// A registration that fails part way leaves nothing: no slot, no category entry, nothing on the
// map for its culling to visit after the sprite is gone.
namespace registration {

// A walker whose hit box has no size: the physics refuses its body once the sprite is on the map.
class Sizeless : public Walker {
public:
    explicit Sizeless(EntityParams params) : Walker(std::move(params)) { bodies.physicsBodies[0].shape = platform::CircleShape{0, 0, 0}; }
};

// A dot whose first frame fails, after it was hosted.
class Faulty : public Dot {
public:
    explicit Faulty(SpriteParams params) : Dot(std::move(params)) {}
    void frame4realz(int) override { throw std::runtime_error("the first frame fails"); }
};

}  // namespace registration

TEST(WorldRegistration, AFailureAnywhereLeavesNothingBehind) {
    auto dot = [](SpriteParams p) { return std::make_unique<Dot>(std::move(p)); };
    const struct {
        const char* what;
        engine::EntityType kind;
        const char* message;
    } cases[] = {
        {"the body is refused after the sprite is hosted", {named<registration::Sizeless>("broken"), dot}, "a physics circle needs a positive radius"},
        {"the first frame fails", {named<Walker>("broken"), [](SpriteParams p) { return std::make_unique<registration::Faulty>(std::move(p)); }},
         "the first frame fails"},
        {"the sprite cannot be made", {named<Walker>("broken"), [](SpriteParams) -> std::unique_ptr<Sprite> { throw std::runtime_error("no look"); }},
         "no look"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorldRun run;
        run.init(7, {{"broken", c.kind}});
        const engine::EntityHandle before = run.add("walker", 100, 100);
        const std::size_t entities = World::entityCount(), sprites = World::spriteCount();
        const std::size_t hosted = run.tileMap->sprites.cullableSprites.size();
        try {
            run.add("broken", 200, 100);
            ADD_FAILURE() << "registered";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(World::entityCount(), entities);
        EXPECT_EQ(World::spriteCount(), sprites);
        EXPECT_EQ(run.tileMap->sprites.cullableSprites.size(), hosted);
        EXPECT_EQ(World::getEntitiesByCategory({"enemy"}), std::vector<engine::EntityHandle>{before});
        // The World goes on: the next entity takes the free index, frames and culling run.
        const engine::EntityHandle after = run.add("walker", 300, 100);
        EXPECT_EQ(after.worldIndex, before.worldIndex + 1);
        run.step(6);
        EXPECT_NE(run.entity(after), nullptr);
    }
}

}  // namespace

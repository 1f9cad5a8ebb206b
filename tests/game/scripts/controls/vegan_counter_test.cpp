// The Vegan counter on a World of real characters: which Vegans it counts, how their figures walk
// in, close up and walk off, and that it follows the conversions, boredom and Vegan deaths on the
// bus until it is destroyed.
#include "scripts/controls/vegan_counter.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/characters_test_support.h"
#include "platform/display/sprite.h"
#include "scripts/engine/damageable.h"
#include "scripts/entities/mob02_entity.h"

namespace controls {
namespace {

using chartest::CharacterRun;
using engine::EntityHandle;
using entities::Mob02Entity;
namespace C = VeganCounterConstants;
namespace World = engine::World;

constexpr int MOVE_FRAMES = 60;  // the 2000 ms of a walk, in frames of 1000/30 ms
// At 1000/30 ms a frame, 7 frames are about 233 ms and 8 about 267 ms, so 8 is the first count
// past the turn.
constexpr int TURN_FRAMES = 8;   // just past the 250 ms turn

// Runs a counter against real characters and looks at its figures through their world index. The
// members are public because a test takes &VeganCounterTest::bore and &VeganCounterTest::kill;
// each TEST_F body belongs to a derived class, which may not form such pointers to protected
// members.
class VeganCounterTest : public testing::Test {
public:
    void SetUp() override {
        run.init();
        platform::testing::writeSolidPng(run.folders.folders.resources() / C::VEGAN_SHEET, 256, 512, {120, 200, 90, 255});
    }
    // Tests that already destroyed their counter pass through here too, so destroy() has to accept
    // being called again.
    void TearDown() override {
        if (counter) counter->destroy();
    }

    EntityHandle vegan(double x = 600, double y = 1100) { return run.make("mob-02", x, y).handle(); }
    // Replaces the fixture's counter without destroying the earlier one. A test that calls this in
    // a loop first calls destroy() and removes the layout, so that the old counter no longer
    // listens or shows.
    VeganCounter& make(std::vector<EntityHandle> initial) {
        counter = VeganCounter::create({.initialVeganEntities = std::move(initial), .left = 10, .top = 10});
        return *counter;
    }
    // Feeds a Vido Enthusiast to twice its hit points; the Vegan it becomes.
    EntityHandle convert(double x = 700, double y = 1300) {
        // Negative damage heals. The new Vegan is read from the last event heard, as its second
        // entity, so a test has to call run.listen({"converted"}) beforehand; otherwise nothing is
        // heard and the returned handle is empty.
        engine::Entity& mob = run.make("mob-01", x, y);
        mob.damageable()->applyDamage(-200);
        EXPECT_TRUE(CharacterRun::gone(mob.handle()));
        return run.heard.empty() ? EntityHandle{} : run.heard.back().entities.at(1);
    }
    // The handle must still resolve to a living entity, since the result is used unchecked.
    void kill(const EntityHandle& handle) { World::resolve(handle)->damageable()->applyDamage(1000); }
    // Works only for a live mob-02: for another kind the cast would give null.
    void bore(const EntityHandle& handle) { dynamic_cast<Mob02Entity*>(World::resolve(handle))->leaveOutOfBoredom(); }

    // Figures are stored by world index and stay for a while after their entity has left, so a
    // handle can still find its figure during the walk off. shown() tells whether it is still
    // there.
    components::Animation& figure(const EntityHandle& handle) { return *counter->display.vegans.at(handle.worldIndex); }
    std::string sequence(const EntityHandle& handle) {
        return static_cast<platform::Sprite&>(*figure(handle).display.primaryObject).sequence();
    }
    bool shown(const EntityHandle& handle) { return counter->display.vegans.contains(handle.worldIndex); }

    // Declared before the counter so that it is destroyed after it.
    CharacterRun run;
    VeganCounterPtr counter;
};

// Only the follower may be counted. The story element is marked once through its creation values
// and once through its map properties, because either mark has to keep it out.
TEST_F(VeganCounterTest, CountsTheInitialVegansThatAreNoStoryElementsAndWalksThemIn) {
    const struct {
        const char* where;
        bool inParams, inMap;
    } cases[] = {{"in its parameters", true, false}, {"in its map properties", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const EntityHandle follower = vegan(600, 1100);
        utils::Value values = utils::Value::object();
        if (c.inParams) values["isStoryElement"] = true;
        engine::Entity& story = run.make("mob-02", 650, 1100, values);
        if (c.inMap) story.mapProperties["isStoryElement"] = true;
        make({follower, story.handle()});

        EXPECT_EQ(counter->getVeganCount(), 1);
        EXPECT_EQ(counter->display.count->getText(), "1");
        EXPECT_EQ(counter->display.maximum->getText(), "5");
        EXPECT_EQ(counter->getVeganEntities(), std::vector{follower});
        ASSERT_EQ(counter->display.vegans.size(), 1u);
        // The first slot lies 20 right of the maximum's left edge, and a newcomer starts 50 to the
        // right of its slot, facing a turn before it walks.
        EXPECT_DOUBLE_EQ(counter->slotX(1), counter->display.maximum->getLeft() + 20);
        EXPECT_DOUBLE_EQ(figure(follower).getX(), counter->slotX(1) + 50);
        EXPECT_DOUBLE_EQ(figure(follower).getY(), C::DEFAULT_HEIGHT / 2);
        EXPECT_EQ(sequence(follower), "turnLeft");
        run.step(TURN_FRAMES);
        EXPECT_EQ(sequence(follower), "walkLeft");
        EXPECT_LT(figure(follower).getX(), counter->slotX(1) + 50);
        // 8 + 50 = 58 frames are about 1933 ms, still short of the slot. The next 3 make 61, about
        // 2033 ms, when the figure stands exactly on it.
        run.step(MOVE_FRAMES - TURN_FRAMES - 2);
        EXPECT_GT(figure(follower).getX(), counter->slotX(1));  // still walking just before 2000 ms
        run.step(3);
        EXPECT_DOUBLE_EQ(figure(follower).getX(), counter->slotX(1));
        EXPECT_EQ(sequence(follower), "idle");
        // destroy() leaves the layout on the display, so it is removed separately before the next
        // case builds its own.
        counter->destroy();
        counter->display.layout->remove();
    }
}

TEST_F(VeganCounterTest, AConvertedVeganWalksInToTheNextSlotAndTheOthersStay) {
    // Needed before convert(), which takes the new Vegan's handle from the events heard.
    run.listen({"converted"});
    const EntityHandle first = vegan();
    make({first});
    // Lets the first figure arrive and go idle, so that a disturbance by the newcomer would show.
    run.step(MOVE_FRAMES + 2);
    const EntityHandle joined = convert();
    ASSERT_TRUE(joined);
    EXPECT_EQ(counter->getVeganCount(), 2);
    EXPECT_EQ(counter->display.count->getText(), "2");
    EXPECT_EQ(counter->getVeganEntities(), (std::vector{first, joined}));
    EXPECT_DOUBLE_EQ(figure(joined).getX(), counter->slotX(2) + 50);
    // Slots are 13 apart, so the second figure stops 13 right of the first.
    EXPECT_DOUBLE_EQ(counter->slotX(2) - counter->slotX(1), 13);
    EXPECT_EQ(sequence(joined), "turnLeft");
    run.step(TURN_FRAMES);
    EXPECT_EQ(sequence(joined), "walkLeft");
    run.step(MOVE_FRAMES);
    EXPECT_DOUBLE_EQ(figure(joined).getX(), counter->slotX(2));
    EXPECT_EQ(sequence(joined), "idle");
    EXPECT_DOUBLE_EQ(figure(first).getX(), counter->slotX(1));
    EXPECT_EQ(sequence(first), "idle");
}

// Boredom and death must look the same to the counter. The middle one of three leaves, which shows
// both sides: the figure before it stays idle while the one after it moves from slot 3 to slot 2.
TEST_F(VeganCounterTest, AVeganThatLeavesWalksOffAndThoseAfterItCloseUp) {
    const struct {
        const char* how;
        void (VeganCounterTest::*leave)(const EntityHandle&);
    } cases[] = {{"bored", &VeganCounterTest::bore}, {"dead", &VeganCounterTest::kill}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const std::vector<EntityHandle> three{vegan(500, 1100), vegan(600, 1100), vegan(700, 1100)};
        make(three);
        run.step(MOVE_FRAMES + 2);
        (this->*c.leave)(three[1]);
        // The number and the entity list change at once, while the leaving figure remains in
        // display.vegans until its walk is over.
        EXPECT_EQ(counter->getVeganCount(), 2);
        EXPECT_EQ(counter->display.count->getText(), "2");
        EXPECT_EQ(counter->getVeganEntities(), (std::vector{three[0], three[2]}));
        EXPECT_EQ(sequence(three[1]), "turnLeft");
        EXPECT_EQ(sequence(three[2]), "turnLeft");
        EXPECT_EQ(sequence(three[0]), "idle");
        // 58 frames end just before the 2000 ms walk does; 3 more finish it, and only then is the
        // figure dropped.
        run.step(MOVE_FRAMES - 2);
        ASSERT_TRUE(shown(three[1]));  // still on its way over the numbers
        EXPECT_GT(figure(three[1]).getX(), 0);
        run.step(3);
        EXPECT_FALSE(shown(three[1]));
        EXPECT_DOUBLE_EQ(figure(three[2]).getX(), counter->slotX(2));
        EXPECT_DOUBLE_EQ(figure(three[0]).getX(), counter->slotX(1));
        EXPECT_EQ(counter->display.vegans.size(), 2u);
        counter->destroy();
        counter->display.layout->remove();
    }
}

// Covers three ways an uncounted Vegan can make itself heard: a conversion event, boredom and
// death.
TEST_F(VeganCounterTest, EventsOfVegansItDoesNotCountChangeNothing) {
    const EntityHandle counted = vegan(500, 1100);
    make({counted});
    const EntityHandle stranger = vegan(600, 1100);
    engine::Entity& story = run.make("mob-02", 700, 1100, {{"isStoryElement", true}});
    // A story element announced as a new Vegan is no follower either.
    utils::EventBus::shared().fire("converted.mob-01.999", EntityHandle{}, story.handle());
    bore(stranger);
    kill(story.handle());
    EXPECT_EQ(counter->getVeganCount(), 1);
    EXPECT_EQ(counter->getVeganEntities(), std::vector{counted});
    EXPECT_EQ(counter->display.vegans.size(), 1u);
}

// The level rules send the oldest of more than five Vegans away from their conversion listener,
// which runs before the counter's: the count stays at five.
TEST_F(VeganCounterTest, ASixthConversionSendsTheOldestOffBeforeTheNewOneWalksIn) {
    std::vector<EntityHandle> followers;
    // Registered before make() so that it hears a conversion ahead of the counter. It is declared
    // after the list it captures by reference and so is released before that list.
    const platform::Subscription rule = utils::EventBus::shared().registerListener("converted", [&](const utils::EventArgs& e) {
        followers.push_back(e.get<EntityHandle>(1));
        // With five followers a sixth makes the list 6 long, so the front one is sent off and
        // erased. The counter goes from 5 to 4 and, once it hears the same event, back to 5.
        if (followers.size() > 5) {
            bore(followers.front());
            followers.erase(followers.begin());
        }
    });
    for (int i = 0; i < 5; ++i) followers.push_back(vegan(400 + 60 * i, 1100));
    make(followers);
    run.listen({"converted"});
    run.step(MOVE_FRAMES + 2);
    // Copied now because the listener erases the front of the list during convert(), after which
    // these positions name others.
    const EntityHandle oldest = followers.front();
    const EntityHandle second = followers[1];
    const EntityHandle sixth = convert();
    EXPECT_EQ(counter->getVeganCount(), 5);
    EXPECT_EQ(counter->display.count->getText(), "5");
    EXPECT_EQ(counter->getVeganEntities().back(), sixth);
    EXPECT_EQ(counter->getVeganEntities().front(), second);
    EXPECT_EQ(sequence(oldest), "turnLeft");
    // The oldest has already given up its place, so the newcomer heads for slot 5 and not for a
    // sixth.
    EXPECT_DOUBLE_EQ(figure(sixth).getX(), counter->slotX(5) + 50);
    run.step(MOVE_FRAMES + 2);
    EXPECT_FALSE(shown(oldest));
    EXPECT_DOUBLE_EQ(figure(second).getX(), counter->slotX(1));
    EXPECT_DOUBLE_EQ(figure(sixth).getX(), counter->slotX(5));
}

TEST_F(VeganCounterTest, OnceDestroyedItHearsNothingAndItsFiguresStandStill) {
    utils::EventBus& bus = utils::EventBus::shared();
    const std::size_t before = bus.listenerCount();
    run.listen({"converted"});
    const EntityHandle first = vegan();
    make({first});
    // One of the four listeners belongs to run.listen and three to the counter, which is why a
    // single one remains after destroy().
    EXPECT_EQ(bus.listenerCount(), before + 4);
    // Two frames are about 67 ms, well inside the 250 ms turn, so the figure is caught before it
    // starts walking.
    run.step(2);
    const double x = figure(first).getX();
    counter->destroy();
    EXPECT_TRUE(counter->isDestroyed());
    EXPECT_EQ(bus.listenerCount(), before + 1);
    convert();
    bore(first);
    run.step(MOVE_FRAMES + 2);
    EXPECT_EQ(counter->getVeganCount(), 1);
    EXPECT_EQ(sequence(first), "turnLeft");  // the turn's end never came
    EXPECT_DOUBLE_EQ(figure(first).getX(), x);
    EXPECT_TRUE(shown(first));
    counter->destroy();
}

TEST_F(VeganCounterTest, IsPlacedShownAndSizedAsAWhole) {
    make({vegan(500, 1100), vegan(600, 1100)});
    // Measured before the walk ends as the span of the two numbers alone; the whole counter must
    // come out wider because it includes the figures.
    const double textsOnly = counter->display.maximum->getRight() - counter->display.count->getLeft();
    run.step(MOVE_FRAMES + 2);
    EXPECT_GT(counter->getWidth(), textsOnly);
    EXPECT_GE(counter->getHeight(), C::DEFAULT_HEIGHT);
    counter->setTop(80);
    EXPECT_DOUBLE_EQ(counter->display.layout->getTop(), 80);
    counter->setVisible(false);
    EXPECT_FALSE(counter->display.layout->isVisible());
    // The number can be set directly and may exceed the default maximum of 5.
    counter->setVeganCount(7);
    EXPECT_EQ(counter->getVeganCount(), 7);
    EXPECT_EQ(counter->display.count->getText(), "7");

    // Given x and y instead of left and top, the layout is placed by its centre. The count sits at
    // half the height, 30 / 2 = 15.
    const auto centred = VeganCounter::create({.height = 30, .maxVeganCount = 8, .x = 400, .y = 300});
    EXPECT_EQ(centred->display.maximum->getText(), "8");
    EXPECT_DOUBLE_EQ(centred->display.count->getY(), 15);
    EXPECT_DOUBLE_EQ(centred->display.layout->getX(), 400);
    EXPECT_DOUBLE_EQ(centred->display.layout->getY(), 300);
    // TearDown knows only the fixture's own counter, so this one has to be ended here.
    centred->destroy();
}

}  // namespace
}  // namespace controls

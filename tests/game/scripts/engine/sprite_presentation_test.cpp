// What a sprite shows besides its body: state sets and their animations, the speech bubble that
// follows the entity's speech, stacked tints, and the debug drawing of bodies and move orders.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/scripts/engine/sprite_presentation_test_support.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "scripts/components/circle.h"
#include "scripts/components/line.h"
#include "scripts/components/polygon.h"
#include "scripts/components/text.h"
#include "scripts/engine/speech_bubble.h"
#include "scripts/globals.h"
#include "scripts/map/map.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/text.h"

namespace {

using namespace presentationtest;
namespace World = engine::World;

// Puts figure sprites into a running game, changes their state, speech, tint or orders, and reads
// back the components they draw. A test makes an entity with figure() and reaches its sprite and
// its entity through run by the handle. State sets and tints are checked right after the call,
// while animations, speech bubbles and order marks need run.step() to move frames on first.
// Clean-up is checked by counting live display objects: the baseline is taken before the thing is
// made, and component pointers held by the test are dropped before the second count. Googletest
// builds a new fixture for every test, so no run is shared, but the debug flags are global and
// must be set before figure() builds the sprite.
class SpritePresentation : public testing::Test {
protected:
    // The run member is constructed before this body starts, so init() works on a complete run
    // even though run is declared at the end of the class.
    SpritePresentation() { run.init(); }
    engine::EntityHandle figure(double x = 300, double y = 300, utils::Value values = utils::Value::object()) {
        return run.add("figure", x, y, std::move(values));
    }
    PresentationRun run;
};

// --- states ------------------------------------------------------------------------------------

struct Shown {
    std::optional<std::string> state;
    // The walk set owns two members, walking and shadow, which is why these two are true together
    // in the table below; stand and fall own one each.
    bool standing, walking, shadow, fallen;  // visible
    bool standingPlays, walkingPlays;
    // Checked even while the standing part is hidden, because a hidden animation keeps the
    // sequence it last had.
    std::string standingSequence;
};

// Compares every member on each call, not just those of the current set, so a part left visible or
// playing by the previous state fails too.
void expectShown(const FigureSprite& s, const Shown& want) {
    EXPECT_EQ(s.currentState(), want.state);
    EXPECT_EQ(s.parts.standing->isVisible(), want.standing);
    EXPECT_EQ(s.parts.walking->isVisible(), want.walking);
    EXPECT_EQ(s.parts.shadow->isVisible(), want.shadow);
    EXPECT_EQ(s.parts.fallen->isVisible(), want.fallen);
    EXPECT_EQ(frames(*s.parts.standing).isPlaying(), want.standingPlays);
    EXPECT_EQ(frames(*s.parts.walking).isPlaying(), want.walkingPlays);
    EXPECT_EQ(frames(*s.parts.standing).sequence(), want.standingSequence);
}

TEST_F(SpritePresentation, OneStateSetShowsAtATimeAndAskingAgainForWhatIsShownChangesNothing) {
    FigureSprite& s = run.sprite(figure());
    // Built with every member hidden and no state; the animations keep still.
    expectShown(s, {std::nullopt, false, false, false, false, false, false, "still"});
    EXPECT_TRUE(s.parts.body->isVisible());  // not in any set

    struct Step {
        const char* what;
        std::string state;
        std::optional<std::string> sequence;
        std::function<void(FigureSprite&)> before;  // a change the step must leave alone, or undo
        Shown shown;
    };
    // Pausing by hand leaves a mark: a setState that restarted the animation would set it playing
    // again, so an animation still paused after the call shows that it was left alone.
    auto pauseWalking = [](FigureSprite& f) { f.parts.walking->pause(); };
    auto pauseStanding = [](FigureSprite& f) { f.parts.standing->pause(); };
    // All rows run in order on one sprite, so each starts from what the row before left. The pause
    // made for "walk again" is still there in the "swim" row. "wave" plays from its first request,
    // stays paused when asked for again, and only the change to "still" plays the part again.
    // "fall" stops it, and returning to stand plays "still" without being told the name. Inserting
    // or moving a row changes what the later ones must expect.
    const Step steps[] = {
        {"walk", "walk", std::nullopt, nullptr, {"walk", false, true, true, false, false, true, "still"}},
        {"walk again: not restarted", "walk", std::nullopt, pauseWalking, {"walk", false, true, true, false, false, false, "still"}},
        {"an id without a set", "swim", std::nullopt, nullptr, {"walk", false, true, true, false, false, false, "still"}},
        {"stand waving", "stand", "wave", nullptr, {"stand", true, false, false, false, true, false, "wave"}},
        {"the same sequence again", "stand", "wave", pauseStanding, {"stand", true, false, false, false, false, false, "wave"}},
        {"the current state without a sequence", "stand", std::nullopt, nullptr, {"stand", true, false, false, false, false, false, "wave"}},
        {"another sequence restarts it", "stand", "still", nullptr, {"stand", true, false, false, false, true, false, "still"}},
        {"fall", "fall", std::nullopt, nullptr, {"fall", false, false, false, true, false, false, "still"}},
        {"stand without a sequence keeps the animation's", "stand", std::nullopt, nullptr, {"stand", true, false, false, false, true, false, "still"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Rows without a preparation hold an empty std::function, and calling that would throw.
        if (step.before) step.before(s);
        s.setState(step.state, step.sequence);
        expectShown(s, step.shown);
    }
    // The set remembers no sequence here although the animation itself is at "still": the last
    // request for stand named none, and that cleared the earlier name. Walk was never given one.
    EXPECT_FALSE(s.stateSets().at("stand").currentSequenceName);
    EXPECT_FALSE(s.stateSets().at("walk").currentSequenceName);
}

TEST_F(SpritePresentation, OnlyTheShownStatesAnimationRunsOnTheClock) {
    FigureSprite& s = run.sprite(figure());
    s.setState("walk");
    run.step(1);
    // Taken after one frame on the clock, so the checks below compare against wherever the
    // animations stood and do not depend on how that first frame is counted.
    const int walkingFrom = frames(*s.parts.walking).frame(), standingFrom = frames(*s.parts.standing).frame();
    run.step(9);  // 300 ms of a 600 ms walk of six frames
    // Six frames in 600 ms make 100 ms a frame, so 300 ms moves the walk on by three. The hidden
    // standing part must not move at all.
    EXPECT_EQ(frames(*s.parts.walking).frame(), walkingFrom + 3);
    EXPECT_EQ(frames(*s.parts.standing).frame(), standingFrom);
    s.setState("stand", "wave");
    const int walkingStopped = frames(*s.parts.walking).frame();
    run.step(9);  // 300 ms of a 400 ms wave of two frames
    // Frames count from 1. Each of the two lasts 200 ms, so 300 ms after the wave began the second
    // is showing; an absolute number can be used because a newly asked sequence starts from its
    // beginning.
    EXPECT_EQ(frames(*s.parts.standing).frame(), 2);
    EXPECT_EQ(frames(*s.parts.walking).frame(), walkingStopped);
}

TEST_F(SpritePresentation, AStateOnASpriteWithoutSetsIsIgnored) {
    const auto walker = run.add("walker", 300, 300);
    Sprite& s = *World::getSprite(walker.worldIndex);
    s.setState("walk");
    EXPECT_FALSE(s.currentState());
}

// --- speech ------------------------------------------------------------------------------------

struct Bubble {
    std::shared_ptr<components::Composite> composite;
    components::ComponentPtr picture, words;
};

// Finds the two parts by what they are, not by their position among the children, so the drawing
// order can be checked separately. Without a bubble all three pointers are null, and a part that
// is not found stays null, so callers assert on them before use.
Bubble bubbleOf(const Sprite& s) {
    Bubble b{s.speechBubble(), nullptr, nullptr};
    if (!b.composite) return b;
    for (const components::Child& child : b.composite->children()) {
        if (!child.component) continue;
        if (std::string_view(child.component->display.primaryObject->kind()) == "image") b.picture = child.component;
        if (dynamic_cast<components::Text*>(child.component.get())) b.words = child.component;
    }
    return b;
}

TEST_F(SpritePresentation, TheBubbleShowsTheEntitysSpeechAtTheNextFullUpdateAndGoesWhenItClears) {
    const auto handle = figure();
    FigureSprite& s = run.sprite(handle);
    Entity& e = *run.entity(handle);
    // Lets the new sprite settle before the count below, so that the later difference in live
    // objects comes from the speech alone.
    run.step(2);
    EXPECT_FALSE(s.speechBubble());
    EXPECT_FALSE(e.bodies.rotatables.contains("speechBubble"));
    const std::size_t objectsBefore = platform::DisplayObject::liveCount();

    e.setSpeech("Oink!", 6);
    EXPECT_FALSE(s.speechBubble());  // not before the sprite's next full update
    run.step(2);
    Bubble first = bubbleOf(s);
    ASSERT_TRUE(first.composite && first.picture && first.words);
    EXPECT_EQ(s.currentSpeechText, "Oink!");
    auto& text = static_cast<const platform::Text&>(*first.words->display.primaryObject);
    EXPECT_EQ(text.text(), "Oink!");
    EXPECT_EQ(text.align(), platform::TextAlign::center);
    EXPECT_EQ(text.fontSize(), engine::SPEECH_TEXT_FONT_SIZE);
    // The height depends on the font's wrapping, so it is measured here with the same width and
    // size, and the expectations below are written in terms of it.
    const double h = utils::TextUtil::getHeight("Oink!", 225, 20, utils::Fonts::defaultFont);
    EXPECT_DOUBLE_EQ(first.words->getWidth(), 225);
    EXPECT_DOUBLE_EQ(first.words->getHeight(), h);
    EXPECT_DOUBLE_EQ(first.words->getX(), 0);
    EXPECT_DOUBLE_EQ(first.words->getY(), 0);
    EXPECT_EQ(static_cast<const platform::Image&>(*first.picture->display.primaryObject).file(), "images/speech.png");
    // The picture is 10 px wider than the words on each side: 225 + 20 = 245, hence the left edge
    // at -122.5.
    EXPECT_DOUBLE_EQ(first.picture->getWidth(), 245);
    EXPECT_DOUBLE_EQ(first.picture->getHeight(), h + 40);
    EXPECT_DOUBLE_EQ(first.picture->getLeft(), -122.5);
    // The words are centred on 0, so the picture starts 10 px above them and, being h + 40 high,
    // ends 30 px below them. With h = 24 it runs from -22 to 42.
    EXPECT_DOUBLE_EQ(first.picture->getTop(), -h / 2 - 10);
    // Drawn behind the words.
    EXPECT_EQ(static_cast<const platform::Group&>(*first.composite->display.primaryObject).children().front(),
              first.picture->display.primaryObject);
    // Placed by its left and bottom edges from the sprite's origin.
    EXPECT_DOUBLE_EQ(first.composite->getLeft(), 32);
    EXPECT_DOUBLE_EQ(first.composite->getBottom(), -55);
    // Carried by a part of its own, lifted out of the sprite over every layer of the map.
    ASSERT_TRUE(e.bodies.rotatables.contains("speechBubble"));
    const components::ComponentPtr holder = s.rotatables.at("speechBubble").composite;
    EXPECT_EQ(first.composite->getParent(), holder);
    // The cast brings the layout to the base pointer type that getParent() is compared as; the
    // object is the same.
    EXPECT_EQ(holder->getParent(), std::static_pointer_cast<components::ComponentAPI>(run.tileMap->overlayLayout));
    EXPECT_FALSE(s.rotatables.at("speechBubble").angle);

    // The same text again leaves the bubble; a new one replaces it.
    e.setSpeech("Oink!", 6, true);
    run.step(2);
    // Comparing the pointer, not the text, shows that the bubble was not rebuilt.
    EXPECT_EQ(s.speechBubble(), first.composite);
    e.setSpeech("Follow me to the barn, it is past the pond and up the hill where the apple trees grow", 6, true);
    run.step(2);
    Bubble second = bubbleOf(s);
    ASSERT_TRUE(second.composite && second.picture);
    // The test still holds the first bubble, so its address cannot be reused and a different
    // pointer really means a new composite. isValid() then tells that the old one was removed from
    // display, which a held pointer alone would not show.
    EXPECT_NE(second.composite, first.composite);
    EXPECT_FALSE(first.composite->isValid());
    EXPECT_GT(second.picture->getHeight(), first.picture->getHeight());  // two lines or more
    // The bottom edge is the fixed one, so a taller bubble grows upward and does not come down
    // over the speaker.
    EXPECT_DOUBLE_EQ(second.composite->getBottom(), -55);
    EXPECT_EQ(second.composite->getParent(), holder);  // one holder for the sprite's life

    // The speech clears after its ticks and the bubble goes with it.
    run.step(24);
    EXPECT_EQ(e.speech.text, "");
    EXPECT_FALSE(s.speechBubble());
    EXPECT_FALSE(second.composite->isValid());
    EXPECT_EQ(s.currentSpeechText, "");
    // Only the holder's composite stays.
    first = second = {};
    // The bubbles held by the test were let go just before, since a component still held could
    // keep its display object alive and raise the count. The one extra object stays because the
    // holder serves every later speech of this sprite.
    EXPECT_EQ(platform::DisplayObject::liveCount(), objectsBefore + 1);
}

TEST_F(SpritePresentation, TheBubbleFollowsItsSpeakerAcrossTheMap) {
    const auto handle = figure(300, 300);
    Entity& e = *run.entity(handle);
    FigureSprite& s = run.sprite(handle);
    // Long enough to last through the 40 frames of walking below, so that there is a bubble to
    // follow the figure throughout.
    e.setSpeech("Wait for me!", 60);
    run.step(2);
    ASSERT_TRUE(s.speechBubble());
    e.movement()->startMovingToPosition(600, 340);
    run.step(40);
    const components::ComponentPtr holder = s.rotatables.at("speechBubble").composite;
    // Proves that the figure has walked at least 80 px from 300; otherwise a holder that never
    // moved would pass the two checks after it.
    EXPECT_GT(s.getComposite()->getX(), 380);
    EXPECT_NEAR(holder->getX(), s.getComposite()->getX(), 1.0);
    EXPECT_NEAR(holder->getY(), s.getComposite()->getY(), 1.0);
}

TEST_F(SpritePresentation, TextHeightsAreMeasuredOnceAndShared) {
    const double once = engine::speechTextHeight("Hello there");
    EXPECT_DOUBLE_EQ(once, utils::TextUtil::getHeight("Hello there", 225, 20, utils::Fonts::defaultFont));
    EXPECT_DOUBLE_EQ(engine::speechTextHeight("Hello there"), once);
    EXPECT_GT(engine::speechTextHeight(std::string(40, 'w') + " " + std::string(40, 'w')), once);
}

// --- tints -------------------------------------------------------------------------------------

TEST(SpriteTint, TheStrongestChannelBecomesFullAndTheOthersKeepTheirDistance) {
    struct Case {
        ColorList color;
        std::optional<components::ComponentColor> present;
        ColorList tint;
    };
    // Each channel becomes 255 - max + channel, where max is the largest of the three and a
    // missing channel is 0. For {100, 50} max is 100, giving 255, 205 and 155; for {-20, 10, 0} it
    // is 10, giving 225, 255 and 245. Only the alpha of the present colour is used: its red, green
    // and blue are replaced, not mixed in, and without an alpha the result has three entries. An
    // alpha of 0.5 is read as a fraction and becomes 127.5.
    const Case cases[] = {
        {{0, 0, 50}, std::nullopt, {205, 205, 255}},
        {{255, 0, 0}, ColorList{10, 10, 10}, {255, 0, 0}},
        {{100, 50}, std::nullopt, {255, 205, 155}},               // a missing channel is 0
        {{}, std::nullopt, {255, 255, 255}},
        {{-20, 10, 0}, std::nullopt, {225, 255, 245}},            // 0 counts among the channels
        {{0, 0, 50}, ColorList{255, 255, 255, 128}, {205, 205, 255, 128}},  // the alpha is kept
        {{0, 0, 50}, ColorList{1, 1, 1, 0.5}, {205, 205, 255, 127.5}},      // brought onto 0..255
    };
    for (const Case& c : cases) EXPECT_EQ(engine::tintColor(c.color, c.present), c.tint);
}

struct Colours {
    ColorList body, glow, hat, badge;
};

Colours coloursOf(const FigureSprite& s) {
    auto listOf = [](const components::ComponentPtr& c) {
        const auto& color = c->getColor();
        // A part without a colour gives an empty list, which is how the untinted hat is told apart
        // from a white one. A colour held in any other form than a ColorList makes std::get throw
        // and fails the test.
        return color ? std::get<ColorList>(*color) : ColorList{};
    };
    return {listOf(s.parts.body), listOf(s.parts.glow), listOf(s.parts.hat), listOf(s.parts.badge)};
}

void expectColours(const FigureSprite& s, const Colours& want) {
    const Colours shown = coloursOf(s);
    EXPECT_EQ(shown.body, want.body);
    EXPECT_EQ(shown.glow, want.glow);
    EXPECT_EQ(shown.hat, want.hat);
    EXPECT_EQ(shown.badge, want.badge);
}

TEST_F(SpritePresentation, TintsStackTheNewestShowsAndRemovingTheLastRestoresTheColoursBefore) {
    const Colours original{{240, 180, 60}, {255, 255, 255, 128}, {}, {10, 20, 30}};
    // Differs from the original in the hat alone: it had no colour of its own to restore, so after
    // the last tint it is left white, which draws the picture unchanged.
    const Colours white{{240, 180, 60}, {255, 255, 255, 128}, {255, 255, 255}, {10, 20, 30}};
    // From {0, 0, 50}: 255 - 50 = 205 for red and green, and full blue. Body, glow and hat get the
    // same three values whatever they had before, the glow keeps its alpha of 128, and the badge
    // is not touched.
    const Colours ice{{205, 205, 255}, {205, 205, 255, 128}, {205, 205, 255}, {10, 20, 30}};
    const Colours fire{{255, 155, 155}, {255, 155, 155, 128}, {255, 155, 155}, {10, 20, 30}};
    const ColorList iceColor{0, 0, 50}, fireColor{100, 0, 0};

    struct Step {
        const char* what;
        bool add;
        const char* id;
        // Null in the steps that remove a tint, where it is not read.
        const ColorList* color;
        Colours shown;
        std::size_t active;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // The first two cases differ only in the order of removal: taking off the newest brings back
    // the one below, taking off an older one changes nothing on screen. In the third, removing an
    // id from an untinted sprite leaves the hat without a colour, not white, so nothing is
    // restored when nothing was removed.
    const Case cases[] = {
        {"newest removed first",
         {{"ice", true, "ice", &iceColor, ice, 1},
          {"fire over ice", true, "fire", &fireColor, fire, 2},
          {"fire off: ice again", false, "fire", nullptr, ice, 1},
          {"ice off: as before", false, "ice", nullptr, white, 0}}},
        {"older removed first",
         {{"ice", true, "ice", &iceColor, ice, 1},
          {"fire over ice", true, "fire", &fireColor, fire, 2},
          {"ice off: fire stays", false, "ice", nullptr, fire, 1},
          {"fire off: as before", false, "fire", nullptr, white, 0}}},
        {"an id that is not active",
         {{"nothing to remove", false, "ice", nullptr, original, 0},
          {"ice", true, "ice", &iceColor, ice, 1},
          {"another id", false, "fire", nullptr, ice, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new figure for each case, so neither tints nor the hat's changed colour carry over
        // from the case before.
        FigureSprite& s = run.sprite(figure());
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.what);
            if (step.add) s.addTint(step.id, *step.color);
            else s.removeTint(step.id);
            expectColours(s, step.shown);
            EXPECT_EQ(s.tintInfo().size(), step.active);
            // The colours before the first tint are kept while any tint is on: of every plain
            // part with a fill (the discs, the hat and the animations), never the badge at its offset.
            EXPECT_EQ(s.tintRemovalInfo().size(), step.active > 0 ? 6u : 0u);
        }
    }
}

TEST_F(SpritePresentation, ASpriteRemovedWhileTintedAndTalkingLeavesNothingBehind) {
    platform::Runtime& runtime = run.harness.runtime();
    // The run's own objects and timers are in place after these frames. The baselines are taken
    // before the figure exists, so the sprite has to give back everything it adds.
    run.step(2);
    const std::size_t objects = platform::DisplayObject::liveCount();
    const std::size_t timers = runtime.timers().activeCount(), transitions = runtime.transitions().activeCount();

    const auto handle = figure();
    Entity& e = *run.entity(handle);
    // A freeze as a projectile applies it: a tint that the status effect's end removes again.
    engine::StatusEffect freeze;
    freeze.applicantId = 99;
    freeze.statusType = "tint";
    freeze.duration = 20;
    // Captures the handle by value and looks the sprite up at each call. The effect can outlive
    // the sprite, so a captured reference could dangle, whereas the lookup gives null and the call
    // does nothing.
    freeze.apply = [handle](Entity&) {
        if (Sprite* s = World::getSprite(handle.worldIndex)) s->addTint("ice-99", {0, 0, 50});
    };
    freeze.remove = [handle](Entity&) {
        if (Sprite* s = World::getSprite(handle.worldIndex)) s->removeTint("ice-99");
    };
    e.applyStatusEffect(std::make_shared<engine::StatusEffect>(freeze));
    e.setSpeech("Brrr!", 30);
    run.step(3);
    // Without a bubble and a tint at this point the counts below would prove nothing, so the test
    // stops here if either is missing.
    ASSERT_TRUE(run.sprite(handle).speechBubble());
    ASSERT_EQ(run.sprite(handle).tintInfo().size(), 1u);

    World::unregisterEntity(e);
    // The sprite is given a few frames to go; the checks do not ask for it to vanish within the
    // unregister call. From here on only the handle's index and the counts are used, not e.
    run.step(6);
    EXPECT_FALSE(World::getSprite(handle.worldIndex));
    EXPECT_EQ(platform::DisplayObject::liveCount(), objects);
    EXPECT_EQ(runtime.timers().activeCount(), timers);
    EXPECT_EQ(runtime.transitions().activeCount(), transitions);
    run.step(90);  // past the freeze's end and the speech's: nothing of them runs
    EXPECT_EQ(platform::DisplayObject::liveCount(), objects);
}

// --- debug drawing -----------------------------------------------------------------------------

TEST_F(SpritePresentation, TheDebugOverlayDrawsTheBodiesOfTheGroupsWhoseFlagsAreOn) {
    struct Case {
        const char* what;
        // A pointer to member, so that one loop can switch on a different flag for each case.
        bool Globals::DebugFlags::*flag;
        const char* group;
        std::function<void(const components::ComponentPtr&)> check;
    };
    auto circle = [](double radius, ColorList fill, ColorList stroke, double width) {
        // Captures by copy because the returned check runs long after circle() has returned and
        // its parameters are gone. An ASSERT that fails in here leaves only this check, not the
        // whole test.
        return [=](const components::ComponentPtr& drawn) {
            ASSERT_TRUE(dynamic_cast<components::Circle*>(drawn.get()));
            const platform::DisplayObject& o = *drawn->display.primaryObject;
            EXPECT_DOUBLE_EQ(o.width(), 2 * radius);
            EXPECT_EQ(drawn->getColor(), std::optional<components::ComponentColor>(fill));
            // The display object keeps its stroke in display form, so the expected list is
            // converted the same way before comparing.
            EXPECT_EQ(o.strokeColor(), utils::Color(stroke).toDisplay());
            EXPECT_DOUBLE_EQ(o.strokeWidth(), width);
        };
    };
    const Case cases[] = {
        {"hit box", &Globals::DebugFlags::hitBox, "hitbox", circle(10, {0, 0, 255, 128}, {0, 0, 0, 128}, 1)},
        {"sensing", &Globals::DebugFlags::sightRadius, "sensingRadius", circle(40, {255, 255, 255, 1}, {255, 255, 255, 128}, 2)},
        {"footprint", &Globals::DebugFlags::movementFootprint, "walkingFootprint", circle(12, {0, 255, 0, 128}, {0, 0, 0, 128}, 1)},
        {"attack range, a polygon", &Globals::DebugFlags::attackRange, "attackRange",
         [](const components::ComponentPtr& drawn) {
             ASSERT_TRUE(dynamic_cast<components::Polygon*>(drawn.get()));
             EXPECT_DOUBLE_EQ(drawn->getWidth(), 60);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the flag of the case before. With two flags on there would be two drawings, and
        // the count of one below would fail.
        Globals::debug() = {};
        Globals::debug().enabled = true;
        Globals::debug().*(c.flag) = true;
        // The flags are read when the sprite is built, so figure() must come after they are set.
        const engine::SpriteDebug* overlay = run.sprite(figure()).debugOverlay();
        ASSERT_TRUE(overlay);
        ASSERT_EQ(overlay->drawings().size(), 1u);
        ASSERT_TRUE(overlay->drawings().contains(c.group));
        c.check(overlay->drawings().at(c.group));
        // The angle indicator belongs to the footprint's drawing; the other groups do not bring
        // one.
        EXPECT_EQ(static_cast<bool>(overlay->mainAngleIndicator()), std::string(c.group) == "walkingFootprint");
        EXPECT_EQ(overlay->drawings().at(c.group)->getParent(), overlay->composite());
    }
    Globals::debug() = {};
    EXPECT_FALSE(run.sprite(figure()).debugOverlay());  // made only while debugging at construction
}

TEST_F(SpritePresentation, EveryBodyOfAGroupStaysDrawnAndTheOverlayKeepsTheLast) {
    Globals::debug().enabled = true;
    Globals::debug().hitBox = true;
    // The extra value gives the figure a second hit box of radius 20, beside the usual one of
    // radius 10.
    const engine::SpriteDebug* overlay = run.sprite(figure(300, 300, {{"secondHitBox", 20}})).debugOverlay();
    ASSERT_TRUE(overlay);
    std::vector<double> drawn;  // the radii of the circles in the overlay
    for (const components::Child& child : overlay->composite()->children())
        if (dynamic_cast<components::Circle*>(child.component.get())) drawn.push_back(child.component->getWidth() / 2);
    // Both circles are there, in the order in which they were drawn.
    EXPECT_EQ(drawn, (std::vector<double>{10, 20}));
    ASSERT_TRUE(overlay->drawings().contains("hitbox"));
    // The drawings are keyed by group, so the second box took the first one's entry: its width is
    // 2 x 20 = 40, and its x of 20 is the offset of that body from the figure's centre.
    EXPECT_DOUBLE_EQ(overlay->drawings().at("hitbox")->getWidth(), 40);
    EXPECT_DOUBLE_EQ(overlay->drawings().at("hitbox")->getX(), 20);
}

TEST_F(SpritePresentation, AMoveOrderIsMarkedAtItsDestinationWithALineToItUntilItEnds) {
    Globals::debug().enabled = true;
    Globals::debug().orders = true;
    const std::size_t objects = platform::DisplayObject::liveCount();
    const auto handle = figure(300, 300);
    Entity& e = *run.entity(handle);
    FigureSprite& s = run.sprite(handle);
    // The marks are expected in the layer that holds the sprite, not inside the sprite, so the
    // destination stays at its map position while the figure walks.
    const components::ComponentPtr layer = s.getComposite()->getParent();
    run.step(2);
    EXPECT_FALSE(s.debugOverlay()->destinationIndicator());
    EXPECT_FALSE(s.debugOverlay()->pathLine());

    engine::Order move;
    move.type = Enums::OrderType::MOVE;
    move.x = 420;
    move.y = 300;
    e.setOrder(move);
    run.step(4);
    components::ComponentPtr marker = s.debugOverlay()->destinationIndicator();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->getParent(), layer);
    EXPECT_DOUBLE_EQ(marker->getX(), 420);
    EXPECT_DOUBLE_EQ(marker->getY(), 300);
    // Twice the walking footprint's radius of 12.
    EXPECT_DOUBLE_EQ(marker->display.primaryObject->width(), 24);  // the footprint's size
    EXPECT_EQ(marker->getColor(), std::optional<components::ComponentColor>(ColorList{255, 255, 255, 64}));
    components::ComponentPtr line = s.debugOverlay()->pathLine();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getParent(), layer);
    run.step(4);
    // The figure is still on its way from 300 to 420. The marker depends only on the destination
    // and can stay, while the line to it has to change as the figure moves.
    EXPECT_EQ(s.debugOverlay()->destinationIndicator(), marker);  // the same destination: kept
    EXPECT_NE(s.debugOverlay()->pathLine(), line);                // the line: drawn anew
    EXPECT_FALSE(line->isValid());

    e.cancelAllOrders();
    run.step(2);
    EXPECT_FALSE(s.debugOverlay()->destinationIndicator());
    // The marker is checked through the pointer kept from before, since the overlay no longer
    // gives it out.
    EXPECT_FALSE(marker->isValid());

    // Drawn outside the sprite, the marks still go when the sprite does.
    e.setOrder(move);
    run.step(4);
    // The second order makes a marker of its own; the variable marker still holds the first one,
    // already removed.
    ASSERT_TRUE(s.debugOverlay()->destinationIndicator());
    World::unregisterEntity(e);
    run.step(6);
    EXPECT_FALSE(World::getSprite(handle.worldIndex));
    // Both pointers go before counting, as the objects behind them could otherwise still be alive
    // and be taken for something the sprite left behind.
    marker.reset();
    line.reset();
    EXPECT_EQ(platform::DisplayObject::liveCount(), objects);
}

}  // namespace

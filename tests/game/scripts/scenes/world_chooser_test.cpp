// The world chooser: the carousel's first card and arrows, a slide that updates Choose at once,
// locked and coming-soon cards, touches during a slide, the starting card kept between visits
// (past the end: the last card), dev-only worlds by build, and the focus ring.
#include "scripts/scenes/world_chooser.h"

#include "game/scripts/scenes/chooser_game_fixture.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/scenes/title.h"
#include "scripts/services/world_mgmt.h"
#include "scripts/utils/screen.h"

namespace {

using namespace choosertest;
using Kind = scenes::WorldChooserScene::CardKind;
namespace Screen = utils::Screen;

// The argument is the number of the locked world. World 2 has a single world before it and gets
// the singular text, while world 3 has two before it and gets the plural.
TEST(WorldLockText, WorldsAfterTheSecondAskForThePreviousWorlds) {
    EXPECT_EQ(scenes::worldLockText(2), "Complete the previous world to unlock Hogsworth's next exciting adventure.");
    EXPECT_EQ(scenes::worldLockText(3), "Complete the previous worlds to unlock Hogsworth's next exciting adventure.");
}

// Opens the chooser on top of a started game. Call startOnTitle before openWorldChooser, and
// openWorldChooser before chooser(), which takes the current screen to be the chooser.
struct WorldChooser : ChooserGame {
    scenes::WorldChooserScene& chooser() { return screen<scenes::WorldChooserScene>(); }
    // Positions count from 1 and the card list from 0, hence the - 1. The width is worked out, not
    // read: a card is 3/4 as wide as the shorter side of the screen, so with a shorter side of 320
    // a card is 240 wide and its centre lies 120 to the right of its left edge.
    double shownCardCentre() {
        const auto& card = chooser().cards()[chooser().currentPosition() - 1];
        return card.layout->getLeft() + std::min(Screen::width(), Screen::height()) * 0.75 / 2;
    }
    void openWorldChooser(platform::SceneParams params = {}) { open(SceneCommon::WORLD_CHOOSER_SCENE, std::move(params)); }
};

TEST_F(WorldChooser, AFirstRunShowsWorldOneOpenWithChooseAndTheNextArrow) {
    startOnTitle();
    openWorldChooser();
    const auto& cards = chooser().cards();
    // An ASSERT, because cards[0] and cards[1] are read below and a shorter list would be read
    // past its end.
    ASSERT_EQ(cards.size(), 3u) << "the testering world belongs to development builds";
    EXPECT_EQ(chooser().currentPosition(), 1u);
    EXPECT_EQ(chooser().kindAt(1), Kind::open);
    EXPECT_EQ(chooser().kindAt(2), Kind::locked);
    EXPECT_EQ(chooser().kindAt(3), Kind::locked);
    EXPECT_NEAR(shownCardCentre(), Screen::centerX(), 1e-6);
    EXPECT_NEAR(cards[0].layout->getTop() + cards[0].height / 2, Screen::centerY(), 1e-6);
    EXPECT_GT(cards[1].height, cards[0].height) << "a locked card carries its text under the square";
    EXPECT_FALSE(chooser().previousArrow()->isVisible());
    EXPECT_TRUE(chooser().nextArrow()->isVisible());
    EXPECT_TRUE(chooser().chooseButton()->isVisible());
    click("buttons.choose");
    settle();
    EXPECT_EQ(scene(), SceneCommon::LEVEL_CHOOSER_SCENE);
    // The cast to a reference throws std::bad_any_cast when the scene was given parameters of
    // another type, so this line checks the type as well as reaching the values.
    const auto& params = std::any_cast<const scenes::LevelChooserParams&>(screen<scenes::MenuScene>().sceneParams());
    EXPECT_EQ(params.worldIndex, 1);
    EXPECT_EQ(params.levelPack, "r/worlds/paradise/levels.json");
}

TEST_F(WorldChooser, SlidingToALockedWorldHidesChooseAtOnceAndItsCardDoesNothing) {
    startOnTitle();
    openWorldChooser();
    click("arrow.next");
    // The position names the card coming in from the moment of the click, while the slide still
    // runs. The buttons follow the position and not the movement.
    EXPECT_EQ(chooser().currentPosition(), 2u);
    EXPECT_TRUE(chooser().slideRunning());
    EXPECT_FALSE(chooser().chooseButton()->isVisible()) << "before the slide ends";
    EXPECT_TRUE(chooser().previousArrow()->isVisible());
    // Long enough for the slide to end. A card brought in by a slide is then compared within 1e-3,
    // where one placed as the scene opens is held to 1e-6.
    stepMs(1100);
    EXPECT_FALSE(chooser().slideRunning());
    EXPECT_NEAR(shownCardCentre(), Screen::centerX(), 1e-3);
    EXPECT_NE(find("world2.locked"), nullptr);
    const platform::Point card = centreOf("world2");
    h->tap(card.x, card.y);
    h->step();
    // Gives a scene change the time to finish, so that the check below cannot pass merely because
    // a change had not come through yet.
    settle();
    EXPECT_EQ(scene(), SceneCommon::WORLD_CHOOSER_SCENE);
    // Choose triggered while hidden does nothing either.
    chooser().chooseButton()->focusListener({.type = controls::FocusEventType::TRIGGER});
    settle();
    EXPECT_EQ(scene(), SceneCommon::WORLD_CHOOSER_SCENE);
    // Goes from card 2 to card 3, the last one without the development world, where no next card
    // is left for the arrow.
    click("arrow.next");
    stepMs(1100);
    EXPECT_FALSE(chooser().nextArrow()->isVisible()) << "the last card";
}

TEST_F(WorldChooser, ATouchDuringASlideDoesNothingButChooseOpensTheWorldComingIn) {
    startOnTitle();
    // With world 2 unlocked before the chooser opens, a lock cannot be the reason why the tap
    // below is ignored; what remains is the running slide.
    services::WorldManagement::shared().unlockWorld(2);
    openWorldChooser();
    click("arrow.next");
    stepMs(300);
    ASSERT_TRUE(chooser().slideRunning());
    // The card is moving, so its centre is looked up at this moment of the slide; a centre taken
    // before the click would miss it.
    const platform::Point card = centreOf("world2");
    h->tap(card.x, card.y);
    h->step();
    EXPECT_EQ(scene(), SceneCommon::WORLD_CHOOSER_SCENE);
    // The slide must still be running after the tap, or the click on Choose would no longer test a
    // choice made during a slide.
    ASSERT_TRUE(chooser().slideRunning());
    click("buttons.choose");
    settle();
    ASSERT_EQ(scene(), SceneCommon::LEVEL_CHOOSER_SCENE);
    // World 2 and not 1: Choose goes by the card coming in, though that card has not reached the
    // centre.
    EXPECT_EQ(std::any_cast<const scenes::LevelChooserParams&>(screen<scenes::MenuScene>().sceneParams()).worldIndex, 2);
}

TEST_F(WorldChooser, TheStartingWorldIsKeptForLaterVisitsAndPastTheEndIsTheLastCard) {
    startOnTitle();
    services::WorldManagement::shared().unlockWorld(2);
    const struct {
        const char* how;
        std::optional<int> startingWorld;
        std::size_t shown;
    } visits[] = {{"first visit", std::nullopt, 1},
                  {"after world 1's last level", 2, 2},
                  {"later, from the game type screen", std::nullopt, 2},
                  {"after the last world", 4, 3},
                  {"later again", std::nullopt, 3}};
    // The order of the visits matters, as a visit without a starting world shows what the one
    // before it left. With three cards, starting world 4 shows card 3, and the last visit finds 3
    // again.
    for (const auto& v : visits) {
        SCOPED_TRACE(v.how);
        if (v.startingWorld) openWorldChooser(scenes::WorldChooserParams{.startingWorldIndex = v.startingWorld});
        else openWorldChooser();
        EXPECT_EQ(chooser().currentPosition(), v.shown);
        EXPECT_NEAR(shownCardCentre(), Screen::centerX(), 1e-6);
        // Leaves the chooser, so that the next round enters it anew and has to take its card from
        // what was kept.
        open(scenes::GAME_TYPE_SCENE);
    }
}

TEST_F(WorldChooser, DevOnlyWorldsHaveCardsInDevelopmentBuildsAlone) {
    for (const bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "development build" : "player's build");
        // Set before the game starts, so that the game is built and its worlds are listed under
        // this value.
        Globals::dev() = dev;
        startOnTitle();
        openWorldChooser();
        std::vector<int> worlds;
        for (const auto& card : chooser().cards()) worlds.push_back(card.index);
        EXPECT_EQ(worlds, dev ? (std::vector<int>{1, 2, 3, 4}) : (std::vector<int>{1, 2, 3}));
        // Ends this round's game, so that startOnTitle builds another under the other value of the
        // flag.
        game.reset();
        h.reset();
    }
}

// The ring holds Choose at 1, the next arrow at 2, the previous arrow at 3 and Back at 4. Moving
// either way passes over a hidden one, so the same press can land elsewhere after the card has
// changed.
TEST_F(WorldChooser, TheFocusGoesChooseNextPreviousBackAndSkipsHiddenOnes) {
    startOnTitle("ouya", true);
    openWorldChooser();
    const auto& fm = chooser().focusManager();
    ASSERT_EQ(fm->focusIndex(), 1u) << "Choose first";
    button(DPAD_DOWN);
    EXPECT_EQ(fm->focusIndex(), 2u) << "the next arrow";
    button(DPAD_DOWN);
    EXPECT_EQ(fm->focusIndex(), 4u) << "Back: the previous arrow is hidden on the first card";
    button(DPAD_UP);
    EXPECT_EQ(fm->focusIndex(), 2u);
    button(A);  // the next arrow: world 2, locked, so Choose hides
    EXPECT_EQ(chooser().currentPosition(), 2u);
    // Up from the next arrow at 2 would reach Choose at 1. World 2 is locked and Choose hidden, so
    // the focus goes on past the start of the ring to 4.
    button(DPAD_UP);
    EXPECT_EQ(fm->focusIndex(), 4u) << "Choose is hidden: the ring wraps to Back";
    button(DPAD_UP);
    EXPECT_EQ(fm->focusIndex(), 3u) << "the previous arrow, shown now";
    button(B);
    settle();
    EXPECT_EQ(scene(), scenes::GAME_TYPE_SCENE);
}

TEST_F(WorldChooser, AOnAWorldThatMayNotOpenDoesNothing) {
    startOnTitle("ouya", true);
    // Opens directly on world 2, which is still locked. The first focus is put on Choose without
    // passing over it as a move would, so A does reach Choose and its handler has to refuse the
    // world by itself.
    openWorldChooser(scenes::WorldChooserParams{.startingWorldIndex = 2});
    ASSERT_EQ(chooser().focusManager()->focusIndex(), 1u) << "Choose has the focus, hidden as it is";
    EXPECT_FALSE(chooser().chooseButton()->isVisible());
    button(A);
    settle();
    EXPECT_EQ(scene(), SceneCommon::WORLD_CHOOSER_SCENE);
}

TEST_F(WorldChooser, TheBackButtonTheBackKeyAndBReturnToTheGameType) {
    expectEveryWayBack(SceneCommon::WORLD_CHOOSER_SCENE, scenes::GAME_TYPE_SCENE);
}

}  // namespace

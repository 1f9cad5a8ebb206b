// The survival chooser: the shipped single level (no arrows, the focus ring Choose and Back), the
// wave line only after a completed wave, the first card on every entry, touches and Choose during
// a slide, dev-only levels by build, a level whose script is not in this version, and the three
// ways back to the game type screen.
#include "scripts/scenes/survival_chooser.h"

#include <fstream>

#include "game/scripts/scenes/chooser_game_fixture.h"
#include "platform/display/text.h"
#include "scripts/controls/toast.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/scenes/title.h"
#include "scripts/services/survival_level_mgmt.h"
#include "scripts/utils/screen.h"

namespace {

using namespace choosertest;
namespace Screen = utils::Screen;

constexpr const char* TOWER = "r/survival/tower/level";
constexpr const char* CELLAR = "r/survival/cellar/level";
constexpr const char* DOCKS = "r/survival/docks/level";
constexpr const char* UNBUILT = "r/survival/unbuilt/level";

TEST(HighestWaveText, OnlyAWaveAboveNoneShowsALine) {
    // No record and a record of zero both give no text at all, not an empty one.
    EXPECT_EQ(scenes::highestWaveText(std::nullopt), std::nullopt);
    EXPECT_EQ(scenes::highestWaveText(0), std::nullopt);
    EXPECT_EQ(scenes::highestWaveText(7), "Highest Wave: 7");
}

struct SurvivalChooser : ChooserGame {
    // Where a started level went: the stand-ins registered for the listed levels.
    std::vector<std::string> launched;

    scenes::SurvivalChooserScene& chooser() { return screen<scenes::SurvivalChooserScene>(); }
    // The side of a card's square, worked out here independently of the scene: on a 480 x 320
    // screen it is 320 x 0.6 = 192.
    double cardSize() { return std::min(Screen::width(), Screen::height()) * 0.6; }
    // currentPosition() counts from 1 while cards() is indexed from 0, hence the subtraction.
    double shownCardCentre() { return chooser().cards()[chooser().currentPosition() - 1].layout->getLeft() + cardSize() / 2; }
    void openChooser(platform::SceneParams params = {}) { open(SceneCommon::SURVIVAL_CHOOSER_SCENE, std::move(params)); }
    void standInFor(const std::string& levelScene) {
        // The name is captured by value because the factory outlives this call. It runs at each
        // creation of the scene, so a level started twice leaves two entries in `launched`.
        game->scenes().registerScene(levelScene, [this, levelScene] {
            launched.push_back(levelScene);
            return std::make_unique<platform::Scene>();
        });
    }
    // Three levels, the second for development builds alone, and their stand-ins.
    void startWithThreeLevels(const char* profile = "desktop") {
        const std::filesystem::path root = copyResources();
        std::ofstream(root / "r/survival/survival_levels.json") << R"([
            {"sceneName": "r/survival/tower/level", "image": "images/game_type/survival.png",
             "caption": "Tower", "description": "Hold the stairs."},
            {"sceneName": "r/survival/cellar/level", "image": "images/game_type/survival.png",
             "caption": "Cellar", "description": "Only for the builders.", "devOnly": true},
            {"sceneName": "r/survival/docks/level", "image": "images/game_type/survival.png",
             "caption": "Docks", "description": "Mind the water."}])";
        startOnTitle(profile);
        for (const char* level : {TOWER, CELLAR, DOCKS}) standInFor(level);
    }
};

TEST_F(SurvivalChooser, TheShippedLevelAloneHasNoArrowsAndTheFocusGoesChooseBack) {
    startOnTitle("ouya", true);
    openChooser();
    ASSERT_EQ(chooser().cards().size(), 1u);
    const auto& card = chooser().cards()[0];
    EXPECT_EQ(card.index, 1);
    EXPECT_NEAR(shownCardCentre(), Screen::centerX(), 1e-6);
    // card.height covers the square and the description together, so it is the middle of the whole
    // card that must lie on the screen's centre, not the middle of the square.
    EXPECT_NEAR(card.layout->getTop() + card.height / 2, Screen::centerY(), 1e-6) << "square and description centred";
    EXPECT_GT(card.height, cardSize()) << "the description lies under the square";
    EXPECT_FALSE(chooser().previousArrow()->isVisible());
    EXPECT_FALSE(chooser().nextArrow()->isVisible());
    EXPECT_TRUE(chooser().chooseButton()->isVisible());
    const auto& fm = chooser().focusManager();
    ASSERT_EQ(fm->focusIndex(), 1u) << "Choose first";
    button(DPAD_DOWN);
    EXPECT_EQ(fm->focusIndex(), 4u) << "Back: both arrows are hidden";
    // From Back, the last stop, the focus wraps round to Choose.
    button(DPAD_DOWN);
    EXPECT_EQ(fm->focusIndex(), 1u);
}

TEST_F(SurvivalChooser, TheWaveLineComesWithTheFirstCompletedWaveInTheSquaresLowerRightCorner) {
    startOnTitle();
    openChooser();
    EXPECT_EQ(find("survival1.wave"), nullptr) << "no wave completed yet";
    // Records wave 7 for level 1. The test then leaves the chooser and enters it again before it
    // looks for the line.
    services::SurvivalLevelManagement::shared().recordSurvivalHighestWaveCompleted(1, 7);
    open(scenes::GAME_TYPE_SCENE);
    openChooser();
    platform::DisplayObject* wave = find("survival1.wave");
    ASSERT_NE(wave, nullptr);
    const platform::Rect line = wave->contentBounds();
    const platform::Rect square = find("survival1")->contentBounds();
    // The line's right and lower edges must each lie within the last 10 units of the square. With
    // a side of 192 that is between 182 and 192 from its left and top.
    EXPECT_LT(line.xMax, square.xMin + cardSize()) << "inside the square";
    EXPECT_GT(line.xMax, square.xMin + cardSize() - 10);
    EXPECT_LT(line.yMax, square.yMin + cardSize());
    EXPECT_GT(line.yMax, square.yMin + cardSize() - 10);
    const auto* text = dynamic_cast<const platform::Text*>(wave);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Highest Wave: 7");
}

TEST_F(SurvivalChooser, ATouchDuringASlideDoesNothingAndChooseStartsTheLevelComingIn) {
    startWithThreeLevels();
    openChooser();
    click("arrow.next");
    ASSERT_TRUE(chooser().slideRunning());
    // Only two cards exist here, since the development level is left out, so position 2 is the
    // last one and belongs to survival3, the docks.
    EXPECT_EQ(chooser().currentPosition(), 2u);
    EXPECT_TRUE(chooser().previousArrow()->isVisible()) << "at once, before the slide ends";
    EXPECT_FALSE(chooser().nextArrow()->isVisible());
    stepMs(300);
    const platform::Point card = centreOf("survival3");
    h->tap(card.x, card.y);
    h->step();
    // The short settle gives a wrongly accepted touch time to start a level while the slide still
    // runs, which the assertion below confirms.
    settle(100);
    EXPECT_TRUE(launched.empty());
    ASSERT_TRUE(chooser().slideRunning());
    // The position already moved to 2 when the slide began, so Choose starts the docks although
    // their card has not arrived.
    click("buttons.choose");
    settle();
    EXPECT_EQ(launched, (std::vector<std::string>{DOCKS}));
}

TEST_F(SurvivalChooser, ATouchOnTheShownCardStartsItsLevelOnce) {
    startWithThreeLevels();
    openChooser();
    const platform::Point card = centreOf("survival1");
    h->touch(platform::TouchPhase::began, card.x, card.y);
    h->step();
    // The finger drifts by 5 units between touching and lifting. Neither the drift nor the three
    // separate events may start the level a second time.
    h->touch(platform::TouchPhase::moved, card.x + 5, card.y);
    h->step();
    h->touch(platform::TouchPhase::ended, card.x + 5, card.y);
    h->step();
    settle();
    EXPECT_EQ(launched, (std::vector<std::string>{TOWER}));
}

TEST_F(SurvivalChooser, DevOnlyLevelsHaveCardsInDevelopmentBuildsAlone) {
    for (const bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "development build" : "player's build");
        Globals::dev() = dev;
        startWithThreeLevels();
        openChooser();
        std::vector<int> levels;
        for (const auto& card : chooser().cards()) levels.push_back(card.index);
        // A card's index is the level's place in the full list, not among the cards shown, so
        // leaving out level 2 gives 1 and 3 instead of 1 and 2.
        EXPECT_EQ(levels, dev ? (std::vector<int>{1, 2, 3}) : (std::vector<int>{1, 3}));
        // One card on from the first is level 2 in a development build but level 3 in a player's
        // build, which is why the expected scene differs below.
        chooser().nextArrow()->focusListener({.type = controls::FocusEventType::TRIGGER});
        stepMs(1100);
        click("buttons.choose");
        settle();
        EXPECT_EQ(launched, (std::vector<std::string>{dev ? CELLAR : DOCKS})) << "each card starts its own level";
        // `launched` belongs to the fixture and outlives the game, so without this the second
        // round would still hold the first round's level.
        launched.clear();
        game.reset();
        h.reset();
    }
}

TEST_F(SurvivalChooser, EveryEntryStartsAtTheFirstCardEvenFromTheSecondLevelsPause) {
    startWithThreeLevels();
    openChooser();
    click("arrow.next");
    stepMs(1100);
    ASSERT_EQ(chooser().currentPosition(), 2u);
    // Enters the chooser again while its second card is showing and names level 2 in the
    // parameters. Position 1 afterwards shows that neither carries over.
    openChooser(scenes::SurvivalChooserParams{.survivalLevelIndex = 2});
    EXPECT_EQ(chooser().currentPosition(), 1u);
    EXPECT_FALSE(chooser().slideRunning());
    EXPECT_NEAR(shownCardCentre(), Screen::centerX(), 1e-6);
    EXPECT_FALSE(chooser().previousArrow()->isVisible());
    EXPECT_TRUE(chooser().nextArrow()->isVisible());
}

TEST_F(SurvivalChooser, ALevelWhoseScriptIsNotInThisVersionSaysSoAndStaysHere) {
    const std::filesystem::path root = copyResources();
    std::ofstream(root / "r/survival/survival_levels.json") << R"([
        {"sceneName": "r/survival/unbuilt/level", "image": "images/game_type/survival.png",
         "caption": "Unbuilt", "description": "Not yet."}])";
    startOnTitle();
    openChooser();
    click("buttons.choose");
    settle();
    EXPECT_EQ(scene(), SceneCommon::SURVIVAL_CHOOSER_SCENE) << "no error, no level";
    EXPECT_EQ(controls::Toast::shown().size(), 1u);
    const platform::Point card = centreOf("survival1");
    h->touch(platform::TouchPhase::began, card.x, card.y);
    h->step();
    for (int i = 1; i <= 3; ++i) {
        h->touch(platform::TouchPhase::moved, card.x + i, card.y);
        h->step();
    }
    // The toast from the button is still listed, so a size of 2 means one new toast for the four
    // events, one began and three moved.
    EXPECT_EQ(controls::Toast::shown().size(), 2u) << "one toast for the touch, not one for each of its events";
    h->touch(platform::TouchPhase::ended, card.x + 3, card.y);
    h->step();
    // Once the level is there, the same button starts it.
    standInFor(UNBUILT);
    // The scene was registered while the chooser was already open, so this also shows that the
    // level is looked up at the press and not once on entry.
    click("buttons.choose");
    settle();
    EXPECT_EQ(launched, (std::vector<std::string>{UNBUILT}));
}

TEST_F(SurvivalChooser, TheBackButtonTheBackKeyAndBReturnToTheGameType) {
    expectEveryWayBack(SceneCommon::SURVIVAL_CHOOSER_SCENE, scenes::GAME_TYPE_SCENE);
}

}  // namespace

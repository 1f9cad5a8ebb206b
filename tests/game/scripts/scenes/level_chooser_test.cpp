// The level chooser: the grid's rows and margins, open and locked cells, stars from the best
// score, a press that slides off, the map's markers, card and Choose, the entry focus from the
// results (a step to the new level) and from the pause overlay, a pan that lifts over the
// selected marker (not a tap: nothing launches), the pad, and the camera that a leaving level or
// the chooser itself must not end for the scene coming in.
#include "scripts/scenes/level_chooser.h"

#include <cmath>

#include "game/scripts/scenes/chooser_game_fixture.h"
#include "scripts/controls/toast.h"
#include "scripts/engine/camera.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/scenes/overworld_editor.h"
#include "scripts/scenes/title.h"
#include "scripts/services/level_loader.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/utils/screen.h"

namespace {

using namespace choosertest;
namespace Camera = engine::Camera;
namespace Screen = utils::Screen;

constexpr int MAP_WORLD = 1;   // paradise has an overworld
constexpr int GRID_WORLD = 4;  // the testering world has none (development builds)
constexpr const char* FIRST_LEVEL_SCENE = "r/worlds/paradise/levels/1-1/level";
// A level of world 2 whose script is not in the game yet.
constexpr int UNWRITTEN_WORLD = 2;
constexpr int UNWRITTEN_LEVEL = 2;
constexpr const char* UNWRITTEN_LEVEL_SCENE = "r/worlds/inferno/levels/2-2/level";

TEST(LevelGrid, FourCellsARowInLandscapeThreeInPortraitEachWithItsMargin) {
    const struct {
        double width, height;
        int perRow;
        double margin;
    } cases[] = {{568, 320, 4, 21}, {640, 360, 4, 30}, {427, 320, 4, 3}, {320, 568, 3, 3}, {360, 640, 3, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(scenes::levelCellsPerRow(c.width, c.height), c.perRow) << c.width << " x " << c.height;
        EXPECT_EQ(scenes::levelCellMargin(c.width, c.perRow), c.margin) << c.width << " x " << c.height;
    }
}

struct LevelChooser : ChooserGame {
    // Where a launched level went: the stand-ins registered for the first levels.
    std::vector<std::string> launched;

    LevelChooser() { Globals::dev() = true; }

    scenes::LevelChooserScene& chooser() { return screen<scenes::LevelChooserScene>(); }
    void standInFor(const std::string& levelScene) {
        game->scenes().registerScene(levelScene, [this, levelScene] {
            launched.push_back(levelScene);
            return std::make_unique<platform::Scene>();
        });
    }
    void openWorld(int world, std::optional<int> unlockedLevelIndex = {}, std::optional<int> levelIndex = {}) {
        open(SceneCommon::LEVEL_CHOOSER_SCENE, scenes::LevelChooserParams{.worldIndex = world,
                                                                          .unlockedLevelIndex = unlockedLevelIndex,
                                                                          .levelIndex = levelIndex});
    }
    std::optional<int> selected() { return chooser().selectedLevel(); }
    std::optional<int> cardLevel() { return chooser().card() ? std::optional<int>(chooser().card()->levelIndex()) : std::nullopt; }
    platform::Point viewCentre() {
        const engine::ViewportInfo v = Camera::getViewportInfo();
        return {v.x, v.y};
    }
    void tapAt(const platform::Point& p) {
        h->tap(p.x, p.y);
        h->step();
    }
};

TEST_F(LevelChooser, AFreshGridWorldOpensLevelOneAloneAndItsCellLaunchesIt) {
    startOnTitle();
    openWorld(GRID_WORLD);
    ASSERT_FALSE(chooser().showsMap());
    const auto& cells = chooser().cells();
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_TRUE(cells[0]->unlocked());
    for (std::size_t i = 1; i < cells.size(); ++i) {
        EXPECT_FALSE(cells[i]->unlocked()) << i;
        EXPECT_EQ(cells[i]->caption()->getText(), "Locked");
    }
    EXPECT_EQ(cells[0]->caption()->getText(), "Follow Test");
    // Four a row on the desktop's landscape screen, 155 apart.
    const double m = scenes::levelCellMargin(Screen::width(), 4);
    EXPECT_NEAR(cells[1]->layout()->getLeft(), m + 2 * m + 100, 1e-9);
    EXPECT_NEAR(cells[4]->layout()->getTop(), 155, 1e-9);
    EXPECT_EQ(selected(), 1) << "the highest open level";

    // A locked cell does nothing; an open one launches its level.
    standInFor("r/worlds/testering/levels/follow_test/follow_test");
    tapAt(centreOf("level2"));
    settle();
    EXPECT_TRUE(launched.empty());
    tapAt(centreOf("level1"));
    settle();
    EXPECT_EQ(launched, (std::vector<std::string>{"r/worlds/testering/levels/follow_test/follow_test"}));
}

TEST_F(LevelChooser, APressThatSlidesOffTheCellLaunchesNothing) {
    startOnTitle();
    openWorld(GRID_WORLD);
    standInFor("r/worlds/testering/levels/follow_test/follow_test");
    const auto& cell = chooser().cells()[0];
    const platform::Point c = centreOf("level1");
    h->touch(platform::TouchPhase::began, c.x, c.y);
    h->step();
    EXPECT_TRUE(cell->held());
    EXPECT_EQ(std::get<components::ColorList>(*cell->background()->getColor()), (components::ColorList{255, 255, 255, 255}));
    h->touch(platform::TouchPhase::moved, c.x + 80, c.y);
    h->step();
    h->touch(platform::TouchPhase::ended, c.x + 80, c.y);
    h->step();
    settle();
    EXPECT_TRUE(launched.empty());
    EXPECT_FALSE(cell->held());
    EXPECT_EQ(std::get<components::ColorList>(*cell->background()->getColor()), (components::ColorList{255, 255, 255, 128}));
}

TEST_F(LevelChooser, StarsFollowTheBestScoreAndALevelWithoutOneHasNone) {
    startOnTitle();
    services::LevelManagement& levels = services::LevelManagement::shared();
    levels.unlockLevel(GRID_WORLD, 2);
    levels.unlockLevel(GRID_WORLD, 3);
    levels.recordHighScore(GRID_WORLD, 1, 0);
    levels.recordHighScore(GRID_WORLD, 2, 80);
    openWorld(GRID_WORLD);
    const auto& cells = chooser().cells();
    EXPECT_EQ(cells[0]->stars(), 0) << "a score of 0 still draws four empty stars";
    EXPECT_NE(find("level1.star4"), nullptr);
    EXPECT_EQ(cells[1]->stars(), 3);
    EXPECT_EQ(cells[2]->stars(), std::nullopt);
    EXPECT_EQ(find("level3.star1"), nullptr);
    EXPECT_EQ(selected(), 3) << "the highest open level";
}

TEST_F(LevelChooser, EntryFocusFromTheResultsStepsToTheNewLevelAndFromPauseStaysOnItsLevel) {
    startOnTitle();
    for (int level = 2; level <= 5; ++level) services::LevelManagement::shared().unlockLevel(GRID_WORLD, level);
    const struct {
        const char* from;
        std::optional<int> unlocked, paused;
        int first, later;
    } cases[] = {{"results of level 3", 4, std::nullopt, 3, 4},
                 {"results, both given", 3, 5, 2, 3},
                 {"pause of level 5", std::nullopt, 5, 5, 5},
                 {"pause of a level past the list", std::nullopt, 40, 5, 5},
                 {"the world chooser", std::nullopt, std::nullopt, 5, 5},
                 {"an unlocked index of 0", 0, std::nullopt, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        game->scenes().gotoScene(SceneCommon::LEVEL_CHOOSER_SCENE,
                                 {.effect = "zoomInOutFade",
                                  .time = 300,
                                  .params = scenes::LevelChooserParams{
                                      .worldIndex = GRID_WORLD, .unlockedLevelIndex = c.unlocked, .levelIndex = c.paused}});
        stepMs(400);  // entered; less than half a second since
        EXPECT_EQ(selected(), c.first);
        stepMs(500);
        EXPECT_EQ(selected(), c.later);
    }
}

TEST_F(LevelChooser, AnEntryWithoutAWorldShowsTheEarlierWorldAgain) {
    startOnTitle();
    openWorld(GRID_WORLD);
    open(scenes::GAME_TYPE_SCENE);
    open(SceneCommon::LEVEL_CHOOSER_SCENE);
    EXPECT_EQ(chooser().worldIndex(), GRID_WORLD);
}

TEST_F(LevelChooser, TheMapShowsAMarkerPerLevelAndTheSelectedLevelsCardWithChoose) {
    startOnTitle();
    openWorld(MAP_WORLD);
    ASSERT_TRUE(chooser().showsMap());
    const std::size_t levelCount = services::LevelManagement::shared().getLevels(MAP_WORLD).size();
    EXPECT_EQ(chooser().markers().size(), levelCount);
    // Fresh documents: level 1 open and nothing else.
    for (const auto& marker : chooser().markers()) EXPECT_EQ(marker->unlocked(), marker->levelIndex() == 1) << marker->levelIndex();
    EXPECT_EQ(selected(), 1);
    stepMs(300);
    EXPECT_EQ(cardLevel(), 1);
    ASSERT_NE(chooser().cardChoose(), nullptr) << "an open level's card has Choose";
    EXPECT_TRUE(chooser().card()->unlocked());
    // The view is centred on level 1's marker.
    const auto& first = chooser().markers()[0];
    EXPECT_NEAR(viewCentre().x, first->centreX(), 1e-6);
    EXPECT_NEAR(viewCentre().y, first->centreY(), 1e-6);
    EXPECT_EQ(chooser().editButton() != nullptr, true) << "a development build in the simulator";

    // The next arrow selects level 2: locked, its card has no Choose and a tap on it does nothing.
    click("arrow.next");
    stepMs(600);
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(cardLevel(), 2);
    EXPECT_EQ(chooser().cardChoose(), nullptr);
    EXPECT_NEAR(viewCentre().x, chooser().markers()[1]->centreX(), 1e-6) << "the camera glided to it";
    tapAt(centreOf("marker2"));
    settle();
    EXPECT_EQ(scene(), SceneCommon::LEVEL_CHOOSER_SCENE);
    // The previous arrow wraps from the first level to the last.
    click("arrow.previous");
    click("arrow.previous");
    EXPECT_EQ(selected(), static_cast<int>(levelCount));
}

TEST_F(LevelChooser, TwoQuickFocusChangesShowOnlyTheSecondLevelsCard) {
    startOnTitle();
    for (int level = 2; level <= 3; ++level) services::LevelManagement::shared().unlockLevel(MAP_WORLD, level);
    openWorld(MAP_WORLD, std::nullopt, 1);
    stepMs(300);
    ASSERT_EQ(cardLevel(), 1);
    press("Right");
    press("Right");
    stepMs(100);
    EXPECT_EQ(cardLevel(), 1) << "still fading out";
    stepMs(400);
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(cardLevel(), 3);
    int cards = 0;
    for (const auto& child : chooser().layout()->children())
        if (child.component && child.component->display.primaryObject->name == "levelCard") ++cards;
    EXPECT_EQ(cards, 1);
}

TEST_F(LevelChooser, APanThatLiftsOverTheSelectedMarkerLaunchesNothingATapDoes) {
    startOnTitle();
    standInFor(FIRST_LEVEL_SCENE);
    openWorld(MAP_WORLD);
    stepMs(300);
    ASSERT_EQ(selected(), 1);
    const platform::Point marker = centreOf("marker1");
    // Down on the marker, the map dragged away and back: the finger lifts over the marker again.
    h->touch(platform::TouchPhase::began, marker.x, marker.y);
    h->step();
    for (const double dx : {10.0, 20.0, 30.0, 40.0, 30.0, 20.0, 10.0, 0.0}) {
        h->touch(platform::TouchPhase::moved, marker.x + dx, marker.y);
        h->step();
    }
    const platform::Point after = centreOf("marker1");
    EXPECT_NEAR(after.x, marker.x, 2) << "the map came back under the finger";
    h->touch(platform::TouchPhase::ended, marker.x, marker.y);
    h->step();
    settle();
    EXPECT_TRUE(launched.empty()) << "a pan is not a tap";
    EXPECT_EQ(scene(), SceneCommon::LEVEL_CHOOSER_SCENE);

    // Nor does a pan that lifts over another marker select it: with level 2 selected (and the
    // view on it), level 1's marker stands clear of the card and the buttons.
    press("Right");
    stepMs(600);
    ASSERT_EQ(selected(), 2);
    const platform::Point other = centreOf("marker1");
    h->touch(platform::TouchPhase::began, other.x, other.y);
    h->step();
    for (const double dy : {-15.0, -30.0, -15.0, 0.0}) {
        h->touch(platform::TouchPhase::moved, other.x, other.y + dy);
        h->step();
    }
    h->touch(platform::TouchPhase::ended, other.x, other.y);
    h->step();
    EXPECT_EQ(selected(), 2);

    // A tap on another marker selects it; a tap on the selected one launches it when it is open.
    tapAt(centreOf("marker1"));
    EXPECT_EQ(selected(), 1);
    stepMs(600);  // the camera glides to it
    tapAt(centreOf("marker1"));
    settle();
    EXPECT_EQ(launched, (std::vector<std::string>{FIRST_LEVEL_SCENE}));
}

TEST_F(LevelChooser, APadHidesTheArrowsMovesThroughTheMarkersAndLaunchesWithA) {
    startOnTitle("ouya", true);
    standInFor(FIRST_LEVEL_SCENE);
    openWorld(MAP_WORLD);
    EXPECT_FALSE(chooser().previousArrow()->isVisible());
    EXPECT_FALSE(chooser().nextArrow()->isVisible());
    button(DPAD_RIGHT);
    EXPECT_EQ(selected(), 2);
    button(A);  // level 2 is locked
    settle();
    EXPECT_TRUE(launched.empty());
    button(DPAD_LEFT);
    EXPECT_EQ(selected(), 1);
    button(A);
    settle();
    EXPECT_EQ(launched, (std::vector<std::string>{FIRST_LEVEL_SCENE}));
}

TEST_F(LevelChooser, AnOpenLevelWhoseScriptIsNotInTheGameYetSaysSoAndStaysHere) {
    startOnTitle("ouya", true);
    services::LevelManagement::shared().unlockLevel(UNWRITTEN_WORLD, UNWRITTEN_LEVEL);
    openWorld(UNWRITTEN_WORLD);
    ASSERT_EQ(selected(), UNWRITTEN_LEVEL);
    button(A);
    settle();
    EXPECT_EQ(scene(), SceneCommon::LEVEL_CHOOSER_SCENE) << "no error, no level";
    EXPECT_EQ(controls::Toast::shown().size(), 1u);
    // Once the level is there, the same press launches it.
    standInFor(UNWRITTEN_LEVEL_SCENE);
    button(A);
    settle();
    EXPECT_EQ(launched, (std::vector<std::string>{UNWRITTEN_LEVEL_SCENE}));
}

TEST_F(LevelChooser, ThePadsTriggerOnAGridCellTapsItAndBGoesBackToTheWorlds) {
    startOnTitle("ouya", true);
    standInFor("r/worlds/testering/levels/follow_test/follow_test");
    openWorld(GRID_WORLD);
    button(DPAD_DOWN);
    EXPECT_EQ(selected(), 2);
    button(A);  // locked: nothing
    settle();
    EXPECT_TRUE(launched.empty());
    button(B);
    settle();
    EXPECT_EQ(scene(), SceneCommon::WORLD_CHOOSER_SCENE);
    openWorld(GRID_WORLD);
    button(A);
    settle();
    EXPECT_EQ(launched, (std::vector<std::string>{"r/worlds/testering/levels/follow_test/follow_test"}));
}

TEST_F(LevelChooser, BackAndTheBackKeyReturnToTheWorldChooser) {
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "Back button");
        startOnTitle();
        openWorld(MAP_WORLD);
        h->step();
        if (key) press("Backspace");
        else click("buttons.back");
        settle();
        EXPECT_EQ(scene(), SceneCommon::WORLD_CHOOSER_SCENE);
        game.reset();
        h.reset();
    }
}

// The scene coming in is created before the one leaving exits: each ends only its own camera.
TEST_F(LevelChooser, ALeavingLevelLeavesTheMapItsCamera) {
    startOnTitle();
    services::LevelLoader::launchLevel(GRID_WORLD, 1);
    stepMs(1500);
    h->tap(545, 295);  // the equipment overlay's Play, in the bottom right corner, starts the loading
    h->step();
    stepMs(3000);
    ASSERT_TRUE(Camera::isInitialized()) << "the level's camera";
    const engine::CameraOwner levels = Camera::owner();
    // As the pause overlay's map button goes.
    openWorld(MAP_WORLD);
    ASSERT_TRUE(Camera::isInitialized()) << "the level's teardown ended the chooser's camera";
    EXPECT_EQ(Camera::owner(), chooser().cameraOwner());
    EXPECT_NE(Camera::owner(), levels);
    EXPECT_NO_THROW(Camera::getViewportInfo());
}

TEST_F(LevelChooser, TheChooserLeavesTheEditorItsCamera) {
    startOnTitle();
    openWorld(MAP_WORLD);
    ASSERT_NE(chooser().editButton(), nullptr);
    click("buttons.edit");
    settle();
    ASSERT_EQ(scene(), scenes::OVERWORLD_EDITOR_SCENE);
    ASSERT_TRUE(Camera::isInitialized()) << "the chooser's teardown ended the editor's camera";
    EXPECT_EQ(Camera::owner(), screen<scenes::OverworldEditorScene>().cameraOwner());
    // And back: the editor's exit ends its own camera; the world chooser has none.
    click("buttons.back");
    settle();
    EXPECT_EQ(scene(), SceneCommon::WORLD_CHOOSER_SCENE);
    EXPECT_FALSE(Camera::isInitialized());
}

TEST_F(LevelChooser, TheEditButtonBelongsToDevelopmentBuildsInTheSimulatorOnMaps) {
    const struct {
        const char* what;
        bool dev;
        const char* profile;
        int world;
        bool shown;
    } cases[] = {{"dev, simulator, map", true, "desktop", MAP_WORLD, true},
                 {"player's build", false, "desktop", MAP_WORLD, false},
                 {"a phone", true, "android-phone", MAP_WORLD, false},
                 {"a grid world", true, "desktop", GRID_WORLD, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::dev() = c.dev;
        startOnTitle(c.profile);
        openWorld(c.world);
        EXPECT_EQ(chooser().editButton() != nullptr, c.shown);
        game.reset();
        h.reset();
    }
}

}  // namespace

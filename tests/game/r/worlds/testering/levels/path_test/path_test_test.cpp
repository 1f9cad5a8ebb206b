// The path-following scene in the whole game: who walks, a tap and a drawn line sending him, the
// camera gestures that draw nothing, the pause button, and leaving without a trace.
#include "r/worlds/testering/levels/path_test/path_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/scripts/engine/world_test_support.h"
#include "game/scripts/levels/level_game.h"
#include "scripts/engine/camera.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/utils/screen.h"

namespace {

namespace World = engine::World;
using Phase = platform::TouchPhase;
using levels::testering::PathTestScene;

constexpr const char* PATH_SCENE = "r/worlds/testering/levels/path_test/path_test";

struct ScreenPoint {
    double x, y;
};

// Measured in map units from the entity's own position. The tests count the walker as arrived when
// this is under 24.
double distance(const engine::Entity& e, const map::MapPoint& p) { return std::hypot(e.x - p.x, e.y - p.y); }

// Injected touches reach the game at whole device pixels: a point lands within a map unit or so
// of where it was aimed.
constexpr double TOUCH_SLACK = 1.5;

// The size check comes first because the loop indexes both lists by the length of `actual`. A
// failed ASSERT returns from this helper alone; the calling test goes on.
void expectNear(const std::vector<map::MapPoint>& actual, const std::vector<map::MapPoint>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, TOUCH_SLACK) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, TOUCH_SLACK) << "point " << i;
    }
}

class PathScene : public leveltest::LevelGame {
protected:
    // The scene is registered but not entered, so a test can take stock of the game on the title
    // screen first. The generator is seeded after the title is reached, so random draws made on
    // the way there do not alter what the scene gets.
    void SetUp() override {
        start();
        toTitle();
        utils::sharedRandom().seed(7);
        scenes().registerScene(PATH_SCENE, levels::testering::pathTest());
    }
    // Waits 400 against a transition time of 300, so the checks that follow do not run in the
    // middle of the zoom.
    void enterScene() {
        scenes().gotoScene(PATH_SCENE, {.effect = "zoomInOutFade", .time = 300});
        settle(400);
        ASSERT_NE(pathScene(), nullptr);
    }
    // Null whenever another scene is current, as after leave(). walker() goes through this
    // pointer, so it may be called only while the path scene is showing.
    PathTestScene* pathScene() { return dynamic_cast<PathTestScene*>(scenes().currentScene()); }
    engine::Entity* walker() { return World::resolve(pathScene()->walker()); }

    // A screen point `dx`, `dy` content units from the screen's centre, where the walker stands
    // when the scene starts.
    static ScreenPoint fromCentre(double dx, double dy) { return {utils::Screen::centerX() + dx, utils::Screen::centerY() + dy}; }
    // The answer holds for the view as it is now: once the camera moves, the same screen point
    // lies over another map point. A map must be loaded, so call this only inside the scene.
    static map::MapPoint mapPoint(const ScreenPoint& s) {
        const platform::Point p = World::getMap()->screenToMapCoordinates(s.x, s.y);
        return {p.x, p.y};
    }
    // One finger down on the first point, moving over the others, lifted on the last; one event a
    // frame. Returns the map points under the finger.
    std::vector<map::MapPoint> draw(const std::vector<ScreenPoint>& line) {
        std::vector<map::MapPoint> under;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Read before the touch and the step, since a step can move the view and the point
            // under the finger with it.
            under.push_back(mapPoint(line[i]));
            // Two points give began, ended; three give began, moved, ended. A single point would
            // be began alone, a finger never lifted, so a line needs at least two points, and a
            // tap is the same point twice.
            const Phase phase = i == 0 ? Phase::began : i + 1 == line.size() ? Phase::ended : Phase::moved;
            h->touch(phase, line[i].x, line[i].y);
            h->step();
        }
        return under;
    }
};

TEST_F(PathScene, TheWalkerIsTheMapsHeroWithTheCameraOnHimAndTheWorldRunning) {
    enterScene();
    const engine::Entity* hero = walker();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name, "player-01");
    EXPECT_TRUE(hero->isCategory({Enums::EntityCategory::HERO}));
    EXPECT_FALSE(World::isPaused());
    const int tick = World::getCurrentTick();
    stepMs(1000);
    // Only a lower bound, so the check does not hang on where within a tick the second began.
    EXPECT_GE(World::getCurrentTick(), tick + 9);
    const engine::ViewportInfo view = engine::Camera::getViewportInfo();
    EXPECT_NEAR(view.x, hero->x, 1);
    EXPECT_NEAR(view.y, hero->y, 1);
    EXPECT_DOUBLE_EQ(view.scale, 0.5);
}

// Who walks is chosen on a running World: the first living hero, else a Vido Enthusiast made
// for the purpose.
struct WalkerCase {
    const char* name;
    std::vector<bool> heroesAlive;  // heroes registered in this order, living or not
    // An index into `heroesAlive`, which also indexes the handles the test collects, because
    // heroes are added in that order.
    std::optional<std::size_t> chosen;  // which of them walks; none: a new Vido Enthusiast
};

// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const WalkerCase& c, std::ostream* out) { *out << c.name; }

// Runs on a bare World without the game or its menus: findOrMakeWalker() is static and needs no
// scene.
class PathSceneWalker : public testing::TestWithParam<WalkerCase> {};

TEST_P(PathSceneWalker, IsTheFirstLivingHeroElseANewVidoEnthusiastAt600By600) {
    worldtest::WorldRun run;
    engine::EntityTypeLookup kinds;
    // Gives "mob-01" an entity type in this World, so the branch that makes a new walker has
    // something to build.
    kinds["mob-01"] = {worldtest::named<worldtest::Walker>("mob-01"), nullptr};
    run.init(7, kinds);
    std::vector<engine::EntityHandle> heroes;
    for (bool alive : GetParam().heroesAlive) {
        // Heroes stand at 300, 300, away from the 600, 600 expected of a new walker, so the
        // position also tells the two apart.
        heroes.push_back(run.add("walker", 300, 300, {{"categories", utils::Value::array({"hero"})}}));
        run.entity<worldtest::Walker>(heroes.back())->alive = alive;
    }
    // Counted with the dead heroes included. In "OnlyDead" the count must go from before to before
    // + 1: the dead hero is neither chosen nor removed. In "DeadThenLiving" hero 1 is chosen and
    // the count stays.
    const std::size_t before = World::entityCount();
    const engine::EntityHandle walker = PathTestScene::findOrMakeWalker();
    const engine::Entity* chosen = World::resolve(walker);
    ASSERT_NE(chosen, nullptr);
    if (GetParam().chosen) {
        EXPECT_EQ(walker, heroes[*GetParam().chosen]);
        EXPECT_EQ(World::entityCount(), before);
    } else {
        EXPECT_EQ(chosen->name, "mob-01");
        EXPECT_EQ(chosen->x, 600);
        EXPECT_EQ(chosen->y, 600);
        EXPECT_EQ(World::entityCount(), before + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PathSceneWalker,
                         testing::Values(WalkerCase{"NoHero", {}, std::nullopt},
                                         WalkerCase{"OneLiving", {true}, 0},
                                         WalkerCase{"DeadThenLiving", {false, true}, 1},
                                         WalkerCase{"OnlyDead", {false}, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// A touch of fewer than four events sends the walker to where it was lifted, by the path planner.
struct ShortTouch {
    const char* name;
    std::vector<ScreenPoint> line;
};

void PrintTo(const ShortTouch& c, std::ostream* out) { *out << c.name; }

// PathScene already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class PathSceneShortTouch : public PathScene, public testing::WithParamInterface<ShortTouch> {};

TEST_P(PathSceneShortTouch, SendsTheWalkerToTheLastPointWithAMoveOrder) {
    enterScene();
    const std::vector<map::MapPoint> under = draw(GetParam().line);
    const map::MapPoint target = under.back();
    expectNear(pathScene()->drawnPoints(), under);
    engine::Order* order = walker()->getCurrentOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->type, Enums::OrderType::MOVE);
    // A coordinate missing from the order reads as -1 and shows up as a mismatch, where
    // dereferencing an empty optional would be undefined.
    expectNear({{order->x.value_or(-1), order->y.value_or(-1)}}, {target});
    stepMs(4000);
    EXPECT_LT(distance(*walker(), target), 24) << walker()->x << ", " << walker()->y;
    EXPECT_FALSE(walker()->hasOrders()) << "the MOVE ends when he is there";
}

// Every case lifts at the same spot, but the last two begin elsewhere, so a walker sent to the
// first point would fail them. "ThreeEvents" is the longest touch still below four.
INSTANTIATE_TEST_SUITE_P(Cases, PathSceneShortTouch,
                         testing::Values(ShortTouch{"Tap", {{244.4, 100}, {244.4, 100}}},
                                         ShortTouch{"TwoPlaces", {{300, 200}, {244.4, 100}}},
                                         ShortTouch{"ThreeEvents", {{300, 200}, {330, 150}, {244.4, 100}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathScene, ADrawnLineOfFourOrMorePointsIsWalkedPointByPointInOrder) {
    enterScene();
    // Right, right, up, back left: walking straight to the end would pass none of the corners.
    const std::vector<ScreenPoint> line{fromCentre(18, -10), fromCentre(98, -10), fromCentre(198, -10), fromCentre(198, -90),
                                        fromCentre(118, -90)};
    const std::vector<map::MapPoint> under = draw(line);
    expectNear(pathScene()->drawnPoints(), under);
    EXPECT_FALSE(walker()->hasOrders()) << "a drawn line is walked as drawn, not planned by an order";
    ASSERT_TRUE(walker()->movement()->movement.path);
    // Compared exactly, since both sides are the scene's own points; only the comparison with the
    // aimed points needs the touch slack.
    EXPECT_EQ(*walker()->movement()->movement.path, pathScene()->drawnPoints());

    // The frame at which he first comes within 24 units of each point.
    std::vector<std::optional<int>> reached(under.size());
    for (int frame = 0; frame < 300; ++frame) {
        h->step();
        for (std::size_t i = 0; i < under.size(); ++i)
            if (!reached[i] && distance(*walker(), under[i]) < 24) reached[i] = frame;
    }
    for (std::size_t i = 0; i < under.size(); ++i) {
        ASSERT_TRUE(reached[i]) << "point " << i << " (" << under[i].x << ", " << under[i].y << ") never reached";
        if (i > 0) {
            // Strictly later, so two points reached in one frame fail. Points of the line must
            // therefore stay more than 48 map units apart, or their 24-unit circles overlap.
            EXPECT_GT(*reached[i], *reached[i - 1]) << "point " << i << " before point " << i - 1;
        }
    }
    EXPECT_LT(distance(*walker(), under.back()), 24);
}

// Two fingers move the view; nothing they do is drawn or sends the walker.
struct TwoFingers {
    const char* name;
    double leftStep, rightStep;  // each finger's move along x on every frame
    bool pans, zooms;
};

void PrintTo(const TwoFingers& c, std::ostream* out) { *out << c.name; }

class PathSceneTwoFingers : public PathScene, public testing::WithParamInterface<TwoFingers> {};

TEST_P(PathSceneTwoFingers, MoveTheViewAndDrawNothing) {
    enterScene();
    // The hero's starting place is kept as a fixed map point and projected again afterwards, so a
    // change on screen comes from the camera and not from his walking.
    const map::MapPoint hero{walker()->x, walker()->y};
    const platform::Point before = World::getMap()->mapToScreenCoordinates(hero.x, hero.y);
    const double scaleBefore = engine::Camera::getViewportInfo().scale;
    double left = 200, right = 300;
    const double y = 200;
    // Both fingers go down before the first step, under different ids, so no frame passes with one
    // finger alone, which could count as the start of a line.
    h->touch(Phase::began, left, y, 1);
    h->touch(Phase::began, right, y, 2);
    h->step();
    for (int move = 0; move < 12; ++move) {
        left += GetParam().leftStep;
        right += GetParam().rightStep;
        h->touch(Phase::moved, left, y, 1);
        h->touch(Phase::moved, right, y, 2);
        h->step();
    }
    h->touch(Phase::ended, left, y, 1);
    h->touch(Phase::ended, right, y, 2);
    h->step(10);
    EXPECT_TRUE(pathScene()->drawnPoints().empty());
    EXPECT_FALSE(walker()->hasOrders());
    EXPECT_FALSE(walker()->movement()->isMoving());
    const platform::Point after = World::getMap()->mapToScreenCoordinates(hero.x, hero.y);
    const double scaleAfter = engine::Camera::getViewportInfo().scale;
    // Checked both ways: a pinch must leave the point within 5 units along x, and a drag must
    // leave the scale within 0.01.
    EXPECT_EQ(std::abs(after.x - before.x) > 5, GetParam().pans) << before.x << " -> " << after.x;
    EXPECT_EQ(std::abs(scaleAfter - scaleBefore) > 0.01, GetParam().zooms) << scaleBefore << " -> " << scaleAfter;
}

// Over twelve moves "DragTogether" takes the fingers from 200 and 300 to 152 and 252, the gap
// still 100. "PinchApart" ends at 152 and 348: the gap grows to 196 while the midpoint stays at
// 250.
INSTANTIATE_TEST_SUITE_P(Cases, PathSceneTwoFingers,
                         testing::Values(TwoFingers{"DragTogether", -4, -4, true, false},
                                         TwoFingers{"PinchApart", -4, 4, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathScene, ThePauseButtonPausesTheWorldAndTheResumeButtonInItsPlaceResumesIt) {
    enterScene();
    ASSERT_NE(find("pauseButton"), nullptr);
    EXPECT_TRUE(find("pauseButton")->isVisible());
    EXPECT_FALSE(find("resumeButton")->isVisible());

    click("pauseButton");
    EXPECT_TRUE(World::isPaused());
    EXPECT_FALSE(find("pauseButton")->isVisible());
    EXPECT_TRUE(find("resumeButton")->isVisible());
    EXPECT_TRUE(pathScene()->drawnPoints().empty()) << "the button's tap draws nothing";

    // Sent while paused, the walker stands until the World runs again.
    const ScreenPoint target = fromCentre(-40, -60);
    // Worked out before the walk, because the view may have moved by the time he arrives.
    const map::MapPoint goal = mapPoint(target);
    const map::MapPoint start{walker()->x, walker()->y};
    const int tick = World::getCurrentTick();
    draw({target, target});
    stepMs(2000);
    EXPECT_EQ(World::getCurrentTick(), tick);
    EXPECT_EQ(walker()->x, start.x);
    EXPECT_EQ(walker()->y, start.y);

    click("resumeButton");
    EXPECT_FALSE(World::isPaused());
    EXPECT_TRUE(find("pauseButton")->isVisible());
    EXPECT_FALSE(find("resumeButton")->isVisible());
    stepMs(4000);
    // Reaching the goal shows that the order given during the pause was kept, and that the tap on
    // the resume button did not send him elsewhere.
    EXPECT_LT(distance(*walker(), goal), 24);
}

TEST_F(PathScene, EnteredDrawnOnAndLeftTwiceLeavesNothingBehind) {
    // Taken once, before the first entry, and compared after both rounds, so anything left by
    // either one shows.
    const leveltest::Holdings before = holdings();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        enterScene();
        EXPECT_GT(World::entityCount(), 0u);
        draw({fromCentre(18, -10), fromCentre(98, -10), fromCentre(198, -10), fromCentre(198, -90)});
        // The second round leaves with the World paused, so leaving is tried from both states.
        if (round == 1) click("pauseButton");
        stepMs(1000);
        leave();
        EXPECT_EQ(scene(), SceneCommon::TITLE_SCENE);
        EXPECT_EQ(World::getMap(), nullptr);
        EXPECT_FALSE(engine::Camera::isInitialized());
        EXPECT_EQ(holdings(), before);
    }
}

}  // namespace

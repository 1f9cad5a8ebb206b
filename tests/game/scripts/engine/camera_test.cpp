// The camera: where the view centre lands for layout and composite content, moves with time,
// speed and bounds and their cancellation, zooms, the three follow modes and the anchored
// offset, the return to the anchor, the night overlay's sizes and fade, and that nothing it
// started runs on once it is destroyed. Time is the harness's manual clock.
#include "scripts/engine/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/scripts/engine/world_test_support.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/utils/screen.h"
#include "support/game_harness.h"

namespace {

namespace Camera = engine::Camera;
using engine::AnchorMode;
using engine::CameraMoveParams;
using engine::DisplayBounds;
using engine::ResumeAnchoringParams;
using engine::ZoomParams;

// The centre of this content is 500, 400, which is where a fresh camera looks; many expected
// values below start from that point.
constexpr double WIDTH = 1000, HEIGHT = 800;  // the content's size
constexpr double NEAR = 1e-6;
const std::string NIGHT(Enums::CameraOverlay::NIGHT);

// Replaces the shared screen metrics and leaves the other fields at their defaults. Called in the
// middle of a test it stands for a resize or a turned device.
void screenOf(double width, double height) {
    platform::ScreenMetrics metrics;
    metrics.contentWidth = width;
    metrics.contentHeight = height;
    utils::Screen::update({.metrics = metrics});
}

// The view centre.
platform::Point centre() {
    // Throws when there is no camera, so it is used only between init and destroy.
    const engine::ViewportInfo v = Camera::getViewportInfo();
    return {v.x, v.y};
}

// The two kinds of content need different handling: the layout is created with a width and height,
// the composite with none, yet a content point has to mean the same place in both.
enum class ContentKind { layout, composite };

// Drives the camera through its namespace functions. The camera is shared state and not a member,
// so each test has to leave none behind; time moves only when a test calls after().
class CameraTest : public testing::Test {
protected:
    CameraTest() {
        screenOf(480, 320);
        after(0);  // the transitions' clock starts here
    }
    // Also runs when the test has already destroyed its camera, and before the harness goes,
    // because a destructor's body comes ahead of the members' destruction.
    ~CameraTest() override { Camera::destroy(); }

    // A camera on a fresh parent showing content of WIDTH x HEIGHT.
    void start(ContentKind kind = ContentKind::layout, DisplayBounds bounds = {}) {
        // Tests call start() repeatedly to get a fresh camera for each case. The new init replaces
        // the camera before it, so zoom, position and anchor begin anew.
        parent = components::AbsoluteLayout::create();
        Camera::init({.parent = parent, .width = WIDTH, .height = HEIGHT, .displayBounds = bounds});
        if (kind == ContentKind::layout) {
            components::LayoutParams params;
            params.width = WIDTH;
            params.height = HEIGHT;
            content = components::AbsoluteLayout::create(params);
        } else {
            content = components::Composite::create();
        }
        Camera::setContent(content);
    }
    // A display object at a content point.
    std::shared_ptr<components::Composite> marker(double x, double y) {
        // Being a child of the content, the marker pans and zooms with it, so its global
        // coordinates show where a content point lands on the screen.
        components::ComponentParams params;
        params.parent = content;
        auto made = components::Composite::create(params);
        made->setX(x);
        made->setY(y);
        return made;
    }
    // The clock moves on by `ms` and one frame runs.
    void after(double ms) {
        // The clock moves first so that the frame sees the new time. Transitions follow the clock
        // and not the number of frames: after(500) is a single frame that carries a tween 500 ms
        // on.
        h.clock().advance(ms);
        h.runtime().step();
    }
    // Reads only the horizontal scale; the test of setting and multiplying the zoom checks that
    // the vertical one equals it.
    static double zoomScale() { return Camera::displayContainers().zoomComposite->getXScale(); }

    harness::GameHarness h;
    std::shared_ptr<components::AbsoluteLayout> parent;
    components::ComponentPtr content;
};

// A macro, so that a failure is reported at the line of the caller. The point is evaluated once
// into p_, and the do/while makes the whole a single statement that is valid after an if.
#define EXPECT_POINT(point, ex, ey)          \
    do {                                     \
        const platform::Point p_ = (point);  \
        EXPECT_NEAR(p_.x, (ex), NEAR);       \
        EXPECT_NEAR(p_.y, (ey), NEAR);       \
    } while (false)

// Lifecycle and what others read

TEST_F(CameraTest, IsInitializedOnlyBetweenInitAndDestroyAndOffersTheMapNothingOutsideThat) {
    // Taken before any camera exists and used again after init and after destroy: the source has
    // to look the camera up at each call and not hold on to the one it was made with.
    const map::ViewportSource source = Camera::viewportSource();
    EXPECT_FALSE(Camera::isInitialized());
    EXPECT_FALSE(source().has_value());
    // Direct calls without a camera throw, while the source above answers with an empty optional,
    // so a map can ask at any time.
    EXPECT_THROW(Camera::getViewportInfo(), std::logic_error);
    EXPECT_THROW(Camera::move({.xDistance = 1}), std::logic_error);

    start();
    EXPECT_TRUE(Camera::isInitialized());
    Camera::zoom(0.5);
    Camera::move({.x = 300, .y = 200});
    const std::optional<map::ViewportInfo> seen = source();
    ASSERT_TRUE(seen.has_value());
    // The 480 x 320 screen at zoom 0.5 shows 480 / 0.5 = 960 by 320 / 0.5 = 640 content units.
    EXPECT_EQ(*seen, (map::ViewportInfo{300, 200, 960, 640}));

    Camera::destroy();
    EXPECT_FALSE(Camera::isInitialized());
    EXPECT_FALSE(source().has_value());
    // The caller's parent keeps the layers (they go with it); nothing else is forgotten on screen.
    EXPECT_EQ(parent->nbrOfChildren(), 1u);
    EXPECT_TRUE(content->isValid());
}

// Scenes that set the camera up at their creation (a level, the level chooser's map, the overworld
// editor) are created before the scene they replace exits: the leaving one's teardown must leave
// the newcomer's camera alone.
TEST_F(CameraTest, AnOwnerEndsOnlyTheCameraItMade) {
    // The second init takes over while the first owner is still around, as happens when a new
    // scene is created before the old one exits.
    const engine::CameraOwner leaving = Camera::init({.width = WIDTH, .height = HEIGHT});
    const engine::CameraOwner entering = Camera::init({.width = WIDTH, .height = HEIGHT});
    EXPECT_NE(leaving, entering);
    EXPECT_EQ(Camera::owner(), entering);
    // Held from here so that the layers can still be examined once the camera no longer offers
    // them.
    const components::ComponentPtr layers = Camera::displayContainers().parentLayout;

    // The order matters: the first two owners must leave the camera up, the third ends it, and the
    // fourth finds nothing left to end.
    const struct {
        const char* what;
        engine::CameraOwner owner;
        bool ends;
    } steps[] = {{"an earlier owner", leaving, false},
                 {"nobody", engine::CameraOwner{}, false},
                 {"the owner", entering, true},
                 {"the owner again", entering, false}};
    for (const auto& step : steps) {
        const bool wasUp = Camera::isInitialized();
        Camera::destroy(step.owner);
        // The camera stays up exactly when it was up before and this step is not the one that ends
        // it. Comparing with wasUp lets the last step expect no camera both before and after.
        EXPECT_EQ(Camera::isInitialized(), wasUp && !step.ends) << step.what;
    }
    EXPECT_FALSE(layers->isValid()) << "the owner's camera left the display";
    // With no camera the owner reads as a default one, the same value that the "nobody" step used
    // without effect.
    EXPECT_EQ(Camera::owner(), engine::CameraOwner{});

    // No later camera takes an owner that has been given out, even after a destroy.
    const engine::CameraOwner later = Camera::init({.width = WIDTH, .height = HEIGHT});
    EXPECT_NE(later, entering);
    EXPECT_NE(later, leaving);
    // An old owner must not match the newer camera. If owner values were used again, a late
    // teardown would end a camera that belongs to someone else.
    Camera::destroy(entering);
    EXPECT_TRUE(Camera::isInitialized());
}

// Without a parent in the parameters the camera makes its own, and then destroy removes it. A
// parent supplied by the caller stays on the display instead.
TEST_F(CameraTest, AParentOfItsOwnLeavesTheDisplayAtDestroy) {
    Camera::init({.width = WIDTH, .height = HEIGHT});
    const components::ComponentPtr own = Camera::displayContainers().parentLayout;
    ASSERT_TRUE(own && own->isValid());
    Camera::destroy();
    EXPECT_FALSE(own->isValid());
}

TEST_F(CameraTest, ContentMustBeAComponentAndReplacesTheOneBefore) {
    start();
    // Caught by hand instead of with EXPECT_THROW because the message is checked too; ADD_FAILURE
    // reports the case in which nothing is thrown.
    try {
        Camera::setContent(nullptr);
        ADD_FAILURE() << "null content was taken";
    } catch (const components::AssertionError& e) {
        EXPECT_STREQ(e.what(), "Camera content can only be a component or a layout.");
    }
    const components::ComponentPtr first = content;
    content = components::Composite::create();
    // Replacing the content removes the old component from the display, so a caller cannot go on
    // using it afterwards.
    Camera::setContent(content);
    EXPECT_FALSE(first->isValid());
    EXPECT_TRUE(content->isValid());
}

TEST_F(CameraTest, BadMovesAndZoomsAreRefusedWithoutTouchingTheView) {
    start();
    // Puts the view away from its starting place, so that a refused call that reset or shifted it
    // would be noticed.
    Camera::move({.x = 300, .y = 200});
    EXPECT_THROW(Camera::move({}), std::invalid_argument);
    EXPECT_THROW(Camera::move({.x = 10}), std::invalid_argument);  // x without y is no target
    // A speed of 0 has to be refused, because the duration is the distance divided by the speed.
    EXPECT_THROW(Camera::move({.xDistance = 10, .speed = 0}), std::invalid_argument);
    EXPECT_THROW(Camera::zoom(0), std::invalid_argument);
    // A negative factor is refused for relative zooms as well; accepting it would mirror the view.
    EXPECT_THROW(Camera::zoom(-1, {.relative = true}), std::invalid_argument);
    EXPECT_POINT(centre(), 300, 200);
    EXPECT_DOUBLE_EQ(zoomScale(), 1);
}

// Where the view centre lands

TEST_F(CameraTest, TheViewCentreIsTheContentPointShownAtTheScreenCentre) {
    struct Case {
        ContentKind kind;
        double zoom;
        double x, y;
    };
    // Covers both kinds of content, several zooms and a point outside the content: -120 has to be
    // reachable because no bounds are set here.
    const Case cases[] = {
        {ContentKind::layout, 1, 300, 200},    {ContentKind::composite, 1, 300, 200},
        {ContentKind::layout, 0.35, 40, 760},  {ContentKind::composite, 0.5, -120, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.kind == ContentKind::layout ? "layout" : "composite") << " at zoom " << c.zoom);
        start(c.kind);
        Camera::zoom(c.zoom);
        Camera::move({.x = c.x, .y = c.y});
        EXPECT_POINT(centre(), c.x, c.y);
        // An independent check of the centre: an object placed at the same content point must
        // appear in the middle of the screen, which is 240, 160 here.
        EXPECT_POINT(marker(c.x, c.y)->getGlobalCoordinates(), utils::Screen::centerX(), utils::Screen::centerY());
        // Centring on an object is the same move.
        const auto elsewhere = marker(c.x + 70, c.y - 30);
        Camera::centerCameraOnObject(*elsewhere);
        EXPECT_POINT(elsewhere->getGlobalCoordinates(), utils::Screen::centerX(), utils::Screen::centerY());
    }
}

TEST_F(CameraTest, ADistanceShiftsTheContentThatWayAndTheViewCentreTheOther) {
    start();
    Camera::move({.x = 500, .y = 400});
    // Distances describe how far the content moves. Pushing it 40 right and 25 up takes the view
    // centre from 500, 400 to 500 - 40 = 460 and 400 + 25 = 425.
    CameraMoveParams params{.xDistance = 40, .yDistance = -25};
    Camera::move(params);
    EXPECT_POINT(centre(), 460, 425);
    // The camera writes the distance it really moved back into the parameters. With no bounds set
    // this equals the one asked for.
    EXPECT_EQ(params.xDistance, 40);
    Camera::move({.xDistance = 40});  // a missing distance is none
    EXPECT_POINT(centre(), 420, 425);
}

TEST_F(CameraTest, TheViewportCoversTheScreenDividedByTheZoom) {
    struct Case {
        double screenWidth, screenHeight, zoom, width, height;
    };
    const Case cases[] = {{480, 320, 0.5, 960, 640}, {1280, 720, 0.35, 1280 / 0.35, 720 / 0.35}, {480, 320, 2, 240, 160}};
    // One camera serves all cases. That works because a plain zoom sets the scale, so the factors
    // do not multiply from case to case.
    start();
    for (const Case& c : cases) {
        screenOf(c.screenWidth, c.screenHeight);
        Camera::zoom(c.zoom);
        const engine::ViewportInfo v = Camera::getViewportInfo();
        EXPECT_NEAR(v.width, c.width, NEAR) << c.zoom;
        EXPECT_NEAR(v.height, c.height, NEAR) << c.zoom;
        EXPECT_DOUBLE_EQ(v.scale, c.zoom);
    }
}

TEST_F(CameraTest, CentreViewportPutsTheZoomLayerAtTheScreenCentreAgain) {
    start();
    Camera::move({.x = 100, .y = 100});
    // Changing the metrics alone does not move the layers. The view stays centred for the old size
    // until centerViewport() puts it at 320 / 2 = 160 and 480 / 2 = 240.
    screenOf(320, 480);  // turned
    const auto target = marker(100, 100);
    EXPECT_FALSE(target->getGlobalCoordinates().x == 160);
    Camera::centerViewport();
    EXPECT_POINT(target->getGlobalCoordinates(), 160, 240);
}

// Moves: time, speed, bounds, cancellation

TEST_F(CameraTest, AMoveTakesItsTimeOrTheTimeItsSpeedGivesAndIsOtherwiseDoneAtOnce) {
    // The last two fields differ: takes is how long the move really lasts, written is the time
    // that move() leaves in the parameters. Both zero cases are done at once, yet still leave a
    // time of 0.
    struct Case {
        const char* name;
        double distance;  // along a 3-4-5 diagonal
        std::optional<double> time, speed;
        std::optional<double> takes;  // unset: done before move returns
        std::optional<double> written;
    };
    // Speed is in content units per millisecond: 300 / 0.5 = 600 ms. When both are given the speed
    // wins, so 300 / 1.5 = 200 ms replaces the 2000.
    const Case cases[] = {
        {"speed 0.5 over 300", 300, std::nullopt, 0.5, 600, 600},
        {"a speed beats a time", 300, 2000, 1.5, 200, 200},
        {"a time alone", 300, 750, std::nullopt, 750, 750},
        {"time 0", 300, 0, std::nullopt, std::nullopt, 0},
        {"no time", 300, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"distance 0 at a speed", 0, std::nullopt, 0.5, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        Camera::move({.x = 500, .y = 400});
        int completions = 0;
        // Factors 0.6 and 0.8 split the distance so that its length is exact: 300 becomes 180 and
        // 240. The signs are negative because the view moves against the content, ending at 680,
        // 640.
        CameraMoveParams params{.xDistance = -c.distance * 0.6,
                                .yDistance = -c.distance * 0.8,
                                .time = c.time,
                                .speed = c.speed,
                                .onComplete = [&] { ++completions; }};
        Camera::move(params);
        // move() takes the parameters by reference and stores the resulting time there, but leaves
        // it unset when neither a time nor a speed was given.
        EXPECT_EQ(params.time.has_value(), c.written.has_value());
        if (c.written && params.time) {
            EXPECT_NEAR(*params.time, *c.written, NEAR);
        }
        const platform::Point end{500 + c.distance * 0.6, 400 + c.distance * 0.8};
        if (!c.takes) {
            EXPECT_EQ(completions, 1);
            EXPECT_POINT(centre(), end.x, end.y);
            continue;
        }
        EXPECT_EQ(completions, 0);
        // Halfway through the 300 the centre must be at 590, 520, which holds only if both axes
        // run linearly and in step.
        after(*c.takes / 2);
        EXPECT_POINT(centre(), 500 + c.distance * 0.3, 400 + c.distance * 0.4);  // linear by default
        // Stops 1 ms before the end to show that onComplete is not early; the next millisecond has
        // to fire it.
        after(*c.takes / 2 - 1);
        EXPECT_EQ(completions, 0);
        after(1);
        EXPECT_EQ(completions, 1);
        EXPECT_POINT(centre(), end.x, end.y);
        // Running well past the end shows that the callback is not repeated.
        after(1000);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(CameraTest, BoundsHoldThePanPositionPerAxisUnlessOverridden) {
    // The limits apply to the pan position, which is 500 minus the view centre's x here. A pan
    // held to -500..500 therefore keeps the centre within 0..1000, and the vertical limits keep it
    // within 0..800.
    const DisplayBounds half{.minCameraX = -500, .maxCameraX = 500, .minCameraY = -400, .maxCameraY = 400};
    struct Case {
        const char* name;
        DisplayBounds bounds;
        CameraMoveParams move;
        platform::Point centre;
    };
    // In "distances beyond", a distance of 700 would pan to 700 and is held at 500, so the centre
    // is 0; -900 is held at -400, so the centre is 800. An axis or side without a limit stays
    // free, as y = -1000 shows.
    const Case cases[] = {
        {"left of the content", half, {.x = -100, .y = 400}, {0, 400}},
        {"overridden", half, {.x = -100, .y = 400, .overrideBounds = true}, {-100, 400}},
        {"beyond both far edges", half, {.x = 1200, .y = 900}, {1000, 800}},
        {"inside", half, {.x = 250, .y = 100}, {250, 100}},
        {"distances beyond", half, {.xDistance = 700, .yDistance = -900}, {0, 800}},
        {"one limit only", {.maxCameraX = 500}, {.x = -100, .y = -1000}, {0, -1000}},
        {"none", {}, {.x = -100, .y = -1000}, {-100, -1000}},
    };
    // Copied because move() writes into the case's own parameters, which are read back below.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        start(ContentKind::layout, c.bounds);
        Camera::move({.x = 500, .y = 400});
        Camera::move(c.move);
        EXPECT_POINT(centre(), c.centre.x, c.centre.y);
        // The distances written back are the ones moved.
        EXPECT_NEAR(*c.move.xDistance, 500 - c.centre.x, NEAR);
        EXPECT_NEAR(*c.move.yDistance, 400 - c.centre.y, NEAR);
    }
}

TEST_F(CameraTest, ATimedMoveHeldByBoundsTakesTheTimeOfTheDistanceLeft) {
    start(ContentKind::layout, {.minCameraX = -500, .maxCameraX = 500});
    Camera::move({.x = 500, .y = 400});
    // The duration has to be computed after the bounds have cut the distance. Otherwise the
    // shortened move would take 1000 ms and crawl at half its speed.
    CameraMoveParams params{.x = -500, .y = 400, .speed = 1};
    Camera::move(params);
    EXPECT_NEAR(*params.time, 500, NEAR);  // 500 left to the bound, not the 1000 asked for
}

// Follow modes and the anchored offset

TEST_F(CameraTest, TheAnchoredViewIsTheMirrorOfWhereTheViewStoodFromTheObject) {
    // With the object at 500 and the view at 550 when anchoring, the followed view is at 450. Once
    // the object is at 620 the view is at 570: the offset changes sign once and then stays the
    // same.
    struct Case {
        double dx, dy;  // the view centre from the object when anchoring
    };
    const Case cases[] = {{0, 0}, {50, 0}, {-30, 20}, {0, -75}};
    // Without a move after anchoring these two modes must behave alike, so both run through the
    // same offsets.
    for (AnchorMode mode : {AnchorMode::returnAfterMove, AnchorMode::keepMovedPlace}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << " view at " << c.dx << ", " << c.dy);
            start();
            const auto object = marker(500, 400);
            Camera::move({.x = 500 + c.dx, .y = 400 + c.dy});
            Camera::anchorCameraToObject(object, {.mode = mode});
            // Anchoring alone only records the offset; the view takes its followed place when a
            // camera frame runs.
            Camera::frame();
            EXPECT_POINT(centre(), 500 - c.dx, 400 - c.dy);
            object->setX(620);
            object->setY(310);
            Camera::frame();
            EXPECT_POINT(centre(), 620 - c.dx, 310 - c.dy);
        }
    }
}

TEST_F(CameraTest, AtTheLevelStartTheCameraFollowsTheHeroShiftedByTheCameraOffset) {
    struct Case {
        double offsetX, offsetY;
    };
    for (const Case c : {Case{100, 0}, Case{-60, 40}}) {
        SCOPED_TRACE(testing::Message() << c.offsetX << ", " << c.offsetY);
        start();
        const auto hero = marker(300, 500);
        // The order centre, move, anchor turns the distance into a lead. The move by 100 puts the
        // view at 200, 100 left of the hero, and anchoring mirrors that, so the view follows 100
        // right of him.
        Camera::centerCameraOnObject(*hero);
        Camera::move({.xDistance = c.offsetX, .yDistance = c.offsetY});
        Camera::anchorCameraToObject(hero, {.mode = AnchorMode::keepMovedPlace});
        // The first value leaves the hero where he was, so the shift has to show even before he
        // walks.
        for (double x : {300.0, 340.0, 700.0}) {
            hero->setX(x);
            Camera::frame();
            EXPECT_POINT(centre(), x + c.offsetX, 500 + c.offsetY);
        }
    }
}

TEST_F(CameraTest, EachModeTreatsALaterMoveItsOwnWay) {
    // All modes start from the same view: the move by 100 takes it from 500 to 400, and they part
    // only at the next camera frame.
    struct Case {
        AnchorMode mode;
        double centreAfterFrame;    // the object moved from 500 to 600 after a move by xDistance 100
        double centreAfterSecond;   // then on to 700
    };
    const Case cases[] = {
        {AnchorMode::dropOnMove, 400, 400},       // stays where the move left it and stops following
        {AnchorMode::returnAfterMove, 600, 700},  // back on the object plus its unchanged offset
        {AnchorMode::keepMovedPlace, 500, 600},   // keeps the place the move gave it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode));
        start();
        const auto object = marker(500, 400);
        Camera::centerCameraOnObject(*object);
        Camera::anchorCameraToObject(object, {.mode = c.mode});
        // A move made after anchoring is not mirrored. In keepMovedPlace the view was pushed 100
        // left of the object and stays 100 left of it, at 500 when the object is at 600.
        Camera::move({.xDistance = 100});
        EXPECT_POINT(centre(), 400, 400);
        object->setX(600);
        Camera::frame();
        EXPECT_NEAR(centre().x, c.centreAfterFrame, NEAR);
        object->setX(700);
        Camera::frame();
        EXPECT_NEAR(centre().x, c.centreAfterSecond, NEAR);
    }
}

TEST_F(CameraTest, ASecondMoveStopsTheFirstWhereItIsAndCountsThePartTravelled) {
    // The first move is stopped halfway, at 550. What the anchor learns from it must be the 50
    // travelled and not the 100 planned, so keepMovedPlace follows at 600 + 50 = 650.
    struct Case {
        AnchorMode mode;
        double followed;  // the view centre once the object moved on to 600
    };
    const Case cases[] = {
        {AnchorMode::dropOnMove, 550},       // dropped at the cancel: the view stays
        {AnchorMode::returnAfterMove, 600},  // back on the object
        {AnchorMode::keepMovedPlace, 650},   // offset shifted by the 50 travelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode));
        start();
        const auto object = marker(500, 400);
        Camera::centerCameraOnObject(*object);
        Camera::anchorCameraToObject(object, {.mode = c.mode});
        int firstDone = 0, secondDone = 0;
        Camera::move({.xDistance = -100, .time = 1000, .onComplete = [&] { ++firstDone; }});
        after(500);
        EXPECT_POINT(centre(), 550, 400);
        // A timed second move: its own anchor update comes only at its end.
        Camera::move({.xDistance = 0, .yDistance = 0, .time = 1000, .onComplete = [&] { ++secondDone; }});
        // Starting the second move must neither jump back to 500 nor on to the first one's end at
        // 600.
        EXPECT_POINT(centre(), 550, 400);
        object->setX(600);
        Camera::frame();
        EXPECT_NEAR(centre().x, c.followed, NEAR);
        // Long enough for either move to have finished. The cancelled one must never report
        // completion, while the one that replaced it reports once.
        after(1500);
        EXPECT_EQ(firstDone, 0);
        EXPECT_EQ(secondDone, 1);
    }
}

TEST_F(CameraTest, FollowingStopsWhileSuspendedAndForATargetGoneFromTheDisplay) {
    start();
    const auto object = marker(500, 400);
    Camera::centerCameraOnObject(*object);
    Camera::anchorCameraToObject(object);
    Camera::suspendAnchoring();
    // Moved while following is suspended, so the view has to stay at 500 although a frame runs.
    object->setX(650);
    Camera::frame();
    EXPECT_POINT(centre(), 500, 400);
    // Anchoring again while suspended stays suspended.
    Camera::anchorCameraToObject(object);
    Camera::frame();
    EXPECT_POINT(centre(), 500, 400);
    // The second anchoring happened with the object at 650 and the view at 500. Mirrored, the 150
    // on the left become 150 on the right, which gives 800.
    Camera::resumeAnchoring();
    Camera::frame();
    EXPECT_POINT(centre(), 800, 400);  // anchored with the view 150 left of it: 150 right now

    // The camera keeps its last view when the followed object has left the display; it neither
    // jumps nor fails.
    object->remove();
    Camera::frame();
    EXPECT_POINT(centre(), 800, 400);
}

TEST_F(CameraTest, AMoveOrZoomCanSuspendTheAnchorFirst) {
    struct Case {
        const char* name;
        // Wraps the call under test so that a move and a zoom can go through the same checks.
        std::function<void()> suspendingStep;
    };
    const Case cases[] = {
        {"move", [] { Camera::move({.xDistance = 30, .suspendAnchor = true}); }},
        {"zoom", [] { Camera::zoom(0.5, {.suspendAnchor = true}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        const auto object = marker(500, 400);
        Camera::centerCameraOnObject(*object);
        // dropOnMove is the strictest choice here: an ordinary move would end the anchoring, so
        // the later return proves that the suspension came before the move.
        Camera::anchorCameraToObject(object, {.mode = AnchorMode::dropOnMove});
        c.suspendingStep();
        // Read after the step because the two differ: the move by 30 leaves the view at 470, the
        // zoom leaves it at 500.
        const platform::Point held = centre();
        object->setX(900);
        Camera::frame();
        EXPECT_POINT(centre(), held.x, held.y);
        // Suspended, the move left the anchor alone: the return brings back the old offset.
        Camera::resumeAnchoring();
        EXPECT_POINT(centre(), 900, 400);
    }
}

// Zoom

TEST_F(CameraTest, AZoomSetsOrMultipliesTheScaleWithoutBounds) {
    struct Case {
        double from, scale;
        bool relative;
        double to;
    };
    const Case cases[] = {
        {0.35, 1.1, true, 0.385}, {0.35, 0.5, false, 0.5}, {0.5, 2, true, 1}, {1, 0.01, false, 0.01}, {1, 9, false, 9},
    };
    // The scale limits are set on purpose and have to be ignored by zoom(): the cases reach 0.01
    // and 9, both outside 0.05 to 0.5.
    start(ContentKind::layout, {.minScale = 0.05, .maxScale = 0.5});
    // The first call sets a known scale and the second is the one tested. Relative 1.1 on 0.35
    // gives 0.385, while 0.5 without relative simply gives 0.5.
    for (const Case& c : cases) {
        Camera::zoom(c.from);
        Camera::zoom(c.scale, {.relative = c.relative});
        EXPECT_NEAR(zoomScale(), c.to, NEAR) << c.from << " by " << c.scale;
        EXPECT_DOUBLE_EQ(Camera::displayContainers().zoomComposite->getYScale(), zoomScale());
    }
}

TEST_F(CameraTest, ATimedZoomTweensAndASecondOneStopsItWhereItIs) {
    start();
    int first = 0, second = 0;
    // From 1 to 0.5 in 400 ms, so the scale is 0.75 after 200.
    Camera::zoom(0.5, {.time = 400, .onComplete = [&] { ++first; }});
    after(200);
    EXPECT_NEAR(zoomScale(), 0.75, NEAR);
    // A relative zoom counts from the scale reached so far, not from the target of the stopped
    // one: 0.75 * 2 = 1.5. Based on that target it would have ended at 1.
    Camera::zoom(2, {.relative = true, .time = 100, .onComplete = [&] { ++second; }});
    EXPECT_NEAR(zoomScale(), 0.75, NEAR);
    after(100);
    EXPECT_NEAR(zoomScale(), 1.5, NEAR);
    // Passes the moment at which the first zoom would have ended, to show that its callback was
    // dropped with it.
    after(400);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // At once, its onComplete too.
    Camera::zoom(0.35, {.onComplete = [&] { ++second; }});
    EXPECT_EQ(second, 2);
}

// The return to the anchor

TEST_F(CameraTest, ResumingReturnsToTheAnchoredViewAndZoomAndFollowsAgain) {
    // The zoom back is 100 ms shorter than the move, so the two end at different times and are
    // checked separately.
    struct Case {
        const char* name;
        ResumeAnchoringParams params;
        std::optional<double> moveTakes;  // unset: back before resumeAnchoring returns
        std::optional<double> zoomTakes;
    };
    // The way back is 280 long, from 800 to 520, so a speed of 0.35 takes 800 ms and one of 0.7
    // takes 400, whatever time is given. With a time of 50 nothing is left for the zoom after
    // taking off 100, so it is set at once.
    const Case cases[] = {
        {"time 1000", {.time = 1000}, 1000, 900},
        {"speed 0.35 over 280", {.speed = 0.35}, 800, 700},
        {"a time beaten by a speed", {.time = 5000, .speed = 0.7}, 400, 300},
        {"time 50: zoom at once", {.time = 50}, 50, std::nullopt},
        {"time 0", {.time = 0}, std::nullopt, std::nullopt},
        {"neither", {}, std::nullopt, std::nullopt},
    };
    // Copied because each case gets its own onComplete, assigned to its parameters below.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        start();
        const auto object = marker(500, 400);
        Camera::zoom(0.5);
        Camera::centerCameraOnObject(*object);
        Camera::anchorCameraToObject(object);
        // A cut scene: it stops following, pans away and zooms in.
        Camera::move({.x = 800, .y = 400, .suspendAnchor = true});
        Camera::zoom(1);
        // Moved while suspended: the return has to aim at where the object is now, not at where it
        // stood when following stopped.
        object->setX(520);

        int completions = 0;
        bool followingInOnComplete = false;
        // Moves the object and runs a frame inside the callback; the view reaches 530 only if
        // following is already on again. The object is then put back so that the checks after the
        // return still find 520.
        c.params.onComplete = [&] {
            ++completions;
            object->setX(530);
            Camera::frame();
            followingInOnComplete = std::abs(centre().x - 530) < NEAR;
            object->setX(520);
            Camera::frame();
        };
        Camera::resumeAnchoring(c.params);
        if (c.zoomTakes) {
            after(*c.zoomTakes - 1);
            EXPECT_GT(zoomScale(), 0.5);
            after(1);
            EXPECT_NEAR(zoomScale(), 0.5, NEAR);
        } else {
            EXPECT_NEAR(zoomScale(), 0.5, NEAR);
        }
        if (c.moveTakes) {
            // Takes off what has already passed. For 1000 ms the zoom part used 900, so 99 more
            // reach 999, just before the end, and the 2 after that go past it.
            after(*c.moveTakes - 1 - c.zoomTakes.value_or(0));
            EXPECT_EQ(completions, 0);
            EXPECT_GT(centre().x, 520);
            after(2);
        }
        EXPECT_EQ(completions, 1);
        EXPECT_NEAR(centre().x, 520, 1e-3);
        // The timed return clears the suspension just before the caller's onComplete.
        if (c.moveTakes || c.params.time) {
            EXPECT_TRUE(followingInOnComplete);
        }
        // A further step shows that the camera really follows again and did not merely arrive.
        object->setX(610);
        Camera::frame();
        EXPECT_POINT(centre(), 610, 400);
    }
}

TEST_F(CameraTest, ResumingWhileFollowingOrUnanchoredOnlyCallsOnComplete) {
    for (bool anchored : {true, false}) {
        SCOPED_TRACE(anchored ? "following" : "not anchored");
        start();
        const auto object = marker(500, 400);
        // Either state leaves nothing to return from: the anchor is active and was never
        // suspended, or there is none. The time of 1000 must then be ignored and onComplete called
        // at once.
        if (anchored) Camera::anchorCameraToObject(object);
        Camera::move({.x = 200, .y = 100});
        Camera::zoom(0.7);
        int completions = 0;
        Camera::resumeAnchoring({.time = 1000, .onComplete = [&] { ++completions; }});
        EXPECT_EQ(completions, 1);
        after(1000);
        // A return would have changed the view or the zoom, so both are set to unusual values
        // first and must survive.
        EXPECT_POINT(centre(), 200, 100);
        EXPECT_NEAR(zoomScale(), 0.7, NEAR);
    }
}

TEST_F(CameraTest, ResumingToATargetGoneFromTheDisplayRestoresTheZoomAndLeavesNothingSuspended) {
    start();
    auto object = marker(500, 400);
    Camera::zoom(0.5);
    Camera::anchorCameraToObject(object);
    Camera::zoom(1, {.suspendAnchor = true});
    // Without the object there is no view to go back to, so the move is skipped together with its
    // 1000 ms. The zoom from the time of anchoring comes back at once.
    object->remove();
    int completions = 0;
    Camera::resumeAnchoring({.time = 1000, .onComplete = [&] { ++completions; }});
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(zoomScale(), 0.5, NEAR);
    // The next anchor follows at once.
    const auto next = marker(700, 400);
    // The view is still at 500 with the new object at 700, so it stands 200 left. Mirrored it
    // follows 200 right, and at 720 that is 920.
    Camera::anchorCameraToObject(next);
    next->setX(720);
    Camera::frame();
    EXPECT_NEAR(centre().x, 920, NEAR);  // anchored 200 right of the centre: followed 200 right of it
}

// The night overlay

TEST_F(CameraTest, TheNightOverlayIsAsWideAsTheScreenAtTheZoomItIsLaidAt) {
    // The overlay lies inside the zoom layer, so its size must be divided by the zoom to fill the
    // screen's width: 480 / 0.5 = 960. The height follows from the picture's 9 to 7 shape, about
    // 746.7, whatever the screen's height is.
    struct Case {
        double screenWidth, screenHeight, zoom;
        double width, height;  // in the zoom layer's units
    };
    const Case cases[] = {
        {480, 320, 0.5, 960, 960 * 7.0 / 9},
        {1280, 720, 0.35, 1280 / 0.35, 1280 / 0.35 * 7 / 9},
        {480, 320, 1, 480, 480 * 7.0 / 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << " wide at zoom " << c.zoom);
        screenOf(c.screenWidth, c.screenHeight);
        start();
        Camera::zoom(c.zoom);
        Camera::centerViewport();
        Camera::addOverlay(NIGHT, 0.6);
        const auto& overlay = Camera::displayContainers().overlayLayout;
        ASSERT_TRUE(overlay);
        const platform::DisplayObject& image = *overlay->children().front().component->display.primaryObject;
        EXPECT_STREQ(image.kind(), "image");
        EXPECT_NEAR(image.width(), c.width, 1e-6);
        EXPECT_NEAR(image.height(), c.height, 1e-6);
        // contentBounds includes the zoom, so it gives the size as seen on the screen: 960 units
        // at zoom 0.5 are 480 again.
        const platform::Rect onScreen = image.contentBounds();
        EXPECT_NEAR(onScreen.width(), c.screenWidth, 1e-6);
        EXPECT_NEAR(onScreen.height(), c.height * c.zoom, 1e-6);
        EXPECT_NEAR(onScreen.xMin, 0, 1e-6);  // centred on the screen
        EXPECT_DOUBLE_EQ(overlay->getAlpha(), 0.6);
        // Not panned: a move leaves it; zoomed with the view afterwards.
        Camera::move({.xDistance = 200});
        Camera::zoom(2, {.relative = true});
        // Later zooming does scale it. Doubled on a 480-wide screen it is 960 wide around the
        // centre at 240, so its left edge is at 240 - 480 = -240.
        EXPECT_NEAR(image.contentBounds().width(), 2 * c.screenWidth, 1e-6);
        EXPECT_NEAR(image.contentBounds().xMin, -c.screenWidth / 2, 1e-6);
        Camera::removeOverlay();
    }
}

TEST_F(CameraTest, BlackBandsDarkenEverythingAroundTheOverlay) {
    struct Case {
        const char* name;
        double contentWidth, contentHeight;
        // Spans in the overlay's units: the side bands reach out to xReach, the end bands to yReach.
        double xReach, yReach;
    };
    // Half the picture is 480 by about 373.3, which is where the bands begin.
    const double w = 960, h = 960 * 7.0 / 9;  // a 480-wide screen at zoom 0.5
    // In the first case the bands end at 1000 and 800, the size of the layer. A layer of 100 x 80
    // would end inside the picture, so there they reach one more picture outwards: 480 + 960 =
    // 1440 and about 373.3 + 746.7 = 1120.
    const Case cases[] = {
        {"out to the zoom layer's size", WIDTH, HEIGHT, WIDTH, HEIGHT},
        {"a picture beyond the edge where the layer is smaller", 100, 80, w / 2 + w, h / 2 + h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        parent = components::AbsoluteLayout::create();
        Camera::init({.parent = parent, .width = c.contentWidth, .height = c.contentHeight});
        Camera::zoom(0.5);
        Camera::addOverlay(NIGHT);
        const auto& overlay = Camera::displayContainers().overlayLayout;
        std::vector<platform::Rect> bands;
        for (const components::Child& child : overlay->children()) {
            const platform::DisplayObject& o = *child.component->display.primaryObject;
            // Skips the picture itself, which is a child of the same layout but of kind "image".
            if (std::string(o.kind()) != "rect") continue;
            // Uses only the band's own transform, which keeps the result in the overlay's units
            // and free of the zoom of 0.5.
            bands.push_back(o.localTransform().apply(o.localBounds()));
            EXPECT_EQ(child.component->getColor(), std::optional<components::ComponentColor>(components::ColorList{0, 0, 0}));
        }
        ASSERT_EQ(bands.size(), 4u);
        // The side bands are only as high as the picture, while the top and bottom ones span the
        // full width. Together they cover the corners without overlapping. The order here is the
        // order in which the bands are built.
        const platform::Rect expected[] = {
            {-c.xReach, -h / 2, -w / 2, h / 2},   // left
            {w / 2, -h / 2, c.xReach, h / 2},     // right
            {-c.xReach, -c.yReach, c.xReach, -h / 2},  // top
            {-c.xReach, h / 2, c.xReach, c.yReach},    // bottom
        };
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(bands[i].xMin, expected[i].xMin, 1e-6) << i;
            EXPECT_NEAR(bands[i].yMin, expected[i].yMin, 1e-6) << i;
            EXPECT_NEAR(bands[i].xMax, expected[i].xMax, 1e-6) << i;
            EXPECT_NEAR(bands[i].yMax, expected[i].yMax, 1e-6) << i;
        }
        Camera::destroy();
    }
}

TEST_F(CameraTest, OneOverlayAtATimeAndOnlyOneItKnows) {
    start();
    // Returns the message of the assertion a step fails with, or an empty text when it passes, so
    // that both refusals can be compared in one line.
    const auto assertion = [](const std::function<void()>& step) -> std::string {
        try {
            step();
        } catch (const components::AssertionError& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ(assertion([] { Camera::addOverlay("dusk"); }), "Invalid camera overlay name.");
    Camera::removeOverlay();  // none laid: nothing
    Camera::addOverlay(NIGHT);
    EXPECT_EQ(assertion([] { Camera::addOverlay(NIGHT); }), "Cannot apply more than one camera overlay.");
    // Keeps the first overlay alive after its removal, so that the test can ask whether it has
    // left the display.
    const auto first = Camera::displayContainers().overlayLayout;
    Camera::removeOverlay();
    EXPECT_FALSE(first->isValid());
    EXPECT_EQ(Camera::displayContainers().overlayLayout, nullptr);
    // A new overlay is accepted only once the old one is gone, and it has to start with its own
    // alpha.
    Camera::addOverlay(NIGHT, 0.3);
    EXPECT_DOUBLE_EQ(Camera::displayContainers().overlayLayout->getAlpha(), 0.3);
    // Drawn over the content.
    EXPECT_EQ(Camera::displayContainers().zoomComposite->children().back().component, Camera::displayContainers().overlayLayout);
}

TEST_F(CameraTest, AFadePausedWithTheGameTakesItsTimeOfPlay) {
    start();
    Camera::addOverlay(NIGHT, 0);
    const auto& overlay = Camera::displayContainers().overlayLayout;
    // A fade over 240 s reaches 60 / 240 = 0.25 after the first minute.
    Camera::setOverlayAlpha({.alpha = 1, .time = 240000});
    after(60000);
    EXPECT_NEAR(overlay->getAlpha(), 0.25, NEAR);
    Camera::pauseOverlayAlphaTransition();
    // Paused time must not count, or the fade would already be at 0.375 here.
    after(30000);
    EXPECT_NEAR(overlay->getAlpha(), 0.25, NEAR);
    Camera::resumeOverlayAlphaTransition();
    // 60 s before the pause and 179 s after it are 239 s of fading, one short of the full 240.
    after(179000);  // 269 s since the fade began
    EXPECT_LT(overlay->getAlpha(), 1);
    after(1000);
    EXPECT_DOUBLE_EQ(overlay->getAlpha(), 1);
    // Once done there is nothing left to pause or resume.
    Camera::pauseOverlayAlphaTransition();
    Camera::resumeOverlayAlphaTransition();
}

TEST_F(CameraTest, AFadeGoesToItsValueOrByItsDeltaAndANewOneReplacesIt) {
    struct Case {
        double from;
        engine::OverlayAlphaParams fade;
        double to;
    };
    // With delta the alpha is added to the current one: 0.5 + 0.2 = 0.7 and 0.9 - 0.6 = 0.3.
    // Without it the alpha is the target itself.
    const Case cases[] = {{0, {.alpha = 0.8, .time = 100}, 0.8}, {0.5, {.alpha = 0.2, .time = 100, .delta = true}, 0.7},
                          {0.9, {.alpha = -0.6, .time = 100, .delta = true}, 0.3}};
    for (const Case& c : cases) {
        start();
        Camera::addOverlay(NIGHT, c.from);
        Camera::setOverlayAlpha(c.fade);
        after(100);
        EXPECT_NEAR(Camera::displayContainers().overlayLayout->getAlpha(), c.to, NEAR) << c.from;
    }
    // A second fade replaces the first, which never reaches its end.
    start();
    Camera::addOverlay(NIGHT, 0);
    Camera::setOverlayAlpha({.alpha = 1, .time = 1000});
    after(500);
    // Starts from the 0.5 reached by then, so half of its 500 ms leads to 0.25. Had the first fade
    // gone on beside it, the two would disagree about the alpha.
    Camera::setOverlayAlpha({.alpha = 0, .time = 500});
    after(250);
    EXPECT_NEAR(Camera::displayContainers().overlayLayout->getAlpha(), 0.25, NEAR);
    after(2000);
    EXPECT_DOUBLE_EQ(Camera::displayContainers().overlayLayout->getAlpha(), 0);
}

TEST_F(CameraTest, WithoutAnOverlayFadesDoNothing) {
    start();
    // Counted as a starting value because the transition service is shared, and other users may
    // have transitions of their own running.
    const std::size_t before = components::services::transitions().activeCount();
    Camera::setOverlayAlpha({.alpha = 1, .time = 100});
    Camera::pauseOverlayAlphaTransition();
    Camera::resumeOverlayAlphaTransition();
    EXPECT_EQ(components::services::transitions().activeCount(), before);
    // Taking the overlay away ends its fade.
    Camera::addOverlay(NIGHT, 0);
    Camera::setOverlayAlpha({.alpha = 1, .time = 100});
    // Removal must cancel the running fade; otherwise it would go on changing a layout that has
    // left the display.
    Camera::removeOverlay();
    EXPECT_EQ(components::services::transitions().activeCount(), before);
}

// Nothing outlives the camera

TEST_F(CameraTest, DestroyEndsEveryTransitionTheCameraStarted) {
    start();
    const std::size_t before = components::services::transitions().activeCount();
    Camera::addOverlay(NIGHT, 0);
    // Kept as separate pointers because the camera's containers cannot be asked for after destroy,
    // and the layers have to be compared then.
    const auto overlay = Camera::displayContainers().overlayLayout;
    const auto zoomLayer = Camera::displayContainers().zoomComposite;
    const auto panLayer = Camera::displayContainers().panComposite;
    int completions = 0;
    Camera::setOverlayAlpha({.alpha = 1, .time = 1000});
    Camera::move({.xDistance = 300, .time = 1000, .onComplete = [&] { ++completions; }});
    Camera::zoom(3, {.time = 1000, .onComplete = [&] { ++completions; }});
    // Stops all three transitions halfway, where a further change would be visible in the alpha,
    // the scale or the position.
    after(500);
    const double alpha = overlay->getAlpha(), scale = zoomLayer->getXScale(), pan = panLayer->getX();
    EXPECT_GT(alpha, 0);

    Camera::destroy();
    EXPECT_EQ(components::services::transitions().activeCount(), before);
    // Passes the planned end of every transition. None may move its layer any further or call its
    // onComplete.
    after(2000);
    EXPECT_EQ(completions, 0);
    // The layers stay with the caller's parent, as they were left.
    EXPECT_TRUE(overlay->isValid());
    EXPECT_DOUBLE_EQ(overlay->getAlpha(), alpha);
    EXPECT_DOUBLE_EQ(zoomLayer->getXScale(), scale);
    EXPECT_DOUBLE_EQ(panLayer->getX(), pan);

    // The next level's camera starts from nothing.
    start();
    // Nothing of the old move, zoom or fade may carry over: the new view is centred at 500, 400
    // with scale 1, and a frame without an anchor does not move it.
    EXPECT_POINT(centre(), WIDTH / 2, HEIGHT / 2);
    EXPECT_DOUBLE_EQ(zoomScale(), 1);
    Camera::frame();
    EXPECT_POINT(centre(), WIDTH / 2, HEIGHT / 2);
    Camera::addOverlay(NIGHT, 0.4);
    after(1000);
    EXPECT_DOUBLE_EQ(Camera::displayContainers().overlayLayout->getAlpha(), 0.4);
}

TEST_F(CameraTest, AnOnCompleteThatEndsTheCameraEndsTheReturnCleanly) {
    start();
    const auto object = marker(500, 400);
    Camera::anchorCameraToObject(object);
    Camera::suspendAnchoring();
    object->setX(600);
    // With time 0 the callback destroys the camera while resumeAnchoring is still running, so
    // nothing after that call may rely on the camera being there.
    Camera::resumeAnchoring({.time = 0, .onComplete = [] { Camera::destroy(); }});
    EXPECT_FALSE(Camera::isInitialized());
}


// In a level: the map culls around the camera's view, the World frames the camera, and the
// World hands it an entity's sprite.

class CameraInALevel : public testing::Test {
protected:
    // The map gets the viewport source before a camera exists, which works because the source
    // looks for the camera only when asked.
    CameraInALevel() {
        screenOf(1280, 720);
        run.params.viewport = Camera::viewportSource();
    }
    // Ends the shared camera before the run, and with it the map whose layout it shows, is
    // destroyed.
    ~CameraInALevel() override { Camera::destroy(); }

    // As the level builds its view: the map's size, bounds of half of it either way.
    void startCamera() {
        // Half the map's size either way lets the view centre reach every edge of the map but not
        // go past it. The scale limits do not hold back the zoom below.
        const map::MapDimensions d = run.tileMap->getDimensions();
        Camera::init({.parent = components::AbsoluteLayout::create(),
                      .width = d.width,
                      .height = d.height,
                      .displayBounds = {.minCameraX = -d.width / 2,
                                        .maxCameraX = d.width / 2,
                                        .minCameraY = -d.height / 2,
                                        .maxCameraY = d.height / 2,
                                        .minScale = 0.05,
                                        .maxScale = 0.5}});
        Camera::setContent(run.tileMap->getMapLayout());
        Camera::zoom(0.5);
    }
    void startWorld() {
        // A fixed seed makes anything the world draws at random the same in every run.
        utils::sharedRandom().seed(7);
        engine::WorldParams p;
        p.tileMap = run.tileMap.get();
        p.entityTypes = worldtest::testLookup();
        // The world calls this as part of its own frames, so the tests here never run
        // Camera::frame() themselves.
        p.cameraFrame = [] { Camera::frame(); };
        engine::World::init(std::move(p));
    }
    // Only for an entity that has a sprite, since the pointer is used unchecked.
    platform::Point spriteAt(const engine::EntityHandle& handle) {
        const auto composite = engine::World::getSprite(handle.worldIndex)->getComposite();
        return {composite->getX(), composite->getY()};
    }

    worldtest::WorldRun run;
};

TEST_F(CameraInALevel, TheMapCullsAroundTheViewOnlyWhileTheCameraIsThere) {
    run.tileMap->frame();
    // Without a camera the map has no view to cull around and does not count the frame.
    EXPECT_EQ(run.tileMap->frameNbr, 0);
    startCamera();
    Camera::move({.x = 1000, .y = 600});
    run.tileMap->frame();
    ASSERT_TRUE(run.tileMap->culling.visibleMapDimensions.has_value());
    const map::VisibleArea& area = *run.tileMap->culling.visibleMapDimensions;
    // The 1280-wide screen at zoom 0.5 shows 2560 units. The left edge is 1000 - 1280 - 320 = -600
    // and the top 600 - 720 - 320 = -440, with a margin of 5 * 64 on each side.
    EXPECT_DOUBLE_EQ(area.left, 1000 - 2560 / 2 - 5 * 64);  // the view is 2560 x 1440 at zoom 0.5
    EXPECT_DOUBLE_EQ(area.top, 600 - 1440 / 2 - 5 * 64);
    EXPECT_EQ(run.tileMap->frameNbr, 1);
    Camera::destroy();
    run.tileMap->frame();
    // The count stays at 1, so culling stops again as soon as the camera is gone.
    EXPECT_EQ(run.tileMap->frameNbr, 1);
}

TEST_F(CameraInALevel, TheWorldsFramesKeepTheAnchoredEntityInView) {
    startCamera();
    startWorld();
    const engine::EntityHandle walker = run.add("walker", 900, 700);
    engine::World::centerCameraOnEntity(*run.entity(walker));
    EXPECT_POINT(centre(), 900, 700);
    // The level's start: moved by its camera offset, then anchored keeping that place.
    Camera::move({.xDistance = 100});
    engine::World::anchorCameraToEntity(*run.entity(walker), {.mode = AnchorMode::keepMovedPlace});
    run.entity(walker)->applyForce(6, 3);
    for (int frame = 0; frame < 40; ++frame) {
        // The camera has to follow within the same step: if it ran before the sprite moved, the
        // centre would lag one frame behind and fail here.
        run.step();
        const platform::Point at = spriteAt(walker);
        EXPECT_POINT(centre(), at.x + 100, at.y);
    }
    // Makes sure that the walker really moved; standing still it would pass the loop without
    // proving anything.
    EXPECT_GT(spriteAt(walker).x, 950);

    // A kind without a sprite leaves the camera where it is; a dropped one stops being followed.
    const platform::Point before = centre();
    engine::World::centerCameraOnEntity(*run.entity(run.add("beacon", 100, 100)));
    EXPECT_POINT(centre(), before.x, before.y);
    engine::World::unregisterEntity(*run.entity(walker));
    // A few steps let the removal take effect before the view is read; from then on it must stay
    // put.
    run.step(3);
    const platform::Point left = centre();
    run.step(10);
    EXPECT_POINT(centre(), left.x, left.y);
}

}  // namespace

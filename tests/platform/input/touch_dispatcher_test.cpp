/*
 * Sends touches at chosen points into a small tree of objects and compares the names logged with
 * the expected order. A touch goes from the topmost object down, children before their group, and
 * then to the global listeners, until one of them claims it. Setting a focus replaces that search
 * for one touch id until the touch ends, the focus is cleared or the object is removed. Scene
 * builds the tree, and its touch() returns who heard a single event.
 */
#include "platform/input/touch_dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace platform {
namespace {

struct Box : DisplayObject {
    Box(double w, double h) {
        setWidth(w);
        setHeight(h);
    }
    const char* kind() const override { return "box"; }
};

// root
//   bg     200 x 200 box centred at (100, 100)
//   panel  group at (50, 50)
//     low   40 x 40 at the panel's origin
//     high  40 x 40 at (10, 0) in the panel, above low
//   top    20 x 20 at (150, 150)
// Every object and a global listener log their name; those named in `claims` claim.
struct Scene {
    // Comes before the dispatcher, which is built from it.
    GroupPtr root = std::make_shared<Group>();
    std::shared_ptr<Box> bg, low, high, top;
    GroupPtr panel;
    TouchDispatcher dispatcher{root};
    // Listeners look their name up here at each call, so a test can change who claims after the
    // scene is built.
    std::set<std::string> claims;
    std::string log;
    Subscription global;

    // The listeners capture this, so a Scene has to stay where it was constructed. Objects made
    // later lie above earlier ones, which puts top over panel and high over low.
    Scene() {
        bg = root->make<Box>(200, 200);
        bg->setPosition(100, 100);
        panel = root->make<Group>();
        panel->setPosition(50, 50);
        low = panel->make<Box>(40, 40);
        high = panel->make<Box>(40, 40);
        // In root coordinates high now spans x 40 to 80 and low 30 to 70, so (60, 50) lies on
        // both.
        high->setX(10);
        top = root->make<Box>(20, 20);
        top->setPosition(150, 150);
        for (auto [object, name] : {std::pair<DisplayObject*, const char*>{bg.get(), "bg"},
                                    {panel.get(), "panel"}, {low.get(), "low"}, {high.get(), "high"},
                                    {top.get(), "top"}}) {
            object->name = name;
            listen(*object, name);
        }
        global = dispatcher.addGlobalListener([this](const TouchEvent& e) {
            record(e, "global");
            return claims.contains("global");
        });
    }
    // Adds to the listeners the object already has, which lets a test give one object a second
    // name in the log.
    void listen(DisplayObject& object, const std::string& name) {
        object.addTouchListener([this, name](const TouchEvent& e) {
            record(e, name);
            return claims.contains(name);
        });
    }
    void record(const TouchEvent&, const std::string& name) { log += (log.empty() ? "" : " ") + name; }
    // Sends one event and returns the names it reached, separated by spaces. The log is cleared
    // first, so each call stands alone.
    std::string touch(TouchPhase phase, double x, double y, int id = 1) {
        log.clear();
        TouchEvent e;
        e.phase = phase;
        e.x = x;
        e.y = y;
        e.id = id;
        dispatcher.dispatch(e);
        return log;
    }
};

// One row of the table: setup changes a fresh scene, a touch begins at the given point, and heard
// is the exact log expected.
struct DispatchCase {
    const char* name;
    std::function<void(Scene&)> setup;
    Point at;
    const char* heard;
};

// The transform rows pick points that tell low and high apart. With the panel at x scale 2, high
// spans x 30 to 110 and low 10 to 90, so (105, 50) hits only high. Rotated by 90 degrees, the
// point (50, 75) is (25, 0) inside the panel, within high's -10 to 30 but outside low's -20 to 20.
TEST(TouchDispatch, OrderClaimsAndVisibility) {
    const DispatchCase cases[] = {
        {"top first, children before their group, nothing claims", [](Scene&) {}, {60, 50},
         "high low panel bg global"},
        {"the topmost claim stops the touch", [](Scene& s) { s.claims = {"high"}; }, {60, 50}, "high"},
        {"a pass-through reaches the object beneath", [](Scene& s) { s.claims = {"low"}; }, {60, 50}, "high low"},
        {"the group claims after its children", [](Scene& s) { s.claims = {"panel"}; }, {60, 50},
         "high low panel"},
        {"a group hears only touches on its children", [](Scene&) {}, {5, 5}, "bg global"},
        {"a claim by a global listener ends nothing earlier", [](Scene& s) { s.claims = {"global"}; }, {150, 150},
         "top bg global"},
        {"an invisible object is skipped", [](Scene& s) { s.high->setVisible(false); }, {60, 50},
         "low panel bg global"},
        {"a transparent object is skipped", [](Scene& s) { s.high->setAlpha(0); }, {60, 50}, "low panel bg global"},
        {"an invisible hit-testable object hears", [](Scene& s) {
             s.high->setVisible(false);
             // Being hit-testable outweighs being invisible, so high is back in its usual first
             // place.
             s.high->setHitTestable(true);
         }, {60, 50}, "high low panel bg global"},
        {"a hidden group hides its children", [](Scene& s) { s.panel->setVisible(false); }, {60, 50}, "bg global"},
        {"a hidden hit-testable group lets its children hear", [](Scene& s) {
             s.panel->setVisible(false);
             // The flag on the group is enough: its children are visible themselves and hear as if
             // it were shown.
             s.panel->setHitTestable(true);
         }, {60, 50}, "high low panel bg global"},
        {"the group's scale reaches its children", [](Scene& s) { s.panel->setXScale(2); }, {105, 50},
         "high panel bg global"},
        {"unscaled, the same point misses the group", [](Scene&) {}, {105, 50}, "bg global"},
        {"the group's rotation reaches its children", [](Scene& s) { s.panel->setRotation(90); }, {50, 75},
         "high panel bg global"},
        {"a group scaled to nothing covers nothing", [](Scene& s) { s.panel->setXScale(0); }, {50, 50},
         "bg global"},
        {"edges count as inside", [](Scene&) {}, {160, 160}, "top bg global"},
        {"a removed object hears nothing", [](Scene& s) { s.high->removeSelf(); }, {60, 50},
         "low panel bg global"},
    };
    for (const auto& c : cases) {
        // A new scene for each row keeps one setup from leaking into the next.
        Scene scene;
        c.setup(scene);
        EXPECT_EQ(scene.touch(TouchPhase::began, c.at.x, c.at.y), c.heard) << c.name;
    }
}

TEST(TouchDispatch, EveryListenerOfOneObjectHearsAndOneClaimStopsTheRest) {
    Scene s;
    s.listen(*s.top, "top2");
    // The first listener claims, yet "top2" still hears because it belongs to the same object. The
    // claim only keeps the touch from bg and the global listener.
    s.claims = {"top"};
    EXPECT_EQ(s.touch(TouchPhase::began, 150, 150), "top top2");
}

TEST(TouchDispatch, FocusSendsLaterPhasesOnlyToTheFocusedObject) {
    Scene s;
    s.low->addTouchListener([&s](const TouchEvent& e) {
        // The focus is set in the middle of a dispatch and counts from the next event on. The
        // current one still goes to everything at the point.
        if (e.phase == TouchPhase::began) s.dispatcher.setFocus(*s.low, e.id);
        return false;
    });
    EXPECT_EQ(s.touch(TouchPhase::began, 45, 50), "high low panel bg global");
    EXPECT_EQ(s.dispatcher.focus(1), s.low.get());
    EXPECT_EQ(s.touch(TouchPhase::moved, 150, 150), "low") << "far from the object, nothing else hears";
    EXPECT_EQ(s.touch(TouchPhase::moved, 150, 150, 2), "top bg global") << "other touch ids are not affected";
    // The final event still goes to the focused object, and only afterwards is the focus dropped.
    EXPECT_EQ(s.touch(TouchPhase::ended, 5, 5), "low");
    EXPECT_EQ(s.dispatcher.focus(1), nullptr) << "an ended touch releases its focus: the id is reused";
    EXPECT_EQ(s.touch(TouchPhase::began, 150, 150), "top bg global");
}

TEST(TouchDispatch, ClearedFocusAndRemovedObjectsRouteByPositionAgain) {
    Scene s;
    s.dispatcher.setFocus(*s.top, 3);
    EXPECT_EQ(s.touch(TouchPhase::moved, 5, 5, 3), "top");
    s.dispatcher.clearFocus(3);
    EXPECT_EQ(s.touch(TouchPhase::moved, 5, 5, 3), "bg global");

    s.dispatcher.setFocus(*s.panel, 3);
    // The point is outside the panel's children and they stay silent, so focusing a group does not
    // pass the touch down to them.
    EXPECT_EQ(s.touch(TouchPhase::moved, 5, 5, 3), "panel") << "a focused group hears through its own listeners";
    s.panel->removeSelf();
    // Removal from the tree ends the focus although the scene still holds a pointer to the panel.
    EXPECT_EQ(s.dispatcher.focus(3), nullptr);
    EXPECT_EQ(s.touch(TouchPhase::moved, 60, 50, 3), "bg global");
}

TEST(TouchDispatch, AListenerRemovingAnObjectBeneathKeepsItFromHearing) {
    Scene s;
    s.high->addTouchListener([&s](const TouchEvent&) {
        // Runs after high has been reached and before low's turn. The scene still owns low, so it
        // is being detached, not destroyed, that silences it.
        s.low->removeSelf();
        return false;
    });
    EXPECT_EQ(s.touch(TouchPhase::began, 60, 50), "high panel bg global");
}

TEST(TouchDispatch, SyntheticTouchesReachOnlyTheirTarget) {
    Scene s;
    // No position is set, as sendTo() takes the object directly and does not search the tree.
    TouchEvent e;
    e.phase = TouchPhase::ended;
    DisplayObject* target = nullptr;
    // Runs after the logging listener of low and claims the event, which makes sendTo() return
    // true. It also notes the target, which the caller left for sendTo() to fill in.
    s.low->addTouchListener([&target](const TouchEvent& ev) {
        target = ev.target;
        return true;
    });
    EXPECT_TRUE(TouchDispatcher::sendTo(*s.low, e));
    EXPECT_EQ(s.log, "low") << "not its group, not the object above it";
    EXPECT_EQ(target, s.low.get());
}

TEST(TouchDispatch, GlobalListenersStopAtTheirFirstClaimAndEndWithTheirSubscription) {
    Scene s;
    s.claims = {"global"};
    auto second = s.dispatcher.addGlobalListener([&s](const TouchEvent& e) {
        s.record(e, "second");
        return false;
    });
    // Global listeners are asked in the order they were added, so the first one's claim keeps
    // "second" from hearing.
    EXPECT_EQ(s.touch(TouchPhase::began, 5, 5), "bg global");
    // The name stays in claims, but without its subscription the listener is no longer asked, and
    // the touch moves on to "second".
    s.global.reset();
    EXPECT_EQ(s.touch(TouchPhase::began, 5, 5), "bg second");
}

}  // namespace
}  // namespace platform

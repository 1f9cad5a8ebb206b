/*
 * Checks the order in which the scene manager creates, enters, leaves and destroys scenes and
 * overlays. Recording scenes write their events into one shared log, and a test compares the lines
 * gathered since it last emptied that log. Changes without an effect finish inside the call, while
 * those with an effect need the transitions to be updated, which runFrames does with a clock that
 * goes on from call to call. A last test, outside the fixture, destroys a manager whose scenes
 * throw on exit.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "platform/transition/transitions.h"

namespace platform {
namespace {

struct Log {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
};

// Records every event it hears as "name.event".
struct RecordingScene : Scene {
    RecordingScene(Log& log, std::string tag) : log(log), tag(std::move(tag)) {}
    ~RecordingScene() override { log.add(tag + ".destroyed"); }
    void create(const SceneEvent& e) override {
        log.add(tag + ".create" + paramText(e));
        view().make<Group>();
    }
    void enter(const SceneEvent& e) override { log.add(tag + ".enter" + paramText(e)); }
    void exit(const SceneEvent&) override { log.add(tag + ".exit"); }
    void didExit(const SceneEvent&) override { log.add(tag + ".didExit"); }
    void overlayBegan(Scene& o) override { log.add(tag + ".overlayBegan:" + o.sceneName()); }
    void overlayEnded(Scene& o) override { log.add(tag + ".overlayEnded:" + o.sceneName()); }
    static std::string paramText(const SceneEvent& e) {
        // The pointer form of any_cast gives null for empty parameters or another type, so the
        // text is added only for an exact std::string. A plain string literal would not match,
        // which is why the tests wrap theirs in std::string.
        if (auto* s = std::any_cast<std::string>(&e.params)) return "(" + *s + ")";
        return "";
    }
    // A reference, since the destructor still writes to it: the log has to outlive the scene.
    Log& log;
    std::string tag;
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() : layer(std::make_shared<Group>()), scenes(layer, transitions, 480, 320) {
        for (const char* name : {"scripts.scenes.a", "scripts/scenes/b", "scripts.overlays.o", "scripts.overlays.p"}) {
            // The tag is the part after the last dot of the canonical name: "scripts/scenes/b"
            // becomes "scripts.scenes.b" and gives "b".
            const std::string tag = SceneManager::canonicalName(name).substr(SceneManager::canonicalName(name).rfind('.') + 1);
            // The tag is captured by value because the loop's variable is gone by the time a scene
            // is made.
            scenes.registerScene(name, [this, tag] { return std::make_unique<RecordingScene>(log, tag); });
        }
    }
    void runFrames(int n) {
        // Each frame adds a thirtieth of a second, so 5 frames are about 167 ms and 15 frames 500
        // ms.
        for (int i = 0; i < n; ++i) transitions.update(now += 1000.0 / 30);
    }
    // Empties the log as it returns it, so the next check sees only what happened in between.
    std::vector<std::string> take() { return std::exchange(log.lines, {}); }

    double now = 0;
    // The order of these members matters. They are destroyed from the last to the first, so the
    // manager goes while the layer, the transitions and the log its scenes write to still exist.
    Log log;
    Transitions transitions;
    GroupPtr layer;
    SceneManager scenes;
};

using Lines = std::vector<std::string>;

TEST_F(SceneManagerTest, ChangeWithoutEffectRunsTheWholeOrderAtOnce) {
    scenes.gotoScene("scripts/scenes/a", {.params = std::string("first")});
    EXPECT_EQ(take(), (Lines{"a.create(first)", "a.enter(first)"}));
    EXPECT_EQ(scenes.currentSceneName(), "scripts.scenes.a");

    scenes.gotoScene("scripts.scenes.b");
    // The new scene is created before the old one is told to exit, but enters only after the old
    // one is destroyed.
    EXPECT_EQ(take(), (Lines{"b.create", "a.exit", "a.didExit", "a.destroyed", "b.enter"}));
    EXPECT_EQ(layer->numChildren(), 1u);
}

TEST_F(SceneManagerTest, EffectDelaysDidExitAndEnterUntilItEnds) {
    scenes.gotoScene("scripts.scenes.a");
    take();
    scenes.gotoScene("scripts.scenes.b", {.effect = "zoomInOutFade", .time = 300});
    EXPECT_EQ(take(), (Lines{"b.create", "a.exit"}));
    EXPECT_TRUE(scenes.isChanging());
    // At about 167 of 300 ms the effect is still running; the 10 frames after that bring the time
    // to 500 ms, past its end.
    runFrames(5);
    EXPECT_TRUE(take().empty());
    runFrames(10);
    EXPECT_EQ(take(), (Lines{"a.didExit", "a.destroyed", "b.enter"}));
    EXPECT_FALSE(scenes.isChanging());
    const auto& view = scenes.currentScene()->view();
    // The effect moves the view's own properties, so they must be back at their plain values once
    // it is over.
    EXPECT_DOUBLE_EQ(view.xScale(), 1);
    EXPECT_DOUBLE_EQ(view.alpha(), 1);
    EXPECT_DOUBLE_EQ(view.x(), 0);
}

TEST_F(SceneManagerTest, ANewChangeDuringAnEffectFinishesTheFirst) {
    scenes.gotoScene("scripts.scenes.a");
    scenes.gotoScene("scripts.scenes.b", {.effect = "fade", .time = 300});
    take();
    scenes.gotoScene("scripts.scenes.a");
    // The first three lines finish the pending change to b; the rest is the new change, which has
    // no effect and so runs through at once. The second "a" is a newly built scene, as the first
    // was destroyed.
    EXPECT_EQ(take(), (Lines{"a.didExit", "a.destroyed", "b.enter", "a.create", "b.exit", "b.didExit",
                             "b.destroyed", "a.enter"}));
}

TEST_F(SceneManagerTest, OneOverlayAtATimeOverTheScene) {
    scenes.gotoScene("scripts.scenes.a");
    take();
    scenes.showOverlay("scripts.overlays.o", {.effect = "ZoomIn", .time = 300, .isModal = true});
    EXPECT_EQ(take(), (Lines{"o.create"}));
    runFrames(10);
    // The parent hears of the overlay only after the overlay itself has entered.
    EXPECT_EQ(take(), (Lines{"o.enter", "a.overlayBegan:scripts.overlays.o"}));
    EXPECT_EQ(scenes.overlay()->parentScene(), scenes.currentScene());

    // Showing another first ends the one shown, synchronously.
    scenes.showOverlay("scripts.overlays.p");
    // The overlay is destroyed only after overlayEnded, because the parent is handed a reference
    // to it and reads its name.
    EXPECT_EQ(take(), (Lines{"o.exit", "o.didExit", "a.overlayEnded:scripts.overlays.o", "o.destroyed",
                             "p.create", "p.enter", "a.overlayBegan:scripts.overlays.p"}));

    scenes.hideOverlay("zoomOut", 300);
    EXPECT_EQ(take(), (Lines{"p.exit"}));
    runFrames(10);
    EXPECT_EQ(take(), (Lines{"p.didExit", "a.overlayEnded:scripts.overlays.p", "p.destroyed"}));
    EXPECT_EQ(scenes.overlay(), nullptr);
    EXPECT_EQ(layer->numChildren(), 1u);  // the modal blocker went with its overlay
}

TEST_F(SceneManagerTest, LeavingASceneEndsItsOverlayFirst) {
    scenes.gotoScene("scripts.scenes.a");
    scenes.showOverlay("scripts.overlays.o");
    take();
    scenes.gotoScene("scripts.scenes.b");
    // The overlay is gone before the next scene is even created.
    EXPECT_EQ(take(), (Lines{"o.exit", "o.didExit", "a.overlayEnded:scripts.overlays.o", "o.destroyed",
                             "b.create", "a.exit", "a.didExit", "a.destroyed", "b.enter"}));
}

TEST_F(SceneManagerTest, ReloadBuildsTheSceneAgainWithItsLastParameters) {
    scenes.gotoScene("scripts.scenes.a", {.params = std::string("kept")});
    take();
    scenes.reloadScene();
    // Unlike a change to another scene, a reload destroys the old scene before it creates the new
    // one. The parameters come from the earlier gotoScene, as reloadScene is given none.
    EXPECT_EQ(take(), (Lines{"a.exit", "a.didExit", "a.destroyed", "a.create(kept)", "a.enter(kept)"}));
}

TEST_F(SceneManagerTest, UnknownScenesAndOverlaysWithoutASceneAreRefused) {
    EXPECT_THROW(scenes.gotoScene("scripts.scenes.nope"), std::invalid_argument);
    EXPECT_THROW(scenes.showOverlay("scripts.overlays.o"), std::logic_error);
    // Registered with dots and found with slashes: lookups go through the same canonical form. The
    // refused calls above must also leave no current scene behind.
    EXPECT_TRUE(scenes.isRegistered("scripts/overlays/o"));
    EXPECT_EQ(scenes.currentSceneName(), "");
}

// A scene's exit may save and fail to; the manager's end must still end every scene, never
// letting the error out of its destructor (which would end the program).
TEST(SceneManagerEnd, AnExitThatThrowsAsTheManagerEndsIsContained) {
    struct FailingExit : Scene {
        explicit FailingExit(int& ended) : ended(ended) {}
        ~FailingExit() override { ++ended; }
        void create(const SceneEvent&) override { view().make<Group>(); }
        void exit(const SceneEvent&) override { throw std::runtime_error("Could not open [inventory.json] for writing."); }
        // Counts destroyed scenes in a variable outside them, since nothing can be read from a
        // scene once it is gone.
        int& ended;
    };
    int ended = 0;
    Transitions transitions;
    {
        // The block ends the manager before the count is read, while the transitions and the
        // counter still live. Both the level and its overlay throw on exit, so a count of 2 shows
        // that the first error did not keep the other from being destroyed.
        SceneManager scenes(std::make_shared<Group>(), transitions, 480, 320);
        scenes.registerScene("scripts.scenes.level", [&ended] { return std::make_unique<FailingExit>(ended); });
        scenes.registerScene("scripts.overlays.equip", [&ended] { return std::make_unique<FailingExit>(ended); });
        scenes.gotoScene("scripts.scenes.level");
        scenes.showOverlay("scripts.overlays.equip");
    }
    EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace platform

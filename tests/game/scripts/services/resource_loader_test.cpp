// The resource loader on the manual clock: its steps run in order, the first inside start and
// each later one in a later timer pass; the update listener hears each step start and end; the
// completion callback comes after the module is reset, so it can start the next load; a step
// that throws ends its load and the error reaches the game's own handling; and no step runs
// once the running game has been reset.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/scripts/services/loading_game.h"
#include "platform/runtime/runtime.h"
#include "scripts/scenes/splash.h"

namespace {

namespace Loader = services::ResourceLoader;
using loadingtest::LoadingGame;

struct ResourceLoader : LoadingGame {
    // What happened, in order: "run <step>", the listener's "started <n> <name>" and "complete
    // <n>", "done <load>".
    std::vector<std::string> happened;

    void queue(const std::vector<std::string>& names) {
        for (const std::string& name : names) Loader::addStep(name, [this, name] { happened.push_back("run " + name); });
    }
    // Overlays without a listener of their own leave the loader's listener to the test.
    void quietOverlay() {
        scenes().registerScene(overlays::RESOURCE_LOADING_OVERLAY, [] { return std::make_unique<platform::Scene>(); });
    }
    void listen() {
        Loader::registerUpdateListener([this](const Loader::UpdateEvent& event) {
            std::string line = std::string(event.name) + " " + std::to_string(event.step);
            if (event.stepName) line += " " + *event.stepName;
            happened.push_back(line);
        });
    }
    void onComplete(const std::string& load) {
        Loader::registerOnComplete([this, load] { happened.push_back("done " + load); });
    }
};

TEST_F(ResourceLoader, StepsRunInOrderTheFirstInsideStartEachLaterOneInALaterTimerPass) {
    begin();
    struct Ran {
        std::string name;
        std::uint64_t frame;
        double ms;
        bool insideStart, overlayShown;
    };
    std::vector<Ran> ran;
    bool insideStart = false;
    for (const char* name : {"Controllers", "Map", "World"}) {
        Loader::addStep(name, [&, name] {
            ran.push_back({name, h->runtime().frameCount(), h->runtime().timers().now(), insideStart, loadingShown()});
        });
    }
    EXPECT_EQ(Loader::getTotalSteps(), 3);
    int completions = 0;
    Loader::registerOnComplete([&] { ++completions; });

    insideStart = true;
    Loader::start();
    insideStart = false;
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_TRUE(ran[0].insideStart);

    h->step(5);
    ASSERT_EQ(ran.size(), 3u);
    for (std::size_t i = 0; i < ran.size(); ++i) {
        SCOPED_TRACE(ran[i].name);
        EXPECT_EQ(ran[i].name, (std::vector<std::string>{"Controllers", "Map", "World"})[i]);
        EXPECT_TRUE(ran[i].overlayShown) << "each step runs behind the loading overlay";
        if (i == 0) continue;
        EXPECT_FALSE(ran[i].insideStart);
        EXPECT_EQ(ran[i].frame, ran[i - 1].frame + 1) << "one step a timer pass";
        EXPECT_GE(ran[i].ms, ran[i - 1].ms + Loader::STEP_DELAY_MS);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(Loader::getTotalSteps(), 0);
    EXPECT_EQ(logCount("Execute resource loading step 2 (Map)."), 1u);
}

TEST_F(ResourceLoader, TheListenerHearsEachStepStartWithItsNameAndEndWithItsNumber) {
    begin();
    quietOverlay();
    listen();
    queue({"Map", "World", "Sounds"});
    onComplete("load");
    Loader::start();
    h->step(4);
    EXPECT_EQ(happened, (std::vector<std::string>{"stepStarted 1 Map", "run Map", "stepComplete 1",
                                                  "stepStarted 2 World", "run World", "stepComplete 2",
                                                  "stepStarted 3 Sounds", "run Sounds", "stepComplete 3", "done load"}));
}

TEST_F(ResourceLoader, TheCompletionCallbackComesAfterTheResetAndMayStartTheNextLoad) {
    begin();
    quietOverlay();
    listen();
    queue({"First"});
    Loader::registerOnComplete([this] {
        happened.push_back("done first, steps " + std::to_string(Loader::getTotalSteps()) +
                           (loadingShown() ? ", overlay shown" : ", overlay hidden"));
        // Neither the first load's listener nor its callback belongs to this one.
        queue({"Second", "Third"});
        onComplete("second");
        Loader::start();
    });
    Loader::start();
    h->step(4);
    EXPECT_EQ(happened, (std::vector<std::string>{"stepStarted 1 First", "run First", "stepComplete 1",
                                                  "done first, steps 0, overlay hidden", "run Second", "run Third",
                                                  "done second"}));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(Loader::getTotalSteps(), 0);

    // After a finish a new step begins a new list.
    queue({"Fourth"});
    EXPECT_EQ(Loader::getTotalSteps(), 1);
}

TEST_F(ResourceLoader, WhatCannotRunIsRefusedAndARunningLoadGoesOn) {
    begin();
    struct Refusal {
        const char* what;
        std::function<void()> call;
        const char* message;
    } refusals[] = {
        {"a step without a name", [] { Loader::addStep("", [] {}); }, "The step name is required."},
        {"a step without an executor", [] { Loader::addStep("Map", {}); }, "The step executor must be a function."},
        {"a start without steps", [] { Loader::start(); }, "There is no loading step to start."},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        try {
            refusal.call();
            ADD_FAILURE() << "accepted";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), refusal.message);
        }
        EXPECT_EQ(Loader::getTotalSteps(), 0);
        EXPECT_FALSE(loadingShown());
    }

    queue({"Map", "World"});
    onComplete("load");
    Loader::start();
    try {
        Loader::start();
        ADD_FAILURE() << "a second start was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "A load is already running.");
    }
    h->step(3);
    EXPECT_EQ(happened, (std::vector<std::string>{"run Map", "run World", "done load"}));
}

TEST_F(ResourceLoader, AThrowingStepEndsItsLoadAndTheErrorReachesTheGamesHandling) {
    for (int throwing : {1, 2}) {
        SCOPED_TRACE("step " + std::to_string(throwing) + " throws");
        begin();
        quietOverlay();
        listen();
        for (int n = 1; n <= 3; ++n) {
            Loader::addStep("Step " + std::to_string(n), [this, n, throwing] {
                happened.push_back("run " + std::to_string(n));
                if (n == throwing) throw std::runtime_error("The map [missing.json] could not be read.");
            });
        }
        onComplete("first");
        // From the event loop, as the equip overlay's Play starts it.
        h->runtime().post([] { Loader::start(); });
        h->step(6);

        EXPECT_EQ(errors, std::vector<std::string>{"The map [missing.json] could not be read."});
        EXPECT_TRUE(alertShowing()) << "the game tells the player";
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(Loader::getTotalSteps(), 0);
        ASSERT_FALSE(happened.empty());
        EXPECT_EQ(happened.back(), "run " + std::to_string(throwing)) << "nothing after the throwing step";

        // The next load runs only its own steps, and the first one's listener and callback are gone.
        happened.clear();
        queue({"Next"});
        Loader::registerOnComplete([this] { happened.push_back("done next"); });
        Loader::start();
        h->step(3);
        EXPECT_EQ(happened, (std::vector<std::string>{"run Next", "done next"}));

        game.reset();
        h.reset();
        errors.clear();
        happened.clear();
    }
}

TEST_F(ResourceLoader, LeavingTheSceneEndsTheLoadBeforeItsNextStep) {
    begin();
    queue({"Map", "World", "Sounds"});
    onComplete("load");
    Loader::start();
    // The game's error handling, say, goes to the splash: every overlay ends with the scene.
    scenes().gotoScene(scenes::SPLASH_SCENE);
    h->step(4);
    EXPECT_EQ(happened, std::vector<std::string>{"run Map"});
    EXPECT_EQ(Loader::getTotalSteps(), 0);
    EXPECT_EQ(logCount("The loading overlay has gone, so its load ends before step 2."), 1u);

    happened.clear();
    quietOverlay();
    queue({"Next"});
    onComplete("next");
    Loader::start();
    EXPECT_EQ(happened, (std::vector<std::string>{"run Next", "done next"}));
}

TEST_F(ResourceLoader, NoStepRunsOnceTheRunningGameHasBeenReset) {
    begin();
    queue({"Map", "World", "Sounds"});
    onComplete("load");
    Loader::start();
    game.reset();
    EXPECT_EQ(h->runtime().timers().activeCount(), 0u) << "the loader's timer outlived the game";
    h->step(5);
    EXPECT_EQ(happened, std::vector<std::string>{"run Map"});
}

}  // namespace

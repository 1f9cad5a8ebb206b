// The pause pair in a stand-in level's header and the pause overlay it opens, in the whole game on
// the manual clock: trigger swapping the pair, the World and the music paused and resumed, the
// header pulled down and back, the back key live only once the slide-in has ended, and Menu, Map
// and Restart leaving after the interstitial (at once with ads off, after it closes with ads on).
#include "scripts/overlays/pause.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scripts/scenes/menu_game_fixture.h"
#include "platform/scene/scene_manager.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/scene_layout.h"
#include "scripts/controls/pause.h"
#include "scripts/engine/world.h"
#include "scripts/levels/level.h"
#include "scripts/levels/level_steps.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/services/ads.h"
#include "scripts/services/sound.h"
#include "scripts/services/strings.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"

namespace {

namespace PauseControl = controls::PauseControl;
namespace Screen = utils::Screen;
constexpr const char* LEVEL_SCENE = "tests.level";
// The paused layout rests on this height: the header then ends at the screen's bottom, and the
// overlay's column is expected to end 50 above that, at the header's top edge.
constexpr double HEADER_HEIGHT = 50;

// What the stand-in level hands the pause pair, and what its hooks saw.
struct LevelRecord {
    // Shared with the running scene, so a test can change the level after the pair was set up, or
    // read its header and background while the overlay is up. Entering the scene again replaces
    // it.
    levels::LevelPtr level;
    // These counts run on across calls of begin(), so a test that starts several games compares
    // them with a value taken beforehand.
    int created = 0, pauses = 0, resumes = 0;
};

// A level scene reduced to what the pause pair needs: the dim background, the header with the
// pair in it and a Level with a gem counter.
class StandInLevel : public platform::Scene {
public:
    explicit StandInLevel(LevelRecord& record) : record_(record) {}
    // The order matters: the layout comes first because the background and the header are made in
    // it, and the pause pair comes last because it is handed the header, the background and the
    // caption.
    void create(const platform::SceneEvent&) override {
        ++record_.created;
        auto level = std::make_shared<levels::Level>(levels::LevelActions{});
        // World 1 and level 3 are the numbers expected back in the level chooser's parameters when
        // Map is pressed.
        level->worldIndex = 1;
        level->levelIndex = 3;
        level->levelCaption = "Campaign 1-3";
        level->layout = components::SceneLayout::create({.group = viewPtr()});
        level->pauseOverlayBackground = levels::LevelSteps::pauseOverlayBackground(level->layout);
        components::LayoutParams header;
        header.parent = level->layout;
        header.width = Screen::width();
        header.height = HEADER_HEIGHT;
        level->headerLayout = components::AbsoluteLayout::create(header);
        level->headerLayout->setLeft(0);
        level->headerLayout->setTop(Screen::top());
        level->gemCounter = controls::GemCounter::create({.parent = level->headerLayout, .left = 10, .top = 10});
        // x is the centre of the pair, not its left edge: getLeft() gives x less half of
        // BUTTON_SIZE. The pair's centre thus stands 25 in from the right end of the header.
        PauseControl::init({.x = Screen::width() - 25,
                            .top = 0,
                            .parent = level->headerLayout,
                            .level = level,
                            .headerLayout = level->headerLayout,
                            .pauseOverlayBackground = level->pauseOverlayBackground,
                            .levelCaption = level->captionOrName(),
                            .onPause = [this] { ++record_.pauses; },
                            .onResume = [this] { ++record_.resumes; }});
        record_.level = level;
    }
    // The pair is reached through free functions rather than an object the scene owns, so the
    // scene has to let go of it here; a restart enters the scene again and calls init anew.
    void exit(const platform::SceneEvent&) override { PauseControl::destroy(); }

private:
    LevelRecord& record_;
};

// Where a button led, with the parameters it was entered with.
struct Arrival {
    std::string scene;
    std::any params;
};

class CapturingScene : public platform::Scene {
public:
    CapturingScene(std::vector<Arrival>& arrivals, std::string name) : arrivals_(arrivals), name_(std::move(name)) {}
    // Keeps its own copy of the parameters, so a test can cast them to the expected type after the
    // scene change is over.
    void create(const platform::SceneEvent& event) override { arrivals_.push_back({name_, event.params}); }

private:
    std::vector<Arrival>& arrivals_;
    std::string name_;
};

struct PauseGame : menutest::MenuGame {
    LevelRecord record;
    std::vector<Arrival> arrivals;
    int paused = 0, resumed = 0;
    platform::Subscription onPaused, onResumed;

    void begin(const char* profile = "desktop") {
        start(profile);
        stepMs(4100);  // past the splash
        for (const char* name : {SceneCommon::TITLE_SCENE, SceneCommon::LEVEL_CHOOSER_SCENE, SceneCommon::SURVIVAL_CHOOSER_SCENE}) {
            // An owned copy for the factory to capture, since the factory runs later, when a
            // button leads to the scene.
            const std::string scene = name;
            game->scenes().registerScene(name, [this, scene] { return std::make_unique<CapturingScene>(arrivals, scene); });
        }
        game->scenes().registerScene(LEVEL_SCENE, [this] { return std::make_unique<StandInLevel>(record); });
        game->scenes().gotoScene(LEVEL_SCENE);
        h->step();
        // Drops whatever was entered during the setup, so that what a test finds here was caused
        // by its own button.
        arrivals.clear();
        onPaused = utils::EventBus::shared().registerListener(utils::EventNames::WORLD_PAUSED, [this](const utils::EventArgs&) { ++paused; });
        onResumed = utils::EventBus::shared().registerListener(utils::EventNames::WORLD_RESUMED, [this](const utils::EventArgs&) { ++resumed; });
        // The tests start from a running World. The listener is already in place, so the count
        // this call may add is cleared right after it.
        engine::World::resume();
        resumed = 0;
    }
    // Null when no overlay is up or when it is of another kind. It stays set during the slide-out,
    // so a test has to step past the slide before expecting null.
    overlays::PauseOverlay* overlay() { return dynamic_cast<overlays::PauseOverlay*>(game->scenes().overlay()); }
    // The overlay's 300 ms, then the slide of the platform's default duration.
    void slide() { stepMs(1000); }
    void backKey() { press(utils::Platform::flags().IS_ANDROID ? "AC Back" : "Backspace"); }
    double headerBottom() { return record.level->headerLayout->getBottom(); }
    services::SoundService& sound() { return *services::SoundService::current(); }
    // Asks the audio itself about the music's channel instead of trusting the sound service's own
    // state. Music must have been started first, because the handle is dereferenced.
    bool musicPaused() {
        auto* services = utils::runningGame().find<startup::Game::Services>();
        return services->audio->isPaused(sound().MusicHandle->channel);
    }
};

TEST_F(PauseGame, TriggerPressesTheButtonShownAndNothingWhileThePairIsHidden) {
    begin();
    ASSERT_TRUE(PauseControl::getPauseButton()->isVisible());
    ASSERT_FALSE(PauseControl::getResumeButton()->isVisible());
    PauseControl::trigger();
    EXPECT_NE(overlay(), nullptr);
    EXPECT_FALSE(PauseControl::getPauseButton()->isVisible());
    EXPECT_TRUE(PauseControl::getResumeButton()->isVisible());
    slide();

    // The buttons swap at once, but the overlay goes and onResume runs only after the slide-out,
    // hence the step before those checks.
    PauseControl::trigger();
    EXPECT_TRUE(PauseControl::getPauseButton()->isVisible());
    EXPECT_FALSE(PauseControl::getResumeButton()->isVisible());
    slide();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(record.resumes, 1);

    // Hiding works on the pair and not on its buttons: the pause button still reports itself
    // visible afterwards. Trigger therefore can't go by the button's own visibility alone, and the
    // missing overlay shows that it doesn't.
    PauseControl::hide();
    PauseControl::trigger();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(PauseControl::getPauseButton()->isVisible());
}

TEST_F(PauseGame, ASecondInitLeavesOnePair) {
    begin();
    const std::size_t children = record.level->headerLayout->nbrOfChildren();
    // The header's child count must stay as it was, so the second call may not add a pair beside
    // the first. The position must be that of the second call, so it may not be ignored either.
    PauseControl::init({.x = 100, .y = 25, .parent = record.level->headerLayout});
    EXPECT_EQ(record.level->headerLayout->nbrOfChildren(), children);
    EXPECT_DOUBLE_EQ(PauseControl::getY(), 25);
    EXPECT_DOUBLE_EQ(PauseControl::getLeft(), 100 - PauseControl::BUTTON_SIZE / 2);
}

TEST_F(PauseGame, PausingPullsTheHeaderDownAndResumingPutsEverythingBack) {
    begin();
    sound().startMusic(services::SoundService::THEME);
    // Taken before the pause, as the place the header has to return to.
    const double headerRest = headerBottom();
    PauseControl::trigger();
    EXPECT_EQ(paused, 1) << "the World pauses when the overlay is made";
    EXPECT_TRUE(engine::World::isPaused());
    const auto* parts = overlay()->parts();
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->caption->getText(), "Campaign 1-3 - " + services::StringsService::getString("titles.paused"));
    ASSERT_NE(parts->equip, nullptr);
    EXPECT_TRUE(parts->equip->isDisabled());

    // 400 ms lies past the overlay's own 300 ms but before the slide has ended. In this window the
    // music and onPause are already done while the back key is not yet live.
    stepMs(400);  // entered, the slide under way
    EXPECT_TRUE(musicPaused());
    EXPECT_EQ(record.pauses, 1);
    EXPECT_EQ(overlay()->backHandle(), nullptr) << "no back key during the slide-in";
    backKey();
    EXPECT_TRUE(PauseControl::getResumeButton()->isVisible());

    slide();
    EXPECT_NEAR(headerBottom(), Screen::bottom(), 1e-6);
    EXPECT_TRUE(record.level->pauseOverlayBackground->isVisible());
    EXPECT_NE(overlay()->backHandle(), nullptr);
    EXPECT_NEAR(parts->column->getBottom(), Screen::bottom() - HEADER_HEIGHT, 1e-6);
    EXPECT_NEAR(parts->column->getRight(), Screen::right() - 2, 1e-6);
    EXPECT_EQ(resumed, 0);

    // The pair swaps back at once, whereas onResume is still at 0 and rises to 1 only when the
    // slide-out is over.
    backKey();  // resumes
    EXPECT_TRUE(PauseControl::getPauseButton()->isVisible());
    EXPECT_NE(overlay(), nullptr) << "sliding out";
    EXPECT_EQ(record.resumes, 0);
    slide();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(record.resumes, 1);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(engine::World::isPaused());
    EXPECT_FALSE(musicPaused());
    EXPECT_NEAR(headerBottom(), headerRest, 1e-6);
    EXPECT_FALSE(record.level->pauseOverlayBackground->isVisible());
    // Being invisible is not enough: the background also has to be back at the top, ready for the
    // next pause.
    EXPECT_NEAR(record.level->pauseOverlayBackground->getTop(), Screen::top(), 1e-6);
}

TEST_F(PauseGame, EachButtonLeavesAfterTheInterstitial) {
    const struct {
        const char* button;
        bool survival;
        const char* scene;  // nothing: the level again
    } cases[] = {
        {"pause.menu", false, SceneCommon::TITLE_SCENE},
        {"pause.map", false, SceneCommon::LEVEL_CHOOSER_SCENE},
        {"pause.map", true, SceneCommon::SURVIVAL_CHOOSER_SCENE},
        {"pause.restart", false, nullptr},
    };
    // Eight rounds, four buttons with ads off and then with ads on, each in a game of its own.
    for (const bool ads : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.button) + (c.survival ? " on survival" : "") + (ads ? ", ads on" : ", ads off"));
            begin(ads ? "android-phone" : "desktop");
            // The chooser that Map leads to follows from the level's indexes. They are changed
            // after the pair was set up, which works because the pair and the record share one
            // level.
            if (c.survival) {
                record.level->worldIndex.reset();
                record.level->levelIndex.reset();
                record.level->survivalLevelIndex = 2;
            }
            sound().startMusic(services::SoundService::THEME);
            if (ads) {
                // The advertisement has to be loaded before the button is pressed, or there would
                // be no card to wait for.
                services::AdsService::current()->cacheInterstitial();
                stepMs(600);  // the card loads
            }
            PauseControl::trigger();
            slide();
            // Read after begin(), which has itself created the level once more, so a restart shows
            // as exactly one above this value.
            const int created = record.created;
            click(c.button);
            if (ads) {
                EXPECT_NE(overlay(), nullptr) << "waiting for the advertisement";
                EXPECT_TRUE(arrivals.empty());
                stepMs(4000);  // the card closes on its own
            }
            EXPECT_EQ(overlay(), nullptr);
            if (c.scene) {
                ASSERT_EQ(arrivals.size(), 1u);
                EXPECT_EQ(arrivals[0].scene, c.scene);
                // Made a string so that the names are compared by their text and not by pointer.
                if (c.scene == std::string(SceneCommon::LEVEL_CHOOSER_SCENE)) {
                    const auto& p = std::any_cast<const scenes::LevelChooserParams&>(arrivals[0].params);
                    EXPECT_EQ(p.worldIndex, 1);
                    EXPECT_EQ(p.levelIndex, 3);
                    // Leaving through the pause overlay must not tell the chooser that a level was
                    // unlocked.
                    EXPECT_EQ(p.unlockedLevelIndex, std::nullopt);
                } else if (c.scene == std::string(SceneCommon::SURVIVAL_CHOOSER_SCENE)) {
                    EXPECT_EQ(std::any_cast<const scenes::SurvivalChooserParams&>(arrivals[0].params).survivalLevelIndex, 2);
                }
            } else {
                // A restart creates the level scene again and passes through none of the choosers
                // or the title.
                EXPECT_EQ(record.created, created + 1);
                EXPECT_TRUE(arrivals.empty());
            }
            EXPECT_FALSE(musicPaused()) << "the music goes on whichever way the overlay is left";
            game.reset();
            h.reset();
        }
    }
}

}  // namespace

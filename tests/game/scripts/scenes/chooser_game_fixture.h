#pragma once
// The game started for the screens between the title and a level: helpers to go straight to a
// screen with its parameters, to press a controller's buttons, to drag a finger, and to find a
// screen's own object.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "game/scripts/scenes/menu_game_fixture.h"
#include "platform/display/display_object.h"
#include "platform/files/test_folder.h"
#include "platform/runtime/synthetic_events.h"
#include "platform/scene/scene_manager.h"

namespace choosertest {

// The buttons of a pad as SDL numbers them.
enum PadButton { A = 0, B = 1, DPAD_UP = 11, DPAD_DOWN = 12, DPAD_LEFT = 13, DPAD_RIGHT = 14 };

// The test build's resources copied, the data to be changed or written and the pictures and
// fonts to be read (the game's files do not follow links); the maps and sounds, which the menus
// never open, seen through links.
inline void mirrorWithData(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        if (name != "g" && name != "sounds") fs::copy(entry.path(), to / name, fs::copy_options::recursive);
        else fs::create_symlink(entry.path(), to / name);
    }
}

struct ChooserGame : menutest::MenuGame {
    platform::VirtualController* pad = nullptr;
    platform::testing::TempFolder copiedResources;

    // Starts on the profile, with a pad plugged in when asked, and waits on the title.
    void startOnTitle(const char* profile = "desktop", bool withPad = false) {
        start(profile);
        if (withPad) {
            pad = &h->addController("Acme Gamepad");
            h->step();
        }
        toTitle();
    }
    // Straight to a screen with the menus' effect, and past it.
    void open(const char* sceneName, platform::SceneParams params = {}) {
        game->scenes().gotoScene(sceneName, {.effect = "zoomInOutFade", .time = 300, .params = std::move(params)});
        settle();
        ASSERT_EQ(scene(), sceneName);
    }
    template <typename S>
    S& screen() {
        auto* shown = dynamic_cast<S*>(game->scenes().currentScene());
        if (!shown) throw std::logic_error("not on the expected screen: " + scene());
        return *shown;
    }
    void button(int number) {
        pad->setButton(number, true);
        h->step();
        pad->setButton(number, false);
        h->step();
    }
    // A finger from one point to another in `moves` steps, a frame each, then lifted there.
    void drag(double x0, double y0, double x1, double y1, int moves = 5) {
        h->touch(platform::TouchPhase::began, x0, y0);
        h->step();
        for (int i = 1; i <= moves; ++i) {
            h->touch(platform::TouchPhase::moved, x0 + (x1 - x0) * i / moves, y0 + (y1 - y0) * i / moves);
            h->step();
        }
        h->touch(platform::TouchPhase::ended, x1, y1);
        h->step();
    }
    // The game started from now on reads a copy of the resources, made here; the game ends with
    // the test, before the copy goes.
    std::filesystem::path copyResources() {
        const std::filesystem::path root = copiedResources.path() / "res";
        std::filesystem::remove_all(root);
        mirrorWithData(HOGS_TEST_RESOURCE_ROOT, root);
        // The game's files read and write the resource root the environment names.
        ::setenv("HOGS_RESOURCE_ROOT", root.c_str(), 1);
        resourceRoot = root.string();
        return root;
    }
    ~ChooserGame() override {
        game.reset();
        h.reset();
        ::setenv("HOGS_RESOURCE_ROOT", HOGS_TEST_RESOURCE_ROOT, 1);
    }
    // Starts the game anew for each way back from `sceneName` (the Back button, the back key, a
    // pad's B) and checks that each one arrives at `expected`.
    void expectEveryWayBack(const char* sceneName, const char* expected) {
        const struct {
            const char* way;
            const char* profile;
            bool pad;
        } ways[] = {{"Back button", "desktop", false}, {"back key", "desktop", false}, {"B", "ouya", true}};
        for (const auto& w : ways) {
            SCOPED_TRACE(w.way);
            startOnTitle(w.profile, w.pad);
            open(sceneName);
            h->step();  // the back key listens from the next frame on
            if (std::string(w.way) == "Back button") click("buttons.back");
            else if (std::string(w.way) == "back key") press("Backspace");
            else button(B);
            settle();
            EXPECT_EQ(scene(), expected);
            game.reset();
            h.reset();
        }
    }
    platform::Point centreOf(const std::string& name) {
        platform::DisplayObject* object = find(name);
        if (!object) throw std::logic_error("no object named " + name);
        const platform::Rect r = object->contentBounds();
        return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
    }
};

}  // namespace choosertest

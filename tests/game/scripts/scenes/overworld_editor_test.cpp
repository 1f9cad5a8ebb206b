// The overworld editor: markers and star marks dragged, a star mark turned while Ctrl was held as
// its finger went down (and only then), what Save writes into the world's level pack (the seven
// content fields, the default arc for the marks not moved) and that Back writes nothing. The
// pack is written into a copy of the resources, never into the test build's own.
#include "scripts/scenes/level_chooser.h"
#include "scripts/scenes/overworld_editor.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/scripts/scenes/chooser_game_fixture.h"
#include "platform/json/json.h"
#include "scripts/controls/toast.h"
#include "scripts/engine/camera.h"
#include "scripts/scenes/chooser_params.h"

namespace {

using namespace choosertest;
namespace fs = std::filesystem;

constexpr const char* PACK = "r/worlds/paradise/levels.json";

TEST(StarMarkAngle, TheMarksTopPointsAtTheFinger) {
    const struct {
        double x, y, angle;
    } fingers[] = {{0, -10, 0}, {10, 0, 90}, {0, 10, 180}, {-10, 0, 270}, {10, -10, 45}};
    for (const auto& f : fingers) EXPECT_NEAR(scenes::starMarkAngle(0, 0, f.x, f.y), f.angle, 1e-9) << f.x << ", " << f.y;
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct OverworldEditor : ChooserGame {
    OverworldEditor() {
        Globals::dev() = true;
        copyResources();
        // Level 1 without star places of its own: its marks stand on the default arc.
        platform::Json levels = savedPack();
        levels[0].erase("overworldStars");
        std::ofstream(pack()) << levels.dump(2);
    }
    fs::path pack() const { return copiedResources.path() / "res" / PACK; }
    platform::Json savedPack() const { return platform::Json::parse(contentOf(pack())); }
    scenes::OverworldEditorScene& editor() { return screen<scenes::OverworldEditorScene>(); }
    // Where a mark's centre is on the screen.
    platform::Point onScreen(const components::ComponentAPI& mark) {
        return editor().mapLayer()->toGlobalCoordinates(mark.getX(), mark.getY());
    }
    void openEditor() {
        startOnTitle();
        open(scenes::OVERWORLD_EDITOR_SCENE, scenes::OverworldEditorParams{.worldIndex = 1});
        // The editor opens on the middle of the map: bring level 1 into view, as a drag would.
        const auto& first = editor().marks()[0].marker;
        engine::Camera::move({.x = first->getX(), .y = first->getY()});
    }
};

TEST_F(OverworldEditor, OpenLevelsHaveFourStarMarksLockedOnesNone) {
    openEditor();
    const auto& marks = editor().marks();
    ASSERT_GE(marks.size(), 2u);
    EXPECT_EQ(marks[0].stars.size(), 4u) << "level 1 is always open";
    EXPECT_TRUE(marks[1].stars.empty());
    EXPECT_EQ(find("marker2.star1"), nullptr);
}

TEST_F(OverworldEditor, ADraggedMarkerAndAMovedStarMarkAreSavedWithTheDefaultArcForTheOthers) {
    openEditor();
    const platform::Json before = savedPack();
    const auto& marks = editor().marks();
    const double x0 = marks[0].marker->getX(), y0 = marks[0].marker->getY();
    const platform::Point marker = onScreen(*editor().marks()[0].marker);
    drag(marker.x, marker.y, marker.x + 30, marker.y + 20);
    EXPECT_NEAR(marks[0].marker->getX(), x0 + 30, 1e-6);
    EXPECT_NEAR(marks[0].marker->getY(), y0 + 20, 1e-6);
    EXPECT_TRUE(marks[0].locationEdited);

    // Star 2 of level 1 moved by 5 to the right; the others stay on the arc.
    const platform::Point star = onScreen(*marks[0].stars[1]);
    const double sx = marks[0].stars[1]->getX();
    drag(star.x, star.y, star.x + 5, star.y);
    EXPECT_NEAR(marks[0].stars[1]->getX(), sx + 5, 1e-6);
    EXPECT_TRUE(marks[0].starsEdited);

    click("buttons.save");
    EXPECT_FALSE(controls::Toast::shown().empty()) << "Changes saved.";
    const platform::Json saved = savedPack();
    ASSERT_EQ(saved.size(), before.size());
    EXPECT_EQ(saved[0]["overworldPosition"], (platform::Json{{"x", x0 + 30}, {"y", y0 + 20}}));
    const platform::Json& stars = saved[0]["overworldStars"];
    ASSERT_EQ(stars.size(), 4u);
    // The arc round the marker where it stood when the editor opened.
    const double arc[4][2] = {{x0 - 23, y0 + 7}, {x0 - 10.5 + 5, y0 + 21}, {x0 + 10.5, y0 + 21}, {x0 + 23, y0 + 7}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(stars[k]["x"].get<double>(), arc[k][0], 1e-6) << k;
        EXPECT_NEAR(stars[k]["y"].get<double>(), arc[k][1], 1e-6) << k;
        EXPECT_EQ(stars[k]["angle"], 0) << k;
    }
    // Every other level as it was; no progress or editing mark reaches the pack.
    for (std::size_t i = 1; i < saved.size(); ++i) EXPECT_EQ(saved[i], before[i]) << i;
    for (const platform::Json& level : saved) {
        for (const char* field : {"unlocked", "highScore", "locationEdited", "starsEdited", "wonCount"})
            EXPECT_FALSE(level.contains(field)) << field;
    }
}

TEST_F(OverworldEditor, CtrlHeldAsTheFingerGoesDownTurnsTheMarkAndOnlyThen) {
    openEditor();
    const auto& marks = editor().marks();
    const auto& star = marks[0].stars[0];
    const double x = star->getX(), y = star->getY();
    const platform::Point at = onScreen(*star);

    // Ctrl pressed after the finger is down: a move.
    h->touch(platform::TouchPhase::began, at.x, at.y);
    h->step();
    h->key("Left Ctrl", true);
    h->touch(platform::TouchPhase::moved, at.x + 6, at.y);
    h->step();
    h->touch(platform::TouchPhase::ended, at.x + 6, at.y);
    h->step();
    EXPECT_NEAR(star->getX(), x + 6, 1e-3);
    EXPECT_NEAR(star->getAngle(), 0, 1e-9);

    // Ctrl held as the finger goes down: a turn, kept though Ctrl is let go meanwhile; the mark
    // stays where it is.
    const platform::Point now = onScreen(*star);
    h->touch(platform::TouchPhase::began, now.x, now.y);
    h->step();
    ASSERT_TRUE(editor().ctrlHeld());
    h->key("Left Ctrl", false);
    h->touch(platform::TouchPhase::moved, now.x + 40, now.y + 7);  // level with the pivot, to the right
    h->step();
    h->touch(platform::TouchPhase::ended, now.x + 40, now.y + 7);
    h->step();
    EXPECT_NEAR(star->getAngle(), 90, 1e-6);
    // Screen and map coordinates round-trip through the camera's layers.
    EXPECT_NEAR(star->getX(), x + 6, 1e-3);
    EXPECT_NEAR(star->getY(), y, 1e-3);

    click("buttons.save");
    EXPECT_NEAR(savedPack()[0]["overworldStars"][0]["angle"].get<double>(), 90, 1e-6);
}

TEST_F(OverworldEditor, BackWithoutSavingLeavesThePackAsItWas) {
    openEditor();
    const std::string before = contentOf(pack());
    const platform::Point marker = onScreen(*editor().marks()[0].marker);
    drag(marker.x, marker.y, marker.x + 30, marker.y);
    h->step();
    press("Backspace");
    settle();
    EXPECT_EQ(scene(), SceneCommon::WORLD_CHOOSER_SCENE);
    EXPECT_EQ(contentOf(pack()), before);
}

TEST_F(OverworldEditor, SavingWithNothingEditedKeepsTheSevenContentFields) {
    openEditor();
    const platform::Json before = savedPack();
    click("buttons.save");
    const platform::Json saved = savedPack();
    ASSERT_EQ(saved.size(), before.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        for (const auto& [key, value] : before[i].items()) {
            const bool kept = key == "caption" || key == "image" || key == "intro" || key == "lockedImage" ||
                              key == "overworldPosition" || key == "overworldStars" || key == "sceneName";
            EXPECT_EQ(saved[i].contains(key), kept) << i << " " << key;
            if (kept) {
                EXPECT_EQ(saved[i][key], value) << i << " " << key;
            }
        }
    }
}

}  // namespace

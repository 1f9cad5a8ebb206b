// The screenshot box on a headless runtime: dragging, the series of shots into the documents
// folder, and the box staying out of them.
#include "scripts/controls/screen_shot_capturer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/files/test_folder.h"
#include "platform/input/runtime_input.h"
#include "scripts/globals.h"
#include "scripts/utils/log.h"
#include "scripts/utils/screen.h"
#include "startup.h"
#include "support/game_harness.h"

namespace {

namespace Capturer = ScreenShotCapturer;
using platform::TouchPhase;

constexpr std::int64_t EPOCH_START = 1'800'000'000;  // 2027-01-15 08:00:00 UTC
constexpr int FRAMES_PER_SHOT = 150;                  // 5000 ms at 30 frames a second

// Member order matters here: input, screen and the files root are built from h and temp declared
// before them, and C++ destroys members in reverse, so h and temp outlive what uses them.
struct CapturerTest : ::testing::Test {
    harness::GameHarness h{{.epochStart = EPOCH_START}};
    platform::RuntimeInput input{h.runtime()};
    platform::testing::TempFolder temp;
    platform::Files files{platform::FolderRoots{temp.path() / "documents", temp.path() / "res", temp.path() / "tmp"}};
    platform::Subscription screen = utils::Screen::attach(h.runtime());
    std::vector<std::string> logLines;

    // The log writer belongs to the process and captures this fixture, so the destructor has to
    // put the standard one back before logLines goes away.
    CapturerTest() {
        utils::log.setWriter([this](std::string_view line) { logLines.emplace_back(line); });
    }
    // A destructor body runs before the members are destroyed, so the box goes while the runtime,
    // touches and files it was given still exist.
    ~CapturerTest() override {
        Capturer::destroy();
        utils::log.setWriter(utils::Log::standardOutput());
    }

    // Kept out of the constructor because some tests act before a box exists: one destroys without
    // init, another first blocks the shots' folder.
    void init() {
        Capturer::init({.runtime = h.runtime(), .touches = input.input().touches(), .files = files,
                        .layer = h.stage().top()});
    }
    // Every event carries its own position as its start, even a move or an end. A drag therefore
    // has to remember where it began, since x - xStart is 0 throughout.
    bool touch(TouchPhase phase, double x, double y, int id = 1) {
        return input.input().touches().dispatch({.phase = phase, .x = x, .y = y, .xStart = x, .yStart = y, .id = id});
    }
    // A point of the box, in its own coordinates from its top-left corner.
    platform::Point onBox(double x, double y) const { return {Capturer::box()->x() + x, Capturer::box()->y() + y}; }
    // Both phases go out with no frame between them, at the middle of the box wherever it stands
    // now, so the box must exist.
    void tapButton() {
        const platform::Point centre = onBox(Capturer::BOX_SIZE / 2, Capturer::BOX_SIZE / 2);
        touch(TouchPhase::began, centre.x, centre.y);
        touch(TouchPhase::ended, centre.x, centre.y);
    }
    // Names come back relative to the documents folder, the form shotPath gives, so the two lists
    // compare directly. Directory order is unspecified, hence the sort; the two-digit number keeps
    // 10 after 09.
    std::vector<std::string> shots() const {
        std::vector<std::string> names;
        const auto folder = temp.path() / "documents" / Capturer::SHOTS_FOLDER;
        // Iterating over a missing folder would throw. Before the first shot, or with a plain file
        // in the folder's place, the answer is an empty list.
        if (!std::filesystem::is_directory(folder)) return names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(std::string(Capturer::SHOTS_FOLDER) + "/" + entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::size_t boxesOnTop() {
        std::size_t boxes = 0;
        for (const auto& child : h.stage().top()->children()) boxes += child->name == "screenShotCapturer";
        return boxes;
    }
};

// Looks at direct children only and returns the first match, or nullptr. The group keeps
// ownership, so the pointer is good only while the child stays in it.
platform::DisplayObject* child(const platform::Group& group, const std::string& name) {
    for (const auto& object : group.children())
        if (object->name == name) return object.get();
    return nullptr;
}

TEST_F(CapturerTest, BuildsOneBoxAtTheVisibleTopLeftWithTheButtonInItsMiddle) {
    Capturer::destroy();  // without init: nothing
    EXPECT_EQ(Capturer::box(), nullptr);
    init();
    init();  // a new box replaces the one before
    EXPECT_EQ(boxesOnTop(), 1u);

    const auto box = Capturer::box();
    EXPECT_DOUBLE_EQ(box->x(), utils::Screen::left());
    EXPECT_DOUBLE_EQ(box->y(), utils::Screen::top());
    const auto* background = dynamic_cast<platform::Rectangle*>(child(*box, "background"));
    ASSERT_NE(background, nullptr);
    const platform::Rect bounds = background->contentBounds();
    EXPECT_DOUBLE_EQ(bounds.width(), 100);
    EXPECT_DOUBLE_EQ(bounds.height(), 100);
    EXPECT_DOUBLE_EQ(bounds.xMin, box->x());
    EXPECT_DOUBLE_EQ(background->strokeWidth(), 1);
    const auto* button = dynamic_cast<platform::Image*>(child(*box, "button"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->file(), "images/buttons/screen-capture.png");
    // Bounds are in stage coordinates, hence the comparison with the box's position: a button 50
    // wide centred in a box of 100 starts (100 - 50) / 2 = 25 in.
    const platform::Rect buttonBounds = button->contentBounds();
    EXPECT_DOUBLE_EQ(buttonBounds.width(), 50);
    EXPECT_DOUBLE_EQ(buttonBounds.xMin, box->x() + 25);
    EXPECT_DOUBLE_EQ(buttonBounds.yMin, box->y() + 25);

    Capturer::destroy();
    EXPECT_EQ(boxesOnTop(), 0u);
    Capturer::destroy();
}

TEST_F(CapturerTest, DraggingTheBackgroundKeepsTheTouchedPointUnderTheFinger) {
    init();
    // The button covers 25 to 75 in both directions, so a y of 80 lands on the background, which
    // is the part that drags.
    const platform::Point grab = onBox(10, 80);  // below the button
    EXPECT_TRUE(touch(TouchPhase::began, grab.x, grab.y));
    touch(TouchPhase::moved, 300, 200);  // far outside the box: the focus keeps it coming
    // The finger holds the point 10 across and 80 down, so the box goes to 300 - 10 = 290 and 200
    // - 80 = 120.
    EXPECT_DOUBLE_EQ(Capturer::box()->x(), 290);
    EXPECT_DOUBLE_EQ(Capturer::box()->y(), 120);
    // The end lies 10 further on both ways, yet the x of 290 checked below shows that only moves
    // shift the box.
    touch(TouchPhase::ended, 310, 210);
    EXPECT_EQ(input.input().touches().focus(1), nullptr);
    touch(TouchPhase::moved, 400, 250);  // a stray move after the end moves nothing
    EXPECT_DOUBLE_EQ(Capturer::box()->x(), 290);
    EXPECT_TRUE(shots().empty());
}

TEST_F(CapturerTest, ATapOnTheButtonTakesTenShotsFiveSecondsApartWhileTheBoxIsHidden) {
    init();
    h.step();
    tapButton();
    EXPECT_FALSE(Capturer::box()->isVisible());
    EXPECT_EQ(Capturer::capturedCount(), 0);
    // All ten names carry the second in which the series began, not the one in which each shot was
    // taken, so it is read right after the tap.
    const std::int64_t seriesStart = h.runtime().epochSeconds();

    // 149 frames stop just short of the first 5000 ms. The loop's first step of 2 reaches frame
    // 151, one past the mark, and later steps of 150 keep that lead of one frame.
    h.step(FRAMES_PER_SHOT - 1);
    EXPECT_TRUE(shots().empty());
    for (int shot = 1; shot <= Capturer::IMAGES_TO_CAPTURE; ++shot) {
        h.step(shot == 1 ? 2 : FRAMES_PER_SHOT);
        EXPECT_EQ(Capturer::capturedCount(), shot);
        EXPECT_EQ(shots().size(), static_cast<std::size_t>(shot));
        // The box stays hidden between shots and comes back with the tenth, not after each one.
        EXPECT_EQ(Capturer::box()->isVisible(), shot == Capturer::IMAGES_TO_CAPTURE) << shot;
    }
    std::vector<std::string> expected;
    for (int n = 1; n <= Capturer::IMAGES_TO_CAPTURE; ++n) expected.push_back(Capturer::shotPath(seriesStart, n));
    EXPECT_EQ(shots(), expected);
    EXPECT_EQ(expected.front(), "screenshots/20270115-080000-01.png");
    EXPECT_EQ(expected.back(), "screenshots/20270115-080000-10.png");

    std::ifstream png(temp.path() / "documents" / expected.front(), std::ios::binary);
    // A PNG file opens with a non-text byte followed by the letters PNG, so the comparison skips
    // one. If the file can't be read the array stays zero and the check fails.
    char signature[8] = {};
    png.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");

    h.step(2 * FRAMES_PER_SHOT);  // the series is over
    EXPECT_EQ(shots().size(), 10u);
}

// Takes two reference frames, one with the box and one without, and compares every shot with the
// second byte for byte. This works only while nothing else on the stage changes.
TEST_F(CapturerTest, TheBoxIsNotInTheShots) {
    init();
    h.step();
    const auto withBox = temp.path() / "with-box.png";
    ASSERT_TRUE(h.saveFrame(withBox.string()));
    Capturer::box()->setVisible(false);
    h.step();
    const auto withoutBox = temp.path() / "without-box.png";
    ASSERT_TRUE(h.saveFrame(withoutBox.string()));
    // Shown again so that the series has to hide the box by itself.
    Capturer::box()->setVisible(true);

    tapButton();
    h.step(FRAMES_PER_SHOT * Capturer::IMAGES_TO_CAPTURE + 2);
    ASSERT_EQ(shots().size(), 10u);
    auto bytes = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Proves that the box does change a saved frame; otherwise the equality below would hold even
    // with the box in the shots.
    EXPECT_NE(bytes(withBox), bytes(withoutBox));
    for (const std::string& shot : shots()) EXPECT_EQ(bytes(temp.path() / "documents" / shot), bytes(withoutBox)) << shot;
}

TEST_F(CapturerTest, ATouchOnTheButtonThatEndsOutsideItTakesNothingAndDragsNothing) {
    init();
    const platform::Point centre = onBox(Capturer::BOX_SIZE / 2, Capturer::BOX_SIZE / 2);
    EXPECT_TRUE(touch(TouchPhase::began, centre.x, centre.y));
    // 100 to the right of the centre is 150 in the box's own coordinates, outside its width of
    // 100.
    touch(TouchPhase::moved, centre.x + 100, centre.y);
    // The end is still handled although it lies outside, so the button keeps hold of a touch that
    // began on it, and the background gets no drag from it.
    EXPECT_TRUE(touch(TouchPhase::ended, centre.x + 100, centre.y));
    EXPECT_DOUBLE_EQ(Capturer::box()->x(), utils::Screen::left());
    EXPECT_TRUE(Capturer::box()->isVisible());
    h.step(FRAMES_PER_SHOT + 2);
    EXPECT_TRUE(shots().empty());
}

TEST_F(CapturerTest, DestroyingTheBoxStopsItsSeries) {
    init();
    tapButton();
    // Shots fall due at frames 150 and 300, so 152 frames hold exactly one. The 450 after destroy
    // would have held three more.
    h.step(FRAMES_PER_SHOT + 2);
    ASSERT_EQ(shots().size(), 1u);
    Capturer::destroy();
    h.step(3 * FRAMES_PER_SHOT);
    EXPECT_EQ(shots().size(), 1u);

    init();  // a new box during what would have been the series: shown, taking nothing
    EXPECT_TRUE(Capturer::box()->isVisible());
    h.step(3 * FRAMES_PER_SHOT);
    EXPECT_EQ(shots().size(), 1u);
}

TEST_F(CapturerTest, AShotThatCannotBeSavedIsLoggedAndTheSeriesGoesOn) {
    // A file where the shots' folder should be.
    std::filesystem::create_directories(temp.path() / "documents");
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // box exists. The documents folder has to be made first, as a stream creates no folders.
    std::ofstream(temp.path() / "documents" / Capturer::SHOTS_FOLDER) << "not a folder";
    init();
    tapButton();
    h.step(FRAMES_PER_SHOT * Capturer::IMAGES_TO_CAPTURE + 2);
    // The count covers attempts, failed ones too; that is how the series reaches its end and shows
    // the box again.
    EXPECT_EQ(Capturer::capturedCount(), 10);
    EXPECT_TRUE(Capturer::box()->isVisible());
    std::size_t warnings = 0;
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test;
    // each true adds 1.
    for (const std::string& line : logLines) warnings += line.rfind("warn:\tScreenshot not saved: ", 0) == 0;
    EXPECT_EQ(warnings, 10u);
}

TEST(CapturerAtStartUp, StartsOnlyWithTheMasterSwitchAndEndsWithTheGame) {
    // Declared outside the loop so that the folder outlives each game that writes to it.
    platform::testing::TempFolder documents;
    ::setenv("HOGS_DOCUMENTS_ROOT", documents.path().c_str(), 1);
    utils::log.setWriter([](std::string_view) {});
    // The second case has the screenshots flag on but the master switch off: no box. Its FPS
    // monitor still shows, so that flag does not depend on the master switch.
    const struct {
        bool enabled, screenShots, fpsMonitor, started;
    } cases[] = {{true, true, false, true}, {false, true, true, false}, {true, false, false, false}};
    for (const auto& c : cases) {
        // The flags are set before the game is made, because the box is expected as soon as its
        // constructor returns.
        Globals::debug() = {};
        Globals::debug().enabled = c.enabled;
        Globals::debug().screenShots = c.screenShots;
        Globals::debug().fpsMonitor = c.fpsMonitor;
        {
            harness::GameHarness h;
            startup::Game game(h.runtime());
            EXPECT_EQ(Capturer::box() != nullptr, c.started) << c.enabled << c.screenShots;
            EXPECT_EQ(game.fpsMonitor().isShowing(), c.fpsMonitor);
        }
        // Leaving the block destroys the game first and the harness after it, and the box must be
        // gone by then.
        EXPECT_EQ(Capturer::box(), nullptr);
    }
    // Flags, log writer and environment variable belong to the whole process, so they are put back
    // for the tests that run after this one.
    Globals::debug() = {};
    utils::log.setWriter(utils::Log::standardOutput());
    ::unsetenv("HOGS_DOCUMENTS_ROOT");
}

}  // namespace

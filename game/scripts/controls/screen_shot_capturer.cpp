/*
 * Runs a small on-screen tool that saves a numbered series of frames on a timer. A touch that ends
 * on the button calls startSeries, which hides the box and sets a repeating timer; each tick runs
 * captureOne, and the last one shows the box again. A touch on the background drags the box
 * instead. Both handlers, the timer and the public functions work on one shared State, which init
 * fills and destroy empties, so init has to come first.
 */
#include "scripts/controls/screen_shot_capturer.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "platform/core/utc_time.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/timer/timers.h"
#include "scripts/utils/log.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/running_game.h"

namespace ScreenShotCapturer {

namespace {

// Everything that lives as long as the box, so that assigning a fresh State drops it in one go.
// Services has reference members and can't be reassigned, which is why it sits behind a pointer;
// that pointer being null also means there is no box.
struct State {
    std::unique_ptr<Services> services;
    platform::GroupPtr box;
    std::unique_ptr<platform::TimerScope> timers;  // the series' timer, cancelled with the box
    // The id of the finger that drags the box; empty while nobody drags.
    std::optional<int> dragTouch;
    platform::Point dragOffset;
    std::int64_t seriesStart = 0;
    int captured = 0;
};

State& state() { return utils::runningGame().state<State>(); }

// The platform saves the last drawn frame, which the box has been out of since the series began.
void captureOne() {
    State& s = state();
    // The count goes up before anything can fail, so a failed shot still uses its number and the
    // series still reaches its end. The first shot gets 1.
    const std::string path = shotPath(s.seriesStart, ++s.captured);
    const platform::Files& files = s.services->files;
    const auto folder = files.createFolders(platform::Folder::documents, SHOTS_FOLDER);
    const auto target = files.resolve(platform::Folder::documents, path);
    // The folder is checked first, so one failed shot logs one warning, about the earliest step
    // that went wrong.
    if (!folder) {
        utils::log.warn("Screenshot not saved: " + folder.error());
    } else if (!target) {
        utils::log.warn("Screenshot not saved: " + target.error());
    } else if (!s.services->runtime.saveFrame(target->string())) {
        utils::log.warn("Screenshot not saved: " + path);
    }
    // Compares the count of attempts, not of saved files; otherwise a single failed save would
    // leave the box hidden.
    if (s.captured == IMAGES_TO_CAPTURE) s.box->setVisible(true);
}

void startSeries() {
    State& s = state();
    s.box->setVisible(false);
    s.captured = 0;
    // Read once for the series, so its file names share a time stamp and differ just in the
    // number.
    s.seriesStart = s.services->runtime.epochSeconds();
    s.timers->performWithDelay(CAPTURE_INTERVAL, [](const platform::TimerEvent&) { captureOne(); }, IMAGES_TO_CAPTURE);
}

// Drags the box so that the point where the touch landed stays under the finger.
bool onBackgroundTouch(const platform::TouchEvent& event) {
    State& s = state();
    switch (event.phase) {
        case platform::TouchPhase::began:
            if (event.target) s.services->touches.setFocus(*event.target, event.id);
            s.dragTouch = event.id;
            // With the box at (10, 20) and a touch at (40, 60) the offset is (30, 40); a move to
            // (100, 100) then puts the box at (70, 60).
            s.dragOffset = {event.x - s.box->x(), event.y - s.box->y()};
            break;
        case platform::TouchPhase::moved:
            // A second finger has another id and can't pull the box away from the first.
            if (s.dragTouch == event.id) s.box->setPosition(event.x - s.dragOffset.x, event.y - s.dragOffset.y);
            break;
        case platform::TouchPhase::ended:
        case platform::TouchPhase::cancelled:
            if (s.dragTouch == event.id) s.dragTouch.reset();
            s.services->touches.clearFocus(event.id);
            break;
    }
    return true;
}

// Like every touch widget: takes the touch at "began" and acts when it ends on the button.
bool onButtonTouch(const platform::TouchEvent& event) {
    State& s = state();
    if (!event.target) return true;
    if (event.phase == platform::TouchPhase::began) {
        s.services->touches.setFocus(*event.target, event.id);
    } else if (event.phase == platform::TouchPhase::ended || event.phase == platform::TouchPhase::cancelled) {
        s.services->touches.clearFocus(event.id);
        // A cancelled touch gives up its focus like an ended one but never starts a series.
        if (event.phase == platform::TouchPhase::ended && event.target->contentBounds().contains({event.x, event.y}))
            startSeries();
    }
    return true;
}

void buildBox() {
    State& s = state();
    s.box = s.services->layer->make<platform::Group>();
    s.box->name = "screenShotCapturer";
    s.box->setPosition(utils::Screen::left(), utils::Screen::top());

    // BOX_SIZE is 50 + 2 * 25 = 100, so the background and the button both have their centre at
    // (50, 50), leaving 25 around the button.
    auto background = s.box->make<platform::Rectangle>(BOX_SIZE, BOX_SIZE);
    background->name = "background";
    background->setPosition(BOX_SIZE / 2, BOX_SIZE / 2);
    background->setFill(platform::Color{1, 1, 1, 128.0 / 255.0});
    background->setStrokeColor({0, 0, 0, 1});
    background->setStrokeWidth(1);
    background->addTouchListener(onBackgroundTouch);

    auto button = s.box->make<platform::Image>(BUTTON_IMAGE, BUTTON_SIZE, BUTTON_SIZE);
    button->name = "button";
    button->setPosition(BOX_SIZE / 2, BOX_SIZE / 2);
    button->addTouchListener(onButtonTouch);
}

}  // namespace

void init(Services services) {
    // Clears the old box while the state still holds the services it was built with.
    destroy();
    State& s = state();
    s.timers = std::make_unique<platform::TimerScope>(services.runtime.timers());
    s.services = std::make_unique<Services>(std::move(services));
    buildBox();
}

// Gives up the touch focus of a drag in progress before the box goes. Resetting the state then
// drops the TimerScope, so no later tick finds an empty State.
void destroy() {
    State& s = state();
    if (!s.services) return;
    if (s.dragTouch) s.services->touches.clearFocus(*s.dragTouch);
    s.box->removeSelf();
    s = State{};
}

platform::GroupPtr box() { return state().box; }

int capturedCount() { return state().captured; }

// The buffer holds exactly "-NN.png" and its terminator, so n must stay within 0 to 99. For
// example, 0 seconds and n = 1 give "screenshots/19700101-000000-01.png".
std::string shotPath(std::int64_t epochSeconds, int n) {
    char number[8];
    std::snprintf(number, sizeof number, "-%02d.png", n);
    return std::string(SHOTS_FOLDER) + "/" + platform::formatUtc(epochSeconds, "%Y%m%d-%H%M%S") + number;
}

}  // namespace ScreenShotCapturer

/*
 * Turns a level end into one of two pauses before the navigation runs. show gathers the facts of
 * the level end, asks mayAskForReview, and either puts up the review screen with the navigation
 * stored beside it or lowers the counter and hands the navigation to the ads service. Both buttons
 * and the back key end in close, which empties the shared state through takeDown and then runs the
 * navigation; cancel uses takeDown alone, so the navigation is dropped. Counter and screen belong
 * to the running game's state.
 */
#include "scripts/services/after_level_popup.h"

#include <string>
#include <utility>

#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"
#include "scripts/scenes/common.h"
#include "scripts/services/ads.h"
#include "scripts/services/build_settings.h"
#include "scripts/services/settings.h"
#include "scripts/services/strings.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"

namespace services::AfterLevelPopup {

namespace {

namespace Screen = utils::Screen;

struct Shown {
    ReviewScreen screen;
    std::function<void()> callback;
    // The back key closes the review screen as "not right now" does.
    SceneCommon::BackHandlePtr backHandle;
};

struct State {
    int counter = 0;
    std::shared_ptr<Shown> shown;
};

State& state() { return utils::runningGame().state<State>(); }

// The review screen off the display; its navigation, not yet run, goes back to the caller.
std::shared_ptr<Shown> takeDown() {
    // The state is emptied before the screen is torn down, so a second close finds nothing and the
    // navigation cannot run twice.
    std::shared_ptr<Shown> shown = std::exchange(state().shown, nullptr);
    if (!shown) return nullptr;
    SceneCommon::removeBackHandler(shown->backHandle);
    shown->screen.focusManager->destroy();
    shown->screen.layout->remove();
    return shown;
}

void close() {
    const std::shared_ptr<Shown> shown = takeDown();
    // The navigation runs after the teardown, with the state already empty, so it may itself call
    // show again; the local pointer keeps the callback alive while it runs.
    if (shown && shown->callback) shown->callback();
}

void review(platform::RateAppPopup* rateApp) {
    // Saved before the store popup opens, so choosing to review ends the requests whatever the
    // player then does in the store, and also when there is no popup.
    SettingsService::save(SettingsService::Setting::HAS_REVIEWED, true);
    if (rateApp) rateApp->show({.iOSAppId = BuildSettings::get(BuildSettings::IOS_STORE_ID), .androidStores = {"google", "amazon"}});
    close();
}

void showReviewScreen(ShowParams params) {
    auto shown = std::make_shared<Shown>();
    shown->callback = std::move(params.callback);
    ReviewScreen& screen = shown->screen;
    components::LayoutParams layout;
    layout.parent = params.parent;
    screen.layout = components::AbsoluteLayout::create(layout);

    components::RectangleParams backdrop;
    backdrop.width = Screen::width();
    backdrop.height = Screen::height();
    backdrop.left = 0;
    backdrop.top = 0;
    backdrop.color = components::ColorList{0, 0, 0};
    backdrop.parent = screen.layout;
    backdrop.onTouch = [](const platform::TouchEvent&) { return true; };
    components::Rectangle::create(backdrop);

    components::ImageParams picture;
    picture.file = REVIEW_IMAGE;
    picture.width = Screen::width();
    picture.height = Screen::height();
    picture.left = 0;
    picture.top = 0;
    picture.parent = screen.layout;
    components::Image::create(picture);

    // With a width of 480 the middle is 240, so one button gets right 220 and the other left 260,
    // the same distance from the middle.
    const double middle = Screen::width() / 2;
    const double top = Screen::height() - REVIEW_BUTTON_TOP_ABOVE_BOTTOM;
    // The listener outlives params, so it captures a copy of the pointer; the popup itself must
    // last as long as the review screen.
    platform::RateAppPopup* rateApp = params.rateApp;
    screen.review = SceneCommon::renderCommonButton({.caption = StringsService::getString("phrases.reviewTheApp"),
                                                     .listener = [rateApp] { review(rateApp); },
                                                     .parent = screen.layout,
                                                     .right = middle - REVIEW_BUTTON_CENTRE_GAP,
                                                     .top = top,
                                                     .width = REVIEW_BUTTON_WIDTH});
    screen.notRightNow = SceneCommon::renderCommonButton({.caption = StringsService::getString("buttons.notRightNow"),
                                                          .listener = close,
                                                          .parent = screen.layout,
                                                          .left = middle + REVIEW_BUTTON_CENTRE_GAP,
                                                          .top = top,
                                                          .width = REVIEW_BUTTON_WIDTH,
                                                          .isBack = true});
    screen.layout->setLeft(Screen::left());
    screen.layout->setTop(Screen::top());
    screen.focusManager = controls::FocusManager::create();
    screen.focusManager->insertFocusable(screen.review);
    screen.focusManager->insertFocusable(screen.notRightNow);
    shown->backHandle = SceneCommon::addBackHandler([] {
        close();
        return true;
    });
    state().shown = std::move(shown);
}

}  // namespace

bool mayAskForReview(const ReviewCase& levelEnd) {
    if (levelEnd.ouya || levelEnd.hasReviewed) return false;
    if (!levelEnd.worldIndex && !levelEnd.wavesCompleted) return false;
    // In world 1, level 5 is refused and level 6 passes; a missing level counts as 0 and is
    // refused. For a survival run without a world the optional is empty, so unequal to 1, and the
    // next test decides: 2 waves are refused, 3 pass.
    if (levelEnd.worldIndex == FIRST_WORLD && levelEnd.levelIndex.value_or(0) <= LAST_FIRST_WORLD_LEVEL_WITHOUT_REVIEW) return false;
    if (levelEnd.wavesCompleted && *levelEnd.wavesCompleted <= MOST_WAVES_WITHOUT_REVIEW) return false;
    return levelEnd.counter <= 0;
}

bool show(ShowParams params) {
    State& s = state();
    const ReviewCase levelEnd{.ouya = utils::Platform::flags().IS_OUYA,
                              .hasReviewed = SettingsService::get<bool>(SettingsService::Setting::HAS_REVIEWED, false),
                              .worldIndex = params.worldIndex,
                              .levelIndex = params.levelIndex,
                              .wavesCompleted = params.wavesCompleted,
                              .counter = s.counter};
    // A second request while the review screen is up would lose the first navigation: the one
    // already waiting runs when it closes.
    if (mayAskForReview(levelEnd) && !s.shown) {
        // Set to 5 here and lowered by each call that shows no review, it reaches 0 after five
        // such calls, so the sixth may ask again.
        s.counter = LEVEL_ENDS_BETWEEN_REVIEWS;
        showReviewScreen(std::move(params));
        return true;
    }
    s.counter -= 1;
    AdsService* ads = AdsService::current();
    if (!ads) {
        if (params.callback) params.callback();
        return false;
    }
    return ads->displayInterstitial(std::move(params.callback));
}

void cancel() { takeDown(); }

int counter() { return state().counter; }

// The pointer leads into the shared record, so it must not be kept past close or cancel.
const ReviewScreen* shownReviewScreen() {
    const auto& shown = state().shown;
    return shown ? &shown->screen : nullptr;
}

}  // namespace services::AfterLevelPopup

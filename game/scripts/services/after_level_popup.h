#pragma once
// What stands between a results overlay's buttons and their navigation: now and then a request
// to review the game in the store, otherwise an interstitial advertisement. Either way the
// navigation runs exactly once, when the review screen or the advertisement is closed (at once
// when advertising is off).
//
// The review request comes at the first eligible level end after the app starts and then after at
// least five further level ends; the count lives in memory only. Once the player has chosen to
// review, the setting "hasReviewed" stops every later request.
#include <functional>
#include <memory>
#include <optional>

#include "platform/dialogs/rate_app_popup.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/controls/button.h"
#include "scripts/controls/focus_manager.h"

namespace services::AfterLevelPopup {

inline constexpr int FIRST_WORLD = 1;
inline constexpr int LAST_FIRST_WORLD_LEVEL_WITHOUT_REVIEW = 5;
inline constexpr int MOST_WAVES_WITHOUT_REVIEW = 2;
inline constexpr int LEVEL_ENDS_BETWEEN_REVIEWS = 5;
inline constexpr double REVIEW_BUTTON_WIDTH = 150;
inline constexpr double REVIEW_BUTTON_CENTRE_GAP = 20;
inline constexpr double REVIEW_BUTTON_TOP_ABOVE_BOTTOM = 45;
inline constexpr const char* REVIEW_IMAGE = "images/review/review_image.png";

struct ShowParams {
    // The navigation to run; runs exactly once.
    std::function<void()> callback;
    // Where the review screen is drawn.
    components::ComponentPtr parent;
    // A campaign level's indices, or a survival run's waves completed.
    std::optional<int> worldIndex, levelIndex, wavesCompleted;
    // The store's rate-app popup the review button opens.
    platform::RateAppPopup* rateApp = nullptr;
};

// What the review rule looks at.
struct ReviewCase {
    bool ouya = false;
    bool hasReviewed = false;
    std::optional<int> worldIndex, levelIndex, wavesCompleted;
    int counter = 0;
};
// Whether this level end may ask for a review.
bool mayAskForReview(const ReviewCase& levelEnd);

// True when the review screen is shown; otherwise whether an interstitial was shown.
bool show(ShowParams params);

// Takes the review screen down without its navigation: its overlay is leaving another way.
void cancel();

// Level ends still to pass before the next review request (0 or less: one may come).
int counter();

// The review screen while it is up.
struct ReviewScreen {
    std::shared_ptr<components::AbsoluteLayout> layout;
    controls::ButtonPtr review, notRightNow;
    controls::FocusManagerPtr focusManager;
};
const ReviewScreen* shownReviewScreen();

}  // namespace services::AfterLevelPopup

/*
 * Builds the screen shared by the choosers around a carousel and guards the way out of it. The
 * carousel and its arrows come first, then the subclass's cards, then Back and Choose, and only
 * then is a starting card shown.
 */
#include "scripts/scenes/carousel_chooser.h"

#include <algorithm>
#include <stdexcept>

#include "scripts/scenes/menu_parts.h"
#include "scripts/scenes/title.h"
#include "scripts/services/strings.h"
#include "scripts/utils/screen.h"

namespace scenes {

void CarouselChooser::build(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    // The same chooser may be built again; a flag left set would make leave() ignore every later
    // choice.
    leaving_ = false;
    // On a 480 by 320 screen, a share of 0.5 gives cards of 160.
    carousel_.emplace(scope_, std::min(Screen::width(), Screen::height()) * cardShare_, [this] { moved(); });
    heading_ = carouselHeading(layout, services::StringsService::getString(headingId_));
    carousel_->makeArrows(layout);
    addCards(layout);
    if (carousel_->cards().empty()) throw std::logic_error("A chooser needs at least one card.");
    back_ = renderBackButton(layout, bottomRowBackLeft(), bottomRowTop());
    choose_ = SceneCommon::renderCommonButton({.caption = services::StringsService::getString("buttons.choose"),
                                               .listener = [this] { chosen(); },
                                               .parent = layout,
                                               .left = bottomRowChooseLeft(),
                                               .top = bottomRowTop()});
    parts::name(*choose_->getLayout(), "buttons.choose");
    carousel_->show(startingPosition());
}

void CarouselChooser::leave(const std::function<void()>& go) {
    if (leaving_) return;
    // Set before `go`, so a second call made while it runs returns at once.
    leaving_ = true;
    go();
}

std::optional<SceneCommon::BackAction> CarouselChooser::backAction() {
    return [this] {
        goTo(GAME_TYPE_SCENE);
        return true;
    };
}

}  // namespace scenes

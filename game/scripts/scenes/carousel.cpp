/*
 * Shows a row of square cards one at a time and slides between neighbours with two arrow buttons.
 * The owner calls makeArrows, builds each card with makeCard and perhaps addTextUnder, hands it
 * over with add, and then calls show. After that current_ is the one record of which card is in
 * the middle; the arrows' visibility and the moved callback follow from it. Taps pass through
 * touched, which holds them back during a slide and lets a touch act once.
 */
#include "scripts/scenes/carousel.h"

#include "platform/display/display_object.h"
#include "platform/transition/easing.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/text.h"

namespace scenes {

namespace {

constexpr double HEADING_SIZE = 25;
constexpr double HEADING_INSET = 10;
const components::ColorList CARD_FILL{255, 255, 255, 64};
const components::ColorList CARD_STROKE{0, 0, 0};
constexpr double CARD_STROKE_WIDTH = 2;
constexpr double TEXT_UNDER_SIZE = 12;
constexpr double TEXT_UNDER_INSET = 10;
constexpr double SLIDE_MS = 1000;

}  // namespace

std::shared_ptr<components::Text> carouselHeading(const components::ComponentPtr& parent, const std::string& text) {
    namespace Screen = utils::Screen;
    components::TextParams heading;
    heading.text = text;
    heading.font = std::string(utils::Fonts::titleFont);
    heading.fontSize = HEADING_SIZE;
    heading.align = "center";
    heading.width = Screen::width() - 2 * HEADING_INSET;
    // The height is measured with the same width, size and font as the text itself, so a long
    // heading has room to wrap.
    heading.height = utils::TextUtil::getHeight(text, *heading.width, HEADING_SIZE, utils::Fonts::titleFont);
    heading.x = Screen::centerX();
    heading.top = Screen::top();
    heading.parent = parent;
    std::shared_ptr<components::Text> made = components::Text::create(heading);
    parts::name(*made, "heading");
    return made;
}

// The scope is held by reference and must outlive the carousel. moved must hold a function, since
// updateArrows calls it unchecked.
Carousel::Carousel(components::Scope& scope, double cardSize, std::function<void()> moved)
    : scope_(scope), cardSize_(cardSize), moved_(std::move(moved)) {}

// Must run before show, which dereferences both arrows.
void Carousel::makeArrows(const components::ComponentPtr& parent) {
    namespace Screen = utils::Screen;
    auto arrow = [&](bool next) {
        controls::ButtonParams p;
        p.parent = parent;
        p.left = next ? Screen::left() + Screen::width() - parts::ARROW_MARGIN - parts::ARROW_WIDTH
                      : Screen::left() + parts::ARROW_MARGIN;
        p.y = Screen::centerY();
        // Captures this, so the carousel must stay at its address while the buttons live; next is
        // copied because the local it comes from is gone by the time of a press.
        p.onRelease = [this, next] { slide(next ? 1 : -1); };
        return parts::arrow(p, next);
    };
    previous_ = arrow(false);
    next_ = arrow(true);
}

Carousel::Card Carousel::makeCard(const components::ComponentPtr& parent, int index, const std::string& name) const {
    // The height starts as the bare square and grows with text added below it.
    Card card{.index = index, .layout = parts::group(parent), .height = cardSize_};
    parts::name(*card.layout, name);
    parts::box(card.layout, cardSize_, cardSize_, 0, 0, CARD_FILL, CARD_STROKE, CARD_STROKE_WIDTH);
    return card;
}

// Call it before add, which uses the final height to centre the card and then takes the card over.
void Carousel::addTextUnder(Card& card, const std::string& text) const {
    components::TextParams t;
    t.text = text;
    t.font = std::string(utils::Fonts::defaultFont);
    t.fontSize = TEXT_UNDER_SIZE;
    t.align = "center";
    t.width = cardSize_ - 2 * TEXT_UNDER_INSET;
    t.height = utils::TextUtil::getHeight(text, *t.width, TEXT_UNDER_SIZE, utils::Fonts::defaultFont);
    t.color = components::ColorList{255, 255, 255};
    t.left = TEXT_UNDER_INSET;
    t.top = cardSize_;
    t.parent = card.layout;
    components::Text::create(t);
    // A card of 200 with 30 of text becomes 230 high, so add places its top 115 above the centre
    // and square and text are centred as one.
    card.height += *t.height;
}

void Carousel::add(Card card, std::function<void(const Card&)> touched) {
    namespace Screen = utils::Screen;
    card.layout->setLeft(Screen::width());
    card.layout->setTop(Screen::centerY() - card.height / 2);
    const std::size_t position = cards_.size();
    // The handler keeps the index, not a reference to the card, because cards_ may move its
    // elements as it grows.
    card.layout->setOnTouch([this, position](const platform::TouchEvent& event) { return this->touched(position, event); });
    cards_.push_back(std::move(card));
    // Pushed together with the card, so the same index finds a card and its action in both
    // vectors.
    touchActions_.push_back(std::move(touched));
}

// Positions count from 1 here, unlike the index in add: show(1) makes current_ 0. The position
// must lie between 1 and the number of cards.
void Carousel::show(std::size_t position) {
    namespace Screen = utils::Screen;
    // Starting over without animation also forgets a slide or a touch left from before, which
    // would otherwise block taps.
    slideRunning_ = false;
    spentTouch_.reset();
    for (const Card& card : cards_) card.layout->setLeft(Screen::width());
    current_ = position - 1;
    cards_[current_].layout->setLeft(Screen::centerX() - cardSize_ / 2);
    updateArrows();
    // The cards may have been added after the arrows and would then cover them.
    previous_->toFront();
    next_->toFront();
}

void Carousel::slideTo(const Card& card, double left, std::function<void()> done) {
    platform::TransitionParams slide;
    slide.x = left;  // a layout stands at its top-left corner
    slide.time = SLIDE_MS;
    slide.easing = platform::easing::outExpo;
    slide.onComplete = std::move(done);
    scope_.to(card.layout->display.primaryObject, std::move(slide));
}

void Carousel::slide(int step) {
    namespace Screen = utils::Screen;
    const bool next = step > 0;
    // At either end the step is dropped before any state changes, so current_ stays a valid index
    // and moved is not called.
    if (next ? current_ + 1 >= cards_.size() : current_ == 0) return;
    // While this is set, touched swallows taps on the cards. The incoming card's slide clears it;
    // the outgoing one has no completion.
    slideRunning_ = true;
    // The shown card leaves on the side the incoming one does not come from.
    slideTo(cards_[current_], next ? -cardSize_ : Screen::width());
    next ? ++current_ : --current_;
    updateArrows();
    const Card& incoming = cards_[current_];
    // The incoming card starts with half of it already in view. With a size of 200 it begins at
    // the screen width minus 100 going forward, or at -100 going back, and ends 100 left of the
    // centre.
    incoming.layout->setLeft(next ? Screen::width() - cardSize_ / 2 : -cardSize_ / 2);
    slideTo(incoming, Screen::centerX() - cardSize_ / 2, [this] { slideRunning_ = false; });
}

// With three cards the first shows just the next arrow, the middle one both and the last just the
// previous. moved is called from here, so it fires on show as well as after a step.
void Carousel::updateArrows() {
    next_->setVisible(current_ + 1 < cards_.size());
    previous_->setVisible(current_ > 0);
    moved_();
}

bool Carousel::touched(std::size_t position, const platform::TouchEvent& event) {
    // A new touch can arrive with an id used before; its began phase lifts the block so that it
    // counts as a fresh tap.
    if (event.phase == platform::TouchPhase::began && spentTouch_ == event.id) spentTouch_.reset();
    // Returns true even when the tap is ignored, the same answer as for one that acts.
    if (slideRunning_ || spentTouch_ == event.id) return true;
    // Marked before the action runs, so further events of the same touch, such as its end, do not
    // trigger the action again.
    spentTouch_ = event.id;
    touchActions_[position](cards_[position]);
    return true;
}

}  // namespace scenes

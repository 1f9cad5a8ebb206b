#pragma once
// The choosers' carousel: square cards waiting off the right edge, one shown at the centre at a
// time, slid in and out by a previous and a next arrow. A slide takes a second; the arrows are
// not held back by one that runs, but a touch on a card acts only once no slide runs, and only
// once per touch. The chooser draws what a card shows and decides what a touch on it does.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/scope.h"
#include "scripts/components/text.h"
#include "scripts/controls/button.h"

namespace scenes {

// A chooser's heading: the text centred at the top of the screen in the title font.
std::shared_ptr<components::Text> carouselHeading(const components::ComponentPtr& parent, const std::string& text);

class Carousel {
public:
    struct Card {
        int index = 0;  // of the card's record in the chooser's list, from 1
        std::shared_ptr<components::AbsoluteLayout> layout;
        double height = 0;  // of the whole content: the square and whatever lies under it
    };

    // Slides run through the owner's scope; `moved` runs after every change of the shown card.
    Carousel(components::Scope& scope, double cardSize, std::function<void()> moved);

    // The two arrows, at the screen's sides on its vertical centre.
    void makeArrows(const components::ComponentPtr& parent);
    // A card's layout, named, with its square background; the chooser fills it before add().
    Card makeCard(const components::ComponentPtr& parent, int index, const std::string& name) const;
    // A centred white text right under the card's square; it adds to the card's height.
    void addTextUnder(Card& card, const std::string& text) const;
    // Puts the card in line, waiting off the right edge; `touched` runs on the first event of a
    // touch on it that comes while no slide runs.
    void add(Card card, std::function<void(const Card&)> touched);

    // Shows the card at `position` (from 1), every other one waiting off the right edge, and
    // brings the arrows above the cards.
    void show(std::size_t position);
    // Slides the next card (step 1) or the previous one (step -1) in, where there is one.
    void slide(int step);

    const std::vector<Card>& cards() const { return cards_; }
    const Card& shownCard() const { return cards_[current_]; }
    // The shown card's position, from 1.
    std::size_t position() const { return current_ + 1; }
    bool slideRunning() const { return slideRunning_; }
    const controls::ButtonPtr& previousArrow() const { return previous_; }
    const controls::ButtonPtr& nextArrow() const { return next_; }

private:
    void slideTo(const Card& card, double left, std::function<void()> done = {});
    void updateArrows();
    bool touched(std::size_t position, const platform::TouchEvent& event);

    components::Scope& scope_;
    double cardSize_;
    std::function<void()> moved_;
    std::vector<Card> cards_;
    std::vector<std::function<void(const Card&)>> touchActions_;
    std::size_t current_ = 0;
    bool slideRunning_ = false;
    // The touch that has already acted; its later events change nothing.
    std::optional<int> spentTouch_;
    controls::ButtonPtr previous_, next_;
};

}  // namespace scenes

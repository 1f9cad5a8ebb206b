/*
 * Builds a row of star images and keeps them in step with one number. Touches on a star and steps
 * from the focus manager both end in setRating, which swaps the filled and outlined image of each
 * star, stores the number and then reports a change. The rating stays empty until the first
 * setRating call.
 */
#include "scripts/controls/rating.h"

#include <algorithm>

#include "scripts/components/assertion.h"
#include "scripts/controls/focus_outline.h"

namespace controls {

std::shared_ptr<Rating> Rating::create(const RatingParams* params) {
    components::require(params != nullptr, "There were no params passed to Rating:new().");
    std::shared_ptr<Rating> rating(new Rating());
    rating->display.layout = rating->layout_;
    rating->maxRating_ = params->maxRating;
    if (params->parent) rating->layout_->setParent(params->parent);

    // The star listeners are kept by layouts that the rating itself owns, so a strong pointer in
    // them would be a cycle that keeps the rating alive for good.
    std::weak_ptr<Rating> weak = rating;
    // With the default width of 100 and 4 stars, each star gets 25 and star 3 starts at 50.
    const double starWidth = params->width / params->maxRating;
    for (int k = 1; k <= params->maxRating; ++k) {
        RatingStar star;
        components::LayoutParams lp;
        lp.parent = rating->layout_;
        star.layout = components::AbsoluteLayout::create(lp);
        const double left = (k - 1) * starWidth;
        star.selected = rowImage(STAR_IMAGE, left, starWidth, params->height, false, star.layout);
        star.unselected = rowImage(STAR_OUTLINE_IMAGE, left, starWidth, params->height, true, star.layout);
        star.layout->setOnTouch([weak, k](const platform::TouchEvent&) {
            if (auto self = weak.lock()) self->setRating(k);
            return true;
        });
        rating->display.ratingBucks.push_back(std::move(star));
    }

    rating->display.highlight = focusOutline(params->width, params->height, rating->layout_);

    rating->callbacks.onChange = params->onChange;
    rating->layout_->setLeft(params->left.value_or(0));
    if (params->right) rating->layout_->setRight(*params->right);
    rating->layout_->setTop(params->top.value_or(0));
    return rating;
}

void Rating::setRating(int rating) {
    // std::clamp needs maxRating_ to be at least 0. With 4 stars, 7 becomes 4 and -2 becomes 0,
    // which shows outlines only.
    const int n = std::clamp(rating, 0, maxRating_);
    for (int k = 1; k <= maxRating_; ++k) {
        const RatingStar& star = display.ratingBucks[static_cast<std::size_t>(k - 1)];
        star.selected->setVisible(k <= n);
        star.unselected->setVisible(k > n);
    }
    // An empty rating differs from every number, so the first call reports a change even when it
    // sets 0. The new number is stored before the callback runs, so getRating already returns it
    // there.
    const std::optional<int> old = rating_;
    rating_ = n;
    if (old != n && callbacks.onChange) callbacks.onChange(old, n);
}

void Rating::focus() { display.highlight->setVisible(true); }
void Rating::unfocus() { display.highlight->setVisible(false); }

void Rating::focusListener(const FocusEvent& event) {
    switch (event.type) {
        case FocusEventType::UP:
        case FocusEventType::LEFT:
            // With no rating yet, going back starts at 1, while going forward starts at the
            // highest rating. A rating of 0 steps back to the highest too, as 1 does.
            if (!rating_) setRating(1);
            else setRating(*rating_ <= 1 ? maxRating_ : *rating_ - 1);
            break;
        case FocusEventType::DOWN:
        case FocusEventType::RIGHT:
            if (!rating_) setRating(maxRating_);
            else setRating(*rating_ >= maxRating_ ? 1 : *rating_ + 1);
            break;
        case FocusEventType::TRIGGER: break;
    }
}

}  // namespace controls

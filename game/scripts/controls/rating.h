#pragma once
// A row of stars whose value is the number filled. Every touch that reaches a star, whatever
// its phase, sets the rating to that star (the stars take no touch focus, so a finger sliding
// along the row fills as it goes). Through a focus manager "up" and "left" lower the rating by
// one and "down" and "right" raise it, wrapping between 1 and the number of stars.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"
#include "scripts/controls/layout_widget.h"

namespace controls {

inline constexpr const char* STAR_IMAGE = "images/buttons/star.png";
inline constexpr const char* STAR_OUTLINE_IMAGE = "images/buttons/star_outline.png";

// Receives the rating before (nothing before the first choice) and after the change.
using RatingChange = std::function<void(std::optional<int> oldRating, int newRating)>;

struct RatingParams {
    int maxRating = 4;
    // Of the whole row; each star is width / maxRating wide.
    double width = 100, height = 25;
    RatingChange onChange;
    components::ComponentPtr parent;
    // `right`, when given, wins over `left` (0 when unset).
    std::optional<double> left, right, top;
};

struct RatingStar {
    std::shared_ptr<components::AbsoluteLayout> layout;
    std::shared_ptr<components::Image> selected, unselected;
};

struct RatingDisplay {
    std::shared_ptr<components::AbsoluteLayout> layout;
    std::vector<RatingStar> ratingBucks;
    std::shared_ptr<components::Rectangle> highlight;
};

struct RatingCallbacks {
    RatingChange onChange;
};

class Rating : public LayoutWidget, public std::enable_shared_from_this<Rating> {
public:
    // AssertionError "There were no params passed to Rating:new()." for none.
    static std::shared_ptr<Rating> create(const RatingParams* params);
    static std::shared_ptr<Rating> create(const RatingParams& params) { return create(&params); }

    RatingDisplay display;
    RatingCallbacks callbacks;

    bool isComponent() const { return true; }
    int maxRating() const { return maxRating_; }
    std::optional<int> getRating() const { return rating_; }
    // Clamped to 0..maxRating.
    void setRating(int rating);

    void focus() override;
    void unfocus() override;
    void focusListener(const FocusEvent& event) override;

private:
    Rating() = default;

    int maxRating_ = 4;
    std::optional<int> rating_;
};

using RatingPtr = std::shared_ptr<Rating>;

}  // namespace controls

/*
 * Checks a row of four stars that is rated by focus events, by setRating or by touch. The tests
 * build it with make, which records the reports of onChange in changes, and read the picture back
 * with stars, so the rating, the drawing and the reports are checked against each other. Having no
 * rating yet is a state of its own, apart from a rating of 0, although both show four outlines.
 */
#include "scripts/controls/rating.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "touch_widget_fixture.h"

namespace controls {
namespace {

using controls_test::focusEvent;
using platform::TouchPhase;

// One report of onChange; the old rating is empty until a first rating has been given.
struct Change {
    std::optional<int> oldRating;
    int newRating;
    bool operator==(const Change&) const = default;
};

// Four stars of 25 x 25 at (0, 0).
class RatingTest : public controls_test::TouchWidgetTest {
protected:
    RatingPtr make(RatingParams p = {}) {
        // Replaces an onChange given in p, so reports always reach changes.
        p.onChange = [this](std::optional<int> o, int n) { changes.push_back({o, n}); };
        return Rating::create(p);
    }
    // "*" for a filled star, "o" for an outline.
    static std::string stars(const Rating& r) {
        std::string out;
        for (const RatingStar& s : r.display.ratingBucks) {
            // A star is a pair of images in the same place, and exactly one of the two may show.
            EXPECT_NE(s.selected->isVisible(), s.unselected->isVisible());
            out += s.selected->isVisible() ? "*" : "o";
        }
        return out;
    }
    std::vector<Change> changes;
};

TEST_F(RatingTest, WithoutParamsItFails) {
    EXPECT_EQ(controls_test::assertionOf([] { Rating::create(nullptr); }),
              "There were no params passed to Rating:new().");
}

TEST_F(RatingTest, StarsTouchAndFillTheWidth) {
    auto r = make({.left = 10, .top = 20});
    ASSERT_EQ(r->display.ratingBucks.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& star = r->display.ratingBucks[k];
        for (const auto& image : {star.selected, star.unselected}) {
            EXPECT_EQ(image->getWidth(), 25);
            EXPECT_EQ(image->getHeight(), 25);
            // Stars stand without gaps at 0, 25, 50 and 75, which gives the width of 4 x 25 = 100
            // checked below.
            EXPECT_EQ(image->getLeft(), 25.0 * double(k));
        }
    }
    EXPECT_EQ(r->getLeft(), 10);
    EXPECT_EQ(r->getTop(), 20);
    EXPECT_EQ(r->getWidth(), 100);
    EXPECT_EQ(stars(*r), "oooo");
    EXPECT_FALSE(r->getRating());
    EXPECT_FALSE(r->display.highlight->isVisible());
    r->focus();
    EXPECT_TRUE(r->display.highlight->isVisible());
}

TEST_F(RatingTest, RightWinsOverLeft) {
    auto r = make({.left = 10, .right = 300});
    EXPECT_EQ(r->getRight(), 300);
}

TEST_F(RatingTest, FocusEventsWrapAroundTheRow) {
    struct Case {
        std::optional<int> start;
        FocusEventType type;
        int expected;
    };
    // Focus events move within 1 to 4 and never give 0: forward from 4 comes to 1, back from 1
    // comes to 4. With no rating yet, back gives 1 and forward 4, while from 0 it is the other way
    // round.
    const std::vector<Case> cases{
        {std::nullopt, FocusEventType::UP, 1},   {std::nullopt, FocusEventType::LEFT, 1},
        {std::nullopt, FocusEventType::DOWN, 4}, {std::nullopt, FocusEventType::RIGHT, 4},
        {4, FocusEventType::DOWN, 1},            {4, FocusEventType::RIGHT, 1},
        {1, FocusEventType::UP, 4},              {1, FocusEventType::LEFT, 4},
        {2, FocusEventType::RIGHT, 3},           {3, FocusEventType::UP, 2},
        {0, FocusEventType::DOWN, 1},            {0, FocusEventType::UP, 4},
    };
    for (const Case& c : cases) {
        auto r = make();
        if (c.start) r->setRating(*c.start);
        // Setting the start value reports a change itself, which must not count for the event
        // under test.
        changes.clear();
        r->focusListener(focusEvent(c.type));
        const std::string name = std::to_string(c.start.value_or(-1)) + " " + focusEventTypeName(c.type);
        EXPECT_EQ(r->getRating(), c.expected) << name;
        EXPECT_EQ(changes, (std::vector<Change>{{c.start, c.expected}})) << name;
        // For an expected rating of 3 this builds "***o".
        EXPECT_EQ(stars(*r), std::string(std::size_t(c.expected), '*') + std::string(std::size_t(4 - c.expected), 'o'))
            << name;
        r->remove();
    }
    auto r = make();
    // A trigger event does not rate, so the rating stays unset.
    r->focusListener(focusEvent(FocusEventType::TRIGGER));
    EXPECT_FALSE(r->getRating());
}

TEST_F(RatingTest, SetRatingReportsChangesOnly) {
    auto r = make();
    r->setRating(3);
    r->setRating(3);
    r->setRating(0);
    EXPECT_EQ(stars(*r), "oooo");
    // The rating is cut to the number of stars before it is stored and reported, so the last
    // change reads 0 to 4 and not 0 to 9.
    r->setRating(9);  // above the stars: all filled
    EXPECT_EQ(r->getRating(), 4);
    EXPECT_EQ(changes, (std::vector<Change>{{std::nullopt, 3}, {3, 0}, {0, 4}}));
}

TEST_F(RatingTest, EveryTouchPhaseOnAStarRatesIt) {
    auto r = make();
    // With stars 25 wide, x = 10 lies on the first, 60 on the third (50 to 75) and 90 on the
    // fourth (75 to 100). The rating changes at once in each phase, without waiting for the finger
    // to lift.
    touch(TouchPhase::began, 10, 12);
    EXPECT_EQ(r->getRating(), 1);
    touch(TouchPhase::moved, 60, 12);  // no touch focus: the star under the finger hears it
    EXPECT_EQ(r->getRating(), 3);
    touch(TouchPhase::ended, 90, 12);
    EXPECT_EQ(r->getRating(), 4);
    EXPECT_EQ(stars(*r), "****");
    EXPECT_EQ(changes, (std::vector<Change>{{std::nullopt, 1}, {1, 3}, {3, 4}}));
}

}  // namespace
}  // namespace controls

#pragma once
// What the world and survival choosers share around their carousel: the heading, the two arrows,
// the bottom row of Back (to the game type screen) and Choose, the focus ring Choose, next arrow,
// previous arrow, Back, and leaving once whatever is pressed after. A chooser makes its cards,
// says what Choose does and which card shows first.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "scripts/components/scope.h"
#include "scripts/components/text.h"
#include "scripts/controls/button.h"
#include "scripts/scenes/carousel.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

class CarouselChooser : public MenuScene {
public:
    // Each card's index is its record's in the chooser's list.
    const std::vector<Carousel::Card>& cards() const { return carousel_->cards(); }
    // The shown card's position, from 1.
    std::size_t currentPosition() const { return carousel_->position(); }
    bool slideRunning() const { return carousel_->slideRunning(); }
    const controls::ButtonPtr& chooseButton() const { return choose_; }
    const controls::ButtonPtr& backButton() const { return back_; }
    const controls::ButtonPtr& previousArrow() const { return carousel_->previousArrow(); }
    const controls::ButtonPtr& nextArrow() const { return carousel_->nextArrow(); }
    // Slides the next card (step 1) or the previous one (step -1) in, where there is one.
    void slide(int step) { carousel_->slide(step); }

protected:
    // Cards `cardShare` of the screen's shorter side; the heading is the text of `headingId`.
    CarouselChooser(double cardShare, std::string_view headingId) : cardShare_(cardShare), headingId_(headingId) {}

    // Fills the carousel, in list order; at least one card.
    virtual void addCards(const components::ComponentPtr& layout) = 0;
    // Choose, for the shown card (during a slide, the one coming in).
    virtual void chosen() = 0;
    // The card shown first, from 1.
    virtual std::size_t startingPosition() { return 1; }
    // After every change of the shown card, the arrows already updated.
    virtual void moved() {}

    Carousel& carousel() { return *carousel_; }
    const Carousel& carousel() const { return *carousel_; }
    // Once the chooser has left (a touch and Choose may both come in one frame), nothing more goes.
    bool leaving() const { return leaving_; }
    // Runs `go`, the scene change, unless the chooser is already leaving.
    void leave(const std::function<void()>& go);

private:
    void build(const components::ComponentPtr& layout) final;
    std::vector<controls::FocusablePtr> focusables() final {
        return {choose_, carousel_->nextArrow(), carousel_->previousArrow(), back_};
    }
    std::optional<SceneCommon::BackAction> backAction() final;
    void exiting() final { scope_.end(); }

    double cardShare_;
    std::string_view headingId_;
    components::Scope scope_;
    // Made anew at every creation, with the card size of the screen of the moment.
    std::optional<Carousel> carousel_;
    bool leaving_ = false;
    std::shared_ptr<components::Text> heading_;
    controls::ButtonPtr back_, choose_;
};

}  // namespace scenes

#pragma once
// The world chooser: the campaign's worlds as a carousel of cards, one shown at a time, slid left
// and right by two arrows. An open world's card, or Choose, opens that world's level chooser; a
// locked card says what opens it; a coming-soon card shows only its picture. World 1 is always
// open, a later one once the last level of the world before it is won. The dev-only worlds have
// cards in development builds alone. The starting card is kept from the last entry that named
// one (the results after a world's last level name the next world).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scripts/components/scope.h"
#include "scripts/components/text.h"
#include "scripts/controls/button.h"
#include "scripts/scenes/carousel.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

// The text under a locked world's card.
std::string worldLockText(int worldIndex);

class WorldChooserScene : public MenuScene {
public:
    enum class CardKind { open, locked, comingSoon };

    // Each card's index is its world's.
    const std::vector<Carousel::Card>& cards() const { return carousel_->cards(); }
    // The kind of the card at `position`, from 1.
    CardKind kindAt(std::size_t position) const { return kinds_[position - 1]; }
    // The shown card's position, from 1.
    std::size_t currentPosition() const { return carousel_->position(); }
    bool slideRunning() const { return carousel_->slideRunning(); }
    // Whether the shown world may be opened now.
    bool mayOpenShownWorld() const;
    const controls::ButtonPtr& chooseButton() const { return choose_; }
    const controls::ButtonPtr& backButton() const { return back_; }
    const controls::ButtonPtr& previousArrow() const { return carousel_->previousArrow(); }
    const controls::ButtonPtr& nextArrow() const { return carousel_->nextArrow(); }

    // Slides the next card (step 1) or the previous one (step -1) in, where there is one.
    void slide(int step) { carousel_->slide(step); }

private:
    void build(const components::ComponentPtr& layout) override;
    std::vector<controls::FocusablePtr> focusables() override {
        return {choose_, carousel_->nextArrow(), carousel_->previousArrow(), back_};
    }
    std::optional<SceneCommon::BackAction> backAction() override;
    void exiting() override { scope_.end(); }

    void addCard(const components::ComponentPtr& parent, int worldIndex, CardKind kind);
    std::size_t startingPosition(int startingWorldIndex) const;
    void updateChoose();
    void openLevelChooser(int worldIndex);

    components::Scope scope_;
    // Made anew at every creation, with the card size of the screen of the moment.
    std::optional<Carousel> carousel_;
    std::vector<CardKind> kinds_;
    bool leaving_ = false;
    std::shared_ptr<components::Text> heading_;
    controls::ButtonPtr back_, choose_;
};

}  // namespace scenes

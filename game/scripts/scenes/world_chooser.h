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

#include "scripts/components/absolute_layout.h"
#include "scripts/components/scope.h"
#include "scripts/components/text.h"
#include "scripts/controls/button.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

// The text under a locked world's card.
std::string worldLockText(int worldIndex);

class WorldChooserScene : public MenuScene {
public:
    enum class CardKind { open, locked, comingSoon };
    struct Card {
        int worldIndex = 0;
        CardKind kind = CardKind::open;
        std::shared_ptr<components::AbsoluteLayout> layout;
        double height = 0;  // of the square and, on a locked card, the text under it
    };

    const std::vector<Card>& cards() const { return cards_; }
    // The shown card's position, from 1.
    std::size_t currentPosition() const { return current_ + 1; }
    bool slideRunning() const { return slideRunning_; }
    // Whether the shown world may be opened now.
    bool mayOpenShownWorld() const;
    const controls::ButtonPtr& chooseButton() const { return choose_; }
    const controls::ButtonPtr& backButton() const { return back_; }
    const controls::ButtonPtr& previousArrow() const { return previous_; }
    const controls::ButtonPtr& nextArrow() const { return next_; }

    // Slides the next card (step 1) or the previous one (step -1) in, where there is one.
    void slide(int step);

private:
    void build(const components::ComponentPtr& layout) override;
    std::vector<controls::FocusablePtr> focusables() override { return {choose_, next_, previous_, back_}; }
    std::optional<SceneCommon::BackAction> backAction() override;
    void exiting() override { scope_.end(); }

    Card makeCard(const components::ComponentPtr& parent, int worldIndex, CardKind kind);
    controls::ButtonPtr makeArrow(const components::ComponentPtr& parent, bool next);
    void showStartingCard(int startingWorldIndex);
    void slideCard(const Card& card, double toLeft);
    void updateButtons();
    bool cardTouched(const Card& card);
    void openLevelChooser(int worldIndex);

    std::vector<Card> cards_;
    std::size_t current_ = 0;
    bool slideRunning_ = false;
    bool leaving_ = false;
    double cardSize_ = 0;
    std::shared_ptr<components::Text> heading_;
    controls::ButtonPtr previous_, next_, back_, choose_;
    components::Scope scope_;
};

}  // namespace scenes

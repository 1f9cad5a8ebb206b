#pragma once
// The world chooser: the campaign's worlds as a carousel of cards, one shown at a time, slid left
// and right by two arrows. An open world's card, or Choose, opens that world's level chooser; a
// locked card says what opens it; a coming-soon card shows only its picture. World 1 is always
// open, a later one once the last level of the world before it is won. The dev-only worlds have
// cards in development builds alone. The starting card is kept from the last entry that named
// one (the results after a world's last level name the next world).
#include <cstddef>
#include <string>
#include <vector>

#include "scripts/scenes/carousel_chooser.h"

namespace scenes {

// The text under a locked world's card.
std::string worldLockText(int worldIndex);

class WorldChooserScene : public CarouselChooser {
public:
    enum class CardKind { open, locked, comingSoon };

    WorldChooserScene();

    // The kind of the card at `position`, from 1.
    CardKind kindAt(std::size_t position) const { return kinds_[position - 1]; }
    // Whether the shown world may be opened now.
    bool mayOpenShownWorld() const;

private:
    void addCards(const components::ComponentPtr& layout) override;
    void chosen() override;
    std::size_t startingPosition() override;
    void moved() override { chooseButton()->setVisible(mayOpenShownWorld()); }

    void addCard(const components::ComponentPtr& parent, int worldIndex, CardKind kind);
    void openLevelChooser(int worldIndex);

    std::vector<CardKind> kinds_;
};

}  // namespace scenes

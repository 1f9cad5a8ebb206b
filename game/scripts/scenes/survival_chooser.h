#pragma once
// The survival chooser: the survival levels as a carousel of cards, one shown at a time, each
// with its picture, caption, description and the highest wave completed on it. Every listed
// level can be played: a touch on its card, or Choose, starts it. The dev-only levels have cards
// in development builds alone. Every visit starts at the first card with the waves read anew.
#include <optional>
#include <string>

#include "platform/json/json.h"
#include "scripts/scenes/carousel_chooser.h"

namespace scenes {

// The line a survival card shows for its best wave: nothing before a wave was ever completed.
std::optional<std::string> highestWaveText(std::optional<int> wave);

class SurvivalChooserScene : public CarouselChooser {
public:
    SurvivalChooserScene();

private:
    void addCards(const components::ComponentPtr& layout) override;
    void chosen() override { launch(carousel().shownCard().index); }

    void addCard(const components::ComponentPtr& parent, int levelIndex, const platform::Json& level);
    void launch(int levelIndex);
};

}  // namespace scenes

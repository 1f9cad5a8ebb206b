/*
 * Makes a card for each survival level this build may show and starts the level that is picked.
 * addCards filters the list and addCard lays out each card and its touch handler; a touch and the
 * Choose button both end in launch. A level's number, its place in the full list from 1, travels
 * with its card and is the key for both the best wave and the launch.
 */
#include "scripts/scenes/survival_chooser.h"

#include "scripts/controls/hud_text.h"
#include "scripts/globals.h"
#include "scripts/scenes/level_ready.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/services/level_loader.h"
#include "scripts/services/survival_level_mgmt.h"

namespace scenes {

namespace {

constexpr double CARD_SHARE = 0.6;
constexpr double PICTURE_SHARE = 0.9;
constexpr double CAPTION_SIZE = 16;
constexpr double CAPTION_LEFT = 3;
constexpr double WAVE_SIZE = 12;
constexpr double WAVE_INSET = 3;

}  // namespace

// No value, zero and a negative number all give nothing, and addCard then leaves the wave line
// out.
std::optional<std::string> highestWaveText(std::optional<int> wave) {
    if (!wave || *wave <= 0) return std::nullopt;
    return "Highest Wave: " + std::to_string(*wave);
}

SurvivalChooserScene::SurvivalChooserScene() : CarouselChooser(CARD_SHARE, "titles.chooseSurvivalLevel") {}

void SurvivalChooserScene::addCards(const components::ComponentPtr& layout) {
    // Numbers come from the unfiltered list: if the second of three levels is dev-only, a release
    // build shows cards 1 and 3, not 1 and 2.
    const platform::Json levels = services::SurvivalLevelManagement::shared().getSurvivalLevels();
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (!levels[i].value("devOnly", false) || Globals::dev()) addCard(layout, static_cast<int>(i) + 1, levels[i]);
}

void SurvivalChooserScene::addCard(const components::ComponentPtr& parent, int levelIndex, const platform::Json& level) {
    const std::string name = "survival" + std::to_string(levelIndex);
    Carousel::Card card = carousel().makeCard(parent, levelIndex, name);
    const double K = card.height;
    // The picture hangs from the card's top, leaving a strip of the square under it for the wave.
    parts::picture(card.layout, level.value("image", std::string()), PICTURE_SHARE * K, PICTURE_SHARE * K, K / 2,
                   PICTURE_SHARE * K / 2);
    const auto caption = controls::hudText(level.value("caption", std::string()), CAPTION_SIZE, card.layout);
    caption->setLeft(CAPTION_LEFT);
    caption->setTop(0);
    parts::name(*caption, name + ".caption");
    carousel().addTextUnder(card, level.value("description", std::string()));
    const std::optional<int> best = services::SurvivalLevelManagement::shared().getSurvivalHighestWaveCompleted(levelIndex);
    if (const std::optional<std::string> wave = highestWaveText(best)) {
        const auto line = controls::hudText(*wave, WAVE_SIZE, card.layout);
        // The card is square, so its height K also serves as its right edge.
        line->setRight(K - WAVE_INSET);
        line->setBottom(K - WAVE_INSET);
        parts::name(*line, name + ".wave");
    }
    // The card is moved away here, so everything that uses it has to come before. The handler
    // takes the number from the touched card.
    carousel().add(std::move(card), [this](const Carousel::Card& touched) { launch(touched.index); });
}

void SurvivalChooserScene::launch(int levelIndex) {
    // A second touch while the scene is already leaving is ignored.
    if (leaving()) return;
    const platform::Json level = services::SurvivalLevelManagement::shared().getSurvivalLevel(levelIndex);
    // If the level is not ready the scene stays, and the player can choose again. The number is
    // captured by value, so the function does not depend on this call's locals.
    if (levelReady(level.value("sceneName", std::string())))
        leave([levelIndex] { services::LevelLoader::launchSurvivalLevel(levelIndex); });
}

}  // namespace scenes

#include "scripts/scenes/survival_chooser.h"

#include <algorithm>

#include "scripts/globals.h"
#include "scripts/scenes/level_ready.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/scenes/title.h"
#include "scripts/services/level_loader.h"
#include "scripts/services/strings.h"
#include "scripts/services/survival_level_mgmt.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"

namespace scenes {

namespace {

constexpr double CARD_SHARE = 0.6;
constexpr double PICTURE_SHARE = 0.9;
constexpr double CAPTION_SIZE = 16;
constexpr double CAPTION_LEFT = 3;
constexpr double WAVE_SIZE = 12;
constexpr double WAVE_INSET = 3;

// White, embossed with a black highlight: the card's own lines over its square.
std::shared_ptr<components::Text> embossedLine(const components::ComponentPtr& card, const std::string& text, double size) {
    components::TextParams t;
    t.text = text;
    t.font = std::string(utils::Fonts::defaultFont);
    t.fontSize = size;
    t.color = components::ColorList{255, 255, 255};
    t.highlightColor = components::ColorList{0, 0, 0};
    t.parent = card;
    return components::Text::create(t);
}

}  // namespace

std::optional<std::string> highestWaveText(std::optional<int> wave) {
    if (!wave || *wave <= 0) return std::nullopt;
    return "Highest Wave: " + std::to_string(*wave);
}

void SurvivalChooserScene::build(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    leaving_ = false;
    carousel_.emplace(scope_, std::min(Screen::width(), Screen::height()) * CARD_SHARE);

    heading_ = carouselHeading(layout, services::StringsService::getString("titles.chooseSurvivalLevel"));
    carousel_->makeArrows(layout);

    const platform::Json levels = services::SurvivalLevelManagement::shared().getSurvivalLevels();
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (!levels[i].value("devOnly", false) || Globals::dev()) addCard(layout, static_cast<int>(i) + 1, levels[i]);
    if (carousel_->cards().empty()) throw std::logic_error("The survival chooser needs at least one survival level.");

    back_ = renderBackButton(layout, bottomRowBackLeft(), bottomRowTop());
    choose_ = SceneCommon::renderCommonButton({.caption = services::StringsService::getString("buttons.choose"),
                                               .listener = [this] { launch(carousel_->shownCard().index); },
                                               .parent = layout,
                                               .left = bottomRowChooseLeft(),
                                               .top = bottomRowTop()});
    parts::name(*choose_->getLayout(), "buttons.choose");

    carousel_->show(1);
}

void SurvivalChooserScene::addCard(const components::ComponentPtr& parent, int levelIndex, const platform::Json& level) {
    const std::string name = "survival" + std::to_string(levelIndex);
    Carousel::Card card = carousel_->makeCard(parent, levelIndex, name);
    const double K = card.height;
    // The picture hangs from the card's top, leaving room under it for the wave line.
    parts::picture(card.layout, level.value("image", std::string()), PICTURE_SHARE * K, PICTURE_SHARE * K, K / 2,
                   PICTURE_SHARE * K / 2);
    const auto caption = embossedLine(card.layout, level.value("caption", std::string()), CAPTION_SIZE);
    caption->setLeft(CAPTION_LEFT);
    caption->setTop(0);
    parts::name(*caption, name + ".caption");
    carousel_->addTextUnder(card, level.value("description", std::string()));
    const std::optional<int> best = services::SurvivalLevelManagement::shared().getSurvivalHighestWaveCompleted(levelIndex);
    if (const std::optional<std::string> wave = highestWaveText(best)) {
        const auto line = embossedLine(card.layout, *wave, WAVE_SIZE);
        line->setRight(K - WAVE_INSET);
        line->setBottom(K - WAVE_INSET);
        parts::name(*line, name + ".wave");
    }
    carousel_->add(std::move(card), [this](const Carousel::Card& touched) { launch(touched.index); });
}

void SurvivalChooserScene::launch(int levelIndex) {
    if (leaving_) return;
    const platform::Json level = services::SurvivalLevelManagement::shared().getSurvivalLevel(levelIndex);
    if (!levelReady(level.value("sceneName", std::string()))) return;
    leaving_ = true;
    services::LevelLoader::launchSurvivalLevel(levelIndex);
}

std::optional<SceneCommon::BackAction> SurvivalChooserScene::backAction() {
    return [this] {
        goTo(GAME_TYPE_SCENE);
        return true;
    };
}

}  // namespace scenes

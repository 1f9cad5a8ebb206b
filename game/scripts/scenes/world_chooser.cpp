#include "scripts/scenes/world_chooser.h"

#include <algorithm>

#include "platform/display/display_object.h"
#include "platform/transition/easing.h"
#include "scripts/globals.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/scenes/title.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/services/strings.h"
#include "scripts/services/world_mgmt.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/text.h"

namespace scenes {

namespace {

constexpr double CARD_SHARE = 0.75;
constexpr double PICTURE_SHARE = 0.9;
const components::ColorList CARD_FILL{255, 255, 255, 64};
const components::ColorList CARD_STROKE{0, 0, 0};
constexpr double CARD_STROKE_WIDTH = 2;
constexpr const char* LOCK_BANNER = "images/world_chooser/locked.png";
constexpr double LOCK_BANNER_ASPECT = 0.3116666666666667;
constexpr double LOCK_TEXT_SIZE = 12;
constexpr double LOCK_TEXT_INSET = 10;
constexpr double HEADING_SIZE = 25;
constexpr double SLIDE_MS = 1000;

// Kept for the whole run: the card the next entry without one starts on.
struct WorldChooserMemory {
    int startingWorldIndex = 1;
};

bool allLevelsUnlocked() { return Globals::isDebugOn(&Globals::DebugFlags::unlockAllLevels); }

}  // namespace

std::string worldLockText(int worldIndex) {
    return std::string("Complete the previous world") + (worldIndex > 2 ? "s" : "") +
           " to unlock Hogsworth's next exciting adventure.";
}

void WorldChooserScene::build(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    WorldChooserMemory& memory = utils::runningGame().state<WorldChooserMemory>();
    if (const auto* params = std::any_cast<WorldChooserParams>(&sceneParams()); params && params->startingWorldIndex)
        memory.startingWorldIndex = *params->startingWorldIndex;
    slideRunning_ = false;
    leaving_ = false;
    cardSize_ = std::min(Screen::width(), Screen::height()) * CARD_SHARE;

    components::TextParams heading;
    heading.text = services::StringsService::getString("titles.chooseWorld");
    heading.font = std::string(utils::Fonts::titleFont);
    heading.fontSize = HEADING_SIZE;
    heading.align = "center";
    heading.width = Screen::width() - 20;
    heading.height = utils::TextUtil::getHeight(*heading.text, *heading.width, HEADING_SIZE, utils::Fonts::titleFont);
    heading.x = Screen::centerX();
    heading.top = Screen::top();
    heading.parent = layout;
    heading_ = components::Text::create(heading);
    parts::name(*heading_, "heading");
    previous_ = makeArrow(layout, false);
    next_ = makeArrow(layout, true);

    const platform::Json worlds = services::WorldManagement::shared().getWorlds();
    if (!worlds.is_array() || worlds.empty()) throw std::logic_error("The world chooser needs at least one world.");
    cards_.clear();
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        const platform::Json& world = worlds[i];
        if (world.value("devOnly", false) && !Globals::dev()) continue;
        const CardKind kind = world.value("comingSoon", false) ? CardKind::comingSoon
                              : world.value("unlocked", false)  ? CardKind::open
                                                                 : CardKind::locked;
        cards_.push_back(makeCard(layout, static_cast<int>(i) + 1, kind));
    }

    back_ = renderBackButton(layout, bottomRowBackLeft(), bottomRowTop());
    choose_ = SceneCommon::renderCommonButton({.caption = services::StringsService::getString("buttons.choose"),
                                               .listener =
                                                   [this] {
                                                       if (mayOpenShownWorld()) openLevelChooser(cards_[current_].worldIndex);
                                                   },
                                               .parent = layout,
                                               .left = bottomRowChooseLeft(),
                                               .top = bottomRowTop()});
    parts::name(*choose_->getLayout(), "buttons.choose");

    showStartingCard(memory.startingWorldIndex);
    previous_->toFront();
    next_->toFront();
}

WorldChooserScene::Card WorldChooserScene::makeCard(const components::ComponentPtr& parent, int worldIndex, CardKind kind) {
    namespace Screen = utils::Screen;
    const double K = cardSize_;
    Card card{.worldIndex = worldIndex, .kind = kind, .layout = parts::group(parent), .height = K};
    parts::name(*card.layout, "world" + std::to_string(worldIndex));
    parts::box(card.layout, K, K, 0, 0, CARD_FILL, CARD_STROKE, CARD_STROKE_WIDTH);
    parts::picture(card.layout, services::WorldManagement::shared().getWorldImage(worldIndex), PICTURE_SHARE * K,
                   PICTURE_SHARE * K, K / 2, K / 2);
    if (kind == CardKind::locked) {
        const double bannerWidth = PICTURE_SHARE * K;
        parts::name(*parts::picture(card.layout, LOCK_BANNER, bannerWidth, bannerWidth * LOCK_BANNER_ASPECT, K / 2, K / 2),
                    "world" + std::to_string(worldIndex) + ".locked");
        components::TextParams t;
        t.text = worldLockText(worldIndex);
        t.font = std::string(utils::Fonts::defaultFont);
        t.fontSize = LOCK_TEXT_SIZE;
        t.align = "center";
        t.width = K - 2 * LOCK_TEXT_INSET;
        t.height = utils::TextUtil::getHeight(*t.text, *t.width, LOCK_TEXT_SIZE, utils::Fonts::defaultFont);
        t.color = components::ColorList{255, 255, 255};
        t.left = LOCK_TEXT_INSET;
        t.top = K;
        t.parent = card.layout;
        components::Text::create(t);
        card.height += *t.height;
    }
    // Just outside the right edge, until the starting card is shown.
    card.layout->setLeft(Screen::width());
    card.layout->setTop(Screen::centerY() - card.height / 2);
    const int index = worldIndex;
    card.layout->setOnTouch([this, index](const platform::TouchEvent&) {
        for (const Card& c : cards_)
            if (c.worldIndex == index) return cardTouched(c);
        return false;
    });
    return card;
}

controls::ButtonPtr WorldChooserScene::makeArrow(const components::ComponentPtr& parent, bool next) {
    namespace Screen = utils::Screen;
    controls::ButtonParams p;
    p.parent = parent;
    p.left = next ? Screen::left() + Screen::width() - parts::ARROW_MARGIN - parts::ARROW_WIDTH
                  : Screen::left() + parts::ARROW_MARGIN;
    p.y = Screen::centerY();
    p.onRelease = [this, next] { slide(next ? 1 : -1); };
    return parts::arrow(p, next);
}

void WorldChooserScene::showStartingCard(int startingWorldIndex) {
    namespace Screen = utils::Screen;
    for (const Card& card : cards_) card.layout->setLeft(Screen::width());
    current_ = cards_.size() - 1;
    for (std::size_t i = 0; i < cards_.size(); ++i)
        if (cards_[i].worldIndex == startingWorldIndex) current_ = i;
    cards_[current_].layout->setLeft(Screen::centerX() - cardSize_ / 2);
    updateButtons();
}

bool WorldChooserScene::mayOpenShownWorld() const {
    if (allLevelsUnlocked()) return true;
    const platform::Json world = services::WorldManagement::shared().getWorld(cards_[current_].worldIndex);
    return world.value("unlocked", false) && !world.value("comingSoon", false);
}

void WorldChooserScene::updateButtons() {
    choose_->setVisible(mayOpenShownWorld());
    next_->setVisible(current_ + 1 < cards_.size());
    previous_->setVisible(current_ > 0);
}

void WorldChooserScene::slideCard(const Card& card, double toLeft) {
    platform::TransitionParams slide;
    slide.x = toLeft;  // a layout stands at its top-left corner
    slide.time = SLIDE_MS;
    slide.easing = platform::easing::outExpo;
    scope_.to(card.layout->display.primaryObject, std::move(slide));
}

void WorldChooserScene::slide(int step) {
    namespace Screen = utils::Screen;
    const bool next = step > 0;
    if (next ? current_ + 1 >= cards_.size() : current_ == 0) return;
    slideRunning_ = true;
    // The shown card leaves on the side the incoming one does not come from.
    slideCard(cards_[current_], next ? -cardSize_ : Screen::width());
    next ? ++current_ : --current_;
    updateButtons();
    const Card& incoming = cards_[current_];
    incoming.layout->setLeft(next ? Screen::width() - cardSize_ / 2 : -cardSize_ / 2);
    platform::TransitionParams arrival;
    arrival.x = Screen::centerX() - cardSize_ / 2;
    arrival.time = SLIDE_MS;
    arrival.easing = platform::easing::outExpo;
    arrival.onComplete = [this] { slideRunning_ = false; };
    scope_.to(incoming.layout->display.primaryObject, std::move(arrival));
}

bool WorldChooserScene::cardTouched(const Card& card) {
    if (slideRunning_ || leaving_) return true;
    const bool opens = card.kind == CardKind::open || (card.kind == CardKind::comingSoon && allLevelsUnlocked());
    if (opens) openLevelChooser(card.worldIndex);
    return true;
}

void WorldChooserScene::openLevelChooser(int worldIndex) {
    leaving_ = true;
    const platform::Json world = services::WorldManagement::shared().getWorld(worldIndex);
    LevelChooserParams params{.worldIndex = worldIndex};
    if (world.contains("levelPack") && world["levelPack"].is_string()) params.levelPack = world["levelPack"].get<std::string>();
    goTo(SceneCommon::LEVEL_CHOOSER_SCENE, params);
}

std::optional<SceneCommon::BackAction> WorldChooserScene::backAction() {
    return [this] {
        goTo(GAME_TYPE_SCENE);
        return true;
    };
}

}  // namespace scenes

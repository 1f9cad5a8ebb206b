#include "scripts/scenes/world_chooser.h"

#include <algorithm>

#include "scripts/globals.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/scenes/title.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/services/strings.h"
#include "scripts/services/world_mgmt.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"

namespace scenes {

namespace {

constexpr double CARD_SHARE = 0.75;
constexpr double PICTURE_SHARE = 0.9;
constexpr const char* LOCK_BANNER = "images/world_chooser/locked.png";
constexpr double LOCK_BANNER_ASPECT = 0.3116666666666667;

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
    leaving_ = false;
    carousel_.emplace(scope_, std::min(Screen::width(), Screen::height()) * CARD_SHARE, [this] { updateChoose(); });

    heading_ = carouselHeading(layout, services::StringsService::getString("titles.chooseWorld"));
    carousel_->makeArrows(layout);

    const platform::Json worlds = services::WorldManagement::shared().getWorlds();
    if (!worlds.is_array() || worlds.empty()) throw std::logic_error("The world chooser needs at least one world.");
    kinds_.clear();
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        const platform::Json& world = worlds[i];
        if (world.value("devOnly", false) && !Globals::dev()) continue;
        const CardKind kind = world.value("comingSoon", false) ? CardKind::comingSoon
                              : world.value("unlocked", false)  ? CardKind::open
                                                                 : CardKind::locked;
        addCard(layout, static_cast<int>(i) + 1, kind);
    }

    back_ = renderBackButton(layout, bottomRowBackLeft(), bottomRowTop());
    choose_ = SceneCommon::renderCommonButton({.caption = services::StringsService::getString("buttons.choose"),
                                               .listener =
                                                   [this] {
                                                       if (mayOpenShownWorld()) openLevelChooser(carousel_->shownCard().index);
                                                   },
                                               .parent = layout,
                                               .left = bottomRowChooseLeft(),
                                               .top = bottomRowTop()});
    parts::name(*choose_->getLayout(), "buttons.choose");

    carousel_->show(startingPosition(memory.startingWorldIndex));
}

void WorldChooserScene::addCard(const components::ComponentPtr& parent, int worldIndex, CardKind kind) {
    const std::string name = "world" + std::to_string(worldIndex);
    Carousel::Card card = carousel_->makeCard(parent, worldIndex, name);
    const double K = card.height;
    parts::picture(card.layout, services::WorldManagement::shared().getWorldImage(worldIndex), PICTURE_SHARE * K,
                   PICTURE_SHARE * K, K / 2, K / 2);
    if (kind == CardKind::locked) {
        const double bannerWidth = PICTURE_SHARE * K;
        parts::name(*parts::picture(card.layout, LOCK_BANNER, bannerWidth, bannerWidth * LOCK_BANNER_ASPECT, K / 2, K / 2),
                    name + ".locked");
        carousel_->addTextUnder(card, worldLockText(worldIndex));
    }
    kinds_.push_back(kind);
    const bool opens = kind == CardKind::open || (kind == CardKind::comingSoon && allLevelsUnlocked());
    carousel_->add(std::move(card), [this, opens](const Carousel::Card& touched) {
        if (opens) openLevelChooser(touched.index);
    });
}

// The card of the starting world; when no card belongs to it (an index past the end), the last.
std::size_t WorldChooserScene::startingPosition(int startingWorldIndex) const {
    const auto& cards = carousel_->cards();
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i].index == startingWorldIndex) return i + 1;
    return cards.size();
}

bool WorldChooserScene::mayOpenShownWorld() const {
    if (allLevelsUnlocked()) return true;
    const platform::Json world = services::WorldManagement::shared().getWorld(carousel_->shownCard().index);
    return world.value("unlocked", false) && !world.value("comingSoon", false);
}

void WorldChooserScene::updateChoose() { choose_->setVisible(mayOpenShownWorld()); }

void WorldChooserScene::openLevelChooser(int worldIndex) {
    if (leaving_) return;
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

/*
 * Builds the carousel of worlds, picks the card it starts on and opens a world's level chooser.
 * addCards sorts each listed world into a kind, and addCard turns the kind into the card's look
 * and its touch handler. The Choose button takes another path, through mayOpenShownWorld, which
 * reads the world's record again; both ways end in openLevelChooser. The starting world lives in
 * the state of the running game, so it outlasts a single visit.
 */
#include "scripts/scenes/world_chooser.h"

#include <stdexcept>

#include "scripts/globals.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/services/world_mgmt.h"
#include "scripts/utils/running_game.h"

namespace scenes {

namespace {

constexpr double CARD_SHARE = 0.75;
constexpr double PICTURE_SHARE = 0.9;
constexpr const char* LOCK_BANNER = "images/world_chooser/locked.png";
// Height over width: on a card 200 high the banner is 180 wide and about 56 high.
constexpr double LOCK_BANNER_ASPECT = 0.3116666666666667;

// Kept for the whole run: the card the next entry without one starts on.
struct WorldChooserMemory {
    // World 1 is used until an entry names another.
    int startingWorldIndex = 1;
};

bool allLevelsUnlocked() { return Globals::isDebugOn(&Globals::DebugFlags::unlockAllLevels); }

}  // namespace

// World 2 has one world before it and gets "world"; from world 3 on the text says "worlds".
std::string worldLockText(int worldIndex) {
    return std::string("Complete the previous world") + (worldIndex > 2 ? "s" : "") +
           " to unlock Hogsworth's next exciting adventure.";
}

WorldChooserScene::WorldChooserScene() : CarouselChooser(CARD_SHARE, "titles.chooseWorld") {}

void WorldChooserScene::addCards(const components::ComponentPtr& layout) {
    const platform::Json worlds = services::WorldManagement::shared().getWorlds();
    // Checked first, because the loop below reads the entries by number.
    if (!worlds.is_array()) throw std::logic_error("The world chooser needs a list of worlds.");
    kinds_.clear();
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        const platform::Json& world = worlds[i];
        if (world.value("devOnly", false) && !Globals::dev()) continue;
        // Coming soon is tested before unlocked, so a world with both flags counts as coming soon.
        // Such a card gets neither the lock banner nor the text.
        const CardKind kind = world.value("comingSoon", false) ? CardKind::comingSoon
                              : world.value("unlocked", false)  ? CardKind::open
                                                                 : CardKind::locked;
        // The number is the place in the full list, so a skipped dev-only world leaves a gap in
        // the numbers.
        addCard(layout, static_cast<int>(i) + 1, kind);
    }
}

void WorldChooserScene::addCard(const components::ComponentPtr& parent, int worldIndex, CardKind kind) {
    const std::string name = "world" + std::to_string(worldIndex);
    Carousel::Card card = carousel().makeCard(parent, worldIndex, name);
    const double K = card.height;
    parts::picture(card.layout, services::WorldManagement::shared().getWorldImage(worldIndex), PICTURE_SHARE * K,
                   PICTURE_SHARE * K, K / 2, K / 2);
    if (kind == CardKind::locked) {
        const double bannerWidth = PICTURE_SHARE * K;
        parts::name(*parts::picture(card.layout, LOCK_BANNER, bannerWidth, bannerWidth * LOCK_BANNER_ASPECT, K / 2, K / 2),
                    name + ".locked");
        carousel().addTextUnder(card, worldLockText(worldIndex));
    }
    // Pushed once for each card added to the carousel, in the same order; kindAt relies on the two
    // staying in step.
    kinds_.push_back(kind);
    // Settled when the card is built and then kept by its touch handler.
    const bool opens = kind == CardKind::open || (kind == CardKind::comingSoon && allLevelsUnlocked());
    carousel().add(std::move(card), [this, opens](const Carousel::Card& touched) {
        if (opens) openLevelChooser(touched.index);
    });
}

// The card of the world the entry names, or else of the one the last entry that named one named;
// when no card belongs to it (an index past the end), the last.
std::size_t WorldChooserScene::startingPosition() {
    // A reference into the shared state, so the assignment below is still there at the next entry.
    WorldChooserMemory& memory = utils::runningGame().state<WorldChooserMemory>();
    // The pointer form of any_cast gives null when the entry carries no parameters or another
    // type, and the remembered world then stands.
    if (const auto* params = std::any_cast<WorldChooserParams>(&sceneParams()); params && params->startingWorldIndex)
        memory.startingWorldIndex = *params->startingWorldIndex;
    const auto& cards = carousel().cards();
    // Turns a world's number into a card's position, and the two can differ: with world 2 skipped,
    // world 3 is found at i = 1 and gives position 2.
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i].index == memory.startingWorldIndex) return i + 1;
    return cards.size();
}

// Also decides, through moved, whether the Choose button is visible for the card now shown.
bool WorldChooserScene::mayOpenShownWorld() const {
    if (allLevelsUnlocked()) return true;
    const platform::Json world = services::WorldManagement::shared().getWorld(carousel().shownCard().index);
    return world.value("unlocked", false) && !world.value("comingSoon", false);
}

void WorldChooserScene::chosen() {
    if (mayOpenShownWorld()) openLevelChooser(carousel().shownCard().index);
}

void WorldChooserScene::openLevelChooser(int worldIndex) {
    const platform::Json world = services::WorldManagement::shared().getWorld(worldIndex);
    LevelChooserParams params{.worldIndex = worldIndex};
    // A missing level pack, or one that is not a string, leaves the parameter as it was.
    if (world.contains("levelPack") && world["levelPack"].is_string()) params.levelPack = world["levelPack"].get<std::string>();
    // The function refers to the local params, so it has to run before this method returns.
    leave([&] { goTo(SceneCommon::LEVEL_CHOOSER_SCENE, params); });
}

}  // namespace scenes

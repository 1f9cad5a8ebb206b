#include "scripts/overlays/player_equip.h"

#include "scripts/controls/game_controller.h"
#include "scripts/scenes/common.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/strings.h"
#include "scripts/utils/color.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"

namespace overlays {

namespace {

using Look = PlayerEquipLook;
namespace Screen = utils::Screen;

void endShowing(PlayerEquipParts& parts) {
    // The control lets go of its back handler, focus rings and events; the counter saves the balance.
    if (parts.equipControl) parts.equipControl->destroy();
    if (parts.gemCounter) parts.gemCounter->destroy();
    parts = {};
}

// What the one overlay shown at a time has made, made anew by each showing and ended by its exit
// (or with the running game).
struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { endShowing(parts); }
    PlayerEquipParts parts;
};

bool alwaysShowIndicator(const platform::SceneParams& params) {
    const auto* given = std::any_cast<PlayerEquipParams>(&params);
    return given && given->alwaysShowButtonIndicator;
}

controls::ButtonPtr makePlayButton(const components::ComponentPtr& parent, bool alwaysShowIndicator,
                                   std::function<void()> onRelease) {
    controls::ButtonParams p;
    p.backgrounds = controls::ButtonBackgrounds{.up = Look::PLAY_UP, .down = Look::PLAY_DOWN};
    p.width = Look::BUTTON_SIZE;
    p.height = Look::BUTTON_SIZE;
    p.outlineOnFocus = false;
    p.parent = parent;
    p.onRelease = std::move(onRelease);

    p.image = controls::focusPicture(Look::PLAY_FOCUSED, Look::BUTTON_SIZE);

    if (GameController::isControllerConnected()) {
        if (const std::optional<std::string> file = GameController::getButtonImage(GameController::EventType::A_BUTTON)) {
            controls::ButtonImageParams indicator;
            indicator.image.file = *file;
            indicator.image.width = Look::BUTTON_SIZE / 2;
            indicator.image.height = Look::BUTTON_SIZE / 2;
            indicator.image.right = Look::BUTTON_SIZE;
            indicator.image.bottom = Look::BUTTON_SIZE;
            indicator.showOnFocus = !alwaysShowIndicator;
            p.images.push_back(std::move(indicator));
        }
    }
    auto button = controls::Button::create(p);
    button->setBottom(Screen::bottom());
    button->setRight(Screen::right());
    return button;
}

}  // namespace

void PlayerEquipOverlay::create(const platform::SceneEvent& event) {
    view().name = "player_equip";
    layout_ = components::SceneLayout::create({.group = viewPtr()});
    SceneCommon::renderBackground(layout_);
    PlayerEquipParts& parts = utils::runningGame().emplace<State>().parts;

    components::TextParams caption;
    caption.text = services::StringsService::getString(Look::CAPTION_STRING);
    caption.font = std::string(utils::Fonts::titleFont);
    caption.fontSize = Look::CAPTION_SIZE;
    caption.color = utils::ColorList{255, 255, 255};
    // The white title stands on the sky and its white clouds: a rim in the art's outline colour
    // keeps it readable over both.
    caption.highlightColor = utils::OUTLINE_RIM;
    caption.shadowColor = utils::OUTLINE_RIM;
    caption.parent = layout_;
    parts.caption = components::Text::create(caption);

    // The button's callback goes through the scene, which outlives its display.
    parts.playButton = makePlayButton(layout_, alwaysShowIndicator(event.params), [this] { play(); });

    // Placed by the counter itself, again whenever its number changes width.
    parts.gemCounter = controls::GemCounter::create({.parent = layout_,
                                                     .right = parts.playButton->getLeft(),
                                                     .y = parts.playButton->getY(),
                                                     .runtime = utils::runningGame().runtime()});

    parts.equipControl = controls::PlayerEquipControl::create({.parent = layout_,
                                                               .gemCounter = parts.gemCounter,
                                                               .service = &services::gameEquipment(),
                                                               .defaultBackHandle = [this] { play(); },
                                                               .focusableObjects = {parts.playButton}});
    parts.equipControl->setX(Screen::centerX());
    parts.equipControl->setY(Screen::centerY());
    parts.caption->setX(Screen::centerX());
    parts.caption->setTop(Screen::top() + Look::MARGIN);
}

void PlayerEquipOverlay::enter(const platform::SceneEvent& event) {
    const auto* given = std::any_cast<PlayerEquipParams>(&event.params);
    onPlay_ = given ? given->onPlay : nullptr;
}

void PlayerEquipOverlay::exit(const platform::SceneEvent&) {
    onPlay_ = nullptr;
    if (State* shown = utils::runningGame().find<State>()) endShowing(shown->parts);
    leavingLayout_ = std::move(layout_);
}

void PlayerEquipOverlay::didExit(const platform::SceneEvent&) {
    if (leavingLayout_) leavingLayout_->remove();
    leavingLayout_.reset();
}

const PlayerEquipParts* PlayerEquipOverlay::parts() const {
    const State* shown = utils::runningGame().find<State>();
    return shown && shown->parts.equipControl ? &shown->parts : nullptr;
}

void PlayerEquipOverlay::play() {
    // Kept: onPlay shows the loading overlay, which ends this one.
    if (const std::function<void()> onPlay = onPlay_) onPlay();
}

}  // namespace overlays

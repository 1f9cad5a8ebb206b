/*
 * Turns an optional gem price into a ready button by filling the gaps in the caller's button
 * parameters and passing them to the shared button build. Height, width, backgrounds and images
 * given by the caller are kept, while the label is always replaced. The finished size is settled
 * first because the label and icons are placed from it.
 */
#include "scripts/controls/purchase_button.h"

#include "scripts/controls/equipment_button.h"
#include "scripts/controls/game_controller.h"
#include "scripts/controls/gem_counter.h"
#include "scripts/services/loot.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/text.h"

namespace controls {

std::shared_ptr<PurchaseButton> PurchaseButton::create(PurchaseButtonParams params) {
    using namespace PurchaseButtonConstants;
    const std::string text = params.cost ? formatNumber(*params.cost) : "+";
    // The plus alone is drawn large enough to read as a sign, not as a speck.
    const double textSize = params.cost ? TEXT_SIZE : PLUS_SIZE;
    const double iconSize = HEIGHT / 2;
    ButtonParams& b = params.button;
    if (!b.height) b.height = HEIGHT;
    // The three margins are one before the gem and two shared around the text. For text 30 wide
    // the button is 30 + 17.5 + 30 = 77.5: the gem spans 10 to 27.5 and the text, ending 15 from
    // the right edge, spans 32.5 to 62.5.
    if (!b.width) b.width = utils::TextUtil::getWidth(text, textSize, utils::Fonts::defaultFont) + iconSize + 3 * MARGIN;
    if (!b.backgrounds) b.backgrounds = ButtonBackgrounds{.up = EQUIPMENT_FRAME_UP, .down = EQUIPMENT_FRAME_DOWN};
    const double width = *b.width, height = *b.height;

    components::TextParams label;
    label.text = text;
    label.color = EQUIPMENT_LABEL_COLOR;
    label.font = std::string(utils::Fonts::defaultFont);
    label.fontSize = textSize;
    label.highlightColor = EQUIPMENT_LABEL_HIGHLIGHT;
    label.shadowColor = components::ColorList{0, 0, 0, 0};
    label.right = width - 1.5 * MARGIN;
    label.y = height / 2;
    b.label = label;

    // An image supplied by the caller replaces the whole default set, the controller hint
    // included.
    if (b.images.empty() && !b.image) {
        ButtonImageParams colored;
        colored.image.file = GEM_COLORED_IMAGE;
        colored.image.width = iconSize;
        colored.image.height = iconSize;
        colored.image.left = MARGIN;
        colored.image.y = height / 2;
        if (const auto gem = services::LootService::getGemColor(1)) colored.color = components::ColorList{gem->r, gem->g, gem->b};
        ButtonImageParams plain = colored;
        plain.image.file = GEM_UNCOLORED_IMAGE;
        // The copy is taken after the tint was set, so the tint has to be cleared for the plain
        // gem.
        plain.color.reset();
        b.images = {colored, plain};
        if (GameController::isControllerConnected()) {
            if (const auto file = GameController::getButtonImage(GameController::EventType::A_BUTTON)) {
                ButtonImageParams hint;
                hint.image.file = *file;
                hint.image.width = iconSize;
                hint.image.height = iconSize;
                hint.image.right = width;
                hint.image.bottom = height;
                hint.showOnFocus = !params.alwaysShowButtonIndicator;
                b.images.push_back(hint);
            }
        }
    }

    std::shared_ptr<PurchaseButton> button(new PurchaseButton());
    button->build(b);
    return button;
}

}  // namespace controls

/*
 * Builds the alert's display objects once, in the constructor, and afterwards moves or repaints
 * them. The order of construction follows what must be measured: the visible area gives the panel
 * width, the texts are made for that width, and their sizes then decide between row and stack and
 * give the panel height. layout() serves both the first placing and later changes of the visible
 * area. The setters store an index and leave the colours to paintButtons().
 */
#include "platform/dialogs/alert_panel.h"

#include <algorithm>

#include "platform/dialogs/top_layer.h"

namespace platform {

namespace {

const Color BACKDROP{0, 0, 0, 0.45};
const Color PANEL{0.97, 0.97, 0.98, 1};
const Color PANEL_EDGE{0.55, 0.57, 0.62, 1};
const Color TITLE{0.08, 0.08, 0.1, 1};
const Color MESSAGE{0.2, 0.2, 0.24, 1};
const Color BUTTON{0.88, 0.89, 0.92, 1};
const Color BUTTON_TEXT{0.1, 0.36, 0.85, 1};
const Color HIGHLIGHT{0.16, 0.45, 0.95, 1};
const Color HIGHLIGHT_EDGE{0.05, 0.2, 0.55, 1};
const Color PRESSED{0.08, 0.28, 0.66, 1};
const Color WHITE{1, 1, 1, 1};

constexpr double CAPTION_PADDING = 10.0;
constexpr double CORNER = 10.0;
constexpr double BUTTON_CORNER = 6.0;

// Button captions pass no width, because the constructor compares their own width with the space a
// row would give them.
std::shared_ptr<Text> makeText(Group& into, const DisplayResourcesPtr& resources, const std::string& text,
                               const char* font, double size, std::optional<double> width, Color color) {
    TextOptions options;
    options.text = text;
    options.font = font;
    options.fontSize = size;
    options.width = width;
    options.align = TextAlign::center;
    auto object = std::make_shared<Text>(resources, options);
    object->setFill(color);
    into.insert(object);
    return object;
}

}  // namespace

AlertPanel::AlertPanel(Group& layer, DisplayResourcesPtr resources, const AlertContent& content, const Rect& visible)
    : group_(layer.make<Group>()) {
    group_->name = "alert";
    // The 1 by 1 size is a placeholder until layout() stretches it at the end of the constructor.
    backdrop_ = group_->make<Rectangle>(1.0, 1.0);
    backdrop_->name = "alert.backdrop";
    backdrop_->setFill(BACKDROP);
    panel_ = group_->make<Group>();
    panel_->name = "alert.panel";

    // A visible width of 320 gives 280, and 200 gives 168. Below 152 the floor of 120 wins over
    // the margins.
    const double width = std::max(120.0, std::min(MAX_WIDTH, visible.width() - 2 * MARGIN));
    const double inner = width - 2 * PADDING;
    panelBackground_ = panel_->make<Rectangle>(width, 1.0, CORNER);
    panelBackground_->setFill(PANEL);
    panelBackground_->setStrokeColor(PANEL_EDGE);
    panelBackground_->setStrokeWidth(1.0);

    std::shared_ptr<Text> title, message;
    if (!content.title.empty()) {
        title = makeText(*panel_, resources, content.title, OVERLAY_BOLD_FONT, TITLE_SIZE, inner, TITLE);
        title->name = "alert.title";
    }
    if (!content.message.empty()) {
        message = makeText(*panel_, resources, content.message, OVERLAY_FONT, MESSAGE_SIZE, inner, MESSAGE);
        message->name = "alert.message";
    }

    const std::size_t n = content.buttons.size();
    for (std::size_t i = 0; i < n; ++i) {
        Button b;
        b.background = panel_->make<Rectangle>(1.0, BUTTON_HEIGHT, BUTTON_CORNER);
        b.background->name = "alert.button" + std::to_string(i + 1);
        b.caption = makeText(*panel_, resources, content.buttons[i], OVERLAY_BOLD_FONT, BUTTON_SIZE, std::nullopt,
                             BUTTON_TEXT);
        buttons_.push_back(std::move(b));
    }
    // Two buttons in a 280 wide panel: inner is 252, so each gets (252 - 8) / 2 = 122 and its
    // caption may take 102. The test on n keeps an empty list from dividing by zero.
    const double rowWidth = n ? (inner - GAP * static_cast<double>(n - 1)) / static_cast<double>(n) : inner;
    // One caption that is too wide stacks all the buttons.
    stacked_ = std::any_of(buttons_.begin(), buttons_.end(), [rowWidth](const Button& b) {
        return b.caption->width() + 2 * CAPTION_PADDING > rowWidth;
    });

    // Top to bottom: title, message, buttons, each block apart by a gap or the padding.
    double textHeight = 0;
    if (title) textHeight += title->height();
    if (title && message) textHeight += GAP;
    if (message) textHeight += message->height();
    const double buttonsHeight =
        n == 0 ? 0 : stacked_ ? static_cast<double>(n) * BUTTON_HEIGHT + static_cast<double>(n - 1) * GAP : BUTTON_HEIGHT;
    // A message 34 high over one row of buttons gives 14 + 34 + 14 + 30 + 14 = 106. The middle
    // padding is there only when text and buttons both exist.
    const double height =
        PADDING + textHeight + (textHeight > 0 && n > 0 ? PADDING : 0) + buttonsHeight + PADDING;
    panelBackground_->setHeight(height);

    // y is the top edge of the next block, measured from the panel's centre, and objects are
    // placed by their centres, hence the half heights. With the height of 106 it starts at -39,
    // the message is centred at -22 and the button row at 24.
    double y = -height / 2 + PADDING;
    if (title) {
        title->setPosition(0, y + title->height() / 2);
        y += title->height() + (message ? GAP : 0);
    }
    if (message) {
        message->setPosition(0, y + message->height() / 2);
        y += message->height();
    }
    if (textHeight > 0) y += PADDING;
    for (std::size_t i = 0; i < n; ++i) {
        Button& b = buttons_[i];
        if (stacked_) {
            b.background->setWidth(inner);
            b.background->setPosition(0, y + BUTTON_HEIGHT / 2);
            y += BUTTON_HEIGHT + GAP;
        } else {
            b.background->setWidth(rowWidth);
            // With two buttons 122 wide the centres fall at -65 and 65.
            b.background->setPosition(-inner / 2 + rowWidth / 2 + static_cast<double>(i) * (rowWidth + GAP),
                                      y + BUTTON_HEIGHT / 2);
        }
        b.caption->setPosition(b.background->x(), b.background->y());
    }
    paintButtons();
    layout(visible);
}

AlertPanel::~AlertPanel() { group_->removeSelf(); }

// Title, message and buttons are placed relative to the panel, so moving the panel carries them
// along. Its size stays as built.
void AlertPanel::layout(const Rect& visible) {
    backdrop_->setWidth(visible.width());
    backdrop_->setHeight(visible.height());
    backdrop_->setPosition((visible.xMin + visible.xMax) / 2, (visible.yMin + visible.yMax) / 2);
    panel_->setPosition(backdrop_->x(), backdrop_->y());
}

std::optional<std::size_t> AlertPanel::buttonAt(Point content) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const Rectangle& b = *buttons_[i].background;
        // The point is converted for each button, so the panel's current position is taken into
        // account. A point in the gap between buttons finds none.
        if (b.hitTest(b.contentToLocal(content))) return i;
    }
    return std::nullopt;
}

void AlertPanel::setHighlighted(std::size_t index) {
    // An index out of range leaves the highlight as it was, whereas setPressed() clears the press
    // for one.
    if (index >= buttons_.size()) return;
    highlighted_ = index;
    paintButtons();
}

void AlertPanel::setPressed(std::optional<std::size_t> index) {
    pressed_ = index && *index < buttons_.size() ? index : std::nullopt;
    paintButtons();
}

void AlertPanel::paintButtons() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        Button& b = buttons_[i];
        const bool lit = i == highlighted_;
        // The pressed fill wins over the highlight, but the edge still follows the highlight, so
        // both states show when they fall on different buttons.
        b.background->setFill(pressed_ == i ? PRESSED : lit ? HIGHLIGHT : BUTTON);
        b.background->setStrokeColor(lit ? HIGHLIGHT_EDGE : PANEL_EDGE);
        b.background->setStrokeWidth(lit ? 2.0 : 1.0);
        b.caption->setFill(lit || pressed_ == i ? WHITE : BUTTON_TEXT);
    }
}

}  // namespace platform

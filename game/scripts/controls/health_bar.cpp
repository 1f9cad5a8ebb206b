/*
 * Builds the bar from two rectangles and three texts in one absolute layout, then updates them as
 * hit points change. create checks the parameters, and build makes the pieces and fixes the width;
 * setHealth afterwards scales the fill to a share of that width, and setTotalHealth changes the
 * scale and goes through setHealth. A change of the current number is followed by layOutTexts,
 * because the texts are placed by their measured widths. The edge getters derive the outlined box
 * from the layout's bounds.
 */
#include "scripts/controls/health_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "scripts/components/assertion.h"
#include "scripts/controls/hud_text.h"
#include "scripts/utils/log.h"
#include "scripts/utils/number.h"

namespace controls {

namespace {

using namespace HealthBarConstants;

const components::ColorList BACKGROUND_FILL{255, 255, 255, 64};
const components::ColorList BACKGROUND_OUTLINE{255, 255, 255, 192};

// A total of no hit points has no share to draw: the bar is kept, empty, and says why.
bool drawableTotal(double total) {
    // The finite check also turns away infinity and NaN, which would give no usable share.
    if (std::isfinite(total) && total > 0) return true;
    utils::log.warn("A health bar's total must be above 0, not " + utils::Number::text(total) + ": its fill stays empty.");
    return false;
}

}  // namespace

std::shared_ptr<HealthBar> HealthBar::create(HealthBarParams params) {
    components::require(params.hps.has_value(), "A health bar needs hps: its starting and total hit points.");
    std::shared_ptr<HealthBar> bar(new HealthBar());
    bar->build(params);
    return bar;
}

void HealthBar::build(const HealthBarParams& params) {
    const double hps = *params.hps;
    // With no width given and the default limits, 20 hit points make a bar 35 wide, 120 make 120
    // and 500 make 200.
    maxWidth_ = params.maxWidth.value_or(MAX_HEALTH_BAR_WIDTH);
    // The lower bound first, so a maxWidth under it still wins.
    const double width = std::min(std::max(params.width.value_or(hps), MIN_HEALTH_BAR_WIDTH), maxWidth_);
    const double height = params.height.value_or(DEFAULT_HEIGHT);
    totalHps_ = hps;
    totalDrawable_ = drawableTotal(hps);
    // Not touched again after build: a later total changes how much width a hit point is worth,
    // not the frame.
    totalWidth_ = width;

    components::LayoutParams layout;
    layout.parent = params.parent;
    display.layout = components::AbsoluteLayout::create(layout);

    components::RectangleParams background;
    background.width = width;
    background.height = height;
    background.left = 0;
    background.top = 0;
    background.color = BACKGROUND_FILL;
    background.strokeColor = BACKGROUND_OUTLINE;
    background.strokeWidth = BORDER_WIDTH;
    background.parent = display.layout;
    display.background = components::Rectangle::create(background);

    components::RectangleParams fill;
    fill.width = width;
    fill.height = height;
    fill.left = 0;
    fill.y = display.background->getY();
    fill.color = params.color.value_or(DEFAULT_FG_COLOR);
    fill.parent = display.layout;
    display.fill = components::Rectangle::create(fill);

    display.current = hudText(utils::Number::text(hps), TEXT_FONT_SIZE, display.layout);
    display.separator = hudText("/", TEXT_FONT_SIZE, display.layout);
    display.total = hudText(utils::Number::text(totalHps_), TEXT_FONT_SIZE, display.layout);
    layOutTexts();

    // Placed last, once the contents that give the layout its size exist; left wins over x, and
    // top over y.
    if (params.left) display.layout->setLeft(*params.left);
    else if (params.x) display.layout->setX(*params.x);
    if (params.top) display.layout->setTop(*params.top);
    else if (params.y) display.layout->setY(*params.y);
}

// The numbers follow each other from the left end, so they shift as the current value's text
// grows or shrinks.
void HealthBar::layOutTexts() {
    const double middle = display.layout->getHeight() / 2;
    display.current->setLeft(TEXT_MARGIN);
    display.separator->setLeft(display.current->getLeft() + display.current->getWidth());
    display.total->setLeft(display.separator->getLeft() + display.separator->getWidth());
    for (const auto& text : {display.current, display.separator, display.total}) text->setY(middle);
}

void HealthBar::setHealth(double hps) {
    // With a total of 400 on a bar 200 wide, 100 hit points give 0.25 and a fill 50 wide. The flag
    // keeps a zero total out of the division.
    const double fraction = totalDrawable_ ? hps / totalHps_ : 0;
    if (fraction > 0) {
        display.fill->setVisible(true);
        display.fill->setWidth(fraction * totalWidth_);
        // Pinned again after the width changes, so the fill grows and shrinks at its right end.
        display.fill->setLeft(0);
    } else {
        display.fill->setVisible(false);
    }
    display.current->setText(utils::Number::text(hps));
    layOutTexts();
}

void HealthBar::setTotalHealth(double totalHps) {
    totalHps_ = totalHps;
    totalDrawable_ = drawableTotal(totalHps);
    display.total->setText(utils::Number::text(totalHps));
    // Runs after the new total and its flag are stored, since setHealth reads both; for a drawable
    // total the share is then 1.
    setHealth(totalHps);
}

void HealthBar::show() { display.layout->setVisible(true); }
void HealthBar::hide() { display.layout->setVisible(false); }
void HealthBar::remove() { display.layout->remove(); }

// The layout's bounds leave the outline out, and it lies outside the bar: the box is the layout's
// extent grown by the outline on every side.
double HealthBar::getLeft() const { return boxLeft() + BORDER_WIDTH; }
// For a layout from 10 to 110, boxLeft is 9 and boxWidth 102, so getLeft gives 10, getWidth 100
// and getRight 112: left plus width is not the right edge.
double HealthBar::getRight() const { return boxLeft() + boxWidth() + BORDER_WIDTH; }
double HealthBar::getTop() const { return display.layout->getTop() - BORDER_WIDTH; }
double HealthBar::getBottom() const { return display.layout->getBottom() + BORDER_WIDTH; }
double HealthBar::getWidth() const { return boxWidth() - 2 * BORDER_WIDTH; }
double HealthBar::getHeight() const { return display.layout->getHeight() + 2 * BORDER_WIDTH; }

double HealthBar::boxLeft() const { return display.layout->getLeft() - BORDER_WIDTH; }
double HealthBar::boxWidth() const { return display.layout->getWidth() + 2 * BORDER_WIDTH; }

}  // namespace controls

/*
 * Places each inserted child by its centre and keeps a running position, nextX_ or nextY_, at the
 * far edge of the last one.
 */
#include "scripts/controls/linearlayout.h"

#include "scripts/enums.h"

namespace components {

std::shared_ptr<LinearLayout> LinearLayout::create(LinearLayoutParams& params) {
    // The default is written into the caller's params, which therefore hold an orientation
    // afterwards.
    if (!params.orientation) params.orientation = std::string(Enums::LayoutOrientation::VERTICAL);
    auto layout = make<LinearLayout>();
    layout->orientation_ = *params.orientation;
    layout->display.primaryObject = std::make_shared<platform::Group>();
    ComponentAPI::initialize(*layout, params);
    LayoutAPI::initialize(*layout, params);
    return layout;
}

bool LinearLayout::isHorizontal() const { return orientation_ == Enums::LayoutOrientation::HORIZONTAL; }
bool LinearLayout::isVertical() const { return orientation_ == Enums::LayoutOrientation::VERTICAL; }

double LinearLayout::getNextX() const { return isHorizontal() ? nextX_ : 0.0; }
double LinearLayout::getNextY() const { return isVertical() ? nextY_ : 0.0; }

void LinearLayout::insertGap(double size) {
    if (isVertical()) nextY_ += size;
    else if (isHorizontal()) nextX_ += size;
}

void LinearLayout::_insertComponent(const ComponentPtr& child, const platform::DisplayObjectPtr& displayObject,
                                    const InsertParams* insertParams) {
    append({child, nullptr}, displayObject);
    const double width = child->getWidth(), height = child->getHeight();
    const InsertParams none;
    const InsertParams& p = insertParams ? *insertParams : none;

    // The layout's own size is read now: with no explicit size it already holds the new child
    // where that child was before it is placed.
    double x = getNextX() + width / 2;
    // marginLeft wins over margins->left. In a vertical layout a child 40 wide with a left margin
    // of 10 gets x = 20 + 10 = 30, its left edge at 10; with no margin it goes to half the
    // layout's width.
    if (p.marginLeft) x += *p.marginLeft;
    else if (p.margins && p.margins->left) x += *p.margins->left;
    else if (!isHorizontal()) x = getWidth() / 2;

    double y = getNextY() + height / 2;
    if (p.marginTop) y += *p.marginTop;
    else if (p.margins && p.margins->top) y += *p.margins->top;
    else if (!isVertical()) y = getHeight() / 2;

    child->setX(x);
    child->setY(y);
    // Taken from the placed centre, so the margin is included: from nextY_ 50, a child 20 high
    // with a top margin of 5 gets y = 65 and leaves nextY_ at 75.
    if (isVertical()) nextY_ = y + height / 2;
    else if (isHorizontal()) nextX_ = x + width / 2;
}

}  // namespace components

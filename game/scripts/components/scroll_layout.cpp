/*
 * Puts a layout over a platform scroll view. create translates the params into view options,
 * builds the view on the shared touch and clock services, and may schedule the scroll bar's
 * showing. After that the accessors cast the primary object back to the view, and contentGroup
 * offers the view's content in place of the view itself.
 */
#include "scripts/components/scroll_layout.h"

#include "scripts/components/display_services.h"

namespace components {

namespace {

platform::ScrollViewOptions viewOptions(const ScrollLayoutParams& p) {
    platform::ScrollViewOptions o;
    // A missing size becomes 0, which counts as a visible area that is not positive.
    o.width = p.width.value_or(0.0);
    o.height = p.height.value_or(0.0);
    o.scrollWidth = p.scrollWidth;
    o.scrollHeight = p.scrollHeight;
    o.topPadding = p.topPadding.value_or(0.0);
    o.bottomPadding = p.bottomPadding.value_or(0.0);
    o.leftPadding = p.leftPadding.value_or(0.0);
    o.rightPadding = p.rightPadding.value_or(0.0);
    // hideBackground wins over a given backgroundColor.
    o.backgroundColor = p.hideBackground ? std::nullopt : std::optional(utils::displayColor(p.backgroundColor));
    o.hideScrollBar = p.hideScrollBar;
    o.horizontalScrollDisabled = p.horizontalScrollDisabled;
    o.verticalScrollDisabled = p.verticalScrollDisabled;
    o.isLocked = p.isLocked;
    // Left alone when unset, so the options' own default friction stays in force.
    if (p.friction) o.friction = *p.friction;
    o.listener = p.listener;
    o.resources = services::resources();
    return o;
}

}  // namespace

std::shared_ptr<ScrollLayout> ScrollLayout::create(ScrollLayoutParams& params) {
    auto layout = make<ScrollLayout>();
    layout->display.primaryObject =
        std::make_shared<platform::ScrollView>(services::touches(), services::clock(), viewOptions(params));
    // LayoutAPI::remove reads this flag and then skips removeSelf on the view.
    layout->primaryIsPlatformWidget_ = true;
    ComponentAPI::initialize(*layout, params);
    LayoutAPI::initialize(*layout, params);
    if (params.alwaysShowScrollbar) {
        // The callback holds the view weakly, so a pending timer does not keep it alive; if the
        // view has gone by then, the callback does nothing.
        std::weak_ptr<platform::DisplayObject> view = layout->display.primaryObject;
        layout->timers_ = std::make_unique<platform::TimerScope>(services::timers());
        layout->timers_->performWithDelay(SCROLL_BAR_SHOW_DELAY_MS, [view](const platform::TimerEvent&) {
            if (auto v = view.lock()) static_cast<platform::ScrollView&>(*v).setScrollBarAlwaysShown(true);
        });
    }
    return layout;
}

platform::ScrollView& ScrollLayout::scrollView() const { return static_cast<platform::ScrollView&>(object()); }
platform::Group& ScrollLayout::contentGroup() const { return *scrollView().content(); }
platform::Point ScrollLayout::getContentPosition() const { return scrollView().contentPosition(); }
// Asks the view and not the layout's recorded height, so a later setHeight does not change this
// result.
double ScrollLayout::getTotalHeight() const { return scrollView().height(); }

void ScrollLayout::scrollToPosition(const ScrollOptions& options) {
    scrollView().scrollToPosition(options.x, options.y, options.time, options.onComplete);
}

}  // namespace components

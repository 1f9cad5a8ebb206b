/*
 * Builds a black screen with a caption and a bar, then lets the resource loader's update events
 * drive it. Creation makes the parts, places them and registers two callbacks: an orientation
 * listener, which the scope ends, and a loader listener, which reaches the parts through a weak
 * pointer. Both lay the screen out through the same placing function. Exit drops the parts, after
 * which further loader events do nothing.
 */
#include "scripts/overlays/resource_loading.h"

#include <string>

#include "platform/runtime/runtime.h"
#include "scripts/scenes/common.h"
#include "scripts/services/resource_loader.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"

namespace overlays {

namespace {

using Look = ResourceLoadingLook;
namespace Loader = services::ResourceLoader;

// The bar about the screen's centre, the caption standing on the bar's left end, the fill inside
// the outline from its left edge.
void place(const ResourceLoadingParts& parts) {
    namespace Screen = utils::Screen;
    // With a bar of 300 by 25, its top left corner lies 150 left of the centre and 12.5 above it;
    // the fill starts 1 further in on both axes.
    const double barLeft = Screen::centerX() - Look::BAR_WIDTH / 2;
    const double barTop = Screen::centerY() - Look::BAR_HEIGHT / 2;
    parts.backdrop->setLeft(Screen::left());
    parts.backdrop->setTop(Screen::top());
    parts.outline->setX(Screen::centerX());
    parts.outline->setY(Screen::centerY());
    parts.caption->setLeft(barLeft);
    parts.caption->setBottom(barTop);
    parts.fill->setLeft(barLeft + Look::PADDING);
    parts.fill->setTop(barTop + Look::PADDING);
}

void show(const ResourceLoadingParts& parts, const Loader::UpdateEvent& event) {
    if (event.name == Loader::EventName::STEP_STARTED) {
        parts.caption->setText("Loading " + event.stepName.value_or("") + "...");
    } else if (event.name == Loader::EventName::STEP_COMPLETE) {
        const int total = Loader::getTotalSteps();
        if (total <= 0) return;
        // The product is a double before the division, so no fraction is cut off: step 1 of 4
        // gives 298 * 1 / 4 = 74.5. A total of zero or less has returned above, which keeps the
        // division valid.
        parts.fill->setWidth(Look::FILL_WIDTH * event.step / total);
        if (event.step == total) parts.caption->setText(Look::COMPLETE_CAPTION);
    }
    // A new text or width changes the part's size, so the left edges are set again.
    place(parts);
}

std::shared_ptr<components::Rectangle> rectangle(const char* name, double width, double height,
                                                 const components::ComponentPtr& parent) {
    components::RectangleParams p;
    p.width = width;
    p.height = height;
    p.parent = parent;
    auto made = components::Rectangle::create(p);
    made->display.primaryObject->name = name;
    return made;
}

}  // namespace

void ResourceLoadingOverlay::create(const platform::SceneEvent&) {
    view().name = "resource_loading";
    layout_ = components::SceneLayout::create({.group = viewPtr()});
    auto parts = std::make_shared<ResourceLoadingParts>();
    // The content area follows the device's aspect, so it reaches from the screen's origin down.
    parts->backdrop = rectangle("resource_loading.backdrop", utils::Screen::width(), utils::Screen::bottom(), layout_);
    parts->backdrop->setColor(utils::ColorList{0, 0, 0});

    components::TextParams caption;
    caption.text = Look::FIRST_CAPTION;
    caption.font = std::string(utils::Fonts::defaultFont);
    caption.fontSize = Look::CAPTION_SIZE;
    caption.parent = layout_;
    parts->caption = components::Text::create(caption);
    parts->caption->display.primaryObject->name = "resource_loading.caption";

    parts->outline = rectangle("resource_loading.outline", Look::BAR_WIDTH, Look::BAR_HEIGHT, layout_);
    parts->outline->setColor(utils::ColorList{0, 0, 0, 0});
    parts->outline->setStrokeColor({255, 255, 255});
    parts->outline->setStrokeWidth(Look::OUTLINE_WIDTH);
    // Starts with no width; completed steps widen it.
    parts->fill = rectangle("resource_loading.fill", 0, Look::FILL_HEIGHT, layout_);
    parts->fill->setColor(RESOURCE_LOADING_FILL_COLOR);
    place(*parts);
    // Once this function returns, parts_ is the lasting owner, so resetting it in exit is what
    // silences the loader's listener.
    parts_ = parts;

    scope_.emplace();
    if (platform::Runtime* runtime = utils::runningGame().runtime()) {
        scope_->keep(runtime->onOrientation([this](platform::Orientation orientation) {
            if (SceneCommon::isValidOrientationChange(orientation)) place(*parts_);
        }));
    }
    // The loader keeps its listener until its load ends, which may be after this overlay has gone
    // (a scene change ends every overlay), so the listener holds the parts weakly.
    Loader::registerUpdateListener([weak = std::weak_ptr<const ResourceLoadingParts>(parts)](const Loader::UpdateEvent& event) {
        if (const auto shown = weak.lock()) show(*shown, event);
    });
}

// The scope goes first because the orientation listener dereferences parts_. The layout is just
// moved aside here, and stays up until didExit removes it.
void ResourceLoadingOverlay::exit(const platform::SceneEvent&) {
    scope_.reset();
    parts_.reset();
    leavingLayout_ = std::move(layout_);
}

void ResourceLoadingOverlay::didExit(const platform::SceneEvent&) {
    if (leavingLayout_) leavingLayout_->remove();
    leavingLayout_.reset();
}

}  // namespace overlays

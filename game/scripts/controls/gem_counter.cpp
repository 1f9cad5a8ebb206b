#include "scripts/controls/gem_counter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "scripts/components/display_services.h"
#include "scripts/components/image.h"
#include "scripts/services/inventory.h"
#include "scripts/services/loot.h"
#include "scripts/utils/fonts.h"

namespace controls {

namespace {

using namespace GemCounterConstants;

const components::ColorList WHITE{255, 255, 255};
const components::ColorList BLACK{0, 0, 0};
const components::ColorList TRANSPARENT{0, 0, 0, 0};

components::ColorList gemTint(double value) {
    const auto rgb = services::LootService::getGemColor(value);
    if (!rgb) return WHITE;
    return {rgb->r, rgb->g, rgb->b};
}

std::shared_ptr<components::Image> gemImage(const char* file, double size, const components::ComponentPtr& parent) {
    components::ImageParams p;
    p.file = file;
    p.width = size;
    p.height = size;
    p.parent = parent;
    return components::Image::create(p);
}

}  // namespace

std::string formatNumber(double amount) {
    const long long whole = std::llround(amount);
    const std::string digits = std::to_string(std::llabs(whole));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return whole < 0 ? "-" + out : out;
}

GemCounter::GemCounter(const GemCounterParams& params)
    : height_(params.height.value_or(DEFAULT_SIZE)),
      left_(params.left),
      right_(params.right),
      x_(params.x),
      top_(params.top),
      y_(params.y),
      scope_(std::make_unique<components::Scope>()) {}

GemCounter::~GemCounter() {
    for (const auto& image : flying_) image->remove();
}

std::shared_ptr<GemCounter> GemCounter::create(GemCounterParams params) {
    std::shared_ptr<GemCounter> counter(new GemCounter(params));
    counter->build(params);
    return counter;
}

void GemCounter::build(const GemCounterParams& params) {
    gemCount_ = services::InventoryService::get(services::InventoryService::Item::GEM);

    components::LayoutParams layout;
    layout.parent = params.parent;
    display.layout = components::AbsoluteLayout::create(layout);

    components::ComponentParams icon;
    icon.parent = display.layout;
    icon.x = height_ / 2;
    icon.y = height_ / 2;
    display.icon = components::Composite::create(icon);
    gemImage(GEM_COLORED_IMAGE, height_, display.icon)->setColor(gemTint(1));
    gemImage(GEM_UNCOLORED_IMAGE, height_, display.icon);

    components::TextParams text;
    text.text = formatNumber(gemCount_);
    text.font = std::string(utils::Fonts::defaultFont);
    text.fontSize = TEXT_FONT_SIZE;
    text.color = WHITE;
    text.highlightColor = BLACK;
    text.shadowColor = TRANSPARENT;
    text.left = height_ + TEXT_MARGIN;
    text.y = height_ / 2;
    text.parent = display.layout;
    display.countText = components::Text::create(text);

    place();

    if (params.runtime) {
        std::weak_ptr<GemCounter> weak = weak_from_this();
        suspendListener_ = params.runtime->onSuspend([weak] {
            if (const auto self = weak.lock()) self->saveGems();
        });
    }
}

void GemCounter::place() {
    if (!display.countText || !display.countText->isValid()) return;
    display.countText->setLeft(height_ + TEXT_MARGIN);
    if (left_) display.layout->setLeft(*left_);
    else if (right_) display.layout->setRight(*right_ - TEXT_MARGIN);
    else if (x_) display.layout->setX(*x_);
    if (top_) display.layout->setTop(*top_);
    else if (y_) display.layout->setY(*y_);
}

void GemCounter::changeBy(double amount) {
    gemCount_ += amount;
    if (display.countText && display.countText->isValid()) display.countText->setText(formatNumber(gemCount_));
    place();
}

void GemCounter::saveGems() const { services::InventoryService::save(services::InventoryService::Item::GEM, gemCount_); }

void GemCounter::deductGems(std::optional<double> amount) {
    if (!amount) return;
    changeBy(-*amount);
    saveGems();
}

void GemCounter::addGems(const AddGemsParams& params) {
    if (!params.qty || *params.qty <= 0 || destroyed_) return;
    const double size = params.size.value_or(DEFAULT_SIZE);
    int remaining = *params.qty;
    int k = 0;
    std::weak_ptr<GemCounter> weak = weak_from_this();
    for (const int value : services::LootService::getGemDenominations()) {
        while (remaining >= value) {
            remaining -= value;
            std::function<void()> onArrival;
            if (remaining == 0) {
                onArrival = [weak, onComplete = params.onComplete] {
                    const auto self = weak.lock();
                    if (!self) return;
                    self->saveGems();
                    if (onComplete) onComplete();
                };
            }
            inFlight_ += value;
            const double x = params.x, y = params.y;
            scope_->performWithDelay(FLIGHT_START_INTERVAL * k++, [weak, value, x, y, size, onArrival](const platform::TimerEvent&) {
                if (const auto self = weak.lock()) self->fly(value, x, y, size, onArrival);
            });
        }
    }
}

void GemCounter::fly(int value, double x, double y, double size, std::function<void()> onArrival) {
    auto tinted = gemImage(GEM_COLORED_IMAGE, size, nullptr);
    tinted->setColor(gemTint(value));
    auto plain = gemImage(GEM_UNCOLORED_IMAGE, size, nullptr);
    const platform::Point target = display.icon->getGlobalCoordinates();
    std::weak_ptr<GemCounter> weak = weak_from_this();
    for (const auto& image : {tinted, plain}) {
        image->setX(x);
        image->setY(y);
        const bool carriesValue = image == tinted;
        platform::TransitionParams intoIcon;
        intoIcon.x = target.x;
        intoIcon.y = target.y;
        intoIcon.width = DEFAULT_SIZE;
        intoIcon.height = DEFAULT_SIZE;
        intoIcon.time = FLIGHT_TIME;
        intoIcon.easing = platform::easing::inQuad;
        intoIcon.onComplete = [weak, raw = image.get(), carriesValue, value, onArrival] {
            const auto self = weak.lock();
            if (!self) return;
            std::erase_if(self->flying_, [raw](const auto& flying) {
                if (flying.get() != raw) return false;
                flying->remove();
                return true;
            });
            if (!carriesValue) return;
            self->inFlight_ -= value;
            self->changeBy(value);
            if (onArrival) onArrival();
        };
        image->setAlpha(0.5);
        flying_.push_back(image);
        scope_->to(image->display.primaryObject, intoIcon);
    }
}

void GemCounter::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    suspendListener_.reset();
    scope_->end();
    for (const auto& image : flying_) image->remove();
    flying_.clear();
    // Gems already given but still on their way count, so a reward is never lost to a quick exit.
    gemCount_ += inFlight_;
    inFlight_ = 0;
    saveGems();
}

}  // namespace controls

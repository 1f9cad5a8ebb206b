/*
 * Holds a gem total, draws it as an icon with a number, and animates gems into that icon. Rewards
 * from addGems and pickups from the event bus both become a Flight, which passes through fly and
 * then intoIcon. A gem's value waits in inFlight_ until its tinted image lands and changeBy moves
 * it into gemCount_, so stop can still credit whatever has not arrived. Timers, transitions and
 * the pickup listener belong to scope_, which stop ends before it clears the images.
 */
#include "scripts/controls/gem_counter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "scripts/components/display_services.h"
#include "scripts/components/image.h"
#include "scripts/engine/camera.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/world.h"
#include "scripts/levels/level.h"
#include "scripts/services/inventory.h"
#include "scripts/services/loot.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/fonts.h"

namespace controls {

namespace {

using namespace GemCounterConstants;

const components::ColorList WHITE{255, 255, 255};
const components::ColorList BLACK{0, 0, 0};
const components::ColorList TRANSPARENT{0, 0, 0, 0};

// White stands in when the loot service has no color for the value.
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
        // A comma goes in where the digits still to come are a multiple of three: for "12345" that
        // is i = 2, giving "12,345". The i > 0 test keeps "123456" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    // The sign is read from the rounded number, so -0.4 becomes 0 and prints without a minus.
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

// Construction takes two steps because build calls weak_from_this, which yields an empty pointer
// until a shared_ptr owns the object. The constructor therefore sets up no listeners.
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
    // Two images share the icon's place: the lower one takes the tint of a gem worth 1, the one
    // added after it stays untinted.
    gemImage(GEM_COLORED_IMAGE, height_, display.icon)->setColor(gemTint(1));
    gemImage(GEM_UNCOLORED_IMAGE, height_, display.icon);

    components::TextParams text;
    text.text = formatNumber(gemCount_);
    text.font = std::string(utils::Fonts::defaultFont);
    text.fontSize = TEXT_FONT_SIZE;
    text.color = WHITE;
    text.highlightColor = BLACK;
    text.shadowColor = TRANSPARENT;
    // With the default height of 16 the text starts at 16 + 5 = 21, and its y of 8 matches the
    // icon's.
    text.left = height_ + TEXT_MARGIN;
    text.y = height_ / 2;
    text.parent = display.layout;
    display.countText = components::Text::create(text);

    place();

    if (params.runtime) {
        // The listener holds the counter weakly, so waiting for a suspend does not keep the
        // counter alive.
        std::weak_ptr<GemCounter> weak = weak_from_this();
        suspendListener_ = params.runtime->onSuspend([weak] {
            if (const auto self = weak.lock()) self->saveGems();
        });
    }
    if (const auto level = params.level.lock()) listenToPickups(level);
}

void GemCounter::listenToPickups(const std::shared_ptr<levels::Level>& level) {
    std::weak_ptr<levels::Level> weakLevel = level;
    scope_->keep(utils::EventBus::shared().registerListener(utils::EventNames::PICKUP_LOOT, [this, weakLevel](const utils::EventArgs& e) {
        if (const auto running = weakLevel.lock()) pickUp(running, e);
    }));
    // The level's scope ends when its scene exits; whatever is still in the air then stops with it.
    std::weak_ptr<GemCounter> weak = weak_from_this();
    // A shared_ptr runs its deleter when the last owner lets go, even around a null pointer. Kept
    // by the level's scope, it serves as a callback for the end of the level, and the weak pointer
    // makes it do nothing if the counter is already gone.
    level->scope.keep(std::shared_ptr<const void>(nullptr, [weak](const void*) {
        if (const auto self = weak.lock()) self->stop();
    }));
}

// From where the gem lay, by the hero who took it, into the icon, at the size the camera drew it.
void GemCounter::pickUp(const std::shared_ptr<levels::Level>& level, const utils::EventArgs& event) {
    // Argument 1 of the event is the gem and argument 0 the hero. Loot with another name, or a gem
    // without a numeric value, is ignored.
    const engine::Entity* gem = engine::World::resolve(event.get<engine::EntityHandle>(1));
    if (!gem || gem->name != "gem" || !level->map) return;
    const std::optional<double> value = engine::numberIn(gem->params, "value");
    if (!value) return;
    Flight flight;
    // The cast drops any fraction, so 5.9 counts as 5.
    flight.value = static_cast<int>(*value);
    flight.start = level->map->mapToScreenCoordinates(gem->x, gem->y);
    // At a camera scale of 1.5 the flight starts at 32 * 1.5 = 48, as large as the gem looked on
    // the map.
    flight.size = PICKED_UP_SIZE * engine::Camera::getViewportInfo().scale;
    // If the hero no longer resolves, collection stays empty and the gem flies straight to the
    // icon.
    if (const engine::Entity* hero = engine::World::resolve(event.get<engine::EntityHandle>(0)))
        flight.collection = level->map->mapToScreenCoordinates(hero->x, hero->y);
    // Saved as it lands, so a gem once seen arriving is never lost to a crash or a killed game.
    std::weak_ptr<GemCounter> weak = weak_from_this();
    flight.onArrival = [weak] {
        if (const auto self = weak.lock()) self->saveGems();
    };
    inFlight_ += flight.value;
    fly(std::move(flight));
}

// Runs again after every text change, since a longer number changes the width that the layout is
// anchored with. A right of 100 puts the layout's right edge at 95.
void GemCounter::place() {
    if (!display.countText || !display.countText->isValid()) return;
    display.countText->setLeft(height_ + TEXT_MARGIN);
    if (left_) display.layout->setLeft(*left_);
    else if (right_) display.layout->setRight(*right_ - TEXT_MARGIN);
    else if (x_) display.layout->setX(*x_);
    if (top_) display.layout->setTop(*top_);
    else if (y_) display.layout->setY(*y_);
}

// The total changes even when the text is no longer valid; only the drawing is skipped. Nothing is
// saved here, so callers that need the change kept must call saveGems afterwards.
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
    if (!params.qty || *params.qty <= 0 || stopped_) return;
    const double size = params.size.value_or(DEFAULT_SIZE);
    int remaining = *params.qty;
    int k = 0;
    std::weak_ptr<GemCounter> weak = weak_from_this();
    // The split is greedy and relies on values running from largest to smallest and ending in 1;
    // otherwise a remainder could stay unflown. If the list were 10, 5, 1, a quantity of 17 would
    // fly as 10, 5, 1, 1 with delays of 0, 200, 400 and 600 ms.
    for (const int value : services::LootService::getGemDenominations()) {
        while (remaining >= value) {
            remaining -= value;
            std::function<void()> onArrival;
            // Only the gem that uses up the quantity gets the callback. It sets off last and all
            // flights of a reward take equally long, so the rest of the reward is in the total
            // when it saves.
            if (remaining == 0) {
                onArrival = [weak, onComplete = params.onComplete] {
                    const auto self = weak.lock();
                    if (!self) return;
                    self->saveGems();
                    if (onComplete) onComplete();
                };
            }
            // Counted when scheduled, not when launched, so a stop also credits gems still waiting
            // for their timer.
            inFlight_ += value;
            Flight flight{.value = value, .start = {params.x, params.y}, .size = size, .collection = {}, .onArrival = onArrival};
            scope_->performWithDelay(FLIGHT_START_INTERVAL * k++, [this, flight](const platform::TimerEvent&) { fly(flight); });
        }
    }
}

void GemCounter::fly(Flight flight) {
    if (stopped_) return;
    auto tinted = gemImage(GEM_COLORED_IMAGE, flight.size, nullptr);
    tinted->setColor(gemTint(flight.value));
    auto plain = gemImage(GEM_UNCOLORED_IMAGE, flight.size, nullptr);
    for (const auto& image : {tinted, plain}) {
        image->setX(flight.start.x);
        image->setY(flight.start.y);
        flying_.push_back(image);
        // Both images fly the same path, but only one may carry the value; otherwise a gem of 5
        // would add 10.
        const bool carriesValue = image == tinted;
        if (!flight.collection) {
            intoIcon(image, carriesValue, flight);
            continue;
        }
        platform::TransitionParams toHero;
        toHero.x = flight.collection->x;
        toHero.y = flight.collection->y;
        toHero.time = COLLECT_TIME;
        toHero.easing = platform::easing::inQuad;
        toHero.onComplete = [this, image, carriesValue, flight] { intoIcon(image, carriesValue, flight); };
        scope_->to(image->display.primaryObject, toHero);
    }
}

// The second leg: half seen, the gem shrinks or grows to the icon's size on its way there. The
// tinted image carries the value: the total rises as it lands.
void GemCounter::intoIcon(const std::shared_ptr<components::Image>& image, bool carriesValue, const Flight& flight) {
    // The flying images have no parent, so the target is the icon's global position, read once as
    // this leg begins.
    const platform::Point target = display.icon->getGlobalCoordinates();
    platform::TransitionParams intoIcon;
    intoIcon.x = target.x;
    intoIcon.y = target.y;
    intoIcon.width = DEFAULT_SIZE;
    intoIcon.height = DEFAULT_SIZE;
    intoIcon.time = FLIGHT_TIME;
    intoIcon.easing = platform::easing::inQuad;
    // The raw pointer is only compared, to find the image in flying_; the vector's own pointer is
    // used to remove it.
    intoIcon.onComplete = [this, raw = image.get(), carriesValue, value = flight.value, onArrival = flight.onArrival] {
        std::erase_if(flying_, [raw](const auto& flying) {
            if (flying.get() != raw) return false;
            flying->remove();
            return true;
        });
        if (!carriesValue) return;
        // The value moves from one sum to the other: with a total of 100 and 15 in flight, a
        // landing 10 leaves 110 and 5. onArrival comes last so that its save includes this gem.
        inFlight_ -= value;
        changeBy(value);
        if (onArrival) onArrival();
    };
    image->setAlpha(FLYING_ALPHA);
    scope_->to(image->display.primaryObject, intoIcon);
}

// Takes effect once. The flag makes later calls to addGems and fly return at once, and the scope
// ends before the images go so that no transition is left working on a removed image.
void GemCounter::stop() {
    if (stopped_) return;
    stopped_ = true;
    scope_->end();
    for (const auto& image : flying_) image->remove();
    flying_.clear();
    // Gems already given but still on their way count, so a reward is never lost to a quick exit.
    gemCount_ += inFlight_;
    // Cleared so the same gems cannot be credited again. The number on screen is not redrawn, but
    // getGemCount already includes them.
    inFlight_ = 0;
}

// stop has to come before saveGems, because it adds the value still in flight to the total being
// written.
void GemCounter::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    suspendListener_.reset();
    stop();
    saveGems();
}

}  // namespace controls

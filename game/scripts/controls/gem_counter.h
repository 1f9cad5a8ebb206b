#pragma once
// The player's gem total on screen: a gem icon with the count beside it. While a counter exists
// it holds the total itself (read from the inventory when it is made) and writes it back after a
// reward, as each picked-up gem lands, on every deduction, on saveGems, when the application is
// suspended and on destroy. Only one counter is in use at a time; two live counters do not see
// each other's changes.
//
// Given the running level, it flies every gem the hero picks up ("pickupLoot") from where it lay,
// by the hero, into the icon. Its flights and listeners end with the level's scope at the latest:
// once the level is over nothing flies or lands.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "platform/runtime/runtime.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/composite.h"
#include "scripts/components/image.h"
#include "scripts/components/scope.h"
#include "scripts/components/text.h"
#include "scripts/services/equipment.h"
#include "scripts/utils/event_args.h"

namespace levels {
class Level;
}  // namespace levels

namespace controls {

// A whole number of gems with a comma before each group of three digits from the right, a
// leading minus sign in front: 5000 -> "5,000", -1200 -> "-1,200". Fractions are rounded.
std::string formatNumber(double amount);

inline constexpr const char* GEM_COLORED_IMAGE = "images/sprites/objects/gem/colored_bits.png";
inline constexpr const char* GEM_UNCOLORED_IMAGE = "images/sprites/objects/gem/uncolored_bits.png";

namespace GemCounterConstants {
// The icon's default size, and the size every flying gem arrives at.
inline constexpr double DEFAULT_SIZE = 16;
inline constexpr double TEXT_FONT_SIZE = 16;
inline constexpr double TEXT_MARGIN = 5;
inline constexpr double FLIGHT_START_INTERVAL = 200;  // ms between two gems of one reward
inline constexpr double COLLECT_TIME = 100;           // ms to the collection point
inline constexpr double FLIGHT_TIME = 1000;           // ms into the icon
inline constexpr double FLYING_ALPHA = 0.5;           // of a gem on its way into the icon
inline constexpr double PICKED_UP_SIZE = 32;          // a gem on the map, before the camera's zoom
}  // namespace GemCounterConstants

struct GemCounterParams {
    components::ComponentPtr parent;
    std::optional<double> height;  // the icon's size
    // The first given of each wins: left, right, x; top, y. Right leaves a margin of 5.
    std::optional<double> left, right, x, top, y;
    // Given: the total is saved when the application is suspended.
    platform::Runtime* runtime = nullptr;
    // Given: the hero's gem pickups fly in, and the flights end with the level.
    std::weak_ptr<levels::Level> level;
};

struct AddGemsParams {
    std::optional<int> qty;
    // Start point of every flight, content coordinates.
    double x = 0, y = 0;
    std::optional<double> size;
    // Once every gem has arrived and the total is saved.
    std::function<void()> onComplete;
};

struct GemCounterDisplay {
    std::shared_ptr<components::AbsoluteLayout> layout;
    std::shared_ptr<components::Composite> icon;
    std::shared_ptr<components::Text> countText;
};

class GemCounter : public services::GemCounter, public std::enable_shared_from_this<GemCounter> {
public:
    static std::shared_ptr<GemCounter> create(GemCounterParams params = {});
    // Takes gems still in the air off the display.
    ~GemCounter() override;
    GemCounter(const GemCounter&) = delete;
    GemCounter& operator=(const GemCounter&) = delete;

    GemCounterDisplay display;

    double getGemCount() const { return gemCount_; }
    // Gems fly from the start point into the icon, largest values first, one every 200 ms; each
    // raises the total as it lands. Nothing without a quantity (0 included: no onComplete).
    void addGems(const AddGemsParams& params);
    // Lowers the total at once (callers check the count first) and saves it; nothing without an amount.
    void deductGems(std::optional<double> amount) override;
    void saveGems() const;

    double getWidth() const { return display.layout->getWidth(); }
    double getHeight() const { return display.layout->getHeight(); }
    double getLeft() const { return display.layout->getLeft(); }
    double getRight() const { return display.layout->getRight(); }
    double getBottom() const { return display.layout->getBottom(); }
    double getY() const { return display.layout->getY(); }
    void setVisible(bool visible) { display.layout->setVisible(visible); }
    void setParent(const components::ComponentPtr& parent) { display.layout->setParent(parent); }

    // The gems in the air, tinted and untinted images, in the order they set off.
    const std::vector<std::shared_ptr<components::Image>>& getFlyingGems() const { return flying_; }

    // Stops listening, ends the flights under way (their gems still count) and saves.
    void destroy();
    bool isDestroyed() const { return destroyed_; }

private:
    // Where a flight starts and how: a picked-up gem first goes to the hero (the collection point).
    struct Flight {
        int value = 0;
        platform::Point start;
        double size = GemCounterConstants::DEFAULT_SIZE;
        std::optional<platform::Point> collection;
        std::function<void()> onArrival;
    };

    explicit GemCounter(const GemCounterParams& params);
    void build(const GemCounterParams& params);
    void listenToPickups(const std::shared_ptr<levels::Level>& level);
    void pickUp(const std::shared_ptr<levels::Level>& level, const utils::EventArgs& event);
    void place();
    void changeBy(double amount);
    void fly(Flight flight);
    void intoIcon(const std::shared_ptr<components::Image>& image, bool carriesValue, const Flight& flight);
    // Ends the flights (their gems still count) and the listening, for good.
    void stop();

    double gemCount_ = 0;
    double height_ = GemCounterConstants::DEFAULT_SIZE;
    std::optional<double> left_, right_, x_, top_, y_;
    // Value of the gems in the air, which a destroy adds to the total it saves.
    double inFlight_ = 0;
    std::vector<std::shared_ptr<components::Image>> flying_;
    bool stopped_ = false;
    bool destroyed_ = false;
    platform::Subscription suspendListener_;
    // The flights' timers and transitions, and the pickups' listener.
    std::unique_ptr<components::Scope> scope_;
};

using GemCounterPtr = std::shared_ptr<GemCounter>;

}  // namespace controls

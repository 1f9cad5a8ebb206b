#pragma once
// A framed bar of hit points with its numbers inside the left end: "current/total". The hero's
// bar sits in the level's header; boss levels line their own bars up under it with its edges.
// The bar is as wide as the total (one unit per hit point), kept between 35 and `maxWidth`, and
// the fill stands for current / total of that width: it is not clamped, so hit points above the
// total draw a fill longer than the frame, and none at all or fewer hide it. A total of 0 or less
// is a mistake: logged as a warning, and the fill stays hidden.
#include <memory>
#include <optional>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/text.h"

namespace controls {

namespace HealthBarConstants {
inline constexpr double BORDER_WIDTH = 1;
inline constexpr double DEFAULT_HEIGHT = 15;
inline constexpr double MIN_HEALTH_BAR_WIDTH = 35;
inline constexpr double MAX_HEALTH_BAR_WIDTH = 200;
inline constexpr double TEXT_FONT_SIZE = 10;
inline constexpr double TEXT_MARGIN = 2;
inline const components::ColorList DEFAULT_FG_COLOR{184, 0, 0, 192};
}  // namespace HealthBarConstants

struct HealthBarParams {
    // Required (the starting value and the total): components::AssertionError
    // "A health bar needs hps: its starting and total hit points." without it.
    std::optional<double> hps;
    // width defaults to hps; maxWidth to 200; height to 15.
    std::optional<double> width, maxWidth, height;
    std::optional<components::ColorList> color;  // the fill
    components::ComponentPtr parent;
    // The box's left edge, else its centre; its top edge, else its centre.
    std::optional<double> left, x, top, y;
};

struct HealthBarDisplay {
    std::shared_ptr<components::AbsoluteLayout> layout;
    std::shared_ptr<components::Rectangle> background, fill;
    std::shared_ptr<components::Text> current, separator, total;
};

class HealthBar {
public:
    static std::shared_ptr<HealthBar> create(HealthBarParams params);
    HealthBar(const HealthBar&) = delete;
    HealthBar& operator=(const HealthBar&) = delete;

    HealthBarDisplay display;

    void setHealth(double hps);
    // A new total, and the bar filled to it.
    void setTotalHealth(double totalHps);
    void show();
    void hide();
    void remove();

    // The box is the bar's content (numbers that overflow a narrow bar included) with its
    // outline: the left edge and the width are the bar's own inside the outline, the right edge
    // one unit past the outline.
    double getLeft() const;
    double getRight() const;
    double getTop() const;
    double getBottom() const;
    double getWidth() const;
    double getHeight() const;

    double getTotalHealth() const { return totalHps_; }
    double getMaxWidth() const { return maxWidth_; }

private:
    HealthBar() = default;
    void build(const HealthBarParams& params);
    void layOutTexts();
    double boxLeft() const;
    double boxWidth() const;

    double totalHps_ = 0;
    bool totalDrawable_ = false;  // a total above 0: the fill can stand for a share of it
    double maxWidth_ = HealthBarConstants::MAX_HEALTH_BAR_WIDTH;
    double totalWidth_ = 0;  // the fill's width at a full bar
};

using HealthBarPtr = std::shared_ptr<HealthBar>;

}  // namespace controls

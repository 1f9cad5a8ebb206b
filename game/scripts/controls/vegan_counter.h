#pragma once
// How many Vegans follow the hero, "count/maximum", with a row of small Vegans walking beside it:
// one figure per counted Vegan, oldest first, each in its own slot. A Vegan that joins walks in
// from the right into the next free slot; one that leaves (bored, or dead) walks off over the
// numbers and vanishes there, and those after it close the gap. The counter keeps itself up to
// date from the bus ("converted", "bored", "death.mob-02") until it is destroyed. Story-element
// Vegans (a level's own characters) are never counted.
//
// Its listeners, the turns' timers and the walks end with the counter's scope at `destroy`: the
// figures then stand where they are until the level's layout goes.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/timer/timers.h"
#include "platform/transition/transitions.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/animation.h"
#include "scripts/components/scope.h"
#include "scripts/components/text.h"
#include "scripts/engine/entity_handle.h"

namespace controls {

namespace VeganCounterConstants {
inline constexpr int DEFAULT_MAX_VEGAN_COUNT = 5;
inline constexpr double DEFAULT_HEIGHT = 15;
inline constexpr double TEXT_FONT_SIZE = 10;
inline constexpr double TEXT_MARGIN = 2;
inline constexpr double VEGAN_INTRO_STARTING_DISTANCE = 50;  // right of its slot, where a figure appears
inline constexpr double VEGAN_DISPLAY_WIDTH = 10;
inline constexpr double VEGAN_DISPLAY_MARGIN = 3;
inline constexpr double FIRST_SLOT_OFFSET = 20;  // from the maximum's left edge
inline constexpr double TURN_TIME = 250;         // ms
inline constexpr double WALK_TIME = 1000;        // ms, one walking cycle
inline constexpr double MOVE_TIME = 2000;        // ms, any walk to a new place
inline constexpr double FIGURE_SCALE = 0.4;
inline constexpr const char* VEGAN_SHEET = "images/controls/vegan_counter/vegan_sheet.png";
}  // namespace VeganCounterConstants

struct VeganCounterParams {
    components::ComponentPtr parent;
    std::optional<double> height;
    std::optional<int> maxVeganCount;
    // The Vegans alive when the counter is made, in the order they are counted.
    std::vector<engine::EntityHandle> initialVeganEntities;
    // The left edge, else the centre; the top edge, else the centre.
    std::optional<double> left, x, top, y;
};

struct VeganCounterDisplay {
    std::shared_ptr<components::AbsoluteLayout> layout;
    std::shared_ptr<components::Text> count, separator, maximum;
    // Each Vegan's figure by its world index, while it is shown.
    std::map<int, std::shared_ptr<components::Animation>> vegans;
};

class VeganCounter {
public:
    static std::shared_ptr<VeganCounter> create(VeganCounterParams params);
    VeganCounter(const VeganCounter&) = delete;
    VeganCounter& operator=(const VeganCounter&) = delete;

    VeganCounterDisplay display;

    int getVeganCount() const { return veganCount_; }
    void setVeganCount(int count);
    // The counted Vegans, oldest first: a Vegan's place here is its slot.
    const std::vector<engine::EntityHandle>& getVeganEntities() const { return veganEntities_; }
    // The figure's centre in slot `slot` (from 1), in the layout's coordinates: 13 apart from 20
    // right of where the maximum began when the counter was made.
    double slotX(int slot) const;

    void setTop(double top);
    void setVisible(bool visible);
    double getWidth() const;
    double getHeight() const;

    // Stops listening; the turns and walks under way stop where they are.
    void destroy();
    bool isDestroyed() const { return destroyed_; }

private:
    VeganCounter() = default;
    void build(VeganCounterParams params);
    void layOutTexts();
    void add(const engine::EntityHandle& vegan);
    void removeVegan(const engine::EntityHandle& vegan);
    // Every counted Vegan's figure into its slot, made where it is first needed.
    void bringUpToDate();
    std::shared_ptr<components::Animation> figureFor(int worldIndex, double slot);
    void walk(int worldIndex, double targetX, std::function<void()> onArrival);

    // What one figure is doing: a pending turn and the walk to `target`, replaced by its next walk.
    struct Walk {
        platform::TimerHandle turn;
        platform::TransitionHandle move;
        double target = 0;
    };
    bool walkingTo(int worldIndex, double targetX) const;

    int veganCount_ = 0;
    std::vector<engine::EntityHandle> veganEntities_;
    double height_ = VeganCounterConstants::DEFAULT_HEIGHT;
    double centerY_ = VeganCounterConstants::DEFAULT_HEIGHT / 2;
    double firstSlotX_ = 0;
    std::map<int, Walk> walks_;
    bool destroyed_ = false;
    // The bus listeners, the turns and the walks.
    components::Scope scope_;
};

using VeganCounterPtr = std::shared_ptr<VeganCounter>;

}  // namespace controls

/*
 * Keeps a list of counted Vegans and turns changes to it into texts and walking figures. Bus
 * events reach add and removeVegan, which change the number and the list and then call
 * bringUpToDate; that gives a Vegan at index i slot i + 1 and starts a walk for figures that are
 * neither there nor on their way. Figures and walks are keyed by world index, so a leaving figure
 * can outlive its list entry until its walk ends. Listeners, timers and transitions are held by
 * one scope, which destroy ends.
 */
#include "scripts/controls/vegan_counter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "scripts/components/display_services.h"
#include "scripts/controls/hud_text.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/world.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"

namespace controls {

namespace {

using namespace VeganCounterConstants;
namespace World = engine::World;

constexpr const char* TURN_LEFT = "turnLeft";
constexpr const char* WALK_LEFT = "walkLeft";
constexpr const char* IDLE = "idle";
constexpr const char* TURN_RIGHT = "turnRight";
constexpr const char* WALK_RIGHT = "walkRight";
constexpr const char* VEGAN_DEATH = "death.mob-02";

// The sheet has 256 / 64 = 4 frames a row, so the sequences begin at row starts: 1, 5, 9, 13 and
// 17. The turn's 250 ms leave 1750 ms of a 2000 ms move for walking, more than one 1000 ms cycle,
// hence the walks' different loopCount.
std::vector<components::AnimationSequence> figureSequences() {
    using components::AnimationSequence;
    return {AnimationSequence{.name = std::string(TURN_LEFT), .start = 1, .count = 4, .time = TURN_TIME, .loopCount = 1},
            AnimationSequence{.name = std::string(WALK_LEFT), .start = 5, .count = 4, .time = WALK_TIME, .loopCount = 0},
            AnimationSequence{.name = std::string(IDLE), .start = 9, .count = 1, .time = 500, .loopCount = 1},
            AnimationSequence{.name = std::string(TURN_RIGHT), .start = 13, .count = 4, .time = TURN_TIME, .loopCount = 1},
            AnimationSequence{.name = std::string(WALK_RIGHT), .start = 17, .count = 4, .time = WALK_TIME, .loopCount = 0}};
}

// A level's own characters (a Vegan of the story) are no followers of the hero.
bool countable(const engine::EntityHandle& handle) {
    // A handle that no longer resolves is not counted. removeVegan does not ask this: it searches
    // by handle, so a Vegan already gone from the world can still be taken off.
    const engine::Entity* vegan = World::resolve(handle);
    if (!vegan) return false;
    return !engine::booleanIn(vegan->params, "isStoryElement").value_or(false) &&
           !engine::booleanIn(vegan->mapProperties, "isStoryElement").value_or(false);
}

}  // namespace

std::shared_ptr<VeganCounter> VeganCounter::create(VeganCounterParams params) {
    std::shared_ptr<VeganCounter> counter(new VeganCounter());
    counter->build(std::move(params));
    return counter;
}

// The order matters: the texts must be laid out before firstSlotX_ is read from the maximum, and
// firstSlotX_ must be set before bringUpToDate asks for slots.
void VeganCounter::build(VeganCounterParams params) {
    for (const engine::EntityHandle& vegan : params.initialVeganEntities)
        if (countable(vegan)) veganEntities_.push_back(vegan);
    veganCount_ = static_cast<int>(veganEntities_.size());
    height_ = params.height.value_or(DEFAULT_HEIGHT);
    centerY_ = height_ / 2;

    components::LayoutParams layout;
    layout.parent = params.parent;
    display.layout = components::AbsoluteLayout::create(layout);
    display.count = hudText(std::to_string(veganCount_), TEXT_FONT_SIZE, display.layout);
    display.separator = hudText("/", TEXT_FONT_SIZE, display.layout);
    display.maximum = hudText(std::to_string(params.maxVeganCount.value_or(DEFAULT_MAX_VEGAN_COUNT)), TEXT_FONT_SIZE, display.layout);
    layOutTexts();
    // Fixed once: the numbers' widths change with the count, the row of figures stays put.
    firstSlotX_ = display.maximum->getLeft() + FIRST_SLOT_OFFSET;

    // The layout is placed while it holds the three texts and no figure yet. An edge wins over a
    // centre when both are given; with neither, the layout stays where it was created.
    if (params.left) display.layout->setLeft(*params.left);
    else if (params.x) display.layout->setX(*params.x);
    if (params.top) display.layout->setTop(*params.top);
    else if (params.y) display.layout->setY(*params.y);

    utils::EventBus& bus = utils::EventBus::shared();
    // The Vegan is the second argument of this event but the first of the other two. The listeners
    // capture a bare this, so they must not outlive the counter.
    scope_.keep(bus.registerListener(utils::EventNames::CONVERTED, [this](const utils::EventArgs& e) {
        add(e.get<engine::EntityHandle>(1));
    }));
    scope_.keep(bus.registerListener(utils::EventNames::BORED, [this](const utils::EventArgs& e) {
        removeVegan(e.get<engine::EntityHandle>(0));
    }));
    scope_.keep(bus.registerListener(VEGAN_DEATH, [this](const utils::EventArgs& e) {
        removeVegan(e.get<engine::EntityHandle>(0));
    }));

    // The initial Vegans get their figures here, and so walk in from the right like later ones.
    bringUpToDate();
}

// The numbers follow each other from the left on the counter's middle line (half its height,
// whatever the figures add to the layout).
void VeganCounter::layOutTexts() {
    display.count->setLeft(TEXT_MARGIN);
    display.separator->setLeft(display.count->getLeft() + display.count->getWidth());
    display.maximum->setLeft(display.separator->getLeft() + display.separator->getWidth());
    for (const auto& text : {display.count, display.separator, display.maximum}) text->setY(centerY_);
}

// Changes the number and its text but neither the Vegan list nor the figures; the other texts are
// moved at the next bringUpToDate.
void VeganCounter::setVeganCount(int count) {
    veganCount_ = count;
    display.count->setText(std::to_string(count));
}

// With the first slot at 40, slot 3 is at 40 + (10 + 3) * 2 = 66.
double VeganCounter::slotX(int slot) const {
    return firstSlotX_ + (VEGAN_DISPLAY_WIDTH + VEGAN_DISPLAY_MARGIN) * (slot - 1);
}

void VeganCounter::add(const engine::EntityHandle& vegan) {
    if (!countable(vegan)) return;
    setVeganCount(veganCount_ + 1);
    veganEntities_.push_back(vegan);
    bringUpToDate();
}

void VeganCounter::removeVegan(const engine::EntityHandle& vegan) {
    // A Vegan not in the list is ignored, so one that is bored and later dies lowers the count
    // once.
    const auto counted = std::find(veganEntities_.begin(), veganEntities_.end(), vegan);
    if (counted == veganEntities_.end()) return;
    setVeganCount(veganCount_ - 1);
    const int worldIndex = vegan.worldIndex;
    if (display.vegans.contains(worldIndex)) {
        // The figure goes when it arrives at 0, not now. If the same world index is counted again
        // before that, the new walk replaces this one, its arrival callback never runs, and the
        // figure turns back to a slot.
        walk(worldIndex, 0, [this, worldIndex] {
            display.vegans.at(worldIndex)->remove();
            display.vegans.erase(worldIndex);
            walks_.erase(worldIndex);
        });
    }
    // Erased before bringUpToDate, so that the later Vegans move down an index and walk one slot
    // to the left.
    veganEntities_.erase(counted);
    bringUpToDate();
}

void VeganCounter::bringUpToDate() {
    for (std::size_t i = 0; i < veganEntities_.size(); ++i) {
        const int worldIndex = veganEntities_[i].worldIndex;
        const double slot = slotX(static_cast<int>(i) + 1);
        // A newly made figure stands 50 right of its slot, so this test also starts its first
        // walk.
        if (figureFor(worldIndex, slot)->getX() != slot && !walkingTo(worldIndex, slot)) walk(worldIndex, slot, nullptr);
    }
    // A count going from 9 to 10 is wider and pushes the other two texts along.
    layOutTexts();
}

// A figure already on its way there goes on without turning again.
bool VeganCounter::walkingTo(int worldIndex, double targetX) const {
    const auto walking = walks_.find(worldIndex);
    return walking != walks_.end() && walking->second.target == targetX &&
           components::services::transitions().isActive(walking->second.move);
}

std::shared_ptr<components::Animation> VeganCounter::figureFor(int worldIndex, double slot) {
    if (const auto shown = display.vegans.find(worldIndex); shown != display.vegans.end()) return shown->second;
    components::AnimationParams p;
    p.file = VEGAN_SHEET;
    p.frameWidth = 64;
    p.frameHeight = 64;
    p.nbrOfFrames = 32;
    p.sheetWidth = 256;
    p.sheetHeight = 512;
    p.sequences = figureSequences();
    p.parent = display.layout;
    p.x = slot + VEGAN_INTRO_STARTING_DISTANCE;
    p.y = centerY_;
    auto figure = components::Animation::create(p);
    figure->setScale(FIGURE_SCALE);
    display.vegans[worldIndex] = figure;
    return figure;
}

// Every walk takes the same time, however far: the figure turns towards the target, walks
// there, and stands.
void VeganCounter::walk(int worldIndex, double targetX, std::function<void()> onArrival) {
    const std::shared_ptr<components::Animation> figure = display.vegans.at(worldIndex);
    Walk& walking = walks_[worldIndex];
    // Both parts of the former walk must stop: a leftover turn timer would switch the figure to
    // the old direction, and a leftover move would pull it to the old target.
    components::services::timers().cancel(walking.turn);
    components::services::transitions().cancel(walking.move);

    walking.target = targetX;
    const bool rightwards = figure->getX() < targetX;
    figure->setSequence(std::string(rightwards ? TURN_RIGHT : TURN_LEFT));
    figure->play();
    // The move below starts at the same time as the turn, so the figure already slides while
    // turning; this timer only changes the animation.
    walking.turn = scope_.performWithDelay(TURN_TIME, [figure, rightwards](const platform::TimerEvent&) {
        figure->setSequence(std::string(rightwards ? WALK_RIGHT : WALK_LEFT));
        figure->play();
    });
    platform::TransitionParams move;
    move.x = targetX;
    move.time = MOVE_TIME;
    move.onComplete = [figure, onArrival = std::move(onArrival)] {
        figure->setSequence(std::string(IDLE));
        figure->play();
        if (onArrival) onArrival();
    };
    walking.move = scope_.to(figure->display.primaryObject, move);
}

void VeganCounter::setTop(double top) { display.layout->setTop(top); }
void VeganCounter::setVisible(bool visible) { display.layout->setVisible(visible); }
double VeganCounter::getWidth() const { return display.layout->getWidth(); }
double VeganCounter::getHeight() const { return display.layout->getHeight(); }

// A second call does nothing. The layout is not removed here.
void VeganCounter::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    scope_.end();
}

}  // namespace controls

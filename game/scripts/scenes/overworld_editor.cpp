/*
 * Lets a developer drag the level markers and stars of a world's map and store their new places.
 * Building loads the levels and creates one mark per level on the map layer, each with touch
 * handlers. A drag moves or turns the display objects and flags the mark, and the level data stays
 * untouched until Save copies flagged marks into it and writes the whole set. A key listener,
 * attached on entering, tracks Ctrl, which decides whether a star is turned or moved. Leaving
 * takes down the camera, the gestures and the listener.
 */
#include "scripts/scenes/overworld_editor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/display/display_object.h"
#include "scripts/components/display_services.h"
#include "scripts/controls/key_events.h"
#include "scripts/controls/toast.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/scenes/overworld_marks.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/strings.h"
#include "scripts/services/world_mgmt.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"

namespace scenes {

namespace {

constexpr double LABEL_SIZE = 10, STAR_NUMBER_SIZE = 9;
constexpr double BUTTON_TOP_MARGIN = 3, BACK_RIGHT_INSET = 105;

// Kept for the whole run: the world the next entry without one edits.
struct OverworldEditorMemory {
    std::optional<int> worldIndex;
};

// Accepts two spellings for either side, so the check does not depend on which one the key event
// carries.
bool isCtrl(const std::string& key) {
    return key == "leftControl" || key == "rightControl" || key == "leftCtrl" || key == "rightCtrl";
}

// A cancelled touch counts as lifted too, or its focus and its turning entry would be left behind.
bool lifted(const platform::TouchEvent& event) {
    return event.phase == platform::TouchPhase::ended || event.phase == platform::TouchPhase::cancelled;
}

std::shared_ptr<components::Text> blackText(const components::ComponentPtr& parent, const std::string& text, double size) {
    components::TextParams t;
    t.text = text;
    t.font = std::string(utils::Fonts::defaultFont);
    t.fontSize = size;
    t.color = components::ColorList{0, 0, 0};
    // Centred on the parent's origin, so the text sits in the middle of the mark it belongs to.
    t.x = 0;
    t.y = 0;
    t.parent = parent;
    return components::Text::create(t);
}

}  // namespace

// Turns the direction from pivot to finger by 90 and brings it into the range from 0 to 360.
// std::fmod keeps the sign of its first operand, so negatives need the extra turn: -120 becomes
// -30 and then 330, while 300 becomes 390 and then 30.
double starMarkAngle(double pivotX, double pivotY, double fingerX, double fingerY) {
    const double angle = std::fmod(utils::Geometry::degreesBetweenCoordinates(pivotX, pivotY, fingerX, fingerY) + 90, 360);
    return angle < 0 ? angle + 360 : angle;
}

OverworldEditorScene::OverworldEditorScene()
    : MenuScene({.focusManager = false, .analytics = MenuFrameOptions::SceneEvent::none}) {}

// Checks everything before drawing and throws on a missing condition: the simulator, a world
// index, an overworld for that world and a list of levels.
void OverworldEditorScene::build(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    if (!utils::Platform::flags().IS_SIMULATOR)
        throw std::logic_error("The overworld editor only works on the simulator (specifically an Android simulator).");
    OverworldEditorMemory& memory = utils::runningGame().state<OverworldEditorMemory>();
    // The pointer form of any_cast yields null for parameters of another type, so an entry without
    // parameters falls through to the remembered world.
    if (const auto* params = std::any_cast<OverworldEditorParams>(&sceneParams()); params && params->worldIndex)
        memory.worldIndex = params->worldIndex;
    if (!memory.worldIndex) throw std::logic_error("The overworld editor needs a worldIndex (param).");
    worldIndex_ = *memory.worldIndex;
    services::WorldManagement& worlds = services::WorldManagement::shared();
    if (!worlds.hasOverworld(worldIndex_)) throw std::logic_error("Trying to edit a world that doesn't have an overworld.");
    // The working copy: it keeps the loaded values until save() changes them.
    levels_ = services::LevelManagement::shared().getLevels(worldIndex_);
    if (!levels_.is_array())
        throw std::logic_error("There were no levels to load from world [" + std::to_string(worldIndex_) + "].");
    // Clears what an earlier build left. Ctrl starts as released, since a key let go while nobody
    // listened would otherwise count as held.
    marks_.clear();
    turningTouches_.clear();
    ctrl_ = false;

    const platform::Json map = worlds.getOverworld(worldIndex_);
    layer_ = overworld::mapLayer(layout, map);
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        const platform::Json& level = levels_[i];
        const overworld::StarPlace at = overworld::markerCentre(level);
        // Levels count from 1 here and the array from 0, so element 0 is level 1; save() subtracts
        // the 1 again.
        Mark mark{.levelIndex = static_cast<int>(i) + 1};
        mark.marker = makeMarker(mark.levelIndex, at.x, at.y);
        // Captures the index and not the mark, because the local is moved into marks_ below and
        // the vector may reallocate as it grows.
        mark.marker->setOnTouch([this, i](const platform::TouchEvent& event) { return dragMarker(i, event); });
        // A level without the flag counts as locked and gets no stars to edit.
        if (level.value("unlocked", false)) {
            const auto places = overworld::starPlaces(level);
            for (std::size_t k = 0; k < places.size(); ++k) {
                auto star = makeStar(static_cast<int>(k) + 1, places[k].x, places[k].y, places[k].angle);
                parts::name(*star, "marker" + std::to_string(mark.levelIndex) + ".star" + std::to_string(k + 1));
                star->setOnTouch([this, i, k](const platform::TouchEvent& event) { return dragStar(i, k, event); });
                mark.stars.push_back(std::move(star));
            }
        }
        marks_.push_back(std::move(mark));
    }
    cameraOwner_ = overworld::cameraOverMap(layout, map, layer_);
    gestures_ = overworld::mapGestures(layout);

    // The buttons hang on the layout and not on the map layer, and are made after the map so that
    // they lie over it.
    back_ = renderBackButton(layout, Screen::right() - BACK_RIGHT_INSET, Screen::top() + BUTTON_TOP_MARGIN);
    save_ = SceneCommon::renderCommonButton({.caption = services::StringsService::getString("buttons.save"),
                                             .listener = [this] { save(); },
                                             .parent = layout,
                                             .left = back_->getLeft() - SceneCommon::COMMON_BUTTON_DEFAULTS.width,
                                             .top = Screen::top() + BUTTON_TOP_MARGIN});
    parts::name(*save_->getLayout(), "buttons.save");
}

// Picture, label and label box are children of one composite placed at (x, y), so a drag only has
// to move the composite.
std::shared_ptr<components::Composite> OverworldEditorScene::makeMarker(int levelIndex, double x, double y) {
    using namespace overworld;
    components::ComponentParams p;
    p.parent = layer_;
    p.x = x;
    p.y = y;
    auto marker = components::Composite::create(p);
    parts::name(*marker, "marker" + std::to_string(levelIndex));
    parts::picture(marker, LEVEL_IMAGE, LEVEL_LOCATION_SIZE, LEVEL_LOCATION_SIZE, 0, 0);
    auto label = blackText(marker, "Level " + std::to_string(levelIndex), LABEL_SIZE);
    // Sets the label's top one full picture size above the centre. For a size of 30 that is -30,
    // while the picture itself starts at -15.
    label->setTop(-LEVEL_LOCATION_SIZE);
    // Needs the label's measured size and final place, so it comes after the label and would cover
    // it; toFront then lifts the text above the box again.
    parts::box(marker, label->getWidth(), label->getHeight(), label->getLeft(), label->getTop(),
                              components::ColorList{255, 255, 255, 128}, components::ColorList{0, 0, 0}, 1);
    label->toFront();
    return marker;
}

std::shared_ptr<components::Composite> OverworldEditorScene::makeStar(int number, double x, double y, double angle) {
    using namespace overworld;
    components::ComponentParams p;
    p.parent = layer_;
    p.x = x;
    p.y = y;
    auto star = components::Composite::create(p);
    parts::picture(star, STAR_IMAGE_FILLED, OVERWORLD_STAR_SIZE, OVERWORLD_STAR_SIZE, 0, 0);
    blackText(star, std::to_string(number), STAR_NUMBER_SIZE);
    // Set on the composite, so the number turns together with the picture.
    star->setAngle(angle);
    return star;
}

// Ties the touch to the mark by its id, which the drag handlers use again to release it when the
// finger lifts.
void OverworldEditorScene::takeTouch(const components::ComponentAPI& mark, const platform::TouchEvent& event) {
    components::services::touches().setFocus(*mark.display.primaryObject, event.id);
    // The mark has the finger now: the map does not pan under it.
    if (gestures_) gestures_->manualTouchEnd(event);
}

// Touches arrive in global coordinates and marks are placed in the layer's, which differ once the
// map has been panned. The mark's centre goes straight to the finger, with no offset kept from
// where it was grabbed.
void OverworldEditorScene::moveToFinger(components::ComponentAPI& mark, const platform::TouchEvent& event) {
    const platform::Point at = layer_->toLocalCoordinates(event.x, event.y);
    mark.setX(at.x);
    mark.setY(at.y);
}

// Each phase moves the marker, the first and the last included, so a plain tap also counts as an
// edit.
bool OverworldEditorScene::dragMarker(std::size_t index, const platform::TouchEvent& event) {
    Mark& mark = marks_[index];
    if (event.phase == platform::TouchPhase::began) takeTouch(*mark.marker, event);
    moveToFinger(*mark.marker, event);
    mark.locationEdited = true;
    if (lifted(event)) components::services::touches().clearFocus(event.id);
    return true;
}

bool OverworldEditorScene::dragStar(std::size_t index, std::size_t starIndex, const platform::TouchEvent& event) {
    Mark& mark = marks_[index];
    components::Composite& star = *mark.stars[starIndex];
    if (event.phase == platform::TouchPhase::began) {
        takeTouch(star, event);
        // Touch ids can come round again, so a leftover entry is dropped before the mode is
        // chosen. Ctrl is read only at this moment: pressing or releasing it during the drag does
        // not switch between turning and moving.
        std::erase(turningTouches_, event.id);
        if (ctrl_) turningTouches_.push_back(event.id);
    }
    const bool turning = std::ranges::find(turningTouches_, event.id) != turningTouches_.end();
    if (turning) {
        // The pivot is the middle of the mark's bottom edge, as it stands unturned.
        const platform::Point pivot = layer_->toGlobalCoordinates(star.getX(), star.getY() + overworld::OVERWORLD_STAR_SIZE / 2);
        // The pivot was converted to global coordinates, so the event's own x and y can be used
        // without conversion.
        star.setAngle(starMarkAngle(pivot.x, pivot.y, event.x, event.y));
    } else {
        moveToFinger(star, event);
    }
    mark.starsEdited = true;
    if (lifted(event)) {
        components::services::touches().clearFocus(event.id);
        std::erase(turningTouches_, event.id);
    }
    return true;
}

// Copies only flagged marks into the levels, so untouched ones keep their stored values. The flags
// stay set, and a later save writes the then current places again.
void OverworldEditorScene::save() {
    for (const Mark& mark : marks_) {
        platform::Json& level = levels_[static_cast<std::size_t>(mark.levelIndex - 1)];
        if (mark.locationEdited) level["overworldPosition"] = {{"x", mark.marker->getX()}, {"y", mark.marker->getY()}};
        // The star list is replaced as a whole: moving star 2 of 3 writes all three, in their
        // order.
        if (mark.starsEdited) {
            platform::Json stars = platform::Json::array();
            for (const auto& star : mark.stars)
                stars.push_back({{"angle", star->getAngle()}, {"x", star->getX()}, {"y", star->getY()}});
            level["overworldStars"] = stars;
        }
    }
    // Stores the full level set of the world, even when no mark was edited.
    services::LevelManagement::shared().saveLevels(worldIndex_, levels_);
    controls::Toast::show("Changes saved.");
}

void OverworldEditorScene::entered() {
    keyListener_ = controls::KeyEvents::events().addKeyListener([this](platform::KeyEvent& event) {
        // Any phase other than down counts as released. The listener returns false for each key,
        // Ctrl included.
        if (isCtrl(event.keyName)) ctrl_ = event.phase == platform::KeyPhase::down;
        return false;
    });
}

// Runs before the frame removes the layout, so the camera and the gestures end while the map is
// still there. The key listener captures this scene, so its handle is given up here too.
void OverworldEditorScene::exiting() {
    engine::Camera::destroy(cameraOwner_);
    if (gestures_) gestures_->destroy();
    gestures_.reset();
    keyListener_.reset();
}

// Leaves without calling save(), so drags since the last Save are not written.
std::optional<SceneCommon::BackAction> OverworldEditorScene::backAction() {
    return [this] {
        goTo(SceneCommon::WORLD_CHOOSER_SCENE);
        return true;
    };
}

}  // namespace scenes

/*
 * Turns a level's JSON into places on the map and sets up the map's layer, camera and gestures.
 * Places come from the level's own records where it has them, and missing or malformed required
 * numbers throw `std::logic_error` with the level's caption in the text. The layer from `mapLayer`
 * is what `cameraOverMap` takes as its content, and the overworld's width and height must be the
 * same for both, since the picture is sized and the camera bounded by them. The gestures act on
 * `engine::Camera` directly and hold no reference to a layer or owner.
 */
#include "scripts/scenes/overworld_marks.h"

#include <stdexcept>
#include <string>

#include "scripts/scenes/menu_parts.h"

namespace scenes::overworld {

namespace {
const components::ColorList MAP_OUTLINE{255, 203, 219};
constexpr double MAP_OUTLINE_WIDTH = 2;
constexpr double MIN_SCALE = 0.05, MAX_SCALE = 0.5;

// A level without a caption gives an empty one, so building an error text does not fail for lack
// of it.
std::string caption(const platform::Json& level) { return level.value("caption", std::string()); }

// `what` opens the message, as in "Star 2 of level [Barn] needs a number `x`." A number written as
// a string is refused, not converted.
double number(const platform::Json& record, const char* key, const std::string& what) {
    if (!record.contains(key) || !record[key].is_number())
        throw std::logic_error(what + " needs a number `" + key + "`.");
    return record[key].get<double>();
}
}  // namespace

// The angle is 0 because a marker is not turned; only x and y are read.
StarPlace markerCentre(const platform::Json& level) {
    if (!level.contains("overworldPosition") || !level["overworldPosition"].is_object())
        throw std::logic_error("This world has an overworld, but level [" + caption(level) + "] has no overworldPosition.");
    const platform::Json& at = level["overworldPosition"];
    const std::string what = "The overworldPosition of level [" + caption(level) + "]";
    return {number(at, "x", what), number(at, "y", what), 0};
}

std::array<StarPlace, NUM_STARS> starPlaces(const platform::Json& level) {
    std::array<StarPlace, NUM_STARS> places;
    // A null `overworldStars` counts as none and falls through to the arc. With stored stars the
    // marker's position is not read at all, so a missing one goes unnoticed here.
    if (level.contains("overworldStars") && !level["overworldStars"].is_null()) {
        const platform::Json& stars = level["overworldStars"];
        if (!stars.is_array() || stars.size() != NUM_STARS)
            throw std::logic_error("The overworldStars of level [" + caption(level) + "] must hold four entries.");
        for (std::size_t k = 0; k < NUM_STARS; ++k) {
            const std::string what = "Star " + std::to_string(k + 1) + " of level [" + caption(level) + "]";
            // Only the angle may be left out, giving 0; one that is present but not a number
            // throws like x and y.
            places[k] = {number(stars[k], "x", what), number(stars[k], "y", what),
                         stars[k].contains("angle") ? number(stars[k], "angle", what) : 0};
        }
        return places;
    }
    // An arc under the marker: d is half the marker and the default distance.
    const StarPlace c = markerCentre(level);
    // d is 14 + 7 = 21. For a marker at (100, 100) the stars stand at (77, 107), (89.5, 121),
    // (110.5, 121) and (123, 107): the outer two higher and at the sides, the inner two below.
    const double d = LEVEL_LOCATION_SIZE / 2 + OVERWORLD_STAR_DEFAULT_DISTANCE;
    places[0] = {c.x - d - 2, c.y + OVERWORLD_STAR_DEFAULT_DISTANCE, 0};
    places[1] = {c.x - d / 2, c.y + d, 0};
    places[2] = {c.x + d / 2, c.y + d, 0};
    places[3] = {c.x + d + 2, c.y + OVERWORLD_STAR_DEFAULT_DISTANCE, 0};
    return places;
}

std::shared_ptr<components::AbsoluteLayout> mapLayer(const components::ComponentPtr& parent, const platform::Json& overworld) {
    auto layer = parts::group(parent);
    parts::name(*layer, "overworld");
    // `at` throws when a key is missing, so an overworld must have width, height and image. The
    // picture is placed by its centre, hence half the size each way to bring its corner to (0, 0).
    const double w = overworld.at("width").get<double>(), h = overworld.at("height").get<double>();
    parts::name(*parts::picture(layer, overworld.at("image").get<std::string>(), w, h, w / 2, h / 2), "overworld.map");
    // Added after the picture so that the outline is drawn over it; the fill is clear and leaves
    // the map visible.
    parts::box(layer, w, h, 0, 0, components::ColorList{0, 0, 0, 0}, MAP_OUTLINE, MAP_OUTLINE_WIDTH);
    return layer;
}

// The bounds are measured from the middle of the map: one 800 wide lets the camera go from -400 to
// 400. The camera is initialised before it is given the layer, and the owner goes to the caller to
// keep.
engine::CameraOwner cameraOverMap(const components::ComponentPtr& parent, const platform::Json& overworld,
                                  const components::ComponentPtr& layer) {
    const double w = overworld.at("width").get<double>(), h = overworld.at("height").get<double>();
    const engine::CameraOwner owner = engine::Camera::init({.parent = parent,
                                                            .width = w,
                                                            .height = h,
                                                            .displayBounds = {.minCameraX = -w / 2,
                                                                              .maxCameraX = w / 2,
                                                                              .minCameraY = -h / 2,
                                                                              .maxCameraY = h / 2,
                                                                              .minScale = MIN_SCALE,
                                                                              .maxScale = MAX_SCALE}});
    engine::Camera::setContent(layer);
    return owner;
}

std::unique_ptr<controls::CameraInput> mapGestures(const components::ComponentPtr& parent) {
    controls::CameraInputParams gestures;
    gestures.parent = parent;
    gestures.dragCallback = [](const controls::DragDistance& d) {
        engine::Camera::move({.xDistance = d.xDistance, .yDistance = d.yDistance});
    };
    // The pinch passes on `relative` unchanged, so the camera reads the ratio the same way the
    // input reported it.
    gestures.pinchCallback = [](double ratio, const controls::PinchOptions& o) {
        engine::Camera::zoom(ratio, {.relative = o.relative});
    };
    return std::make_unique<controls::CameraInput>(gestures);
}

}  // namespace scenes::overworld

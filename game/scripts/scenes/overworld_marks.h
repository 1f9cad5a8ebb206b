#pragma once
// What the level chooser's map and the overworld editor share: the painted map of a world with
// its outline, the camera over it with the gestures that pan and zoom it, and where a level's
// four star marks stand (the level pack's places, or an arc under the level's marker).
#include <array>
#include <memory>

#include "platform/json/json.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/controls/camerainput.h"
#include "scripts/engine/camera.h"

namespace scenes::overworld {

inline constexpr int NUM_STARS = 4;
inline constexpr const char* STAR_IMAGE_FILLED = "images/level_chooser/star_filled.png";
inline constexpr const char* STAR_IMAGE_EMPTY = "images/level_chooser/star_empty.png";
inline constexpr const char* LEVEL_IMAGE = "images/level_chooser/level.png";
inline constexpr const char* LEVEL_SELECTED_IMAGE = "images/level_chooser/level_selected.png";
inline constexpr double OVERWORLD_STAR_SIZE = 14;
inline constexpr double OVERWORLD_STAR_DEFAULT_DISTANCE = 7;
inline constexpr double LEVEL_LOCATION_SIZE = 28;
inline constexpr double LEVEL_LOCATION_SELECTED_SIZE = 28;
inline constexpr double LEVEL_LOCATION_HITBOX_SIZE = 30;

struct StarPlace {
    double x = 0, y = 0;
    double angle = 0;
};

// The marker's centre: the level's `overworldPosition`. std::logic_error "This world has an
// overworld, but level [<caption>] has no overworldPosition." without one.
StarPlace markerCentre(const platform::Json& level);
// The star marks of the level in order 1 to 4: its `overworldStars` (which must hold exactly
// four entries, else std::logic_error naming the level), else the default arc under the marker.
std::array<StarPlace, NUM_STARS> starPlaces(const platform::Json& level);

// The world's map picture at (0, 0) of a new layer, as large as the overworld says, outlined.
std::shared_ptr<components::AbsoluteLayout> mapLayer(const components::ComponentPtr& parent, const platform::Json& overworld);

// The camera over the map layer inside `parent`: it pans within half the map each way.
engine::CameraOwner cameraOverMap(const components::ComponentPtr& parent, const platform::Json& overworld,
                                  const components::ComponentPtr& layer);
// One finger pans the camera, two pinch-zoom it; the capturer lies in `parent` above the map.
std::unique_ptr<controls::CameraInput> mapGestures(const components::ComponentPtr& parent);

}  // namespace scenes::overworld

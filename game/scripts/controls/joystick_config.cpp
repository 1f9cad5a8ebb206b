/*
 * Reads, writes and supplies defaults for the layout the sticks share. Loading starts from
 * defaults computed for the current screen and replaces each number for which the document has a
 * usable value, so one bad key does not cost the others.
 */
#include "scripts/controls/joystick_config.h"

#include <algorithm>
#include <string>

#include "scripts/controls/joystick.h"
#include "scripts/utils/document_number.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/log.h"
#include "scripts/utils/screen.h"

namespace controls {

namespace {

constexpr double SMALL_RADIUS_INCHES = 0.4;
constexpr double LARGE_RADIUS_INCHES = 0.75;
constexpr double LARGE_SCREEN_INCHES = 6;
constexpr double DISTANCE_PER_RADIUS = 1.5;

// A stored value outside its range reads as damage and falls back to its default.
void readNumber(const platform::Json& document, const char* key, double min, double max, double& into) {
    // `into` arrives holding the default, and value_or writes that back when the document gives no
    // usable number.
    into = utils::Documents::readNumber<double>(JOYSTICK_CONFIG_FILE, key, utils::Documents::member(&document, key),
                                                min, max)
               .value_or(into);
}

}  // namespace

double defaultJoystickRadius() {
    const std::optional<double> width = utils::Screen::inchesWidth();
    // An unknown physical width counts as a small screen; a width of exactly 6 inches already
    // counts as large.
    const bool large = width && *width >= LARGE_SCREEN_INCHES;
    return utils::Screen::inchesToDip(large ? LARGE_RADIUS_INCHES : SMALL_RADIUS_INCHES);
}

JoystickConfig defaultJoystickConfig() {
    const double radius = defaultJoystickRadius();
    // A radius of 60 puts the centre 90 from the side and 90 from the bottom.
    return {.horizontalDistance = DISTANCE_PER_RADIUS * radius, .bottomDistance = DISTANCE_PER_RADIUS * radius,
            .radius = radius};
}

JoystickBounds joystickBounds() {
    // On a 1280 by 720 screen this gives 360 from the side and 720 from the bottom, and the same
    // after a rotation.
    const double shortSide = std::min(utils::Screen::width(), utils::Screen::height());
    return {.maxHorizontalDistance = shortSide / 2, .maxBottomDistance = shortSide};
}

JoystickConfig loadJoystickConfig() {
    JoystickConfig config = defaultJoystickConfig();
    const platform::Json document = utils::Documents::fromJson(JOYSTICK_CONFIG_FILE);
    const JoystickBounds bounds = joystickBounds();
    // The distances are checked against the screen as it is now, so a layout saved on a larger
    // screen can lose a distance here and still keep its radius.
    readNumber(document, "horizontalDistance", 0, bounds.maxHorizontalDistance, config.horizontalDistance);
    readNumber(document, "bottomDistance", 0, bounds.maxBottomDistance, config.bottomDistance);
    readNumber(document, "radius", MIN_RADIUS, MAX_RADIUS, config.radius);
    return config;
}

void saveJoystickConfig(const JoystickConfig& config) {
    platform::Json document = platform::Json::object();
    document["horizontalDistance"] = config.horizontalDistance;
    document["bottomDistance"] = config.bottomDistance;
    document["radius"] = config.radius;
    utils::Documents::toJson(document, JOYSTICK_CONFIG_FILE);
}

}  // namespace controls

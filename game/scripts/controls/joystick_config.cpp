#include "scripts/controls/joystick_config.h"

#include <string>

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
// Far beyond any screen either way (the layout itself sets no bounds): a larger one is damage.
constexpr double MAX_DISTANCE = 100'000;

void readNumber(const platform::Json& document, const char* key, double& into) {
    into = utils::Documents::readNumber<double>(JOYSTICK_CONFIG_FILE, key, utils::Documents::member(&document, key),
                                                -MAX_DISTANCE, MAX_DISTANCE)
               .value_or(into);
}

}  // namespace

double defaultJoystickRadius() {
    const std::optional<double> width = utils::Screen::inchesWidth();
    const bool large = width && *width >= LARGE_SCREEN_INCHES;
    return utils::Screen::inchesToDip(large ? LARGE_RADIUS_INCHES : SMALL_RADIUS_INCHES);
}

JoystickConfig defaultJoystickConfig() {
    const double radius = defaultJoystickRadius();
    return {.horizontalDistance = DISTANCE_PER_RADIUS * radius, .bottomDistance = DISTANCE_PER_RADIUS * radius,
            .radius = radius};
}

JoystickConfig loadJoystickConfig() {
    JoystickConfig config = defaultJoystickConfig();
    const platform::Json document = utils::Documents::fromJson(JOYSTICK_CONFIG_FILE);
    readNumber(document, "horizontalDistance", config.horizontalDistance);
    readNumber(document, "bottomDistance", config.bottomDistance);
    readNumber(document, "radius", config.radius);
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

#pragma once
// An entry of the input-device list.
#include <string>
#include <vector>

namespace platform {

struct InputAxis {
    int number = 0;    // position in the device's axis list, from 1
    std::string role;  // "leftX", "leftY", "rightX", "rightY", "leftTrigger", "rightTrigger"; "" when unused
};

struct InputDevice {
    std::string type = "joystick";
    std::string descriptor;   // "Joystick 1", "Joystick 2", ... in connection order; axis events carry it
    std::string displayName;  // the name the device reports, by which its model is recognised
    std::vector<InputAxis> axes;
};

}  // namespace platform

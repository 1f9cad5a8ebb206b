#pragma once
// Easing functions in Penner's form: the value at time t of a change from `start` by `delta`
// that takes `duration`. Each returns start at t = 0 and start + delta at t = duration.
#include <string_view>

namespace platform {

using Easing = double (*)(double t, double duration, double start, double delta);

namespace easing {

double linear(double t, double duration, double start, double delta);
double inQuad(double t, double duration, double start, double delta);
double outQuad(double t, double duration, double start, double delta);
double inOutQuad(double t, double duration, double start, double delta);
double outCubic(double t, double duration, double start, double delta);
double inExpo(double t, double duration, double start, double delta);
double outExpo(double t, double duration, double start, double delta);
double inOutExpo(double t, double duration, double start, double delta);
double outBounce(double t, double duration, double start, double delta);
double inBack(double t, double duration, double start, double delta);
double outBack(double t, double duration, double start, double delta);

// The easing of that name ("linear", "inQuad", "outExpo", ...), or nullptr for an unknown name.
Easing byName(std::string_view name);

}  // namespace easing
}  // namespace platform

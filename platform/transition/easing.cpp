/*
 * Computes the value of a tween from elapsed time t, duration d, start b and change c, in
 * functions that share no state. The formulas divide by d unchecked, so d must not be 0, and t is
 * not clamped to the range 0 to d. byName looks such a function up by its exact, case-sensitive
 * name.
 */
#include "platform/transition/easing.h"

#include <array>
#include <cmath>
#include <utility>

namespace platform::easing {

namespace {
constexpr double BACK_OVERSHOOT = 1.70158;
}

double linear(double t, double d, double b, double c) { return c * t / d + b; }

double inQuad(double t, double d, double b, double c) {
    t /= d;
    return c * t * t + b;
}

double outQuad(double t, double d, double b, double c) {
    t /= d;
    return -c * t * (t - 2) + b;
}

double inOutQuad(double t, double d, double b, double c) {
    // Rescales t so that each half spans 1: with d = 100, t = 75 becomes 1.5, then 0.5 after the
    // shift, giving c * 0.875 + b.
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

double outCubic(double t, double d, double b, double c) {
    t = t / d - 1;
    return c * (t * t * t + 1) + b;
}

double inExpo(double t, double d, double b, double c) {
    // Without the special case the tween would begin c / 1024 away from b, as 2^-10 is not 0.
    return t == 0 ? b : c * std::pow(2.0, 10 * (t / d - 1)) + b;
}

double outExpo(double t, double d, double b, double c) {
    return t == d ? b + c : c * (1 - std::pow(2.0, -10 * t / d)) + b;
}

double inOutExpo(double t, double d, double b, double c) {
    if (t == 0) return b;
    if (t == d) return b + c;
    t /= d / 2;
    if (t < 1) return c / 2 * std::pow(2.0, 10 * (t - 1)) + b;
    return c / 2 * (2 - std::pow(2.0, -10 * (t - 1))) + b;
}

double outBounce(double t, double d, double b, double c) {
    t /= d;
    if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
    // The arcs meet at 1: the first ends there at t = 1 / 2.75, and this one begins there as 0.25
    // + 0.75.
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return c * (7.5625 * t * t + 0.75) + b;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return c * (7.5625 * t * t + 0.9375) + b;
    }
    t -= 2.625 / 2.75;
    return c * (7.5625 * t * t + 0.984375) + b;
}

double inBack(double t, double d, double b, double c) {
    t /= d;
    // The bracket is negative until t is about 0.63, so the value first moves away from its
    // target.
    return c * t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT) + b;
}

double outBack(double t, double d, double b, double c) {
    t = t / d - 1;
    return c * (t * t * ((BACK_OVERSHOOT + 1) * t + BACK_OVERSHOOT) + 1) + b;
}

Easing byName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Easing>, 11> TABLE{{
        {"linear", linear},
        {"inQuad", inQuad},
        {"outQuad", outQuad},
        {"inOutQuad", inOutQuad},
        {"outCubic", outCubic},
        {"inExpo", inExpo},
        {"outExpo", outExpo},
        {"inOutExpo", inOutExpo},
        {"outBounce", outBounce},
        {"inBack", inBack},
        {"outBack", outBack},
    }};
    for (const auto& [n, f] : TABLE)
        if (n == name) return f;
    return nullptr;
}

}  // namespace platform::easing

/*
 * Measures grid distances in four ways and lets callers pick one by its text name from a fixed
 * table; the functions keep no state and ignore the signs of dx and dy.
 */
#include "scripts/utils/leapwise/core/heuristics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace leapwise::heuristics {

namespace {

using Function = double (*)(double, double);

constexpr std::array<std::pair<std::string_view, Function>, 4> NAMED{{
    {"MANHATTAN", manhattan},
    {"EUCLIDIAN", euclidian},
    {"DIAGONAL", diagonal},
    {"CARDINTCARD", cardintcard},
}};

}  // namespace

double manhattan(double dx, double dy) { return std::abs(dx) + std::abs(dy); }

double euclidian(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

double diagonal(double dx, double dy) { return std::max(std::abs(dx), std::abs(dy)); }

// For (5, -2) the shorter axis is 2, so the result is 2 * 1.414 + 5 - 2, about 5.83.
double cardintcard(double dx, double dy) {
    const double a = std::abs(dx);
    const double b = std::abs(dy);
    const double shorter = std::min(a, b);
    return shorter * std::sqrt(2.0) + std::max(a, b) - shorter;
}

// Names must match exactly, case included; an unknown one gives nullopt.
std::optional<Heuristic> byName(std::string_view name) {
    for (const auto& [known, function] : NAMED) {
        if (known == name) return Heuristic(function);
    }
    return std::nullopt;
}

std::vector<std::string_view> names() {
    std::vector<std::string_view> result;
    for (const auto& entry : NAMED) result.push_back(entry.first);
    return result;
}

}  // namespace leapwise::heuristics

#pragma once
// Distance functions of a difference (dx, dy) in cells. MANHATTAN is the pathfinder's default;
// EUCLIDIAN is also the step cost of the searches and the measure of a path's length.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace leapwise {

using Heuristic = std::function<double(double dx, double dy)>;

namespace heuristics {

double manhattan(double dx, double dy);
double euclidian(double dx, double dy);
double diagonal(double dx, double dy);
// Octile distance: the shorter axis walked diagonally, the rest straight.
double cardintcard(double dx, double dy);

// "MANHATTAN", "EUCLIDIAN", "DIAGONAL", "CARDINTCARD".
std::optional<Heuristic> byName(std::string_view name);
std::vector<std::string_view> names();

}  // namespace heuristics
}  // namespace leapwise

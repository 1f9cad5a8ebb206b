// path_bench MAP.map SCEN.scen: runs every problem of a Moving AI scenario with the game's finder
// (JPS2 with its jump cache cold, then warm), the pathfinder's ASTAR and a plain octile A*
// (the optimal reference), and prints times, nodes expanded, speed ratios and path cost excess.
// path_bench --maze does the same on a generated 512 x 512 maze of corridors three cells wide,
// between random open cells.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "corridor_maze.h"
#include "moving_ai.h"
#include "octile_astar.h"
#include "scripts/utils/leapwise/grid.h"
#include "scripts/utils/leapwise/pathfinder.h"
#include "scripts/utils/log.h"

namespace {

using path_bench::Problem;

struct Run {
    double micros = 0;
    std::size_t expanded = 0;
    std::optional<double> cost;  // set when the goal was reached
};

struct Series {
    std::string name;
    std::vector<Run> runs;

    double total() const {
        return std::accumulate(runs.begin(), runs.end(), 0.0, [](double sum, const Run& run) { return sum + run.micros; });
    }
    double median() const {
        std::vector<double> times;
        for (const Run& run : runs) times.push_back(run.micros);
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        if (n == 0) return 0;
        return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    }
    double meanExpanded() const {
        double sum = 0;
        for (const Run& run : runs) sum += static_cast<double>(run.expanded);
        return runs.empty() ? 0 : sum / static_cast<double>(runs.size());
    }
};

double microsOf(const std::function<void()>& work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
}

// One search with a pathfinder of the package; the cost counts only when the goal was reached.
Run runFinder(leapwise::LeapwisePathfinder& finder, const Problem& problem) {
    leapwise::PathResult result;
    Run run;
    run.micros = microsOf([&] { result = finder.getPath(problem.startX, problem.startY, problem.goalX, problem.goalY); });
    for (const leapwise::Node* node : finder.touchedNodes()) run.expanded += node->closed ? 1 : 0;
    if (result.path && !result.path->empty()) {
        const leapwise::Node* last = result.path->back();
        if (last->x == problem.goalX && last->y == problem.goalY) run.cost = result.path->getLength();
    }
    return run;
}

constexpr int kRepeats = 3;

Run fastest(const std::function<Run()>& once) {
    Run best = once();
    for (int repeat = 1; repeat < kRepeats; ++repeat) {
        const Run run = once();
        if (run.micros < best.micros) best = run;
    }
    return best;
}

void printSeries(const Series& series) {
    std::printf("  %-22s median %9.2f us   total %12.1f us   mean expanded %10.1f\n", series.name.c_str(),
                series.median(), series.total(), series.meanExpanded());
}

// Excess of a series' path costs over the optimal ones, on the problems the reference solved.
void printExcess(const Series& series, const Series& optimal) {
    double sum = 0;
    double worst = 0;
    double worstRelative = 0;
    std::size_t compared = 0;
    std::size_t missed = 0;
    for (std::size_t i = 0; i < optimal.runs.size(); ++i) {
        if (!optimal.runs[i].cost) continue;
        if (!series.runs[i].cost) {
            ++missed;
            continue;
        }
        const double excess = *series.runs[i].cost - *optimal.runs[i].cost;
        sum += excess;
        worst = std::max(worst, excess);
        if (*optimal.runs[i].cost > 0) worstRelative = std::max(worstRelative, excess / *optimal.runs[i].cost);
        ++compared;
    }
    std::printf("  %-22s cost excess over optimal: mean %.4f, worst %.4f (%.2f%%); goal missed on %zu of %zu solvable\n",
                series.name.c_str(), compared ? sum / static_cast<double>(compared) : 0.0, worst,
                100 * worstRelative, missed, compared + missed);
}

}  // namespace

int main(int argc, char** argv) {
    const bool maze = argc == 2 && std::string(argv[1]) == "--maze";
    if (argc != 3 && !maze) {
        std::fprintf(stderr, "usage: %s MAP.map SCEN.scen | --maze\n", argv[0]);
        return 2;
    }
    try {
        utils::log.setLevel("error");
        leapwise::WalkabilityMap map = maze ? path_bench::corridorMaze(512, 512, 3, 1) : path_bench::readMap(argv[1]);
        const std::vector<Problem> problems = maze ? path_bench::randomProblems(map, 1000, 2) : path_bench::readScenario(argv[2]);
        // A grid of its own for each finder, so no timed search resets another finder's nodes.
        leapwise::PreProcessGrid astarGrid(map);
        leapwise::PreProcessGrid jps2Grid(map);

        // Each problem runs in every series back to back, keeping its fastest of a few times, so
        // load from other processes does not decide a ratio.
        Series optimal{"plain A* (octile)", {}};
        Series astar{"ASTAR (manhattan)", {}};
        Series cold{"JPS2 cold cache", {}};
        path_bench::OctileAstar reference(map);
        leapwise::LeapwisePathfinder astarFinder(astarGrid, "ASTAR", 0);
        leapwise::LeapwisePathfinder jps2(jps2Grid, "JPS2", 0);
        for (const Problem& problem : problems) {
            optimal.runs.push_back(fastest([&] {
                Run run;
                run.micros = microsOf([&] { run.cost = reference.search(problem.startX, problem.startY, problem.goalX, problem.goalY); });
                run.expanded = reference.expanded();
                return run;
            }));
            astar.runs.push_back(fastest([&] { return runFinder(astarFinder, problem); }));
            cold.runs.push_back(fastest([&] {
                map.dropJumpPointCache();
                return runFinder(jps2, problem);
            }));
        }
        // Warm: the cache filled by one pass over every problem first.
        for (const Problem& problem : problems) runFinder(jps2, problem);
        Series warm{"JPS2 warm cache", {}};
        for (const Problem& problem : problems) warm.runs.push_back(fastest([&] { return runFinder(jps2, problem); }));

        std::size_t solvable = 0;
        std::size_t cornerCuts = 0;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            if (!optimal.runs[i].cost) continue;
            ++solvable;
            if (problems[i].optimalLength && *optimal.runs[i].cost < *problems[i].optimalLength - 1e-3) ++cornerCuts;
        }
        std::printf("%s: %dx%d, %zu problems, %zu solved by the optimal A*", maze ? "corridor maze" : argv[1], map.width(),
                    map.height(), problems.size(), solvable);
        if (maze) {
            std::printf("\n");
        } else {
            std::printf(" (%zu shorter than the scenario's length by cutting a corner)\n", cornerCuts);
        }
        for (const Series* series : {&optimal, &astar, &cold, &warm}) printSeries(*series);
        std::printf("  speed ratio plain A* / JPS2: total cold %.1fx, warm %.1fx; median cold %.1fx, warm %.1fx\n",
                    optimal.total() / cold.total(), optimal.total() / warm.total(),
                    optimal.median() / cold.median(), optimal.median() / warm.median());
        std::printf("  speed ratio plain A* / ASTAR: total %.2fx\n", optimal.total() / astar.total());
        printExcess(cold, optimal);
        printExcess(warm, optimal);
        printExcess(astar, optimal);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "path_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}

/*
 * Parses benchmark maps and scenarios from text files into a walkability map and a list of
 * problems. Both readers open their file through one helper and throw with the file's name in the
 * message, so a caller gets a complete result or an exception.
 */
#include "moving_ai.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace path_bench {

namespace {

std::ifstream open(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    return in;
}

}  // namespace

leapwise::WalkabilityMap readMap(const std::string& file) {
    std::ifstream in = open(file);
    int width = -1;
    int height = -1;
    std::string word;
    while (in >> word && word != "map") {
        // A number that fails to parse ends the loop and leaves a value the size check rejects.
        // The value after "type" is consumed here so that it is not taken for a keyword.
        if (word == "height") in >> height;
        else if (word == "width") in >> width;
        else if (word == "type") in >> word;
    }
    if (width <= 0 || height <= 0) throw std::runtime_error(file + " has no width or height");
    // Starts fully blocked, so only the free characters need handling below.
    leapwise::WalkabilityMap map(width, height, 1);
    std::string row;
    for (int y = 0; y < height; ++y) {
        if (!(in >> row) || static_cast<int>(row.size()) != width) {
            throw std::runtime_error(file + ": row " + std::to_string(y) + " is not " + std::to_string(width) + " wide");
        }
        for (int x = 0; x < width; ++x) {
            const char cell = row[static_cast<std::size_t>(x)];
            if (cell == '.' || cell == 'G' || cell == 'S') map.set(x, y, 0);
        }
    }
    return map;
}

std::vector<Problem> readScenario(const std::string& file) {
    std::ifstream in = open(file);
    std::string line;
    std::getline(in, line);
    // Matches only at the start of the line and accepts whatever version number follows; an empty
    // file fails here too.
    if (line.rfind("version", 0) != 0) throw std::runtime_error(file + " has no version line");
    std::vector<Problem> problems;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        int bucket = 0;
        int width = 0;
        int height = 0;
        std::string mapName;
        Problem problem{};
        double optimalLength = 0;
        // Bucket, map name and size are read only to reach the later fields; they are not compared
        // with the loaded map.
        if (!(fields >> bucket >> mapName >> width >> height >> problem.startX >> problem.startY >>
              problem.goalX >> problem.goalY >> optimalLength)) {
            throw std::runtime_error(file + ": bad problem line: " + line);
        }
        problem.optimalLength = optimalLength;
        problems.push_back(problem);
    }
    return problems;
}

}  // namespace path_bench

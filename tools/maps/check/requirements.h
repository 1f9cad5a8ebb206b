#pragma once
// What a level needs of its tile map, as the table beside the map's source declares it
// ("requirements.json"): the names its script uses and what each must be, the layer subsets and
// their starting state, the numbered name families, the enemy count and the places the hero must
// reach from his start. The level script reads its names from the same table.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/json/json.h"

namespace mapcheck {

class RequirementsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ObjectRequirement {
    std::string name;                       // the object's map name
    std::string type;                       // the object's whole type ("entity", "callback.exit")
    std::optional<std::string> entityName;  // the entity kind, when it must be one
    // Properties the object must carry with these values, such as an area's "filter" or a
    // switch's "event".
    std::map<std::string, std::string> properties;
};

struct SubsetRequirement {
    std::string set = "default";
    std::string name;
    bool visible = true;  // at the start of the level
};

// With these subsets shown and hidden and these doors opened, the hero's start reaches the
// `reach` targets and not the `blocked` ones. A target is an object's map name or type; a door to
// open is a door piece's map name or the entity group of its pieces. Door pieces that the map
// does not start open stand shut until a stage opens them; a shut piece is reached beside it. Stages apply in order, each on top of
// the last; the exit and every required area that no stage names must be reached in the last.
struct ReachStage {
    std::vector<std::string> show, hide, open;
    std::vector<std::string> reach, blocked;
};

struct Requirements {
    std::string file;            // the table's path, in every message
    std::string map;             // the map file, beside the table
    double tilesize = 64;        // the level's `tilesize`
    bool exit = true;            // the map has an exit area ("callback.exit")
    std::optional<int> targetEnemies;
    std::optional<int> enemies;  // exactly this many enemies, when given
    std::vector<ObjectRequirement> objects;
    std::vector<std::string> numbered;  // name prefixes whose numbers must run 1, 2, ... N
    std::vector<SubsetRequirement> subsets;
    std::vector<ReachStage> reach;
};

// Throws RequirementsError naming `file` and the key that is wrong.
Requirements readRequirements(const platform::Json& document, const std::string& file);

}  // namespace mapcheck

/*
 * Compares a loaded map with its requirements table and returns the differences as lines of text,
 * an empty list meaning the map passes. One Check object works on its own list of the map's
 * objects and runs its checks in a fixed order, adding to a shared problem list instead of
 * stopping at the first fault. The checks that just read the map come first. The reach check comes
 * last, because it shuts doors and switches layers on the map itself, then floods the walk grid
 * from the hero's start for each stage. The walk grid can also be drawn as text.
 */
#include "map_checker.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <queue>
#include <set>

#include "scripts/entities/door_entity.h"
#include "scripts/enums.h"
#include "scripts/utils/string.h"

namespace mapcheck {

namespace {

// Vido Enthusiasts and bosses; "mob-02", the Vegan, is on no side.
bool isEnemyKind(const std::string& kind) {
    // "mini-boss-" needs its own test, since a kind such as "mini-boss-01" does not start with
    // "boss-".
    return (kind.starts_with("mob-") && kind != "mob-02") || kind.starts_with("boss-") || kind.starts_with("mini-boss-");
}

// The lambda takes an unsigned char because std::tolower is undefined for the negative values a
// plain char can hold.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Gives nothing for a missing property and also for one that is not text, so a number in the map
// counts as absent here.
std::optional<std::string> mapProperty(const map::MapObject& object, const std::string& key) {
    const utils::Value& props = object.entityParams["mapProperties"];
    if (!props.is_object() || !props.contains(key) || !props[key].is_string()) return std::nullopt;
    return props[key].get<std::string>();
}

// A missing size reads as 0, which cellsOf takes as the mark of a point.
double number(const map::MapObject& object, const char* key) {
    const utils::Value& props = object.entityParams["mapProperties"];
    return props.is_object() && props.contains(key) && props[key].is_number() ? props[key].get<double>() : 0.0;
}

// The collision tiles an object covers: its rectangle's, or its position's for a point.
struct Cells {
    int left, top, right, bottom;  // inclusive
};

// If collision tiles are 16 wide from 0, an object at x 32 with width 32 ends at 63.99 and covers
// columns 2 and 3; without the 0.01 it would end at 64 and claim column 4 too.
Cells cellsOf(map::Map& map, const map::MapObject& object) {
    const double x = object.entityParams["x"].get<double>(), y = object.entityParams["y"].get<double>();
    const double w = number(object, "width"), h = number(object, "height");
    const map::CollisionTile first = map.mapToCollisionTileCoordinates(x, y);
    // One missing side is enough to make it a point: a width of 40 with a height of 0 covers just
    // the cell at the position.
    if (w <= 0 || h <= 0) return {first.x, first.y, first.x, first.y};
    // The far edge belongs to the next cell; a hair inside it stays in the rectangle.
    const map::CollisionTile last = map.mapToCollisionTileCoordinates(x + w - 0.01, y + h - 0.01);
    return {first.x, first.y, last.x, last.y};
}

// Meant for one run on one map, as the run leaves the map changed. It holds references to the map
// and the table, which must outlive it.
class Check {
public:
    Check(map::Map& map, const Requirements& req) : map_(map), req_(req), objects_(map.getObjects()) {}

    // The order of the calls is the order of the lines in the result, which the tests compare
    // exactly. hero() has to come before reach(), which needs the start it finds, and subsets()
    // too, since reach() changes the visibility it checks.
    std::vector<std::string> run() {
        names();
        hero();
        exit();
        numbered();
        subsets();
        enemies();
        closed();
        reach();
        return problems_;
    }

private:
    void problem(std::string text) { problems_.push_back(std::move(text)); }

    // Matches the whole name, upper and lower case apart. The pointers lead into objects_.
    std::vector<const map::MapObject*> named(const std::string& name) const {
        std::vector<const map::MapObject*> out;
        for (const auto& o : objects_)
            if (o.mapName == name) out.push_back(&o);
        return out;
    }

    void names() {
        for (const ObjectRequirement& r : req_.objects) {
            const auto found = named(r.name);
            if (found.empty()) {
                problem("has no object named \"" + r.name + "\" (wanted: type \"" + r.type + "\")");
                continue;
            }
            // A duplicate does not end the check: the first object found is still compared with
            // the table, the others are not.
            if (found.size() > 1) problem("has " + std::to_string(found.size()) + " objects named \"" + r.name + "\"; the level needs one");
            const map::MapObject& o = *found.front();
            if (o.type != r.type) problem("object \"" + r.name + "\" has the type \"" + o.type + "\"; the level needs \"" + r.type + "\"");
            // An entity name the table leaves out is not checked. One it asks for and the object
            // lacks is reported as the entity "".
            if (r.entityName && o.entityName != r.entityName)
                problem("object \"" + r.name + "\" is the entity \"" + o.entityName.value_or("") + "\"; the level needs \"" + *r.entityName + "\"");
            for (const auto& [key, wanted] : r.properties) {
                const auto value = mapProperty(o, key);
                // An empty optional differs from any text, so a missing property is a problem even
                // when the wanted text is empty.
                if (value != wanted)
                    problem("object \"" + r.name + "\" has " + (value ? key + " \"" + *value + "\"" : "no " + key) + "; the level needs " + key +
                            " \"" + wanted + "\"");
            }
        }
    }

    void hero() {
        std::vector<const map::MapObject*> heroes;
        for (const auto& o : objects_)
            if ((o.type == "entity" || o.type.starts_with("switched")) && o.entityName == "player-01") heroes.push_back(&o);
        // Every level plays the hero its map places, so there is exactly one.
        if (heroes.empty()) problem("places no hero (a \"player-01\" entity); every map places one");
        if (heroes.size() > 1) problem("places " + std::to_string(heroes.size()) + " heroes (\"player-01\" entities); a map places one");
        // The start stays null with no hero or several, and reach() then does nothing: a flood
        // from an arbitrary hero would give misleading lines.
        if (heroes.size() == 1) start_ = heroes.front();
    }

    void exit() {
        int exits = 0;
        for (const auto& o : objects_) exits += o.type == "callback.exit";
        if (req_.exit && exits == 0) problem("has no exit area (an object of type \"callback.exit\")");
        // False in the table forbids an exit; it does not merely make one optional.
        if (!req_.exit && exits > 0) problem("has an exit area; this level must not end through one");
    }

    void numbered() {
        for (const std::string& prefix : req_.numbered) {
            std::set<int> numbers;
            for (const auto& o : objects_) {
                // The bare prefix is skipped here; its empty rest would pass the digit test below
                // and make std::stoi throw.
                if (!o.mapName.starts_with(prefix) || o.mapName.size() == prefix.size()) continue;
                const std::string rest = o.mapName.substr(prefix.size());
                // With the prefix "spawn", "spawn12" counts and "spawner" does not. The limit of
                // four digits keeps std::stoi in range and the search for gaps at 9999 steps or
                // fewer.
                if (rest.size() > 4 || !std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); })) continue;
                // Compares numbers, not spellings: "spawn1" and "spawn01" are both 1, so the
                // second is reported.
                if (!numbers.insert(std::stoi(rest)).second) problem("has \"" + o.mapName + "\" more than once");
            }
            if (numbers.empty()) {
                problem("has no names \"" + prefix + "1\", \"" + prefix + "2\", ...");
                continue;
            }
            // With spawn1 and spawn3 the highest number is 3, and the loop finds 2 missing. The
            // empty set was dealt with above, so there is a last element to read.
            for (int n = 1; n <= *numbers.rbegin(); ++n)
                if (!numbers.contains(n))
                    problem("numbers its \"" + prefix + "\" names up to " + std::to_string(*numbers.rbegin()) + " but has no \"" + prefix +
                            std::to_string(n) + "\"");
        }
    }

    void subsets() {
        for (const SubsetRequirement& r : req_.subsets) {
            // The lookup uses the lowered name, so "Open" in a table finds the key "open", while
            // the messages keep the table's spelling.
            const auto set = map_.layerSets.find(lower(r.set));
            if (set == map_.layerSets.end()) {
                problem("has no layer set \"" + r.set + "\" (for the subset \"" + r.name + "\")");
                continue;
            }
            const auto subset = set->second->subsets.find(lower(r.name));
            if (subset == set->second->subsets.end()) {
                problem("has no layer subset \"" + r.name + "\" in the set \"" + r.set + "\"");
                continue;
            }
            if (subset->second->visible != r.visible)
                problem("starts with the layer subset \"" + r.name + "\" " + (subset->second->visible ? "shown" : "hidden") +
                        "; the level needs it " + (r.visible ? "shown" : "hidden"));
        }
    }

    // Counts placed enemies plus what the spawners can add: two placed and an enemy spawner with
    // limit 3 make 5. A spawner without a numeric limit makes the count endless, which fails an
    // exact "enemies" but meets any "targetEnemies".
    void enemies() {
        long count = 0;
        bool endless = false;
        for (const auto& o : objects_) {
            if (!o.entityName) continue;
            if ((o.type == "entity" || o.type.starts_with("switched")) && isEnemyKind(*o.entityName)) ++count;
            if (*o.entityName == "spawner") {
                const utils::Value& props = o.entityParams["mapProperties"];
                // An empty value for the reference below to bind to when the spawner has no
                // "spawned"; the object test then rejects it.
                const utils::Value none;
                const utils::Value& spawned = props.contains("spawned") ? props["spawned"] : none;
                // A spawner of something other than an enemy adds nothing, with or without a
                // limit.
                if (!spawned.is_object() || !spawned.contains("entityName") || !spawned["entityName"].is_string() ||
                    !isEnemyKind(spawned["entityName"].get<std::string>()))
                    continue;
                if (props.contains("limit") && props["limit"].is_number()) count += props["limit"].get<long>();
                else endless = true;
            }
        }
        if (req_.enemies && (endless || count != *req_.enemies))
            problem("holds " + (endless ? std::string("endless") : std::to_string(count)) + " enemies; the level needs " +
                    std::to_string(*req_.enemies));
        if (req_.targetEnemies && !endless && count < *req_.targetEnemies)
            problem("holds " + std::to_string(count) + " enemies, fewer than the level's targetEnemies " + std::to_string(*req_.targetEnemies));
    }

    // Nothing may walk or be knocked off the map: on the walk grid, no collision tile of the map's
    // outermost ring is open (the grid's two extra rows and columns lie outside the map).
    void closed() {
        const leapwise::WalkabilityMap& grid = map_.getPathfindingMap();
        // A map tile is two collision tiles wide, so 20 columns end at collision column 39. Taking
        // the grid's width alone would test the columns outside the map; the minimum keeps the
        // index inside a smaller grid.
        const int right = std::min(2 * map_.dimensions.columns, grid.width()) - 1;
        const int bottom = std::min(2 * map_.dimensions.rows, grid.height()) - 1;
        if (right < 0 || bottom < 0) return;
        struct Edge {
            const char* name;
            int x0, y0, dx, dy, length;
        };
        // Each edge is a first cell, a step and a length. The corners belong to two edges, so an
        // open cell at 0, 0 is reported for north and for west.
        const Edge edges[] = {{"north", 0, 0, 1, 0, right + 1},
                              {"south", 0, bottom, 1, 0, right + 1},
                              {"west", 0, 0, 0, 1, bottom + 1},
                              {"east", right, 0, 0, 1, bottom + 1}};
        for (const Edge& edge : edges) {
            int open = 0;
            std::optional<std::pair<int, int>> first;
            for (int i = 0; i < edge.length; ++i) {
                const int x = edge.x0 + i * edge.dx, y = edge.y0 + i * edge.dy;
                if (!grid.isWalkable(x, y)) continue;
                ++open;
                if (!first) first = std::pair{x, y};
            }
            if (open > 0)
                problem(std::string("is open at its ") + edge.name + " edge: " + std::to_string(open) + " walkable collision tile" +
                        (open == 1 ? "" : "s") + " there, the first in column " + std::to_string(first->first) + ", row " +
                        std::to_string(first->second) + "; close it with ground nothing walks on");
        }
    }

    // A target may be a name or a type, so "callback.exit" finds all the exits without their
    // names. An object that matches both ways is listed once.
    std::vector<const map::MapObject*> targets(const std::string& target) const {
        std::vector<const map::MapObject*> out;
        for (const auto& o : objects_)
            if (o.mapName == target || o.type == target) out.push_back(&o);
        return out;
    }

    // Collision tiles the hero's start reaches, one step at a time across open edges.
    std::vector<bool> reachable(const leapwise::WalkabilityMap& grid, Cells from) const {
        // One flag per cell, row after row: in a grid 42 wide, column 3 of row 2 is flag 2 * 42 +
        // 3 = 87. reaches() reads the flags by the same formula.
        std::vector<bool> seen(static_cast<std::size_t>(grid.width()) * static_cast<std::size_t>(grid.height()), false);
        std::queue<std::pair<int, int>> open;
        auto visit = [&](int x, int y) {
            // This test must come before the index is worked out. The flood steps to column -1 at
            // the west edge and has no bounds check of its own, so it relies on isWalkable to turn
            // such cells down.
            if (!grid.isWalkable(x, y)) return;
            auto at = static_cast<std::size_t>(y) * static_cast<std::size_t>(grid.width()) + static_cast<std::size_t>(x);
            if (seen[at]) return;
            // Marked when queued, not when taken out, so a cell enters the queue once and the
            // flood ends.
            seen[at] = true;
            open.emplace(x, y);
        };
        // Starts from the top left cell of the hero's area. If that cell is blocked, nothing is
        // reached.
        visit(from.left, from.top);
        while (!open.empty()) {
            const auto [x, y] = open.front();
            open.pop();
            // Four neighbours and no diagonals: two open cells that touch at a corner are not
            // joined.
            visit(x + 1, y);
            visit(x - 1, y);
            visit(x, y + 1);
            visit(x, y - 1);
        }
        return seen;
    }

    // One reached cell of the area is enough. The limits are clamped because reachedAt() widens a
    // door's area and may pass the grid's edge; an area wholly outside gives false.
    bool reaches(const std::vector<bool>& seen, const leapwise::WalkabilityMap& grid, Cells cells) const {
        for (int y = std::max(cells.top, 0); y <= std::min(cells.bottom, grid.height() - 1); ++y)
            for (int x = std::max(cells.left, 0); x <= std::min(cells.right, grid.width() - 1); ++x)
                if (seen[static_cast<std::size_t>(y) * static_cast<std::size_t>(grid.width()) + static_cast<std::size_t>(x)]) return true;
        return false;
    }

    // Stops at the first unknown name and returns false, so that reach() drops the stage. Subsets
    // switched before that name stay switched for the stages that follow.
    bool setSubsets(const ReachStage& stage, const std::string& label, bool visible) {
        for (const std::string& name : visible ? stage.show : stage.hide) {
            try {
                visible ? map_.showLayerSubset(name) : map_.hideLayerSubset(name);
            } catch (const std::out_of_range&) {
                problem(label + " has no layer subset \"" + name + "\" to " + (visible ? "show" : "hide"));
                return false;
            }
        }
        return true;
    }

    // A door piece of the map and its rectangle in the walk grid, while it stands shut.
    struct Door {
        const map::MapObject* object;
        // Empty when blockAt gives no rectangle for the piece, and again once a stage has opened
        // it.
        std::optional<map::CollisionConfig> block;
    };

    // The event names the map's pressure switches report under.
    std::set<std::string> plateEvents() const {
        // A switch may report under several names: the event "a,b" adds both, and a piece bound to
        // either counts as flipped.
        std::set<std::string> names;
        for (const auto& o : objects_)
            if (o.entityName == Enums::EntityName::PRESSURE_SWITCH)
                for (const std::string& name : utils::split(mapProperty(o, "event").value_or(""), ",")) names.insert(name);
        return names;
    }

    // Every door piece that does not stand open in play stands shut, as the World builds it. A
    // pressure switch reports its state on its first tick, which flips the pieces bound to it
    // ("switched.<name>"): those stand the other way from how the map starts them.
    void shutDoors() {
        const std::set<std::string> plates = plateEvents();
        for (const auto& o : objects_) {
            // A piece bound to a switch is a door as much as a plain one.
            if ((o.type != "entity" && !o.type.starts_with("switched.")) || o.entityName != "door") continue;
            const bool flipped = o.type.starts_with("switched.") && plates.contains(o.type.substr(std::string("switched.").size()));
            // Skips the pieces that stand open in play: those that start open and are not flipped,
            // and those that start shut and are. A piece that starts open and is flipped gets
            // past, and so does a plain one without a defaultState, which counts as shut.
            if ((lower(mapProperty(o, "defaultState").value_or("")) == entities::DoorEntity::OPEN) != flipped) continue;
            const std::string type = lower(mapProperty(o, "doorType").value_or(std::string(Enums::DoorType::GATE)));
            const std::string subtype = lower(mapProperty(o, "doorSubtype").value_or(""));
            const std::optional<map::CollisionConfig> block =
                entities::DoorEntity::blockAt(type, subtype, o.entityParams["x"].get<double>(), o.entityParams["y"].get<double>());
            if (block) map_.addManualCollision(*block);
            // The rectangle is kept so that openDoors() can take away the same collision that was
            // added. A piece without one is listed too, so a stage can still name it.
            doors_.push_back({&o, block});
        }
    }

    // Where the hero stands to reach the object: on it, or beside a door piece that stands shut.
    Cells reachedAt(const map::MapObject& object) const {
        for (const Door& door : doors_) {
            // Compares addresses, which works because the doors and the targets both point into
            // objects_. An opened door has no block and falls through to its own cells.
            if (door.object != &object || !door.block) continue;
            const map::CollisionConfig& block = *door.block;
            const map::CollisionTile first = map_.mapToCollisionTileCoordinates(*block.left, *block.top);
            const map::CollisionTile last =
                map_.mapToCollisionTileCoordinates(*block.left + *block.width, *block.top + *block.height);
            // The flood cannot enter a shut door's cells, so the area grows by one cell on each
            // side: columns 4 to 5 become 3 to 6. Standing on either side of the door counts as
            // reaching it.
            return {first.x - 1, first.y - 1, last.x + 1, last.y + 1};
        }
        return cellsOf(map_, object);
    }

    // Opens all pieces with the name or in the group. They stay open for later stages, and naming
    // an opened piece again is no problem, since it remains in the list.
    bool openDoors(const ReachStage& stage, const std::string& label) {
        for (const std::string& name : stage.open) {
            bool found = false;
            for (Door& door : doors_) {
                const map::MapObject& o = *door.object;
                const bool inGroup = o.entityGroup && o.entityGroup->is_string() && o.entityGroup->get<std::string>() == name;
                if (o.mapName != name && !inGroup) continue;
                found = true;
                if (door.block) map_.removeManualCollision(*door.block);
                door.block.reset();
            }
            if (!found) {
                problem(label + " has no shut door or door group \"" + name + "\" to open");
                return false;
            }
        }
        return true;
    }

    void reach() {
        if (!start_) return;
        shutDoors();
        // A copy, because the table is const and mustReach adds targets to it.
        std::vector<ReachStage> stages = req_.reach;
        // The exit and every required area that no stage names must be reachable in the last
        // stage (without stages: as the map begins).
        auto mustReach = [&stages](const std::string& target) {
            // A stage that names the target, whether as reached or as blocked, has settled the
            // matter, even if it is not the last one.
            for (const auto& s : stages)
                if (std::find(s.reach.begin(), s.reach.end(), target) != s.reach.end() ||
                    std::find(s.blocked.begin(), s.blocked.end(), target) != s.blocked.end())
                    return;
            if (stages.empty()) stages.push_back({});
            stages.back().reach.push_back(target);
        };
        // An exit that is wanted but missing was reported by exit(); adding it here would give a
        // second line for the same fault. The same goes for the named areas below.
        if (req_.exit && !targets("callback.exit").empty()) mustReach("callback.exit");
        for (const ObjectRequirement& r : req_.objects)
            if (r.type.starts_with("callback") && !named(r.name).empty()) mustReach(r.name);
        // Taken once and read in each stage, so the reference must show the changes made through
        // map_ to doors and layers.
        leapwise::WalkabilityMap& grid = map_.getPathfindingMap();
        const Cells from = cellsOf(map_, *start_);
        // The check goes on, but the flood is then empty, so each target to be reached is reported
        // as well.
        if (!grid.isWalkable(from.left, from.top)) problem("puts the hero's start on a cell he cannot walk on");
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const ReachStage& stage = stages[i];
            std::string label = "with ";
            for (const auto& s : stage.show) label += s + " shown, ";
            for (const auto& s : stage.hide) label += s + " hidden, ";
            for (const auto& s : stage.open) label += s + " open, ";
            const bool asMade = stage.show.empty() && stage.hide.empty() && stage.open.empty();
            // Cuts the trailing comma and space: "with gone shown, " becomes "with gone shown".
            label = asMade ? "at the start" : label.substr(0, label.size() - 2);
            // Stages build on what earlier ones left, as nothing is put back between them. When a
            // name is unknown the stage's targets are not tested, but the next stage still runs.
            if (!setSubsets(stage, label, true) || !setSubsets(stage, label, false) || !openDoors(stage, label)) continue;
            const std::vector<bool> seen = reachable(grid, from);
            auto test = [&](const std::string& target, bool wanted) {
                const auto found = targets(target);
                // Reported for blocked targets too; otherwise a misspelt name would count as shut
                // off.
                if (found.empty()) {
                    problem("has no object named or typed \"" + target + "\" for the hero to " + (wanted ? "reach" : "be kept from"));
                    return;
                }
                // All objects found must agree with the table, and each one that does not gives
                // its own line.
                for (const map::MapObject* o : found) {
                    const bool got = reaches(seen, grid, reachedAt(*o));
                    if (got != wanted)
                        problem(label + ", the hero's start " + (wanted ? "does not reach \"" : "reaches \"") + target + "\"" +
                                (wanted ? "" : ", which should be shut off"));
                }
            };
            for (const auto& t : stage.reach) test(t, true);
            for (const auto& t : stage.blocked) test(t, false);
        }
    }

    map::Map& map_;
    const Requirements& req_;
    // start_ and doors_ point into this list, so it must not grow or be reordered after the
    // constructor.
    std::vector<map::MapObject> objects_;
    const map::MapObject* start_ = nullptr;
    std::vector<Door> doors_;
    std::vector<std::string> problems_;
};

}  // namespace

// Leaves the map as the last stage made it, with the remaining shut doors in its collision.
std::vector<std::string> checkMap(map::Map& map, const Requirements& requirements) { return Check(map, requirements).run(); }

// Draws one character per collision tile, including the grid's extra rows and columns outside the
// map. Called after checkMap, it shows the state the last stage left, not the map's start.
std::string drawWalkGrid(map::Map& map) {
    const leapwise::WalkabilityMap& grid = map.getPathfindingMap();
    std::string out;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) out += grid.isWalkable(x, y) ? '.' : '#';
        out += '\n';
    }
    return out;
}

}  // namespace mapcheck

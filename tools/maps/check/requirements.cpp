/*
 * Turns a decoded JSON table into a Requirements value and checks the shape of what it reads on
 * the way. readRequirements walks the document section by section and hands values to a Reader,
 * which returns them as C++ types or throws a RequirementsError. The first problem ends the
 * reading, so a caller gets either a complete Requirements or an exception, not a half-filled one.
 * Optional keys that are absent leave the defaults in force. Whether the map meets the table is
 * not looked at here.
 */
#include "requirements.h"

#include <set>

namespace mapcheck {

namespace {

using platform::Json;

// Keeps the table's path so that each message can begin with it. Failing checks end in fail(),
// which does not return, so the code after a check may rely on what was checked.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw RequirementsError(file_ + ": " + where + " " + what);
    }

    // Refusing unknown keys turns a misspelling into an error; otherwise the default would quietly
    // apply. With `where` "objects.gate" and a key "typ" the message names "objects.gate.typ".
    // Passing also proves that the value is an object, which the lookups after it rely on.
    void onlyKeys(const Json& object, const std::string& where, const std::set<std::string>& known) const {
        if (!object.is_object()) fail(where, "is not an object");
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!known.contains(it.key())) fail(where + "." + it.key(), "is not a requirement this table knows");
    }

    std::string text(const Json& value, const std::string& where) const {
        if (!value.is_string()) fail(where, "is not a text");
        return value.get<std::string>();
    }

    // An absent key gives an empty list, the same as "[]". A wrong entry is named by its index
    // from 0, as in "reach[1].show[0] is not a text".
    std::vector<std::string> texts(const Json& object, const std::string& key, const std::string& where) const {
        std::vector<std::string> out;
        if (!object.contains(key)) return out;
        const Json& list = object[key];
        if (!list.is_array()) fail(where + "." + key, "is not a list");
        for (std::size_t i = 0; i < list.size(); ++i)
            out.push_back(text(list[i], where + "." + key + "[" + std::to_string(i) + "]"));
        return out;
    }

    bool flag(const Json& object, const std::string& key, bool fallback) const {
        if (!object.contains(key)) return fallback;
        if (!object[key].is_boolean()) fail(key, "is not true or false");
        return object[key].get<bool>();
    }

    // Absent and 0 differ: absent gives nullopt and demands nothing, while 0 is itself a required
    // count. A number written with a fraction, such as 2.5, is refused.
    std::optional<int> count(const Json& object, const std::string& key) const {
        if (!object.contains(key)) return std::nullopt;
        const Json& value = object[key];
        if (!value.is_number_integer() || value.get<int>() < 0) fail(key, "is not a whole number of 0 or more");
        return value.get<int>();
    }

private:
    std::string file_;
};

}  // namespace

Requirements readRequirements(const Json& document, const std::string& file) {
    const Reader r(file);
    // Must come before the lookups below, since it establishes that the document is an object at
    // all.
    r.onlyKeys(document, "the table", {"level", "map", "tilesize", "exit", "targetEnemies", "enemies",
                                       "objects", "numbered", "subsets", "reach"});
    Requirements out;
    out.file = file;
    if (!document.contains("map")) r.fail("map", "is missing: the table names its map file");
    out.map = r.text(document["map"], "map");
    // Only checked to be a text; Requirements has no field for it, so the value is not kept.
    if (document.contains("level")) r.text(document["level"], "level");
    if (document.contains("tilesize")) {
        // Zero and negative sizes are refused here. Without the key, the default of 64 stays.
        if (!document["tilesize"].is_number() || !(document["tilesize"].get<double>() > 0))
            r.fail("tilesize", "is not a number above 0");
        out.tilesize = document["tilesize"].get<double>();
    }
    out.exit = r.flag(document, "exit", true);
    out.targetEnemies = r.count(document, "targetEnemies");
    out.enemies = r.count(document, "enemies");
    if (document.contains("objects")) {
        if (!document["objects"].is_object()) r.fail("objects", "is not an object");
        // The key of each entry is the object's map name, so the entry itself carries only type,
        // entity kind and properties.
        for (auto it = document["objects"].begin(); it != document["objects"].end(); ++it) {
            const std::string where = "objects." + it.key();
            r.onlyKeys(it.value(), where, {"type", "entityName", "properties"});
            ObjectRequirement req;
            req.name = it.key();
            if (!it.value().contains("type")) r.fail(where + ".type", "is missing");
            req.type = r.text(it.value()["type"], where + ".type");
            if (it.value().contains("entityName")) req.entityName = r.text(it.value()["entityName"], where + ".entityName");
            if (it.value().contains("properties")) {
                const Json& props = it.value()["properties"];
                if (!props.is_object()) r.fail(where + ".properties", "is not an object");
                // Property values must be texts even where they look like numbers: "3" is
                // accepted, a bare 3 is refused.
                for (auto p = props.begin(); p != props.end(); ++p)
                    req.properties[p.key()] = r.text(p.value(), where + ".properties." + p.key());
            }
            out.objects.push_back(std::move(req));
        }
    }
    out.numbered = r.texts(document, "numbered", "the table");
    if (document.contains("subsets")) {
        const Json& subsets = document["subsets"];
        if (!subsets.is_array()) r.fail("subsets", "is not a list");
        for (std::size_t i = 0; i < subsets.size(); ++i) {
            const std::string where = "subsets[" + std::to_string(i) + "]";
            r.onlyKeys(subsets[i], where, {"set", "name", "visible"});
            SubsetRequirement req;
            // Without "set" the subset belongs to the set called "default".
            if (subsets[i].contains("set")) req.set = r.text(subsets[i]["set"], where + ".set");
            if (!subsets[i].contains("name")) r.fail(where + ".name", "is missing");
            req.name = r.text(subsets[i]["name"], where + ".name");
            // Unlike "set", the starting state has to be written out for each subset; the struct's
            // own default of true is not relied on.
            if (!subsets[i].contains("visible") || !subsets[i]["visible"].is_boolean())
                r.fail(where + ".visible", "is not true or false");
            req.visible = subsets[i]["visible"].get<bool>();
            out.subsets.push_back(std::move(req));
        }
    }
    if (document.contains("reach")) {
        const Json& stages = document["reach"];
        if (!stages.is_array()) r.fail("reach", "is not a list");
        // Stages are stored in the order of the table, which matters because each one builds on
        // the state the previous one left. All five lists of a stage are optional.
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const std::string where = "reach[" + std::to_string(i) + "]";
            r.onlyKeys(stages[i], where, {"show", "hide", "open", "reach", "blocked"});
            ReachStage stage;
            stage.show = r.texts(stages[i], "show", where);
            stage.hide = r.texts(stages[i], "hide", where);
            stage.open = r.texts(stages[i], "open", where);
            stage.reach = r.texts(stages[i], "reach", where);
            stage.blocked = r.texts(stages[i], "blocked", where);
            out.reach.push_back(std::move(stage));
        }
    }
    return out;
}

}  // namespace mapcheck

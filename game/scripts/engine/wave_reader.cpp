/*
 * Turns a JSON list into wave definitions and throws a WaveFormatError at the first thing that
 * does not fit, naming the place where it stands. A Reader goes down the document from waves to
 * actions to details, orders and spawning values, and each method gets the path of its value and
 * hands a longer one on. Values that are modifiers become PropertyModifier records; the rest stay
 * plain. Names that modifiers refer to are gathered in references_ and checked once the whole wave
 * has been read. What depends on the running wave, such as a modifier's result, is left to
 * Wave::execute.
 */
#include "scripts/engine/wave_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "scripts/services/loot.h"
#include "scripts/utils/resources.h"

namespace engine {

namespace {

using platform::Json;

// Paths grow from the outside in: "" with index 0 gives "[0]", that with "actions" gives
// "[0].actions", and that with index 2 gives "[0].actions[2]".
std::string at(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
std::string at(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// The position of a name is cast straight to the enum, so these two lists must keep the order and
// numbers of PropertyModifierType and ActionType.
constexpr std::array<std::string_view, 3> MODIFIER_TYPES{"NAMED_REFERENCE", "LINEAR_INCREMENTER", "MOD_RANGE"};
constexpr std::array<std::string_view, 2> ACTION_TYPES{"SPAWN", "PAUSE"};

// The member of a type table a value names, by name or number.
template <std::size_t N>
std::optional<int> typeOf(const Json& value, const std::array<std::string_view, N>& names) {
    // Names must match exactly, capitals included: "MOD_RANGE" gives 2 in the modifier table,
    // "mod_range" nothing.
    if (value.is_string()) {
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == value.get<std::string>()) return static_cast<int>(i);
    } else if (value.is_number()) {
        const double n = value.get<double>();
        // The range is tested before the cast. In a table of three names 2 and 2.0 pass, while -1,
        // 1.5 and 3 give nothing.
        if (n >= 0 && n < static_cast<double>(N) && n == std::floor(n)) return static_cast<int>(n);
    }
    return std::nullopt;
}

// For the action types this gives "SPAWN (0), PAUSE (1)".
template <std::size_t N>
std::string listed(const std::array<std::string_view, N>& names) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) text += (i ? ", " : "") + std::string(names[i]) + " (" + std::to_string(i) + ")";
    return text;
}

// The last test asks whether an index was found, not what it is, so NAMED_REFERENCE with its index
// 0 counts too.
bool isModifier(const Json& value) { return value.is_object() && value.contains("type") && typeOf(value["type"], MODIFIER_TYPES); }

// Reads one document, with a label that opens its error messages. references_ is the only state
// that changes while reading, and it is emptied for each wave.
class Reader {
public:
    explicit Reader(std::string label) : label_(std::move(label)) {}

    // One bad wave fails the whole document: the exception leaves before the list is returned, so
    // callers never see part of it.
    std::vector<WaveDefinition> waves(const Json& document) {
        if (!document.is_array()) fail("", "is not a list of wave definitions");
        std::vector<WaveDefinition> read;
        for (std::size_t i = 0; i < document.size(); ++i) read.push_back(wave(document[i], at("", i)));
        return read;
    }

private:
    // Does not return, which the callers rely on: they use a value right after the check that
    // failed without it. A message reads like "label: [0].actions[2].time is below 0".
    [[noreturn]] void fail(const std::string& path, const std::string& problem) const {
        throw WaveFormatError(label_ + ": " + (path.empty() ? "the document" : path) + " " + problem);
    }

    void requireObject(const Json& value, const std::string& path) const {
        if (!value.is_object()) fail(path, "is not a JSON object");
    }

    // Every key of the object must be one of `known`.
    void onlyKnown(const Json& object, const std::string& path, std::initializer_list<std::string_view> known) const {
        // A misspelt key is reported with its path instead of being passed over, which would leave
        // its default in force unnoticed.
        for (const auto& [key, value] : object.items()) {
            (void)value;
            if (std::find(known.begin(), known.end(), key) == known.end()) fail(at(path, key), "is not a field it can have");
        }
    }

    double number(const Json& value, const std::string& path) const {
        if (!value.is_number()) fail(path, "is not a number");
        return value.get<double>();
    }

    bool boolean(const Json& value, const std::string& path) const {
        if (!value.is_boolean()) fail(path, "is not true or false");
        return value.get<bool>();
    }

    std::string text(const Json& value, const std::string& path) const {
        // An empty string is refused like a value of another type, since it could name nothing.
        if (!value.is_string() || value.get<std::string>().empty()) fail(path, "is not a text");
        return value.get<std::string>();
    }

    int whole(const Json& value, const std::string& path, int from) const {
        const double n = number(value, path);
        // The upper limit keeps the cast below within the range of a 32-bit int. With `from` 1,
        // the values 1 and 2.0 pass while 0 and 2.5 fail.
        if (n != std::floor(n) || n < from || n > 1e9) fail(path, "is not a whole number of at least " + std::to_string(from));
        return static_cast<int>(n);
    }

    // Only a missing key gives an unset value; a key that is there with null fails as not a
    // number.
    std::optional<double> optionalNumber(const Json& object, const char* key, const std::string& path) const {
        if (!object.contains(key)) return std::nullopt;
        return number(object[key], at(path, key));
    }

    // Call it only for a value that isModifier accepts: the type is taken without another check.
    // Each type has its own list of fields, so a bound on a NAMED_REFERENCE, for instance, is an
    // error.
    PropertyModifier modifier(const Json& value, const std::string& path) {
        PropertyModifier m;
        m.type = static_cast<PropertyModifierType>(*typeOf(value["type"], MODIFIER_TYPES));
        switch (m.type) {
            case PropertyModifierType::NAMED_REFERENCE:
                onlyKnown(value, path, {"type", "name"});
                if (!value.contains("name")) fail(at(path, "name"), "is missing: a NAMED_REFERENCE names one of the wave's namedModifiers");
                m.name = text(value["name"], at(path, "name"));
                // Only noted here, because the wave's namedModifiers have not been read yet when
                // most references turn up.
                references_.push_back({m.name, at(path, "name")});
                break;
            case PropertyModifierType::LINEAR_INCREMENTER:
                onlyKnown(value, path, {"type", "baseValue", "perWave", "perItteration", "min", "max"});
                m.baseValue = optionalNumber(value, "baseValue", path);
                m.perWave = optionalNumber(value, "perWave", path);
                m.perItteration = optionalNumber(value, "perItteration", path);
                m.min = optionalNumber(value, "min", path);
                m.max = optionalNumber(value, "max", path);
                if (!m.baseValue) fail(at(path, "baseValue"), "is missing: a linear incrementer must have a baseValue");
                // Being present is what counts, so a perWave of 0 is enough.
                if (!m.perWave && !m.perItteration) fail(path, "has neither perItteration nor perWave: a linear incrementer needs one");
                break;
            case PropertyModifierType::MOD_RANGE:
                onlyKnown(value, path, {"type", "min", "max", "byItteration", "byWave"});
                // The default of 1 is filled in here, so the comparison with max has a min to work
                // with: a max of 0.5 alone fails, and a max equal to min passes as a range of one
                // value.
                m.min = optionalNumber(value, "min", path).value_or(1);
                m.max = optionalNumber(value, "max", path);
                if (!m.max) fail(at(path, "max"), "is missing: a mod range modifier must have a max");
                if (*m.max < *m.min) fail(at(path, "max"), "is below the range's min");
                if (value.contains("byItteration")) m.byItteration = boolean(value["byItteration"], at(path, "byItteration"));
                if (value.contains("byWave")) m.byWave = boolean(value["byWave"], at(path, "byWave"));
                break;
        }
        return m;
    }

    // Gives a modifier or a plain value; functions, the third kind of WaveValue, cannot come from
    // JSON. Only the value itself is looked at, so an object or list that is no modifier is kept
    // whole, with whatever stands inside it.
    WaveValue value(const Json& value, const std::string& path) {
        if (isModifier(value)) return modifier(value, path);
        // Fields only a modifier has: a type that is none is a mistake, not an entity's record.
        if (value.is_object() && value.contains("type"))
            for (const char* key : {"baseValue", "perWave", "perItteration", "byItteration", "byWave"})
                if (value.contains(key)) fail(at(path, "type"), "is not a modifier type: " + listed(MODIFIER_TYPES));
        return utils::Value(value);
    }

    // Any key may stand here, since the table holds parameters of many kinds of entity. Only the
    // keys with a known form are checked, and only when written plainly: what a modifier will give
    // is not known until the wave runs.
    WaveDetails details(const Json& table, const std::string& path) {
        requireObject(table, path);
        WaveDetails read;
        for (const auto& [key, entry] : table.items()) read[key] = value(entry, at(path, key));
        // Called for its check alone; the value has already been stored by the loop above.
        if (auto point = table.find("spawnPointName"); point != table.end() && !isModifier(*point)) text(*point, at(path, "spawnPointName"));
        for (const char* axis : {"x", "y"})
            if (auto given = table.find(axis); given != table.end() && !isModifier(*given)) number(*given, at(path, axis));
        if (auto given = table.find("gemMultiplier"); given != table.end() && !isModifier(*given))
            bounded(*given, at(path, "gemMultiplier"), 0, services::LootService::MAX_GEM_MULTIPLIER,
                    "0 to " + utils::valueText(utils::Value(services::LootService::MAX_GEM_MULTIPLIER)) + " a multiplier may be");
        return read;
    }

    // A number from `lowest` to `highest`, in a message as the file has it.
    double bounded(const Json& value, const std::string& path, double lowest, double highest, const std::string& what) const {
        const double n = number(value, path);
        // Both ends are allowed. The message shows the value as JSON, so a text or a fraction
        // appears as it was written.
        if (!(n >= lowest && n <= highest)) fail(path, "is " + value.dump() + ", outside the " + what);
        return n;
    }

    // A plain count is held to the limit here, and a modifier's result to the same limit when the
    // SPAWN runs. Gaps need only be numbers: a negative one passes and is raised to 0 in the wave.
    std::optional<WaveValue> spawningValue(const Json& table, const char* key, const std::string& path) {
        if (!table.contains(key)) return std::nullopt;
        const Json& given = table[key];
        if (!isModifier(given)) {
            if (std::string_view(key) == "count")
                bounded(given, at(path, key), 0, MAX_SPAWN_COUNT, "0 to " + std::to_string(MAX_SPAWN_COUNT) + " mobs one spawn may make");
            else
                number(given, at(path, key));
        }
        return value(given, at(path, key));
    }

    SpawningDetails spawning(const Json& table, const std::string& path) {
        requireObject(table, path);
        onlyKnown(table, path, {"count", "interval", "endInterval"});
        // The three values fill SpawningDetails by position, so they must stand in the order of
        // its fields.
        return {spawningValue(table, "count", path), spawningValue(table, "interval", path), spawningValue(table, "endInterval", path)};
    }

    // Reads an order field by field and leaves out nothing it was given: a key outside the list
    // fails. Only the type is required.
    Order order(const Json& table, const std::string& path) {
        requireObject(table, path);
        onlyKnown(table, path, {"type", "target", "relentless", "requireVisibility", "offsetX", "offsetY", "requirePath", "moveDirectly",
                                "followDistance", "cancelWhenUnreachable", "x", "y", "distance", "autoReturn", "duration"});
        Order o;
        if (!table.contains("type")) fail(at(path, "type"), "is missing");
        // As with the other tables, the position of the name becomes the enum value, so the names
        // must be in the order of OrderType.
        const auto type = typeOf(table["type"], Enums::ORDER_TYPE_NAMES);
        if (!type) fail(at(path, "type"), "is not an order type: " + listed(Enums::ORDER_TYPE_NAMES));
        o.type = static_cast<Enums::OrderType>(*type);
        // The file can give only a name; the entity is looked up on the map when the SPAWN runs.
        if (table.contains("target")) o.targetName = text(table["target"], at(path, "target"));
        // A flag that is not given leaves the field as Order sets it up, so false and absent stay
        // distinct. The field's type is left open, because the flags need not all be declared
        // alike.
        const auto flag = [&](const char* key, auto& field) {
            if (table.contains(key)) field = boolean(table[key], at(path, key));
        };
        flag("relentless", o.relentless);
        flag("requireVisibility", o.requireVisibility);
        flag("requirePath", o.requirePath);
        flag("moveDirectly", o.moveDirectly);
        flag("cancelWhenUnreachable", o.cancelWhenUnreachable);
        flag("autoReturn", o.autoReturn);
        o.offsetX = optionalNumber(table, "offsetX", path);
        o.offsetY = optionalNumber(table, "offsetY", path);
        o.followDistance = optionalNumber(table, "followDistance", path);
        o.x = optionalNumber(table, "x", path);
        o.y = optionalNumber(table, "y", path);
        o.distance = optionalNumber(table, "distance", path);
        if (table.contains("duration")) o.duration = whole(table["duration"], at(path, "duration"), 0);
        return o;
    }

    WaveAction action(const Json& table, const std::string& path) {
        requireObject(table, path);
        if (!table.contains("actionType")) fail(at(path, "actionType"), "is missing: actions must have an actionType");
        const auto type = typeOf(table["actionType"], ACTION_TYPES);
        if (!type) fail(at(path, "actionType"), "is not an action type: " + listed(ACTION_TYPES));
        WaveAction a;
        a.actionType = static_cast<ActionType>(*type);
        // A PAUSE is finished here with its own short list of fields, so a mobType or an order on
        // it is an error. A time of 0 is allowed.
        if (a.actionType == ActionType::PAUSE) {
            onlyKnown(table, path, {"actionType", "time"});
            if (!table.contains("time")) fail(at(path, "time"), "is missing: a PAUSE waits its time in ms");
            a.time = number(table["time"], at(path, "time"));
            if (*a.time < 0) fail(at(path, "time"), "is below 0");
            return a;
        }
        onlyKnown(table, path, {"actionType", "mobType", "mobDetails", "spawningDetails", "order"});
        if (!table.contains("mobType")) fail(at(path, "mobType"), "is missing: a SPAWN names the entity kind of its mobs");
        // Checked only to be a text that is not empty; whether such an entity exists shows when
        // the first mob is made.
        a.mobType = text(table["mobType"], at(path, "mobType"));
        if (table.contains("mobDetails")) a.mobDetails = details(table["mobDetails"], at(path, "mobDetails"));
        if (table.contains("spawningDetails")) a.spawningDetails = spawning(table["spawningDetails"], at(path, "spawningDetails"));
        if (table.contains("order")) a.order = order(table["order"], at(path, "order"));
        return a;
    }

    // Every SPAWN must find its mobs a place: a spawn point or x and y, in its own details, its
    // kind's or the wave's.
    void checkPlaced(const WaveDefinition& wave, const std::string& path) const {
        for (std::size_t i = 0; i < wave.actions->size(); ++i) {
            const WaveAction& a = (*wave.actions)[i];
            if (a.actionType != ActionType::SPAWN) continue;
            // Looks through the same three layers that the SPAWN merges, so x may come from the
            // action and y from the wave. It sees only that the keys are there; whether the map
            // has the named point is found out when the wave runs.
            const auto has = [&](const char* key) {
                if (a.mobDetails.contains(key) || wave.mobDetails.contains(key)) return true;
                auto byType = wave.mobDetailsByType.find(a.mobType);
                return byType != wave.mobDetailsByType.end() && byType->second.contains(key);
            };
            if (!has("spawnPointName") && !(has("x") && has("y")))
                fail(at(at(at(path, "actions"), i), "mobDetails"), "gives the " + a.mobType + " spawn no place: it needs a spawnPointName, or x and y");
        }
    }

    // Leaves level, onStarted and onComplete unset, since JSON cannot give them. The caller must
    // fill in level and onComplete before Wave::execute, which throws without them.
    WaveDefinition wave(const Json& table, const std::string& path) {
        requireObject(table, path);
        onlyKnown(table, path, {"actions", "waveNumber", "waveItteration", "spawnLocationVariance", "mobDetails", "mobDetailsByType",
                                "spawningDetails", "namedModifiers"});
        // Names left over from the wave before would otherwise be looked for in this one.
        references_.clear();
        WaveDefinition w;
        if (table.contains("waveNumber")) w.waveNumber = whole(table["waveNumber"], at(path, "waveNumber"), 1);
        if (table.contains("waveItteration")) w.waveItteration = whole(table["waveItteration"], at(path, "waveItteration"), 1);
        if (table.contains("spawnLocationVariance"))
            w.spawnLocationVariance = whole(table["spawnLocationVariance"], at(path, "spawnLocationVariance"), 0);
        if (table.contains("mobDetails")) w.mobDetails = details(table["mobDetails"], at(path, "mobDetails"));
        if (table.contains("mobDetailsByType")) {
            const std::string byTypePath = at(path, "mobDetailsByType");
            requireObject(table["mobDetailsByType"], byTypePath);
            for (const auto& [kind, entry] : table["mobDetailsByType"].items()) w.mobDetailsByType[kind] = details(entry, at(byTypePath, kind));
        }
        if (table.contains("spawningDetails")) w.spawningDetails = spawning(table["spawningDetails"], at(path, "spawningDetails"));
        // The references met so far are put aside while the named modifiers are read, and those of
        // the actions join them further down.
        std::vector<std::pair<std::string, std::string>> uses = std::move(references_);
        // A vector that has been moved from is valid but its content is not specified, so it is
        // emptied explicitly.
        references_.clear();
        if (table.contains("namedModifiers")) {
            const std::string namedPath = at(path, "namedModifiers");
            requireObject(table["namedModifiers"], namedPath);
            for (const auto& [name, entry] : table["namedModifiers"].items()) {
                WaveValue named = value(entry, at(namedPath, name));
                // With references barred here, each name leads to its value in one step, and two
                // names cannot refer to each other in a circle.
                if (const auto* m = std::get_if<PropertyModifier>(&named); m && m->type == PropertyModifierType::NAMED_REFERENCE)
                    fail(at(namedPath, name), "refers to another named modifier; a named modifier must be a value of its own");
                w.namedModifiers[name] = std::move(named);
            }
            references_.clear();
        }
        if (!table.contains("actions")) fail(at(path, "actions"), "is missing: the wave must have actions to execute");
        const std::string actionsPath = at(path, "actions");
        if (!table["actions"].is_array()) fail(actionsPath, "is not a list");
        // Makes the list present even when it has no entries: an empty list is a valid wave, while
        // a missing one was refused above.
        w.actions.emplace();
        for (std::size_t i = 0; i < table["actions"].size(); ++i) w.actions->push_back(action(table["actions"][i], at(actionsPath, i)));
        uses.insert(uses.end(), references_.begin(), references_.end());
        // Checked last, when both the names and all their uses are known. The path kept with each
        // use lets the message point at the reference and not at the table.
        for (const auto& [name, where] : uses)
            if (!w.namedModifiers.contains(name)) fail(where, "names [" + name + "], which is not among the wave's namedModifiers");
        // Needs the finished wave, because a place may come from the details of the wave or of the
        // mob's kind.
        checkPlaced(w, path);
        return w;
    }

    std::string label_;
    // References met while reading one wave: the name, and where it stood.
    std::vector<std::pair<std::string, std::string>> references_;
};

}  // namespace

// Each call has a Reader of its own, so documents share no references.
std::vector<WaveDefinition> readWaveDefinitions(const platform::Json& document, const std::string& label) {
    return Reader(label).waves(document);
}

// The path also serves as the label, so an error message opens with the resource it came from.
std::vector<WaveDefinition> loadWaveDefinitions(std::string_view path) {
    return readWaveDefinitions(utils::Resources::fromJson(path), std::string(path));
}

}  // namespace engine

/*
 * Turns a parsed Tiled map document into MapData, and stops at the first thing it cannot accept
 * with a MapFormatError that gives the document's label and the path of the value. Sizes and
 * totals are checked first, so that an oversized map is refused before its tiles are unpacked or
 * its objects built. Layers follow, with groups flattened into one list, then tilesets, which may
 * come from another document through the loader and are read by a second Reader with that
 * document's label. Properties from the map, layers, objects, tiles and terrains all pass through
 * addTyped, which stores each value as text with its type in the key.
 */
#include "scripts/map/tiled_reader.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/compression/inflate.h"
#include "scripts/map/map_limits.h"
#include "scripts/utils/typed_text.h"
#include "scripts/utils/value_text.h"

namespace map {

namespace {

using platform::Json;

// Looks at the brackets alone, not at the letter between them: "speed[n]" has its "[" at 8 - 3 =
// 5. The size test keeps the index from running below zero.
bool hasTypeSuffix(std::string_view key) {
    return key.size() >= 3 && key.back() == ']' && key[key.size() - 3] == '[';
}

// Where in the document a value sits, for messages: "layers[2].data".
std::string at(const std::string& path, std::string_view key) { return path.empty() ? std::string(key) : path + "." + std::string(key); }
std::string at(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// A number as a message shows it: whole numbers without a fraction, others as the file has them.
std::string shown(double value) { return utils::valueText(Json(value)); }

// The whole number that stands for "no limit but the reader's own" on counts and indices.
constexpr double MAX_WHOLE = 1e8;

// Reads one document. The only state is the label and the loader, so the methods pass the path of
// the current value along for their messages.
class Reader {
public:
    Reader(std::string label, const TilesetLoader& loader) : label_(std::move(label)), loader_(loader) {}

    MapData readMap(const Json& doc) {
        requireObject(doc, "the document");
        // Comes before the sizes are read, so that a tileset file is named as such instead of
        // failing on a missing width.
        refuseOtherTiledFiles(doc);
        if (doc.contains("infinite") && doc["infinite"].is_boolean() && doc["infinite"].get<bool>())
            fail("infinite maps are not supported; save the map with a fixed size");
        MapData map;
        map.orientation = optionalString(doc, "orientation", "", "orthogonal");
        map.width = requireInt(doc, "width", "");
        map.height = requireInt(doc, "height", "");
        // Each side may be up to 1e8, so the product can reach 1e16: too much for an int, but
        // within a 64-bit size_t. A side of 0 is allowed and gives no cells.
        const std::size_t cells = static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height);
        if (cells > MAX_MAP_CELLS)
            fail("width x height is " + std::to_string(map.width) + " x " + std::to_string(map.height) + " = " + std::to_string(cells) +
                 " tiles, more than the " + std::to_string(MAX_MAP_CELLS) + " a map may have");
        map.tilewidth = requireTileSize(doc, "tilewidth", "");
        map.tileheight = requireTileSize(doc, "tileheight", "");
        if (doc.contains("properties")) map.properties = readProperties(doc, "", "the map");
        // Must come before readLayers, which is where the memory is spent.
        checkTotals(member(doc, "layers", ""), map);
        readLayers(member(doc, "layers", ""), "layers", map, map.layers);
        // A map without tilesets is accepted and gets an empty list, while "layers" must be there.
        if (doc.contains("tilesets")) {
            const Json& list = doc["tilesets"];
            if (!list.is_array()) fail("tilesets is not a list");
            for (std::size_t i = 0; i < list.size(); ++i) map.tilesets.push_back(readTilesetEntry(list[i], at("tilesets", i)));
        }
        return map;
    }

private:
    // Being noreturn, it lets the checks below stand as plain guards, with the value used right
    // after them.
    [[noreturn]] void fail(const std::string& problem) const { throw MapFormatError(label_ + ": " + problem); }

    // Returns a reference into the document, which must outlive its use.
    const Json& member(const Json& object, std::string_view key, const std::string& path) const {
        auto found = object.find(key);
        if (found == object.end()) fail(at(path, key) + " is missing");
        return *found;
    }
    void requireObject(const Json& value, const std::string& what) const {
        if (!value.is_object()) fail(what + " is not a JSON object");
    }
    double requireNumber(const Json& object, std::string_view key, const std::string& path) const {
        const Json& value = member(object, key, path);
        if (!value.is_number()) fail(at(path, key) + " is not a number");
        return value.get<double>();
    }
    double requirePositive(const Json& object, std::string_view key, const std::string& path) const {
        const double value = requireNumber(object, key, path);
        // Written as a negation so that a NaN, for which every comparison is false, fails as well.
        if (!(value > 0)) fail(at(path, key) + " must be above 0");
        return value;
    }
    int requireInt(const Json& object, std::string_view key, const std::string& path) const {
        const double value = requireNumber(object, key, path);
        // Judged by value, not by how it is written: 3.0 passes as 3, while 3.5 and -1 fail.
        if (value < 0 || value != std::floor(value)) fail(at(path, key) + " is not a whole number of at least 0");
        // The bound must be checked before the cast, since converting a double beyond the range of
        // int is undefined.
        if (value > MAX_WHOLE) fail(at(path, key) + " is " + shown(value) + ", more than the " + shown(MAX_WHOLE) + " it may be");
        return static_cast<int>(value);
    }
    double requireTileSize(const Json& object, std::string_view key, const std::string& path) const {
        const double value = requirePositive(object, key, path);
        // A size of 0 has already failed as not above 0, so this message is for fractions such as
        // 0.5.
        if (value < 1) fail(at(path, key) + " is " + shown(value) + ", less than the 1 pixel a tile must have");
        if (value > MAX_TILE_SIZE)
            fail(at(path, key) + " is " + shown(value) + ", more than the " + shown(MAX_TILE_SIZE) + " pixels a tile may have");
        return value;
    }
    // A position or size of an object: a finite number far inside what physics can hold.
    double requireCoordinate(const Json& object, std::string_view key, const std::string& path, double lowest) const {
        const double value = requireNumber(object, key, path);
        // Phrased as "not inside" rather than "outside", so that a NaN is refused too.
        if (!(value >= lowest && value <= MAX_COORDINATE))
            fail(at(path, key) + " is " + shown(value) + ", outside the " + shown(lowest) + " to " + shown(MAX_COORDINATE) +
                 " an object may have");
        return value;
    }
    double optionalNumber(const Json& object, std::string_view key, const std::string& path, double fallback) const {
        // The fallback covers a missing key only; a null or a text under the key still fails.
        // optionalString differs here and treats null as missing.
        return object.contains(key) ? requireNumber(object, key, path) : fallback;
    }
    std::string optionalString(const Json& object, std::string_view key, const std::string& path,
                               const std::string& fallback) const {
        auto found = object.find(key);
        if (found == object.end() || found->is_null()) return fallback;
        if (!found->is_string()) fail(at(path, key) + " is not a text");
        return found->get<std::string>();
    }
    // Keeps the flip flags in the top bits: 2147483649 is tile 1 with FLIP_H_FLAG and is returned
    // whole, for decodeGid to split. The sign is tested before the unsigned read, which would turn
    // -1 into a huge number. A value written as 3.0 is not an integer to the JSON library and
    // fails.
    std::uint32_t readGid(const Json& value, const std::string& path) const {
        if (!value.is_number_integer() || (value.is_number_integer() && value.get<std::int64_t>() < 0) ||
            value.get<std::uint64_t>() > 0xFFFFFFFFull)
            fail(path + " is not a tile id (a whole number from 0 to 4294967295)");
        return static_cast<std::uint32_t>(value.get<std::uint64_t>());
    }

    // A value that is not text carries its type in the key, as a typed key written as text does.
    // A typed text that does not convert stops the read: dropped or read as false, it would
    // change the level without a word.
    void addTyped(Properties& out, std::string key, const Json& value, std::string_view type, const std::string& owner) const {
        std::string text;
        std::string suffix;
        // An empty type means the document gave none, and the kind of the JSON value decides
        // instead. The key "speed" with 5 becomes "speed[n]" with the text "5".
        if (type == "int" || type == "float" || (type.empty() && value.is_number())) {
            text = utils::valueText(value);
            suffix = "[n]";
        } else if (type == "bool" || (type.empty() && value.is_boolean())) {
            text = utils::valueText(value);
            suffix = "[b]";
        } else if (value.is_string()) {
            // Text keeps its key without a suffix, whatever other type was named for it.
            text = value.get<std::string>();
        } else {
            text = value.dump();
            suffix = "[j]";
        }
        // A key that already ends in a suffix keeps it, so "speed[n]" does not turn into
        // "speed[n][n]".
        if (!suffix.empty() && !hasTypeSuffix(key)) key += suffix;
        // Also reached by plain text whose key was written with a suffix in the editor: "speed[n]"
        // holding "fast" is checked as type n. The letter sits second from the end.
        if (hasTypeSuffix(key))
            if (auto problem = utils::typedTextProblem(text, key[key.size() - 2]))
                fail(owner + " has the property \"" + key + "\", whose value \"" + excerpt(text) + "\" " + *problem);
        out.emplace_back(std::move(key), std::move(text));
    }

    // Long texts are cut in messages.
    static std::string excerpt(const std::string& text) { return text.size() <= 40 ? text : text.substr(0, 40) + "..."; }

    // `who` names the owner in messages: "the map", "layers[2] (ground)", "layers[3].objects[0] (guard)".
    Properties readProperties(const Json& owner, const std::string& path, const std::string& who) const {
        // Reading a missing key of a const object is undefined in this JSON library, so callers
        // must check for "properties" first. Two shapes are accepted: an object of names and
        // values with the types in "propertytypes" beside it, or a list of entries with name, type
        // and value.
        const Json& props = owner["properties"];
        const std::string where = at(path, "properties");
        Properties out;
        if (props.is_null()) return out;
        if (props.is_object()) {
            const Json* types = owner.contains("propertytypes") && owner["propertytypes"].is_object() ? &owner["propertytypes"] : nullptr;
            for (auto it = props.begin(); it != props.end(); ++it) {
                std::string type;
                if (types && types->contains(it.key()) && (*types)[it.key()].is_string()) type = (*types)[it.key()].get<std::string>();
                // A text value keeps its declared type only for int, float and bool, so that "5"
                // declared as int is checked and marked as a number. Under other types, or none,
                // it stays plain text.
                addTyped(out, it.key(), it.value(), it.value().is_string() && type != "int" && type != "float" && type != "bool" ? "string" : type,
                         who);
            }
            return out;
        }
        if (!props.is_array()) fail(where + " is neither a JSON object nor a list");
        for (std::size_t i = 0; i < props.size(); ++i) {
            const Json& entry = props[i];
            const std::string entryPath = at(where, i);
            requireObject(entry, entryPath);
            const Json& name = member(entry, "name", entryPath);
            if (!name.is_string()) fail(at(entryPath, "name") + " is not a text");
            // An entry without a type counts as "string", not as unknown, so a bare number in such
            // an entry is not guessed to be one: addTyped stores it as JSON with the suffix "[j]".
            const std::string type = optionalString(entry, "type", entryPath, "string");
            const Json& value = member(entry, "value", entryPath);
            addTyped(out, name.get<std::string>(), value, type == "string" || type == "file" || type == "color" ? "string" : type, who);
        }
        return out;
    }

    // What all the layers hold together, before any of it is read: the tiles that would be
    // unpacked and the objects that would be built. Whatever is malformed here is left for the
    // reading of the layers to name.
    void checkTotals(const Json& layers, const MapData& map) const {
        // Doubles, because the sides multiplied here have not been checked yet and an integer
        // product could overflow.
        double cells = 0, objects = 0;
        // A std::function rather than auto, since the lambda calls itself for the layers of a
        // group.
        const std::function<void(const Json&)> count = [&](const Json& list) {
            if (!list.is_array()) return;
            for (const Json& layer : list) {
                if (!layer.is_object()) continue;
                if (auto group = layer.find("layers"); group != layer.end() && layer.value("type", Json()) == "group") count(*group);
                if (layer.contains("data")) {
                    // Uses the same fallback as readLayer: in a map of 100 x 50, a layer with data
                    // but no sides of its own counts as 5000 cells.
                    const auto side = [&](const char* key, int fallback) {
                        auto found = layer.find(key);
                        return found != layer.end() && found->is_number() ? found->get<double>() : fallback;
                    };
                    cells += side("width", map.width) * side("height", map.height);
                }
                if (auto list = layer.find("objects"); list != layer.end() && list->is_array()) objects += static_cast<double>(list->size());
            }
        };
        count(layers);
        if (cells > static_cast<double>(MAX_LAYER_CELLS))
            fail("the tile layers hold " + shown(cells) + " tiles together, more than the " + std::to_string(MAX_LAYER_CELLS) +
                 " a map may have");
        if (objects > static_cast<double>(MAX_OBJECTS))
            fail("the object layers hold " + shown(objects) + " objects together, more than the " + std::to_string(MAX_OBJECTS) +
                 " a map may have");
    }

    void readLayers(const Json& list, const std::string& path, const MapData& map, std::vector<LayerData>& out) {
        if (!list.is_array()) fail(path + " is not a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& layer = list[i];
            const std::string lp = at(path, i);
            requireObject(layer, lp);
            const std::string type = optionalString(layer, "type", lp, "");
            // A group gives its children in its own place and leaves no entry itself: ground, a
            // group of a and b, then top are read as ground, a, b, top. The name and properties of
            // the group are not carried over. The path still shows the nesting, as in
            // "layers[1].layers[0]".
            if (type == "group") {
                readLayers(member(layer, "layers", lp), at(lp, "layers"), map, out);
                continue;
            }
            out.push_back(readLayer(layer, lp, map));
        }
    }

    LayerData readLayer(const Json& layer, const std::string& lp, const MapData& map) {
        LayerData out;
        out.name = optionalString(layer, "name", lp, "");
        if (layer.contains("properties")) out.properties = readProperties(layer, lp, lp + " (" + out.name + ")");
        // Catches a layer in chunks even when the document does not set "infinite", which is all
        // that readMap looks at.
        if (layer.contains("chunks")) fail(lp + " (" + out.name + ") holds chunks of an infinite map, which are not supported");
        if (layer.contains("data")) {
            // The sides are taken only along with tile data. They must be set before
            // readLayerData, which works out the expected number of cells from them.
            out.width = layer.contains("width") ? requireInt(layer, "width", lp) : map.width;
            out.height = layer.contains("height") ? requireInt(layer, "height", lp) : map.height;
            // Each side is compared by itself, so a layer may be smaller than the map but not
            // wider or higher, even if its cell count would fit.
            if (out.width > map.width || out.height > map.height)
                fail(lp + " (" + out.name + ") is " + std::to_string(out.width) + " x " + std::to_string(out.height) +
                     " tiles, larger than the map");
            out.data = readLayerData(layer, lp, out);
        }
        if (layer.contains("objects")) {
            const Json& objects = layer["objects"];
            if (!objects.is_array()) fail(at(lp, "objects") + " is not a list");
            // Done before the loop so that an empty object list is still present, unlike that of a
            // layer without "objects".
            out.objects.emplace();
            out.objects->reserve(objects.size());
            for (std::size_t i = 0; i < objects.size(); ++i) out.objects->push_back(readObject(objects[i], at(at(lp, "objects"), i)));
        }
        return out;
    }

    // Returns exactly width x height ids with their flags still in them, from either encoding.
    // `out` must already have its name and sides.
    std::vector<std::uint32_t> readLayerData(const Json& layer, const std::string& lp, const LayerData& out) const {
        const std::size_t cells = static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height);
        const std::string dp = at(lp, "data");
        const std::string encoding = optionalString(layer, "encoding", lp, "csv");
        std::vector<std::uint32_t> gids;
        if (encoding == "base64") {
            const std::string compression = optionalString(layer, "compression", lp, "");
            if (!compression.empty() && compression != "zlib" && compression != "gzip")
                fail(dp + " (" + out.name + ") is compressed with " + compression +
                     ", which is not supported; save the layer as CSV, Base64, or Base64 with zlib or gzip");
            const Json& text = layer["data"];
            if (!text.is_string()) fail(dp + " is not Base64 text");
            std::string bytes = decodeBase64(text.get<std::string>(), dp);
            if (!compression.empty()) {
                // The limit keeps a small packed text from growing without bound. It is one byte
                // above the exact size, 401 for 100 cells, so data that runs over is not mistaken
                // for a full layer.
                auto unpacked = platform::inflate(bytes, cells * 4 + 1);
                if (!unpacked) fail(dp + " (" + out.name + ") cannot be unpacked: " + unpacked.error());
                bytes = std::move(unpacked).value();
            }
            if (bytes.size() % 4 != 0) fail(dp + " does not hold whole 32-bit tile ids");
            for (std::size_t i = 0; i < bytes.size(); i += 4) {
                std::uint32_t gid = 0;
                // Ids are stored lowest byte first, so the loop starts at the last: 05 00 00 80
                // gives 0x80000005, tile 5 with FLIP_H_FLAG. The cast to unsigned char stops a
                // byte of 0x80 or more from being sign-extended over the rest.
                for (int b = 3; b >= 0; --b) gid = (gid << 8) | static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(b)]);
                gids.push_back(gid);
            }
        } else if (encoding == "csv") {
            const Json& list = layer["data"];
            if (!list.is_array()) fail(dp + " is not a list of tile ids");
            gids.reserve(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) gids.push_back(readGid(list[i], at(dp, i)));
        } else {
            fail(at(lp, "encoding") + " \"" + encoding + "\" is not supported");
        }
        // Both encodings meet at this check: a layer of 3 x 2 must have 6 ids, no more and no
        // fewer.
        if (gids.size() != cells)
            fail(dp + " (" + out.name + ") holds " + std::to_string(gids.size()) + " tiles, not width x height = " +
                 std::to_string(cells));
        return gids;
    }

    // Each character adds 6 bits, and a byte leaves as soon as 8 are there. Padding, spaces and
    // line breaks are skipped, and fewer than 8 bits left at the end are dropped: "AQ==" holds 12
    // bits and gives the single byte 1.
    std::string decodeBase64(const std::string& text, const std::string& path) const {
        auto value = [](char c) -> int {
            if (c >= 'A' && c <= 'Z') return c - 'A';
            if (c >= 'a' && c <= 'z') return c - 'a' + 26;
            if (c >= '0' && c <= '9') return c - '0' + 52;
            if (c == '+') return 62;
            if (c == '/') return 63;
            return -1;
        };
        std::string out;
        int bits = 0, buffer = 0;
        for (char c : text) {
            if (c == '=' || c == '\n' || c == '\r' || c == ' ') continue;
            const int v = value(c);
            if (v < 0) fail(path + " is not valid Base64");
            // Spent bits are not cleared; they move up and out at the top, and the mask below cuts
            // out the eight that are wanted.
            buffer = (buffer << 6) | v;
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
            }
        }
        return out;
    }

    ObjectData readObject(const Json& object, const std::string& op) const {
        requireObject(object, op);
        if (object.contains("template")) fail(op + " uses an object template, which is not supported; detach it in the editor");
        ObjectData out;
        out.name = optionalString(object, "name", op, "");
        out.type = optionalString(object, "type", op, "");
        // The kind of an object may stand under either key, so "class" is tried when "type" is
        // missing or empty.
        if (out.type.empty()) out.type = optionalString(object, "class", op, "");
        out.x = requireCoordinate(object, "x", op, -MAX_COORDINATE);
        out.y = requireCoordinate(object, "y", op, -MAX_COORDINATE);
        // A position may be negative, a size may not. A missing size leaves the default of
        // ObjectData.
        if (object.contains("width")) out.width = requireCoordinate(object, "width", op, 0);
        if (object.contains("height")) out.height = requireCoordinate(object, "height", op, 0);
        if (object.contains("gid")) out.gid = readGid(object["gid"], at(op, "gid"));
        if (object.contains("polyline")) {
            const Json& points = object["polyline"];
            const std::string pp = at(op, "polyline");
            if (!points.is_array()) fail(pp + " is not a list");
            out.polyline.emplace();
            for (std::size_t i = 0; i < points.size(); ++i) {
                requireObject(points[i], at(pp, i));
                // Points are stored as written; the object's own x and y are not added.
                out.polyline->push_back({requireCoordinate(points[i], "x", at(pp, i), -MAX_COORDINATE),
                                         requireCoordinate(points[i], "y", at(pp, i), -MAX_COORDINATE)});
            }
        }
        if (object.contains("properties")) out.properties = readProperties(object, op, op + " (" + out.name + ")");
        return out;
    }

    TilesetData readTilesetEntry(const Json& entry, const std::string& tp) {
        requireObject(entry, tp);
        // Taken from the map's entry even for an external tileset, because the number says where
        // the set stands in this map's ids.
        const double firstgid = requireNumber(entry, "firstgid", tp);
        if (firstgid < 1 || firstgid != std::floor(firstgid)) fail(at(tp, "firstgid") + " must be a whole number of at least 1");
        TilesetData out;
        if (entry.contains("source")) {
            const Json& source = entry["source"];
            if (!source.is_string()) fail(at(tp, "source") + " is not a text");
            ExternalTileset external = loader_(source.get<std::string>());
            // The second Reader has the external document's label and starts with an empty path,
            // so its messages point into that document rather than into the map.
            Reader inner(external.label, loader_);
            // Calls readTileset and not readTilesetEntry, so a "source" inside the external
            // document is not followed and loading goes one step deep.
            out = inner.readTileset(external.document, "");
            out.imageFolder = external.folder;
        } else {
            out = readTileset(entry, tp);
        }
        // Set last, because both branches above replace `out` as a whole.
        out.firstgid = static_cast<std::uint32_t>(firstgid);
        return out;
    }

    // `tp` is empty for an external document, and the messages then say "the tileset". Terrains,
    // tiles and Wang sets must be read in this order, since readWangSets counts on from the
    // terrains and adds to the corners already there.
    TilesetData readTileset(const Json& ts, const std::string& tp) const {
        requireObject(ts, tp.empty() ? "the tileset" : tp);
        TilesetData out;
        out.name = optionalString(ts, "name", tp, "");
        if (!ts.contains("image"))
            fail((tp.empty() ? "the tileset" : tp) + " (" + out.name +
                 ") has no image: tilesets of separate images are not supported, only one picture cut into tiles");
        out.image = optionalString(ts, "image", tp, "");
        // Needed besides the check for the key, since a null image is read as an empty text.
        if (out.image.empty()) fail(at(tp, "image") + " is empty");
        out.imagewidth = requirePositive(ts, "imagewidth", tp);
        out.imageheight = requirePositive(ts, "imageheight", tp);
        out.tilewidth = requireTileSize(ts, "tilewidth", tp);
        out.tileheight = requireTileSize(ts, "tileheight", tp);
        out.margin = optionalNumber(ts, "margin", tp, 0);
        out.spacing = optionalNumber(ts, "spacing", tp, 0);
        if (out.margin < 0 || out.spacing < 0) fail((tp.empty() ? "the tileset" : tp) + " has a negative margin or spacing");
        if (ts.contains("tileproperties")) {
            const Json& all = ts["tileproperties"];
            if (!all.is_object()) fail(at(tp, "tileproperties") + " is not a JSON object");
            for (auto it = all.begin(); it != all.end(); ++it) {
                const int id = localId(it.key(), at(tp, "tileproperties"));
                // readProperties expects an owner with "properties" and "propertytypes" in it, so
                // the tile's entries from the two separate tables are put together in such an
                // object.
                Json holder = Json::object();
                holder["properties"] = it.value();
                if (ts.contains("tilepropertytypes") && ts["tilepropertytypes"].contains(it.key()))
                    holder["propertytypes"] = ts["tilepropertytypes"][it.key()];
                const std::string where = at(at(tp, "tileproperties"), it.key());
                Properties props = readProperties(holder, where, where);
                Properties& target = out.tileproperties[id];
                // Appended, not replaced: the same tile may have properties in "tiles" too, and
                // readTileRecord adds those after these. Duplicate names are kept.
                target.insert(target.end(), props.begin(), props.end());
            }
        }
        if (ts.contains("terrains")) {
            const Json& list = ts["terrains"];
            if (!list.is_array()) fail(at(tp, "terrains") + " is not a list");
            for (std::size_t i = 0; i < list.size(); ++i) out.terrains.push_back(readTerrain(list[i], at(at(tp, "terrains"), i)));
        }
        if (ts.contains("tiles")) readTiles(ts["tiles"], at(tp, "tiles"), out);
        if (ts.contains("wangsets")) readWangSets(ts["wangsets"], at(tp, "wangsets"), out);
        return out;
    }

    // Accepts a key only when the whole of it is a number: for "12a" stoi stops after 2 of 3
    // characters. An empty, non-numeric or too large key makes stoi throw, which leaves the id at
    // -1 and ends in the same message.
    int localId(const std::string& key, const std::string& path) const {
        std::size_t used = 0;
        int id = -1;
        try {
            id = std::stoi(key, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != key.size() || id < 0) fail(path + " has the key \"" + key + "\", which is not a tile index");
        return id;
    }

    // Also reads the colours of a Wang set, of which only the name and the properties are wanted.
    TerrainData readTerrain(const Json& terrain, const std::string& path) const {
        requireObject(terrain, path);
        TerrainData out;
        out.name = optionalString(terrain, "name", path, "");
        if (terrain.contains("properties")) out.properties = readProperties(terrain, path, path + " (" + out.name + ")");
        return out;
    }

    // Adds one tile's properties and corners to the tileset; both shapes of "tiles" end up here.
    void readTileRecord(int id, const Json& tile, const std::string& path, TilesetData& out) const {
        requireObject(tile, path);
        if (tile.contains("image")) fail(path + " has a picture of its own: tilesets of separate images are not supported");
        if (tile.contains("properties")) {
            Properties props = readProperties(tile, path, path);
            Properties& target = out.tileproperties[id];
            target.insert(target.end(), props.begin(), props.end());
        }
        if (tile.contains("terrain")) {
            const Json& corners = tile["terrain"];
            // The four follow the corner order of tile_flags.h, top-left, top-right, bottom-left,
            // bottom-right, the same one that CORNER_PLACES produces for Wang sets.
            if (!corners.is_array() || corners.size() != 4) fail(at(path, "terrain") + " is not a list of four terrain indices");
            TerrainCorners terrain{};
            for (std::size_t c = 0; c < 4; ++c) {
                if (!corners[c].is_number_integer()) fail(at(at(path, "terrain"), c) + " is not a whole number");
                terrain[c] = corners[c].get<int>();
            }
            out.tileTerrains[id] = terrain;
        }
    }

    void readTiles(const Json& tiles, const std::string& path, TilesetData& out) const {
        // The object shape has the tile index as its key, the list shape as the "id" of each
        // record.
        if (tiles.is_object()) {
            for (auto it = tiles.begin(); it != tiles.end(); ++it) readTileRecord(localId(it.key(), path), it.value(), at(path, it.key()), out);
            return;
        }
        if (!tiles.is_array()) fail(path + " is neither a JSON object nor a list");
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const std::string tp = at(path, i);
            // Checked before "id" is looked up, so that an entry of the wrong kind is reported as
            // that and not as a missing id.
            requireObject(tiles[i], tp);
            readTileRecord(requireInt(tiles[i], "id", tp), tiles[i], tp, out);
        }
    }

    // Corner colours sit at the odd places of `wangid` (top-right, bottom-right, bottom-left,
    // top-left), numbered from 1; each set's colours follow the terrains read before it.
    void readWangSets(const Json& sets, const std::string& path, TilesetData& out) const {
        if (!sets.is_array()) fail(path + " is not a list");
        for (std::size_t s = 0; s < sets.size(); ++s) {
            const Json& set = sets[s];
            const std::string sp = at(path, s);
            requireObject(set, sp);
            // Taken before this set's colours are added, so it is the index that the set's colour
            // 1 will get.
            const int offset = static_cast<int>(out.terrains.size());
            if (set.contains("colors")) {
                const Json& colors = set["colors"];
                if (!colors.is_array()) fail(at(sp, "colors") + " is not a list");
                for (std::size_t c = 0; c < colors.size(); ++c) out.terrains.push_back(readTerrain(colors[c], at(at(sp, "colors"), c)));
            }
            // Counts this set's colours alone, so a tile cannot name a colour of another set by a
            // number that is too high.
            const int colorCount = static_cast<int>(out.terrains.size()) - offset;
            // The colours stay in the terrain list even when no tile uses them.
            if (!set.contains("wangtiles")) continue;
            const Json& wangTiles = set["wangtiles"];
            if (!wangTiles.is_array()) fail(at(sp, "wangtiles") + " is not a list");
            for (std::size_t t = 0; t < wangTiles.size(); ++t) {
                const std::string wp = at(at(sp, "wangtiles"), t);
                requireObject(wangTiles[t], wp);
                const int id = requireInt(wangTiles[t], "tileid", wp);
                const Json& wangId = member(wangTiles[t], "wangid", wp);
                if (!wangId.is_array() || wangId.size() != 8) fail(at(wp, "wangid") + " is not a list of eight colours");
                static constexpr std::size_t CORNER_PLACES[4] = {7, 1, 5, 3};  // TL, TR, BL, BR
                // Starts a new tile with -1, no terrain, on all corners. A tile that already has
                // corners, from "terrain" or an earlier set, keeps them except where this set
                // gives a colour.
                auto [slot, added] = out.tileTerrains.try_emplace(id, TerrainCorners{-1, -1, -1, -1});
                (void)added;
                for (std::size_t c = 0; c < 4; ++c) {
                    const Json& color = wangId[CORNER_PLACES[c]];
                    if (!color.is_number_integer()) fail(at(at(wp, "wangid"), CORNER_PLACES[c]) + " is not a whole number");
                    const int number = color.get<int>();
                    if (number < 0 || number > colorCount)
                        fail(at(at(wp, "wangid"), CORNER_PLACES[c]) + " names colour " + std::to_string(number) +
                             ", which the set does not have");
                    // 0 means no colour and leaves the corner alone. With 2 terrains read before
                    // the set, its colour 3 becomes index 2 + 3 - 1 = 4.
                    if (number > 0) slot->second[c] = offset + number - 1;
                }
            }
        }
    }

    // The editor's other JSON files say what they are; a project file has its folders instead.
    void refuseOtherTiledFiles(const Json& doc) const {
        // A missing "type" or one that is not text is let through here; such a document is then
        // judged by its sizes and layers.
        const std::string type = doc.contains("type") && doc["type"].is_string() ? doc["type"].get<std::string>() : "";
        if (type == "tileset" || type == "template") fail("is a Tiled " + type + ", not a map");
        if (!doc.contains("layers") && doc.contains("folders")) fail("is a Tiled project file, not a map");
    }

    std::string label_;
    // Held by reference, so the loader must outlive the Reader.
    const TilesetLoader& loader_;
};

}  // namespace

// The Reader lives for this one call and keeps nothing afterwards. Errors thrown by the loader are
// not caught here and reach the caller as they are.
MapData readTiledMap(const platform::Json& document, const std::string& label, const TilesetLoader& loadTileset) {
    return Reader(label, loadTileset).readMap(document);
}

}  // namespace map

/*
 * Builds a level's map from its file, converts between its coordinate systems, looks up tiles and
 * takes everything down again. Construction fills in missing parameters, loads the data, creates
 * tilesets and layers, and derives collision blocks and path counters from the terrain the layers
 * wrote; the frame listener is attached last, once all that exists. Layers, sets and the tile grid
 * refer to each other by plain pointers, so the order of building and of destroying matters.
 */
#include "scripts/map/map.h"

#include <atomic>
#include <cmath>
#include <stdexcept>

#include "scripts/components/image.h"
#include "scripts/globals.h"
#include "scripts/map/map_text.h"
#include "scripts/utils/log.h"

namespace map {

namespace {

using utils::log;

std::shared_ptr<components::AbsoluteLayout> layoutIn(const components::ComponentPtr& parent) {
    components::LayoutParams params;
    params.parent = parent;
    params.left = 0;
    params.top = 0;
    return components::AbsoluteLayout::create(params);
}

std::shared_ptr<components::Rectangle> rectangleIn(const components::ComponentPtr& parent, double width, double height,
                                                   const utils::ColorList& color) {
    components::RectangleParams params;
    params.parent = parent;
    params.width = width;
    params.height = height;
    params.left = 0;
    params.top = 0;
    params.color = color;
    return components::Rectangle::create(params);
}

bool debugPhysics() { return Globals::isDebugOn(&Globals::DebugFlags::physics); }

// An identity, not state: it only ever grows, so no two maps of a run share a number.
std::uint64_t nextGeneration() {
    // Relaxed order is enough because only the uniqueness of the number matters. The first map
    // gets 1, so 0 is never handed out.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

// Defaults are written into the caller's own params object, which the map goes on using by
// reference.
Map::Map(MapParams& p) : params(p), generation(nextGeneration()) {
    if (!params.directory) params.directory = "";
    if (!params.format) params.format = "json";
    if (!params.tilesize) params.tilesize = 64;
    if (!params.defaultLayerName) params.defaultLayerName = "default";
    if (!params.collisionFilters) params.collisionFilters = [](const std::string&) { return std::nullopt; };
    if (!params.physics) throw std::invalid_argument("You must pass a physics world into the map.");
    physicsRegistry.setWorld(params.physics);
    // Any other format is only logged: construction completes, but source, data and mapLayout stay
    // null.
    if (*params.format == "json") {
        build();
    } else {
        log.error("Only json data is supported at this time");
    }
    // The subscription is the map's own and ends with it, so the listener never outlives it.
    if (params.frames) frameListener_ = params.frames([this] { frame(); });
}

Map::~Map() { destroy(); }

// The order is binding: dimensions and the tile grid are needed by the layers, tilesets must be
// there before a layer resolves its tile ids, and the collision and pathfinding steps come after
// the layers have written their terrain.
void Map::build() {
    source = std::make_unique<JsonMap>(params.filename, *params.directory);
    data = &source->getData();
    for (const auto& [key, value] : data->properties) properties.put(key, utils::Value(value));

    const double tilesize = *params.tilesize;
    // With a tilesize of 64 and 32-pixel tiles in the file the scale is 2, and each terrain cell
    // measures 32 map units.
    dimensions.scale = tilesize / data->tilewidth;
    dimensions.tileWidth = dimensions.tileHeight = tilesize;
    dimensions.terrainWidth = dimensions.terrainHeight = tilesize / 2;
    dimensions.columns = data->width;
    dimensions.rows = data->height;
    dimensions.width = tilesize * data->width;
    dimensions.height = tilesize * data->height;
    tilesByLocation.resize(dimensions.rows, dimensions.columns);

    // The tileset data is moved into the map's own objects, so the emptied entries left in the
    // file data are cleared.
    for (TilesetData& tileset : data->tilesets) tilesets.push_back(std::make_unique<Tileset>(std::move(tileset)));
    data->tilesets.clear();

    mapLayout = layoutIn(params.parent);
    background = rectangleIn(mapLayout, dimensions.width, dimensions.height, {255, 0, 255});
    background->setAlpha(debugPhysics() ? 0.0001 : 0);
    buildLayers();
    startPhysics();
    initCollisionMaps();
    initPathfindingMaps();
}

void Map::buildLayers() {
    for (std::size_t i = 0; i < data->layers.size(); ++i) {
        LayerData& layerData = data->layers[i];
        // Layers without tile data are skipped but still use up an index, so the keys of layers
        // follow the file and may have gaps.
        if (!layerData.data) continue;
        LayerDisplay display;
        display.layout = layoutIn(mapLayout);
        display.background = rectangleIn(display.layout, dimensions.width, dimensions.height, {255, 255, 0, 128});
        display.background->setVisible(false);
        const int index = static_cast<int>(i);
        // When two tile layers share a name, ignoring case, the later one replaces the earlier in
        // the lookup; both stay in layers.
        levelLookup[lowerCase(layerData.name)] = index;
        layers[index] = std::make_unique<Layer>(*this, layerData, std::move(display));
    }
    // Created after the layouts of all tile layers, so it comes last among the children made here.
    overlayLayout = layoutIn(mapLayout);
}

void Map::startPhysics() {
    platform::PhysicsWorld& world = *params.physics;
    world.start();
    world.setGravity(0, 0);
    if (world.pixelsPerMetre() != 200) world.setPixelsPerMetre(200);
    world.setContinuous(false);
    world.setReportCollisionsInContentCoordinates(true);
    world.setDrawMode(debugPhysics() ? platform::DrawMode::hybrid : platform::DrawMode::normal);
}

std::optional<int> Map::layerIndex(const std::string& layerName) const {
    auto found = levelLookup.find(lowerCase(layerName));
    if (found == levelLookup.end()) return std::nullopt;
    return found->second;
}

LayerSet& Map::layerSet(const std::string& name) {
    auto found = layerSets.find(lowerCase(name));
    if (found == layerSets.end()) throw std::out_of_range("The map has no layer set [" + name + "].");
    return *found->second;
}

std::shared_ptr<components::AbsoluteLayout> Map::getLayerLayout(const std::string& layerName) const {
    const auto index = layerIndex(layerName);
    if (!index) return nullptr;
    return layers.at(*index)->display.layout;
}

platform::Point Map::screenToMapCoordinates(double x, double y) const { return mapLayout->toLocalCoordinates(x, y); }
platform::Point Map::mapToScreenCoordinates(double x, double y) const { return mapLayout->toGlobalCoordinates(x, y); }

CollisionTile Map::mapToCollisionTileCoordinates(double x, double y) const {
    // Rounding down matters left of or above the map: with 32-unit cells, x = -10 gives column -1,
    // where a plain cast would give 0. x = 100 gives column 3.
    return {static_cast<int>(std::floor(x / dimensions.terrainWidth)), static_cast<int>(std::floor(y / dimensions.terrainHeight))};
}

platform::Point Map::collisionTileToMapCoordinates(int column, int row) const {
    // Returns the centre of the cell, 112 for column 3 with 32-unit cells, so converting the
    // result back yields the same cell.
    return {(column + 0.5) * dimensions.terrainWidth, (row + 0.5) * dimensions.terrainHeight};
}

CollisionTile Map::screenToCollisionTileCoordinates(double x, double y) const {
    const platform::Point p = screenToMapCoordinates(x, y);
    return mapToCollisionTileCoordinates(p.x, p.y);
}

platform::Point Map::collisionTileToScreenCoordinates(int column, int row) const {
    const platform::Point p = collisionTileToMapCoordinates(column, row);
    return mapToScreenCoordinates(p.x, p.y);
}

const Tileset* Map::tilesetOf(std::uint32_t id) const {
    const Tileset* best = nullptr;
    // If several tilesets claim the id, the one with the highest first id wins; getTile makes the
    // same choice.
    for (const auto& tileset : tilesets)
        if (tileset->contains(id) && (!best || tileset->firstgid() > best->firstgid())) best = tileset.get();
    return best;
}

std::shared_ptr<const TileInfo> Map::getTile(std::uint32_t gid) {
    // Flip flags are stripped before the lookup, so all orientations of a tile share one cached
    // entry. Its gid has no flags either; a caller that needs the orientation must keep its own
    // id.
    const std::uint32_t id = decodeGid(gid).id;
    if (auto cached = tiles.find(id); cached != tiles.end()) return cached->second;
    Tileset* tileset = nullptr;
    for (const auto& candidate : tilesets)
        if (candidate->contains(id) && (!tileset || candidate->firstgid() > tileset->firstgid())) tileset = candidate.get();
    if (!tileset) return nullptr;  // each caller says where in the map the id stands
    auto info = std::make_shared<TileInfo>(tileset->getTile(id));
    info->gid = id;
    tiles.emplace(id, info);
    return info;
}

std::shared_ptr<components::ComponentAPI> Map::getTileImage(std::uint32_t gid) {
    auto info = getTile(gid);
    if (!info)
        throw std::runtime_error(source->path() + ": no tileset holds the tile id " + std::to_string(decodeGid(gid).id));
    components::ImageParams p;
    p.sheet = info->imageSheet;
    p.frame = info->frameIndex;
    p.width = dimensions.tileWidth;
    p.height = dimensions.tileHeight;
    return components::Image::create(p);
}

void Map::pause() { params.physics->pause(); }
void Map::resume() { params.physics->resume(); }

void Map::tick(int tickNbr) {
    worldTick = tickNbr;
    // Sorting on even ticks only halves the work, at the price of a sprite order that can be one
    // tick old.
    if (tickNbr % 2 == 0) depthSort();
}

// May be called early by hand and again by the destructor; the flag turns the second call into a
// no-op.
void Map::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Dropped first, so that no frame step runs on a map that is partly taken down.
    frameListener_.reset();
    if (params.timers)
        for (platform::TimerHandle timer : debugTimers_) params.timers->cancel(timer);
    debugTimers_.clear();
    // Bodies are removed while the layer sets, which own the collision blocks, still exist.
    physicsRegistry.removeAllPhysicsBodies();
    if (params.physics) params.physics->pause();
    tilePool.destroy();
    sprites = {};
    // Layers point into their sets without owning them, so they are cleared before the sets.
    layers.clear();
    layerSets.clear();
    tiles.clear();
    tilesets.clear();
    tilesByLocation.resize(0, 0);
    culling = {};
}

}  // namespace map

#pragma once
// A level's tile map: built from its Tiled file, it holds the display layouts of the tile layers,
// the tile records and their pool, the layer sets with their terrain, collision blocks and walk
// and fly counters, the registry of the physics bodies and joints it owns, and the sprites it
// hosts. Its frame step culls tiles and sprites around the camera's view.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/subscription.h"
#include "platform/physics/physics_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/timer/timers.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/rectangle.h"
#include "scripts/map/collision_blocks.h"
#include "scripts/map/culling.h"
#include "scripts/map/json_data.h"
#include "scripts/map/layer.h"
#include "scripts/map/layer_set.h"
#include "scripts/map/map_object.h"
#include "scripts/map/physics_registry.h"
#include "scripts/map/sprite_host.h"
#include "scripts/map/tilepool.h"
#include "scripts/map/tileset.h"
#include "scripts/utils/tree.h"

namespace map {

using FrameSource = std::function<platform::Subscription(std::function<void()>)>;
using CollisionFilterLookup = std::function<std::optional<platform::CollisionFilter>(const std::string& group)>;

struct MapParams {
    std::string filename;                       // required, relative to directory
    std::optional<std::string> directory;       // a folder under the resource root; default the root
    std::optional<std::string> format;          // "json", the only one read
    std::optional<double> tilesize;             // default 64
    std::optional<std::string> defaultLayerName;  // default "default"
    components::ComponentPtr parent;            // where the root layout goes
    CollisionFilterLookup collisionFilters;     // default: no group known
    platform::PhysicsWorld* physics = nullptr;  // required: the level's world
    FrameSource frames;                         // the per-frame event; unset: the caller steps frames
    ViewportSource viewport;                    // the camera's view; unset or empty: no camera yet
    platform::Timers* timers = nullptr;         // outlives the map; removes willCollide's debug drawing (unset: none drawn)
};

struct MapDimensions {
    double scale = 1;
    double tileWidth = 64, tileHeight = 64;
    double terrainWidth = 32, terrainHeight = 32;
    double width = 0, height = 0;
    int columns = 0, rows = 0;  // the map's size in tiles
};

struct CollisionTile {
    int x = 0, y = 0;  // column, row
    bool operator==(const CollisionTile&) const = default;
};

inline constexpr const char* UNWALKABLE = "canWalk";
inline constexpr const char* UNFLYABLE = "canFly";

struct PathfindingParams {
    std::string collisionGroup = UNWALKABLE;
    std::string layerSetName = "default";
};

struct WillCollideParams {
    std::string collisionGroup = UNWALKABLE;
    std::string layerSet = "default";
    // Asks with the neighbourhood paths keep from terrain rather than the cell alone.
    bool pathfinding = false;
    // Draws each tile asked about, green when free and red when blocked, for `time` ms.
    bool debug = false;
    double time = 2000;
};

// A rectangle that doors and pistons block in the collision and pathfinding maps.
struct CollisionConfig {
    std::optional<double> left, top, width, height;  // map units, all required
    std::vector<std::string> collisionGroups{UNWALKABLE, UNFLYABLE};
    std::string layerSetName = "default";
    auto operator<=>(const CollisionConfig&) const = default;
};

class Map {
public:
    // Reads and builds the map (MapFormatError naming the file on a broken map); completes
    // `params` in place and keeps it, so it must outlive the map.
    explicit Map(MapParams& params);
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    std::vector<MapObject> getObjects();
    MapDimensions getDimensions() const { return dimensions; }
    const std::shared_ptr<components::AbsoluteLayout>& getMapLayout() const { return mapLayout; }
    // The layout of the tile layer of that name, any case; nullptr when there is none.
    std::shared_ptr<components::AbsoluteLayout> getLayerLayout(const std::string& layerName = "default") const;
    // The index of the tile layer of that name in the file, any case.
    std::optional<int> layerIndex(const std::string& layerName) const;

    platform::Point screenToMapCoordinates(double x, double y) const;
    platform::Point mapToScreenCoordinates(double x, double y) const;
    CollisionTile mapToCollisionTileCoordinates(double x, double y) const;
    platform::Point collisionTileToMapCoordinates(int column, int row) const;
    CollisionTile screenToCollisionTileCoordinates(double x, double y) const;
    platform::Point collisionTileToScreenCoordinates(int column, int row) const;

    // The cached tile info of the id (flags ignored), or nullptr when no tileset holds it.
    std::shared_ptr<const TileInfo> getTile(std::uint32_t gid);
    const Tileset* tilesetOf(std::uint32_t id) const;
    // A picture of the tile's frame at the map's tile size, unflipped and untinted;
    // std::runtime_error naming the map when no tileset holds the id.
    std::shared_ptr<components::ComponentAPI> getTileImage(std::uint32_t gid);

    void pause();
    void resume();
    // Keeps the world tick; on even ticks the sprites are depth sorted.
    void tick(int tickNbr);
    // Runs the culling step; the frame listener calls it on every platform frame.
    void frame();
    void destroy();

    // Hosting sprites. addSprite throws std::runtime_error when the sprite's layer (or, for a
    // sprite naming none, the default layer) does not exist, and the rotatable assertion when
    // the entity names a rotatable with bodies that the sprite lacks; whatever it throws, nothing
    // of the sprite stays on the map.
    void addSprite(MapSprite& sprite);
    void removeSprite(MapSprite& sprite);
    void moveRotatableToTop(MapSprite& sprite, const std::string& rotatableName);
    bool canPlace(const MapSprite& sprite, double x, double y) const;
    void updateSprite(MapSprite& sprite);
    // Shows or hides the sprite and its rotatables with bodies; clears graphicsCulled.
    void setSpriteVisibility(MapSprite& sprite, bool visible);
    // Wakes or stops the sprite's bodies; clears physicsCulled and stamps the world tick.
    void setSpritePhysicsBodyIsActive(MapSprite& sprite, bool active = true);
    const CullingInfo* cullingInfo(MapSprite& sprite) const;

    // The blocker counters of a set and group (names in any case), built on the first request.
    leapwise::WalkabilityMap& getPathfindingMap(const PathfindingParams& params = {});
    // Whether any of the collision tiles is blocked in the set's static terrain of the group and
    // its visible subsets'; nothing when none of them has terrain of that group.
    std::optional<bool> willCollide(const std::vector<CollisionTile>& tiles, const WillCollideParams& params = {});
    // Removes a destroyed tile's blocks and frees its cells for good.
    void destroyTile(DestructableTileProperties& tile);
    // Blocking is counted per rectangle: a cell is free once no rectangle added blocks it.
    // std::invalid_argument for a config without its rectangle.
    void addManualCollision(const CollisionConfig& config);
    void removeManualCollision(const CollisionConfig& config);

    // The set of that name, any case; std::out_of_range when there is none.
    LayerSet& layerSet(const std::string& name);

    // A terrain block's pre-collision filter: disables the contact when the filter lets the
    // other body through.
    void applyTerrainFilter(const CollisionBlock& block, const std::string& filter, const utils::Value& parameter,
                            platform::PreCollisionEvent& event);

    // Subsets of a set ("default" when only the subset is given), names in any case.
    void showLayerSubset(const std::string& set, const std::string& subset);
    void hideLayerSubset(const std::string& set, const std::string& subset);
    void showLayerSubset(const std::string& subset) { showLayerSubset("default", subset); }
    void hideLayerSubset(const std::string& subset) { hideLayerSubset("default", subset); }

    MapParams& params;
    // A number no other map of this run has had: what outlives a map (the shared path planner)
    // tells it from a later one, which may be built at the same address.
    const std::uint64_t generation;
    std::unique_ptr<JsonMap> source;
    MapData* data = nullptr;
    utils::Tree properties;
    MapDimensions dimensions;
    std::vector<std::unique_ptr<Tileset>> tilesets;
    std::map<std::uint32_t, std::shared_ptr<const TileInfo>> tiles;
    std::shared_ptr<components::AbsoluteLayout> mapLayout;
    std::shared_ptr<components::Rectangle> background;
    std::map<int, std::unique_ptr<Layer>> layers;  // by file layer index
    std::map<std::string, int> levelLookup;         // lower-case name to file layer index
    std::shared_ptr<components::AbsoluteLayout> overlayLayout;
    std::map<std::string, std::unique_ptr<LayerSet>> layerSets;
    TileGrid tilesByLocation;
    TilePool tilePool;
    static constexpr int cullingPadding = 3;
    int frameNbr = 0;
    int worldTick = 0;
    CullingState culling;
    PhysicsRegistry physicsRegistry;
    SpriteRegistry sprites;

private:
    void build();
    void buildLayers();
    void startPhysics();
    void setLayerSubsetVisible(const std::string& set, const std::string& subset, bool visible);
    void depthSort();
    void initCollisionMaps();
    void scanCollisionMap(LayerRecord& record, const std::string& group, CollisionMap& cells, bool destructable);
    std::shared_ptr<CollisionBlock> makeTerrainCollisionObject(const std::string& group, CollisionMap& cells, int row,
                                                              int column, bool destructable, bool visible);
    void initPathfindingMaps();
    void countPass(leapwise::WalkabilityMap& counters, const CollisionMap* cells, bool destructable, int increment);
    void fiveCellUpdate(leapwise::WalkabilityMap& counters, int row, int column, int increment);
    bool isCounted(const LayerRecord& record, const LayerSet& set) const;
    void cullSprites(const VisibleArea& area);
    void registerSpriteBody(MapSprite& sprite);
    void registerRotatableBodies(MapSprite& sprite, Layer& layer);

    void manualCollision(const CollisionConfig& config, int increment);
    // The debug drawing of a manual collision: its exact rectangle over the map, blue.
    std::shared_ptr<components::Rectangle> manualCollisionRectangle(const CollisionConfig& config);

    std::map<CollisionConfig, int> manualOwners_;
    std::vector<platform::TimerHandle> debugTimers_;  // rectangles added and not yet removed
    platform::Subscription frameListener_;
    bool destroyed_ = false;
};

}  // namespace map

// The map's frame step: tile culling around the camera's view and, two frames after each, the
// hiding and sleeping of the sprites outside the culled area. Culling undoes only what it did:
// a sprite hidden or stopped by anyone else stays so.
#include <stdexcept>

#include "scripts/map/map.h"

namespace map {

namespace {

void missingRotatable(const MapSprite& sprite, const std::string& rotatable) {
    throw std::runtime_error("The sprite [" + sprite.getName() + "] is missing the rotatable [" + rotatable +
                             "] defined in its entity.");
}

// The composites of the rotatables that have bodies of their own (they stand outside the sprite's).
std::vector<components::ComponentPtr> bodyParts(MapSprite& sprite) {
    std::vector<components::ComponentPtr> parts;
    for (const auto& [name, rotatable] : sprite.getBodies().rotatables) {
        if (rotatable.physicsBodies.empty()) continue;
        auto part = sprite.getRotatables().find(name);
        // Every rotatable that the entity gives bodies must exist on the sprite; one without
        // bodies is never looked up.
        if (part == sprite.getRotatables().end()) missingRotatable(sprite, name);
        parts.push_back(part->second.composite);
    }
    return parts;
}

}  // namespace

// Does nothing without a viewport, and the frame number then stands still too. Sprites are culled
// before tiles because they are checked against the area of the previous tile culling, which the
// tile step replaces.
void Map::frame() {
    if (!params.viewport) return;
    const std::optional<ViewportInfo> view = params.viewport();
    if (!view) return;
    const bool due = tileCullingDue(culling, *view, frameNbr, dimensions.tileWidth, dimensions.tileHeight, cullingPadding);
    if (due) culling.previousViewportInfo = *view;
    if (culling.lastTilesCulledFrame && culling.visibleMapDimensions) {
        const int last = *culling.lastTilesCulledFrame;
        // Tiles culled at frame 10 bring the sprites' turn at 12. If tiles are due again at 11,
        // the sprites go then, as the new tile frame would otherwise put them off again and again
        // while the camera moves.
        if (frameNbr == last + 2 || (frameNbr < last + 2 && due)) cullSprites(*culling.visibleMapDimensions);
    }
    if (due) {
        const VisibleArea next = visibleArea(*view, dimensions.tileWidth, dimensions.tileHeight, dimensions.columns,
                                             dimensions.rows, culling.visibleMapDimensions, cullingPadding);
        // Needs both the old and the new area, so the stored one is replaced only afterwards.
        cullTiles(tilesByLocation, tilePool, next, culling.visibleMapDimensions);
        culling.visibleMapDimensions = next;
        culling.lastTilesCulledFrame = frameNbr;
    }
    ++frameNbr;
}

void Map::cullSprites(const VisibleArea& area) {
    for (MapSprite* sprite : sprites.cullingOrder) {
        // Throws if the sprite has no entry, so cullingOrder may only list sprites that are in
        // cullableSprites.
        CullingInfo& info = sprites.cullableSprites.at(sprite);
        auto composite = sprite->getComposite();
        if (!composite || !composite->getPhysicsBody()) return;
        const double x = composite->getX(), y = composite->getY();
        const bool inside = area.top < y && y < area.bottom && area.left < x && x < area.right;
        if (inside) {
            // The flags tell whether culling itself stopped or hid the sprite; without them, a
            // sprite hidden by other code would reappear on entering the view.
            if (info.physicsCulled) setSpritePhysicsBodyIsActive(*sprite, true);
            if (info.graphicsCulled) setSpriteVisibility(*sprite, true);
            continue;
        }
        const CullingTraits traits = sprite->getCullingTraits();
        if (!traits.cullable) continue;
        const platform::PhysicsBody body = params.physics->bodyOf(*composite->getPhysicsBody());
        // A velocity that is not given does not count as standing still.
        const bool still = traits.xVelocity && traits.yVelocity && *traits.xVelocity == 0 && *traits.yVelocity == 0;
        // Leaves a body alone for ten ticks after its state was last set: set at tick 100, it can
        // sleep from 111 on. Hiding below has no such conditions, so a moving sprite outside is
        // hidden while its body goes on.
        if (body.isActive() && still && !traits.hasOrders && info.physicsLastActivated + 10 < worldTick) {
            setSpritePhysicsBodyIsActive(*sprite, false);
            // Set after the call, which clears the flag; the other way round the sprite would
            // never be woken. The same holds for graphicsCulled.
            info.physicsCulled = true;
        }
        if (composite->isVisible()) {
            setSpriteVisibility(*sprite, false);
            info.graphicsCulled = true;
        }
    }
}

const CullingInfo* Map::cullingInfo(MapSprite& sprite) const {
    auto found = sprites.cullableSprites.find(&sprite);
    return found == sprites.cullableSprites.end() ? nullptr : &found->second;
}

// Clears the flag before any comparison, so a call from elsewhere takes the decision over from
// culling even if the visibility is already as asked. A sprite not on the map is ignored.
void Map::setSpriteVisibility(MapSprite& sprite, bool visible) {
    auto found = sprites.cullableSprites.find(&sprite);
    if (found == sprites.cullableSprites.end()) return;
    found->second.graphicsCulled = false;
    auto composite = sprite.getComposite();
    // Collected before anything is shown or hidden, so a missing rotatable throws with the
    // visibility unchanged.
    const auto parts = bodyParts(sprite);
    if (composite->isVisible() == visible) return;
    composite->setVisible(visible);
    for (const auto& part : parts) part->setVisible(visible);
}

void Map::setSpritePhysicsBodyIsActive(MapSprite& sprite, bool active) {
    auto found = sprites.cullableSprites.find(&sprite);
    if (found == sprites.cullableSprites.end())
        throw std::runtime_error("The sprite [" + sprite.getName() + "] is not on the map.");
    found->second.physicsCulled = false;
    // Recorded for stopping as well as waking, and even if the body is already in that state.
    found->second.physicsLastActivated = worldTick;
    const auto parts = bodyParts(sprite);
    platform::PhysicsBody body = params.physics->bodyOf(*sprite.getComposite()->getPhysicsBody());
    // The sprite's main body stands for its parts: if it already matches, they are not touched.
    if (body.isActive() == active) return;
    body.setActive(active);
    for (const auto& part : parts) params.physics->bodyOf(*part->getPhysicsBody()).setActive(active);
}

}  // namespace map

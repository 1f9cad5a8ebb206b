#pragma once
// The debug drawing of a sprite, made only while the debug switch is on when the sprite is built:
// the entity's physics bodies of the groups whose debug flags are on, its heading, and, while it
// carries out a MOVE order, a marker at the destination and a line to it.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "scripts/components/composite.h"
#include "scripts/map/physics_registry.h"

namespace engine {

class Entity;

struct BodyDrawingStyle {
    components::ColorList fill, stroke;
    double strokeWidth = 1;
};

// A body element drawn in `parent` at (x, y): a circle, or a polygon through its corners (with
// the polygon's own outline); a bounds element gives nothing.
components::ComponentPtr drawBodyElement(const map::BodyElement& element, const BodyDrawingStyle& style,
                                         const components::ComponentPtr& parent, double x, double y);

class SpriteDebug {
public:
    // The overlay inside `composite`, above what is already there.
    SpriteDebug(const Entity& entity, const std::shared_ptr<components::Composite>& composite);
    ~SpriteDebug();
    SpriteDebug(const SpriteDebug&) = delete;
    SpriteDebug& operator=(const SpriteDebug&) = delete;

    // Brings the orders overlay up to date; `layer` is the layer that holds the sprite.
    void updateOrders(Entity& entity, const components::ComponentPtr& layer);

    const std::shared_ptr<components::Composite>& composite() const { return composite_; }
    // The last drawing of each body group, under the group's name; the group's earlier bodies
    // stay drawn in the overlay.
    const std::map<std::string, components::ComponentPtr>& drawings() const { return drawings_; }
    const components::ComponentPtr& mainAngleIndicator() const { return mainAngleIndicator_; }
    const components::ComponentPtr& destinationIndicator() const { return destinationIndicator_; }
    const components::ComponentPtr& pathLine() const { return pathLine_; }

private:
    void clearOrders();

    std::shared_ptr<components::Composite> composite_;
    std::map<std::string, components::ComponentPtr> drawings_;
    components::ComponentPtr mainAngleIndicator_;
    // In the sprite's layer, outside the sprite: they go when the sprite goes.
    components::ComponentPtr destinationIndicator_;
    components::ComponentPtr pathLine_;
    std::optional<std::pair<double, double>> destination_;
};

}  // namespace engine

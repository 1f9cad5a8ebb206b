#pragma once
// A World on the test map with a "figure" kind whose sprite shows state sets, takes tints and
// talks: the entity walks (a footprint of 12 and a square attack range), carries a rotatable
// "hat" (and a second hit box when its value "secondHitBox" gives a radius), and its sprite keeps
// the parts a test looks at.
#include <memory>
#include <string>

#include "game/scripts/engine/world_test_support.h"
#include "platform/display/image_sheet.h"
#include "platform/display/sprite.h"
#include "scripts/components/animation.h"
#include "scripts/components/rectangle.h"
#include "scripts/engine/self_propelled.h"
#include "support/body_elements.h"

namespace presentationtest {

using components::ColorList;
using engine::Entity;
using engine::EntityParams;
using engine::Sprite;
using engine::SpriteParams;

using support::bodyElement;

class Figure : public Entity {
public:
    static EntityParams defaults(EntityParams params) {
        engine::fillMissing(params.values, "name", "figure");
        engine::fillMissing(params.values, "categories", utils::Value::array({"ally"}));
        engine::fillMissing(params.values, "velocity", 2);
        engine::fillMissing(params.values, "cullable", false);
        return params;
    }
    explicit Figure(EntityParams params) : Entity(defaults(std::move(params))) {
        namespace G = Enums::CollisionGroups;
        const platform::PolygonShape square{{{-30, -30}, {30, -30}, {30, 30}, {-30, 30}}};
        bodies.physicsBodies = {bodyElement(platform::CircleShape{12, 0, 0}, G::WALKING_FOOTPRINT, false),
                                bodyElement(platform::CircleShape{10, 0, 0}, G::HITBOX, true),
                                bodyElement(platform::CircleShape{40, 0, 0}, G::SENSING_RADIUS, true),
                                bodyElement(square, G::ATTACK_RANGE, true)};
        // A figure asked for a second hit box carries it beside the first.
        if (const double radius = this->params.value("secondHitBox", 0.0); radius > 0)
            bodies.physicsBodies.push_back(bodyElement(platform::CircleShape{radius, 20, 0}, G::HITBOX, true));
        bodies.rotatables["hat"] = {};
        engine::SelfPropelled::addTo(*this);
    }
};

inline platform::ImageSheetPtr grid(int frames) {
    return std::make_shared<const platform::ImageSheet>(
        "figure.png", platform::PixelSize{16 * frames, 16}, platform::ImageSheetOptions{.frameWidth = 16, .frameHeight = 16});
}

inline std::shared_ptr<components::Animation> animation(std::vector<components::AnimationSequence> sequences) {
    components::AnimationParams p;
    p.sheet = grid(6);
    p.sequences = std::move(sequences);
    return components::Animation::create(p);
}

inline std::shared_ptr<components::Circle> disc(double radius, std::optional<ColorList> color) {
    components::CircleParams p;
    p.radius = radius;
    if (color) p.color = *color;
    return components::Circle::create(p);
}

inline platform::Sprite& frames(const components::Animation& a) { return static_cast<platform::Sprite&>(*a.display.primaryObject); }

// States "stand" (an animation with the sequences "still" and "wave"), "walk" (a stepping
// animation and a shadow) and "fall" (a disc). Tinted: the body (orange), the glow (white at
// half alpha) and the hat's disc (no colour given); the badge is placed at an offset and keeps
// its colour.
class FigureSprite : public Sprite {
public:
    struct Parts {
        std::shared_ptr<components::Animation> standing, walking;
        std::shared_ptr<components::Rectangle> shadow;
        std::shared_ptr<components::Circle> fallen, body, glow, badge, hat;
    };
    static Parts makeParts() {
        Parts parts;
        parts.standing = animation({{.name = "still", .start = 1, .count = 2, .time = 400}, {.name = "wave", .start = 3, .count = 2, .time = 400}});
        parts.walking = animation({{.name = "step", .start = 1, .count = 6, .time = 600}});
        components::RectangleParams shadow;
        shadow.width = 20;
        shadow.height = 6;
        shadow.color = ColorList{0, 0, 0, 80};
        parts.shadow = components::Rectangle::create(shadow);
        parts.fallen = disc(14, ColorList{120, 120, 120});
        parts.body = disc(12, ColorList{240, 180, 60});
        parts.glow = disc(16, ColorList{255, 255, 255, 128});
        parts.badge = disc(4, ColorList{10, 20, 30});
        parts.hat = disc(6, std::nullopt);
        return parts;
    }
    static SpriteParams with(SpriteParams params, const Parts& parts) {
        params.name = params.entity->name;
        params.autoRotate = false;
        params.children = {{parts.glow, std::nullopt, std::nullopt}, {parts.body, std::nullopt, std::nullopt},
                           {parts.badge, 8.0, -8.0}, {parts.standing, std::nullopt, std::nullopt},
                           {parts.walking, std::nullopt, std::nullopt}, {parts.shadow, 0.0, 14.0},
                           {parts.fallen, std::nullopt, std::nullopt}};
        params.rotatables["hat"] = {.children = {{parts.hat, std::nullopt, std::nullopt}}};
        params.stateSets = {{"stand", {{parts.standing}}}, {"walk", {{parts.walking, parts.shadow}}}, {"fall", {{parts.fallen}}}};
        return params;
    }
    FigureSprite(SpriteParams params, Parts parts) : Sprite(with(std::move(params), parts)), parts(std::move(parts)) {}
    Parts parts;
};

// A WorldRun whose World also knows the figure.
class PresentationRun : public worldtest::WorldRun {
public:
    void init(std::uint32_t seed = 7) {
        utils::sharedRandom().seed(seed);
        engine::WorldParams p;
        p.tileMap = tileMap.get();
        p.entityTypes = worldtest::testLookup();
        p.entityTypes["figure"] = {[](EntityParams e) { return std::make_unique<Figure>(std::move(e)); },
                                   [](SpriteParams s) { return std::make_unique<FigureSprite>(std::move(s), FigureSprite::makeParts()); }};
        engine::World::init(std::move(p));
    }
    FigureSprite& sprite(const engine::EntityHandle& handle) {
        return dynamic_cast<FigureSprite&>(*engine::World::getSprite(handle.worldIndex));
    }
};

}  // namespace presentationtest

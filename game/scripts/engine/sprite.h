#pragma once
// The view of one entity: a composite on the tile map that carries the entity's physics bodies,
// turning parts, state sets, speech bubble and tints. At its frame slots it applies the forces
// queued on the entity, copies its body's position and velocity into the entity, turns toward its
// motion, and, when the entity has changed since its last full update, shows the entity's speech,
// brings its rotatables up to date and calls its class's frame hook. It steers a self-propelled entity's body toward the velocity the entity's movement
// wants and ends the move when it sees it arrive. It is also the contact listener of its bodies: contacts with another entity's hit
// box that the entity's filter accepts become the entity's contact records, and a flying
// projectile's wall bounces are counted.
//
// A sprite class fills its fields into the parameter record (name, children, rotatables, frame
// period...) before this base's constructor fills the defaults still unset. The World builds
// sprites from the entity type lookup and then calls `attach`, which draws the display and hosts
// it on the map.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scripts/components/component_api.h"
#include "scripts/components/composite.h"
#include "scripts/engine/sprite_debug.h"
#include "scripts/engine/sprite_states.h"
#include "scripts/engine/sprite_tint.h"
#include "scripts/map/sprite_host.h"

namespace map {
class Map;
}

namespace engine {

class Entity;

// What a composite shows: a component, placed at an offset from the composite's centre.
struct SpriteChild {
    components::ComponentPtr component;
    std::optional<double> offsetX, offsetY;
};

// A turning part of the sprite; needs the entity's rotatable of the same name.
struct SpriteRotatable {
    std::vector<SpriteChild> children;
    bool autoRotate = false;
    bool toFront = false;
    // Made by the base.
    std::shared_ptr<components::Composite> composite;
    std::optional<double> angle;  // the entity rotatable's angle last applied
};

struct SpriteParams {
    Entity* entity = nullptr;      // required: the entity drawn
    map::Map* tileMap = nullptr;   // required: the map that hosts the sprite
    std::optional<std::string> name;  // required: the entity's name
    std::vector<SpriteChild> children;
    std::map<std::string, SpriteRotatable> rotatables;
    // State id -> the parts shown only in that state.
    StateSets stateSets;
    // The speech bubble's left and bottom edges from the sprite's origin; 32 and -55 when unset.
    std::optional<double> speechBubbleX, speechBubbleY;
    std::optional<bool> autoRotate;
    std::optional<bool> bypassSort;
    std::optional<int> frameMod;
    std::optional<double> angle;
    bool synchRotatableAngles = false;
    bool toFront = false;
};

inline constexpr double STOPPED_ENOUGH_THRESHOLD = 20;
inline constexpr double DEFAULT_ANGLE = 90;
inline constexpr int RICHOCHET_THRESHHOLD = 2;  // frames
// The rotatable that carries the speech bubble above every layer of the map.
inline constexpr const char* SPEECH_BUBBLE_ROTATABLE = "speechBubble";

class Sprite : public map::MapSprite {
public:
    // std::logic_error with the base's assertion texts for a missing entity or a wrong name.
    explicit Sprite(SpriteParams params);
    ~Sprite() override;

    // Draws the display and hosts it on the map; the World calls it once after construction.
    void attach();
    // One frame; `frameNbr` unset runs the physics step only when the entity changed.
    void frame(double time, std::optional<int> frameNbr);
    virtual void frame4realz(int frameNbr) { (void)frameNbr; }
    void updateMainAngleUsingVelocity(double vX, double vY);

    // Shows one state set, optionally with a named sequence of its animations; asking for what is
    // on show does nothing, an id without a set is ignored.
    void setState(const std::string& stateId, const std::optional<std::string>& sequenceName = std::nullopt);
    const std::optional<std::string>& currentState() const { return states_.currentState(); }
    const StateSets& stateSets() const { return states_.sets(); }
    // Tints every plain child of the sprite and its rotatables that has a fill (see sprite_tint.h).
    void addTint(const std::string& modifierId, const components::ColorList& color);
    void removeTint(const std::string& modifierId);
    const std::vector<TintEntry>& tintInfo() const { return tints_.tintInfo(); }
    const std::vector<TintRemoval>& tintRemovalInfo() const { return tints_.tintRemovalInfo(); }
    // The bubble on show, if any.
    const std::shared_ptr<components::Composite>& speechBubble() const { return speechBubble_; }
    // Present only when the debug switch was on at construction.
    const SpriteDebug* debugOverlay() const { return debug_.get(); }

    // The map's side.
    std::shared_ptr<components::Composite> getComposite() const override { return composite_; }
    map::SpriteMapProperties& getMapProperties() override { return mapProperties_; }
    const std::string& getName() const override { return name_; }
    double getSortY() const override;
    map::SpriteBodies& getBodies() override;
    std::map<std::string, map::SpriteRotatable>& getRotatables() override { return hostedRotatables_; }
    map::CullingTraits getCullingTraits() const override;
    std::optional<double> getHitBoxRadius() const override;
    void collision(const platform::ContactEvent& event, const std::optional<std::string>& rotatable) override;
    bool bypassSort() const override { return bypassSort_; }
    // A sprite whose look changes whether it stands among the others (an open gate lies flat).
    void setBypassSort(bool bypass) { bypassSort_ = bypass; }
    bool hasCategory(const std::string& category) const override;

    Entity& entity() const { return entity_; }
    // The main composite's physics body; an invalid handle before the map has given it one.
    platform::PhysicsBody mainBody() const;
    const std::shared_ptr<components::Composite>& rotatablesLayer() const { return rotatablesLayer_; }

    bool removeMe = false;
    bool disableFrames = false;
    int frameMod = 2;
    int frameModValue = 0;
    double angle = DEFAULT_ANGLE;
    double movementAngle = DEFAULT_ANGLE;
    double lastFrame = 0;
    double xPrevious = 0, yPrevious = 0;
    double lastMovementUpdate = 0;
    bool autoRotate = true;
    bool synchRotatableAngles = false;
    bool toFront = false;
    std::map<std::string, SpriteRotatable> rotatables;
    std::string currentSpeechText;
    double speechBubbleX = 32, speechBubbleY = -55;

private:
    void buildComposite(components::Composite& composite, const std::vector<SpriteChild>& children);
    void applyOutsideForces();
    void physicsStep();
    void steer(double vx, double vy);
    void follow(double vx, double vy);
    void updateRotatables();
    void updateSpeechBubble();
    SpriteRotatable& speechBubbleHolder();
    std::vector<components::ComponentPtr> tintableParts() const;
    void ricochet(const platform::ContactEvent& event, const std::optional<std::string>& rotatable);
    const std::vector<map::BodyElement>* ownElements(const std::optional<std::string>& rotatable) const;
    void wakeCulledPhysics();

    Entity& entity_;
    map::Map& tileMap_;
    std::string name_;
    std::vector<SpriteChild> children_;
    bool bypassSort_ = false;
    std::shared_ptr<components::Composite> composite_;
    std::shared_ptr<components::Composite> rotatablesLayer_;
    map::SpriteMapProperties mapProperties_;
    std::map<std::string, map::SpriteRotatable> hostedRotatables_;
    SpriteStates states_;
    SpriteTints tints_;
    std::shared_ptr<components::Composite> speechBubble_;
    std::unique_ptr<SpriteDebug> debug_;
    bool attached_ = false;
};

}  // namespace engine

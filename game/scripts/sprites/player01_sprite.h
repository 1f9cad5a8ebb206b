#pragma once
// The hero's look: a figure in sixteen directions made of the layers the equipment service gives
// for each of his states (standing, walking, charging: his body, then each accessory he wears),
// his death, a red flash behind him while he is hurt, the shield's glow and bubble in front, a
// burst of healing, and on his turret the oink's cone and the crosshair. The figure never turns:
// each redraw picks the direction he faces (where he aims while aiming, else where he walks) and
// shows the state his flags rank highest: dead, charging, walking, standing.
//
// It also rules his shield's contacts: the two shield circles block only while he is shielded,
// and then only live enemies and enemies' shots that do not ignore shields.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "scripts/components/composite.h"
#include "scripts/components/emitter.h"
#include "scripts/components/image.h"
#include "scripts/engine/sprite.h"

namespace services {
class EquipmentService;
}

namespace sprites {

class Player01Sprite : public engine::Sprite {
public:
    static constexpr const char* FOLDER = "images/sprites/mobs/player01/";
    static constexpr int DIRECTIONS = 16;
    static constexpr double EFFECT_SIZE = 192;
    static constexpr double EMITTER_WARM_UP = 500;  // ms of real time
    static constexpr double SHIELD_IMAGE_DELAY = 500;  // ms of real time after the glow
    static constexpr double HEALING_Y = 48;
    static constexpr double HEALING_EMIT_TIME = 600;  // ms the healing burst emits
    static constexpr double HEALING_TIME = 2000;      // ms until its last sparks are gone
    static constexpr double OINK_CONE_SIZE = 130, OINK_CONE_AHEAD = 135;
    static constexpr double CROSSHAIR_SIZE = 32, CROSSHAIR_AHEAD = 200;
    // Where the effects sit for each direction the figure faces.
    static const std::map<std::string, std::pair<double, double>, std::less<>> CENTER_OFFSETS;

    // The layers come from the game's equipment service.
    explicit Player01Sprite(engine::SpriteParams params);
    Player01Sprite(engine::SpriteParams params, const services::EquipmentService& equipment);

    void frame4realz(int frameNbr) override;
    bool hasPreCollision() const override { return true; }
    // The shield rule, for contacts of his "shield" bodies; every other contact is left alone.
    void preCollision(platform::PreCollisionEvent& event) override;

    // What the redraws show, for reviews and tests.
    struct Effects {
        std::shared_ptr<components::Composite> back, front;
        std::shared_ptr<components::Image> damage, shield, oinkCone, crosshair;
        std::shared_ptr<components::Emitter> shieldEmitter;
        components::ComponentPtr dead;
        std::vector<std::shared_ptr<components::Emitter>> healing;
    };
    const Effects& effects() const { return effects_; }
    // The sprite's own copy of the shield flag and the direction shown last.
    bool shielded() const { return shielded_; }
    const std::optional<std::string>& direction() const { return direction_; }

private:
    struct Look;
    explicit Player01Sprite(Look look);
    void updateShield();
    void startHealing();
    bool shieldHolds(const platform::PreCollisionEvent& event) const;

    Effects effects_;
    bool shielded_ = false;
    std::optional<std::string> direction_;
};

}  // namespace sprites

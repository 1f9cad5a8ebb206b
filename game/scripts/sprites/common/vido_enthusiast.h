#pragma once
// The look the Vido Enthusiasts share: a body in eight fatness stages (1 thinnest, 5 at full hit
// points, 8 fattest) with a tinted shirt over it and an optional hat on top, facing one of eight
// directions, standing or walking, and a death animation played once. The stage follows the hit
// points, so bacon visibly fattens them and carrots slim them towards the Vegan they become.
// Each kind's sprite names its kind and its default shirt colour.
#include <map>
#include <string>
#include <vector>

#include "scripts/engine/sprite.h"
#include "scripts/utils/color.h"

namespace sprites {

class VidoEnthusiastSprite : public engine::Sprite {
public:
    static constexpr int FATNESS_STAGES = 8;
    static constexpr int FATNESS_DEFAULT_STAGE = 5;  // at exactly full hit points
    static constexpr int DIRECTIONS = 8;
    static constexpr const char* FOLDER = "images/sprites/mobs/vido_enthusiast/";
    static constexpr int DEAD_STATE = 0;
    static constexpr int BASE_IDLE_STATE = 2;  // the children before the idle layers

    // The stage (1 to 8) for the hit points.
    static int stageFor(double hps, double totalHps);
    // The pictures the level loads before play, in their order: the deaths, the Vegans' sheets,
    // then each stage's idle and moving sheets (hats are not among them).
    static std::vector<std::string> getImagesFilesForPreload();

    void frame4realz(int frameNbr) override;

    // The state of the stage for the entity's hit points, counted from a posture's first state.
    int getStateIndex(int baseStateIndex) const;
    // Shows the state facing the direction nearest the angle; a layer gets that direction's
    // sequence only when it had another.
    void activateStateWithProperSequence(int stateId, double angle);

    int baseIdleState() const { return BASE_IDLE_STATE; }
    int baseMovementState() const { return baseMovementState_; }
    const utils::ColorList& shirtColor() const { return shirtColor_; }

protected:
    // `kind` names the sprite; the shirt is the entity's `shirtColor`, else its map property,
    // else `defaultShirt`.
    VidoEnthusiastSprite(engine::SpriteParams params, const std::string& kind, const utils::ColorList& defaultShirt);

private:
    struct Look;
    explicit VidoEnthusiastSprite(Look look);

    utils::ColorList shirtColor_;
    int baseMovementState_ = 0;
    // The direction each layer was last set to.
    std::map<const components::ComponentAPI*, std::string> layerDirections_;
};

}  // namespace sprites

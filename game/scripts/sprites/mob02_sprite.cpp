/*
 * Builds a layered figure in two postures plus a bored animation, then picks one of them each
 * frame. The public constructor assembles everything in a lambda and passes it as a Look to the
 * private one, which gives the params to the base and keeps the two colours. Every layer is a
 * child of the base rotatable and also a member of one state set, so setState switches a whole
 * posture at once.
 */
#include "scripts/sprites/mob02_sprite.h"

#include <utility>

#include "scripts/components/animation.h"
#include "scripts/entities/mob02_entity.h"
#include "scripts/sprites/common/colors.h"
#include "scripts/sprites/common/rotatable_layer.h"
#include "scripts/utils/random.h"
#include "scripts/utils/sprite.h"

namespace sprites {

namespace {

using components::ComponentPtr;

constexpr double SPEECH_BUBBLE_X = 15;
constexpr int MOVING_FRAMES = 4;
constexpr double BORED_TIME = 250;

std::string file(const std::string& name) { return std::string(Mob02Sprite::FOLDER) + name; }

// The layers of one posture, kept apart so that they can be ordered for drawing and grouped by
// state separately.
struct Posture {
    ComponentPtr body, shirt, scarf, hat;
};

Posture posture(const std::string& name, double sheetWidth, int framesPerDirection, const utils::ColorList& shirt,
                const utils::ColorList& scarf) {
    // File names are joined from posture and layer: "idle" with "_shirt" gives "idle_shirt.png",
    // and the empty layer gives the body, "idle.png".
    const auto sheet = [&](const std::string& layer) { return DirectionSheet{file(name + layer + ".png"), sheetWidth, 1024, framesPerDirection}; };
    // Only shirt and scarf receive a colour; body and hat keep that of their sheets.
    return {rotatableLayer(sheet("")), rotatableLayer(sheet("_shirt"), shirt), rotatableLayer(sheet("_scarf"), scarf), rotatableLayer(sheet("_hat"))};
}

ComponentPtr boredAnimation() {
    components::AnimationParams p;
    p.file = file("bored.png");
    p.frameWidth = p.frameHeight = 128;
    p.nbrOfFrames = 2;
    // Two frames of 128 side by side make the 256 width.
    p.sheetWidth = 256;
    p.sheetHeight = 128;
    p.sequences = std::vector<components::AnimationSequence>{{.name = "bored", .start = 1, .count = 2, .time = BORED_TIME}};
    return components::Animation::create(p);
}

// Draws three numbers from the shared generator, so each call advances it for its other users too.
utils::ColorList randomColor() {
    utils::ColorList color;
    for (int i = 0; i < 3; ++i) color.push_back(static_cast<double>(utils::sharedRandom().between(1, 255)));
    return color;
}

}  // namespace

// Carries the colours along with the params, since they are chosen while the params are built but
// must outlive them in shirt_ and scarf_.
struct Mob02Sprite::Look {
    engine::SpriteParams params;
    utils::ColorList shirt, scarf;
};

std::array<std::string, 9> Mob02Sprite::sheetFiles() {
    return {file("idle.png"),   file("idle_shirt.png"),   file("idle_scarf.png"),   file("idle_hat.png"), file("moving.png"),
            file("moving_shirt.png"), file("moving_scarf.png"), file("moving_hat.png"), file("bored.png")};
}

Mob02Sprite::Mob02Sprite(engine::SpriteParams params)
    : Mob02Sprite([&] {
          Look look;
          // The entity is dereferenced at once, so it must not be null.
          const engine::Entity& entity = *params.entity;
          look.shirt = colorIn(entity.params, "shirtRGB").value_or(DEFAULT_SHIRT);
          const std::optional<utils::ColorList> scarf = colorIn(entity.params, "scarfRGB");
          // Chosen once and reused for both postures, so the scarf keeps its colour when the mob
          // starts or stops walking. The random draw happens only when no scarfRGB is found.
          look.scarf = scarf ? *scarf : randomColor();
          const Posture idle = posture("idle", 128, 1, look.shirt, look.scarf);
          const Posture moving = posture("moving", 512, MOVING_FRAMES, look.shirt, look.scarf);
          const ComponentPtr bored = boredAnimation();
          engine::SpriteRotatable base;
          // The body lies over the shirt and the hat, the scarf over the body.
          for (const Posture* layers : {&idle, &moving})
              for (const ComponentPtr& layer : {layers->shirt, layers->hat, layers->body, layers->scarf})
                  base.children.push_back({layer, std::nullopt, std::nullopt});
          base.children.push_back({bored, std::nullopt, std::nullopt});
          params.name = std::string(Enums::EntityName::MOB_02);
          params.rotatables[entities::Mob02Entity::BASE_ROTATABLE] = std::move(base);
          // Order within a set does not follow the drawing order; that comes from the children
          // above.
          params.stateSets[IDLE_STATE] = {{idle.body, idle.shirt, idle.scarf, idle.hat}};
          params.stateSets[MOVING_STATE] = {{moving.body, moving.shirt, moving.scarf, moving.hat}};
          params.stateSets[BORED_STATE] = {{bored}};
          params.autoRotate = false;
          params.speechBubbleX = SPEECH_BUBBLE_X;
          look.params = std::move(params);
          return look;
      }()) {}

Mob02Sprite::Mob02Sprite(Look look) : Sprite(std::move(look.params)), shirt_(std::move(look.shirt)), scarf_(std::move(look.scarf)) {}

void Mob02Sprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    // Bored wins over moving and takes no direction, as its animation has a single sequence.
    if (entity().hasState(entities::Mob02Entity::BORED)) {
        setState(BORED_STATE);
        return;
    }
    setState(entity().hasState(engine::Entity::MOVING) ? MOVING_STATE : IDLE_STATE,
             utils::SpriteUtil::chooseRotatableSpriteSequence(movementAngle, 90, DIRECTIONS));
}

}  // namespace sprites

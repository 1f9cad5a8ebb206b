/*
 * Builds the layered look of a Vido Enthusiast and picks what to show in each frame. The
 * constructor creates the layers for both postures and registers one state per posture and stage,
 * with numeric ids. In each frame the entity's dead or moving state selects a base id, the hit
 * points add the stage, and the movement angle selects the sequence of the visible layers. The ids
 * set up in the constructor and those computed by getStateIndex must therefore follow the same
 * numbering.
 */
#include "scripts/sprites/common/vido_enthusiast.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "scripts/components/animation.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/entity.h"
#include "scripts/sprites/common/colors.h"
#include "scripts/sprites/common/rotatable_layer.h"
#include "scripts/sprites/mob02_sprite.h"
#include "scripts/utils/log.h"
#include "scripts/utils/number.h"
#include "scripts/utils/sprite.h"

namespace sprites {

namespace {

// A hat's name comes from the map and becomes part of a picture's path, so only a plain name (letters,
// digits, "_" and "-") is taken; anything else could reach outside the hats' pictures.
std::optional<std::string> hatName(const std::string& name) {
    // The unsigned char parameter matters: isalnum is undefined for negative values, which bytes
    // beyond ASCII could otherwise give. An empty name is refused as well.
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
    if (plain) return name;
    utils::log.warn("The hat [" + name + "] is not a hat's name; the Vido Enthusiast wears none.");
    return std::nullopt;
}

using components::ComponentPtr;

// With 128 px frames, a height of 1024 gives eight rows, one per direction; the width gives 1
// frame per direction when idle and 512 / 128 = 4 when moving.
constexpr double IDLE_SHEET_WIDTH = 128, MOVING_SHEET_WIDTH = 512, SHEET_HEIGHT = 1024;
constexpr int MOVING_FRAMES = 4;
constexpr double QUARTER = 4;  // a stage is a quarter of the full hit points
constexpr double SPEECH_BUBBLE_X = 15;
constexpr int FRAME_MOD = 3;
constexpr int DEAD_FRAMES = 10;
constexpr double DEAD_TIME = 1000;

std::string file(const std::string& name) { return std::string(VidoEnthusiastSprite::FOLDER) + name; }
// Stage 3 of "idle" gives "idle03". The single fixed zero suits stages of one digit.
std::string stageName(const char* posture, int stage) { return std::string(posture) + "0" + std::to_string(stage); }

// One posture's layers: each stage's body and shirt, and the hat all stages share.
struct Posture {
    // Both lists are in stage order, so index 0 holds stage 1.
    std::vector<ComponentPtr> bodies, shirts;
    ComponentPtr hat;
};

Posture posture(const char* name, double sheetWidth, int framesPerDirection, const utils::ColorList& shirt,
                const std::optional<std::string>& hat, const std::optional<utils::ColorList>& hatColor) {
    Posture made;
    const auto sheet = [&](const std::string& image) { return DirectionSheet{file(image), sheetWidth, SHEET_HEIGHT, framesPerDirection}; };
    // The hat is made once, before the stages, and stays null when none is worn; later code tests
    // that pointer.
    if (hat) made.hat = rotatableLayer(sheet(std::string(name) + "_hat_" + *hat + ".png"), hatColor);
    for (int stage = 1; stage <= VidoEnthusiastSprite::FATNESS_STAGES; ++stage) {
        made.bodies.push_back(rotatableLayer(sheet(stageName(name, stage) + ".png")));
        // The thinnest stage's shirt is already the Vegan's and is drawn in its own colour.
        made.shirts.push_back(rotatableLayer(sheet(stageName(name, stage) + "_shirt.png"), stage == 1 ? std::nullopt : std::optional(shirt)));
    }
    return made;
}

ComponentPtr deathAnimation(const std::string& image, const std::optional<utils::ColorList>& tint) {
    components::AnimationParams p;
    p.file = file(image);
    p.frameWidth = p.frameHeight = 128;
    p.nbrOfFrames = DEAD_FRAMES;
    p.sheetWidth = 128 * DEAD_FRAMES;
    p.sheetHeight = 128;
    p.sequences = std::vector<components::AnimationSequence>{
        {.name = "dead", .start = 1, .count = DEAD_FRAMES, .time = DEAD_TIME, .loopCount = 1}};
    if (tint) p.color = *tint;
    return components::Animation::create(p);
}

std::string stateId(int id) { return std::to_string(id); }

}  // namespace

// Carries what the public constructor works out to the private one, so that the base and the
// members are initialised from a single pass over the entity.
struct VidoEnthusiastSprite::Look {
    engine::SpriteParams params;
    utils::ColorList shirt;
    int baseMovementState = 0;
};

// Losing hit points raises the stage from 5 and gaining them beyond the full amount lowers it.
// With a total of 100 a quarter is 25: 100 gives 5, 50 gives 5 + 2 = 7, and 10 gives 5 + 4,
// clamped to 8. Above the total, 150 gives 1 + 2 = 3 and 200 gives 1, while 101 rounds to 5 and is
// clamped to 4, so stage 5 is never shown for a surplus.
int VidoEnthusiastSprite::stageFor(double hps, double totalHps) {
    // A total of zero would make the quarter zero and the divisions below meaningless.
    if (totalHps <= 0) return FATNESS_DEFAULT_STAGE;
    const double quarter = totalHps / QUARTER;
    if (hps <= totalHps)
        return static_cast<int>(std::clamp(FATNESS_DEFAULT_STAGE + utils::Number::round((totalHps - hps) / quarter), 5.0, 8.0));
    return static_cast<int>(std::clamp(1 + utils::Number::round((2 * totalHps - hps) / quarter), 1.0, 4.0));
}

std::vector<std::string> VidoEnthusiastSprite::getImagesFilesForPreload() {
    std::vector<std::string> files = {file("dead.png"), file("dead_shirt.png")};
    for (const std::string& vegan : Mob02Sprite::sheetFiles()) files.push_back(vegan);
    // The names must match those posture() builds. The order within a stage is idle01.png,
    // idle01_shirt.png, moving01.png, moving01_shirt.png.
    for (int stage = 1; stage <= FATNESS_STAGES; ++stage)
        for (const char* posture : {"idle", "moving"})
            for (const char* layer : {".png", "_shirt.png"}) files.push_back(file(stageName(posture, stage) + layer));
    return files;
}

VidoEnthusiastSprite::VidoEnthusiastSprite(engine::SpriteParams params, const std::string& kind, const utils::ColorList& defaultShirt)
    : VidoEnthusiastSprite([&] {
          Look look;
          // The entity is dereferenced at once, so the parameters must name one.
          const engine::Entity& entity = *params.entity;
          // value_or evaluates its argument in any case, so a malformed map property is logged
          // even when the entity's own parameter supplies the colour.
          look.shirt = colorIn(entity.params, "shirtColor").value_or(colorIn(entity.mapProperties, "shirtColor").value_or(defaultShirt));
          std::optional<std::string> hat;
          // A hat that is not a string is ignored without a warning; a string with other
          // characters is warned about in hatName.
          if (auto found = entity.params.find("hat"); found != entity.params.end() && found->is_string()) hat = hatName(found->get<std::string>());
          const std::optional<utils::ColorList> hatColor = colorIn(entity.params, "hatRGB");
          const Posture idle = posture("idle", IDLE_SHEET_WIDTH, 1, look.shirt, hat, hatColor);
          const Posture moving = posture("moving", MOVING_SHEET_WIDTH, MOVING_FRAMES, look.shirt, hat, hatColor);
          const ComponentPtr deadBody = deathAnimation("dead.png", std::nullopt);
          const ComponentPtr deadShirt = deathAnimation("dead_shirt.png", look.shirt);

          params.name = kind;
          params.children = {{deadBody, std::nullopt, std::nullopt}, {deadShirt, std::nullopt, std::nullopt}};
          params.stateSets[stateId(DEAD_STATE)] = {{deadBody, deadShirt}};
          // The hat is drawn once, over every stage's body and shirt, and belongs to every stage.
          // State ids count it once per stage, as if each stage had a copy.
          const int perStage = hat ? 3 : 2;
          const auto addPosture = [&](const Posture& layers, int base) {
              for (int stage = 1; stage <= FATNESS_STAGES; ++stage) {
                  const std::size_t i = static_cast<std::size_t>(stage - 1);
                  engine::StateSet set{{layers.bodies[i], layers.shirts[i]}};
                  params.children.push_back({layers.bodies[i], std::nullopt, std::nullopt});
                  params.children.push_back({layers.shirts[i], std::nullopt, std::nullopt});
                  if (layers.hat) set.members.push_back(layers.hat);
                  // Ids run without gaps inside a posture: the idle stages take 2 to 9.
                  params.stateSets[stateId(base + stage - 1)] = std::move(set);
              }
              if (layers.hat) params.children.push_back({layers.hat, std::nullopt, std::nullopt});
          };
          addPosture(idle, BASE_IDLE_STATE);
          // Without a hat the moving states start at 2 + 2 * 8 = 18, with one at 2 + 3 * 8 = 26.
          // Both lie beyond the last idle id, 9, so the two postures cannot overwrite each other's
          // states.
          look.baseMovementState = BASE_IDLE_STATE + perStage * FATNESS_STAGES;
          addPosture(moving, look.baseMovementState);
          params.rotatables["base"] = {};
          params.autoRotate = false;
          params.frameMod = FRAME_MOD;
          params.speechBubbleX = SPEECH_BUBBLE_X;
          look.params = std::move(params);
          return look;
      }()) {}

VidoEnthusiastSprite::VidoEnthusiastSprite(Look look)
    : Sprite(std::move(look.params)), shirtColor_(std::move(look.shirt)), baseMovementState_(look.baseMovementState) {}

int VidoEnthusiastSprite::getStateIndex(int baseStateIndex) const {
    const engine::Damageable* life = entity().damageable();
    // An entity without hit points, or without a known total, is shown at the default stage.
    const int stage = life && life->totalHps ? stageFor(life->hps, *life->totalHps) : FATNESS_DEFAULT_STAGE;
    // Stages count from 1 and ids from the base, so stage 5 of the idle posture is 2 + 5 - 1 = 6.
    return baseStateIndex + stage - 1;
}

void VidoEnthusiastSprite::activateStateWithProperSequence(int id, double angle) {
    const std::string state = stateId(id);
    setState(state);
    auto found = stateSets().find(state);
    if (found == stateSets().end()) return;
    // The 90 and the number of directions must match the sheets: rotatableLayer starts them at 90,
    // and each has eight rows.
    const std::string direction = utils::SpriteUtil::chooseRotatableSpriteSequence(angle, 90, DIRECTIONS);
    for (const ComponentPtr& layer : found->second.members) {
        // A layer seen for the first time gets an empty entry here, which matches no direction, so
        // its sequence is set. Tracking by layer lets a stage that was hidden during a turn catch
        // up when it is next shown, while the shared hat carries on undisturbed through a change
        // of stage.
        std::string& last = layerDirections_[layer.get()];
        if (last == direction) continue;
        last = direction;
        auto* animation = dynamic_cast<components::Animation*>(layer.get());
        if (!animation) continue;
        animation->setSequence(direction);
        animation->play();
    }
}

void VidoEnthusiastSprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    // Death is tested first and returns, so a dead entity that still has the moving state does not
    // go back to walking.
    if (entity().hasState(engine::Entity::DEAD)) {
        setState(stateId(DEAD_STATE));
        return;
    }
    const int base = entity().hasState(engine::Entity::MOVING) ? baseMovementState_ : BASE_IDLE_STATE;
    activateStateWithProperSequence(getStateIndex(base), movementAngle);
}

}  // namespace sprites

/*
 * Stacks the hero's figure and effects into one sprite, then on redraws turns his flags into what
 * is seen. The constructor builds a Look, whose parameters go to the base sprite and whose
 * pointers stay in effects_, so both sides share the same components. A redraw handles death
 * first, else healing, the shield, the direction and the figure, in that order. Collisions read
 * shielded_, which the redraw updates, and timers find the sprite again through the hero's handle.
 */
#include "scripts/sprites/player01_sprite.h"

#include <algorithm>
#include <utility>

#include "platform/emitter/particle_emitter.h"
#include "scripts/components/animation.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/world.h"
#include "scripts/entities/player01_entity.h"
#include "scripts/enums.h"
#include "scripts/map/physics_registry.h"
#include "scripts/services/equipment.h"
#include "scripts/services/game_equipment.h"
#include "scripts/sprites/common/rotatable_layer.h"
#include "scripts/utils/sprite.h"

namespace sprites {

namespace {

using components::ComponentPtr;
using entities::Player01Entity;

constexpr const char* IDLE = "idle";
constexpr const char* MOVING = "moving";
constexpr const char* CHARGING = "charging";
constexpr const char* DEAD = "dead";
constexpr double EMITTER_ALPHA = 0.5;
constexpr double EMITTER_WARMING_ALPHA = 0.01;
constexpr double DEAD_TIME = 800;

std::string file(const char* name) { return std::string(Player01Sprite::FOLDER) + name; }

std::shared_ptr<components::Image> image(const std::string& path, double size, bool visible = false) {
    components::ImageParams p;
    p.file = path;
    p.width = p.height = size;
    p.visible = visible;
    return components::Image::create(p);
}

// One drawing layer of an equipment entry.
engine::SpriteChild layerOf(const engine::SpriteInfo& info) {
    // The constructor skips entries without a sheet before it calls this, and the dereference
    // relies on that test.
    const engine::RotatableSpriteParams& sheet = *info.rotatableSpriteParams;
    utils::SpriteUtil::RotatableSpriteParams params;
    params.image = sheet.image;
    params.width = sheet.width;
    params.height = sheet.height;
    params.sheetWidth = sheet.sheetWidth;
    params.sheetHeight = sheet.sheetHeight;
    params.framesPerDirection = sheet.framesPerDirection;
    params.startingAngle = sheet.startingAngle;
    params.directionTime = sheet.directionTime;
    if (info.color) params.fillColor = utils::displayColor(utils::ColorList{info.color->r, info.color->g, info.color->b});
    auto layer = rotatableLayer(std::move(params));
    if (info.scale) layer->setScale(*info.scale);
    return {layer, info.offsetX, info.offsetY};
}

// The sprite of a hero still in the World; nothing once he, or his look, is gone.
Player01Sprite* spriteOf(const engine::EntityHandle& hero) {
    // The handle is resolved before its index is used, and the cast gives null when another kind
    // of sprite, or none, is there.
    if (!engine::World::resolve(hero)) return nullptr;
    return dynamic_cast<Player01Sprite*>(engine::World::getSprite(hero.worldIndex));
}

}  // namespace

// Sixteen keys, 22.5 degrees apart, spelled as the chosen direction is spelled; a direction not
// found here puts the effects at 0, 0. Turning from "112.5" to "135" moves them from x 8 to x 16.
const std::map<std::string, std::pair<double, double>, std::less<>> Player01Sprite::CENTER_OFFSETS{
    {"90", {0, 0}},      {"112.5", {8, 0}},  {"135", {16, 0}},  {"157.5", {8, 0}},  {"180", {8, 0}},   {"202.5", {-8, 0}},
    {"225", {-16, 0}},   {"247.5", {-16, 0}}, {"270", {0, 0}},  {"292.5", {-2, -2}}, {"315", {-8, 0}}, {"337.5", {-8, 0}},
    {"0", {-8, 0}},      {"22.5", {-8, 0}},  {"45", {0, 0}},    {"67.5", {0, 0}}};

// Carries the base sprite's parameters and the effects through one constructor call: the base has
// to be built before effects_, yet both need the same components.
struct Player01Sprite::Look {
    engine::SpriteParams params;
    Effects effects;
};

Player01Sprite::Player01Sprite(engine::SpriteParams params) : Player01Sprite(std::move(params), services::gameEquipment()) {}

Player01Sprite::Player01Sprite(engine::SpriteParams params, const services::EquipmentService& equipment)
    : Player01Sprite([&] {
          Look look;
          Effects& fx = look.effects;
          // The effects sit in two groups, one put before the figure's layers in the child list
          // and one after, so that each group can be moved as a whole when he turns.
          fx.back = components::Composite::create();
          fx.front = components::Composite::create();
          fx.damage = image(file("effect_damage.png"), EFFECT_SIZE);
          fx.back->insert(fx.damage);
          components::AnimationParams dead;
          dead.file = file("dead.png");
          dead.frameWidth = dead.frameHeight = 128;
          dead.nbrOfFrames = 2;
          dead.sheetWidth = 256;
          dead.sheetHeight = 128;
          dead.sequences = std::vector<components::AnimationSequence>{
              {.name = DEAD, .start = 1, .count = 2, .time = DEAD_TIME, .loopDirection = "bounce"}};
          fx.dead = components::Animation::create(dead);
          fx.shield = image(file("effect_shield.png"), EFFECT_SIZE);
          fx.front->insert(fx.shield);
          components::EmitterParams glow;
          glow.file = "images/emitters/shield.json";
          glow.parent = fx.front;
          glow.alpha = EMITTER_WARMING_ALPHA;
          fx.shieldEmitter = components::Emitter::create(glow);

          engine::SpriteParams& p = look.params;
          p = std::move(params);
          p.name = std::string(Enums::EntityName::PLAYER_01);
          p.children.push_back({fx.back, std::nullopt, std::nullopt});
          // Each state gets layers of its own, so a change of state swaps the whole figure, body
          // and accessories together.
          for (const char* state : {IDLE, MOVING, CHARGING}) {
              engine::StateSet& set = p.stateSets[state];
              for (const engine::SpriteInfoPtr& info : equipment.getCurrentSpritesInfo(state)) {
                  if (!info || !info->rotatableSpriteParams) continue;
                  engine::SpriteChild layer = layerOf(*info);
                  set.members.push_back(layer.component);
                  p.children.push_back(std::move(layer));
              }
          }
          p.children.push_back({fx.dead, std::nullopt, std::nullopt});
          p.stateSets[DEAD] = {{fx.dead}};
          p.children.push_back({fx.front, std::nullopt, std::nullopt});

          fx.oinkCone = image("images/ammo/oink_cone.png", OINK_CONE_SIZE);
          fx.crosshair = image("images/ammo/crosshair.png", CROSSHAIR_SIZE, true);
          // All these parts but the base turn their pictures with them. The comparison needs the
          // std::string, since two plain character pointers would be compared by address.
          for (const char* part : {Player01Entity::BASE, Player01Entity::CHARGE_CONE, Player01Entity::GRABBER, Player01Entity::TURRET})
              p.rotatables[part].autoRotate = part != std::string(Player01Entity::BASE);
          // Negative y lies ahead in the turret's frame: the cone sits 135 units out and the
          // crosshair 200, and both swing round with the aim.
          p.rotatables[Player01Entity::TURRET].children = {{fx.oinkCone, std::nullopt, -OINK_CONE_AHEAD},
                                                          {fx.crosshair, std::nullopt, -CROSSHAIR_AHEAD}};
          p.autoRotate = false;
          p.frameMod = 1;
          return look;
      }()) {}

Player01Sprite::Player01Sprite(Look look) : Sprite(std::move(look.params)), effects_(std::move(look.effects)) {
    // The glow is made nearly clear and warms up unseen before it is first shown.
    entity().scope().performWithDelay(EMITTER_WARM_UP, [hero = entity().handle()](const platform::TimerEvent&) {
        if (Player01Sprite* self = spriteOf(hero)) {
            self->effects_.shieldEmitter->setAlpha(EMITTER_ALPHA);
            self->effects_.shieldEmitter->setVisible(false);
        }
    });
}

void Player01Sprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    engine::Entity& hero = entity();
    if (hero.hasState(DEAD)) {
        setState(DEAD);
        effects_.damage->setVisible(false);
    } else {
        if (engine::Damageable* life = hero.damageable(); life && life->healed) {
            // Clearing the flag makes one heal give one burst; left set, it would start another at
            // the next redraw.
            life->healed = false;
            startHealing();
        }
        // This comes before the damage flash is decided, because raising the shield clears the
        // damaged flag that is read further down.
        updateShield();
        const bool charging = hero.hasState(Player01Entity::CHARGING);
        // While charging he faces along the base, even if he also aims.
        const char* facing = hero.hasState(Player01Entity::AIMING) && !charging ? Player01Entity::TURRET : Player01Entity::BASE;
        const double angle = hero.bodies.rotatables[facing].angle.value_or(engine::DEFAULT_ANGLE);
        // An angle not yet set counts as different, so the grabber is aligned on the first redraw
        // and later only when the two angles differ.
        if (hero.bodies.rotatables[Player01Entity::GRABBER].angle != angle) hero.setAngle(Player01Entity::GRABBER, angle);
        const std::string direction = utils::SpriteUtil::chooseRotatableSpriteSequence(angle, 90, DIRECTIONS);
        // direction_ starts empty, so the first living redraw places the effects too; after that
        // they move only when he reaches another of the sixteen directions.
        if (direction != direction_) {
            direction_ = direction;
            const auto offset = CENTER_OFFSETS.find(direction);
            const auto [x, y] = offset == CENTER_OFFSETS.end() ? std::pair{0.0, 0.0} : offset->second;
            for (const auto& group : {effects_.back, effects_.front}) {
                group->setX(x);
                group->setY(y);
                group->setXScale(1);
                group->setYScale(1);
            }
        }
        if (charging) {
            setState(CHARGING, direction);
            effects_.damage->setVisible(false);
        } else {
            effects_.damage->setVisible(hero.hasState(engine::Entity::DAMAGED));
            setState(hero.hasState(engine::Entity::MOVING) ? MOVING : IDLE, direction);
        }
    }
    // Outside the branches, so the cone follows its flag in death as in life.
    effects_.oinkCone->setVisible(hero.hasState(Player01Entity::FIRED_FORCE));
}

void Player01Sprite::updateShield() {
    engine::Entity& hero = entity();
    const bool on = hero.hasState(Player01Entity::SHIELDED);
    // shielded_ holds the state shown last, so the glow, the delay timer and the clearing of the
    // damaged flag happen once per change.
    if (on == shielded_) return;
    shielded_ = on;
    if (!on) {
        effects_.shieldEmitter->setVisible(false);
        effects_.shield->setVisible(false);
        return;
    }
    effects_.shieldEmitter->setVisible(true);
    // The bubble follows the glow, unless the shield is gone by then.
    hero.scope().performWithDelay(SHIELD_IMAGE_DELAY, [handle = hero.handle()](const platform::TimerEvent&) {
        if (Player01Sprite* self = spriteOf(handle); self && self->shielded_) self->effects_.shield->setVisible(true);
    });
    // The same redraw goes on to read this flag; left set, it could turn the flash back on after
    // the next line hides it.
    hero.state[engine::Entity::DAMAGED] = false;
    effects_.damage->setVisible(false);
}

// A burst of healing sparks below his centre: it emits briefly and is taken away once its last
// sparks have faded, so healing often leaves nothing behind.
void Player01Sprite::startHealing() {
    components::EmitterParams p;
    p.file = "images/emitters/healing.json";
    p.parent = effects_.front;
    p.y = HEALING_Y;
    std::shared_ptr<components::Emitter> burst = components::Emitter::create(p);
    effects_.healing.push_back(burst);
    components::Scope& scope = entity().scope();
    // effects_.healing keeps the burst; the timers hold it weakly, so they do not prolong its life
    // and do nothing once it is gone.
    const std::weak_ptr<components::Emitter> weak = burst;
    scope.performWithDelay(HEALING_EMIT_TIME, [weak](const platform::TimerEvent&) {
        if (auto emitter = weak.lock())
            if (auto* particles = dynamic_cast<platform::ParticleEmitter*>(emitter->display.primaryObject.get())) particles->stop();
    });
    // Emission ends at 600 ms and removal comes at 2000, which leaves the last sparks 1400 ms to
    // fade.
    scope.performWithDelay(HEALING_TIME, [weak, hero = entity().handle()](const platform::TimerEvent&) {
        auto emitter = weak.lock();
        if (!emitter) return;
        emitter->remove();
        if (Player01Sprite* self = spriteOf(hero)) std::erase(self->effects_.healing, emitter);
    });
}

void Player01Sprite::preCollision(platform::PreCollisionEvent& event) {
    const std::vector<map::BodyElement>& own = entity().bodies.physicsBodies;
    // Element numbers count from 1, so element 1 is own[0]; a number outside the list leaves the
    // contact as it is.
    if (event.selfElement < 1 || event.selfElement > static_cast<int>(own.size())) return;
    if (own[static_cast<std::size_t>(event.selfElement - 1)].name != std::optional<std::string>(Player01Entity::SHIELD_BODY)) return;
    if (!shieldHolds(event)) event.disableContact();
}

// Answers no unless a rule below says yes, so anything that is neither a live enemy nor an enemy's
// shot passes through the shield circles.
bool Player01Sprite::shieldHolds(const platform::PreCollisionEvent& event) const {
    if (!shielded_) return false;
    const map::MapBodyInfo* info = map::bodyInfo(event.other);
    const auto* sprite = info ? dynamic_cast<const engine::Sprite*>(info->sprite) : nullptr;
    if (!sprite) return false;
    const engine::Entity& other = sprite->entity();
    if (other.ignoreShield) return false;
    namespace C = Enums::EntityCategory;
    if (other.isCategory({C::ENEMY}) && other.isAlive() == true) return true;
    // A shot is judged by who fired it: an enemy's is held unless the shooter ignores shields, and
    // one whose shooter no longer resolves is let through.
    if (other.isCategory({C::PROJECTILE}))
        if (const engine::Entity* shooter = engine::World::resolve(other.firingEntity))
            return !shooter->ignoreShield && shooter->isCategory({C::ENEMY});
    return false;
}

}  // namespace sprites

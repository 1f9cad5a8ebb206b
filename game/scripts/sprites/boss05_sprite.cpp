/*
 * Builds the boss's layered picture and drives it from the entity's state. The public constructor
 * makes the parts that must be reached later, then delegates to the private one, which places them
 * among the children and keeps shared pointers to them. On each frame the living boss gets a face,
 * its launchers are checked, the jets are turned and a new stomp is started. Data flows both ways:
 * the look clears launch requests, and writes the hatches' open flags and the last jet speed back
 * into the entity. Two kinds of timer finish what a frame starts, closing hatches and hiding the
 * shockwave.
 */
#include "scripts/sprites/boss05_sprite.h"

#include <stdexcept>
#include <utility>

#include "scripts/components/display_services.h"
#include "scripts/engine/effects.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/entities/boss05_entity.h"
#include "scripts/enums.h"
#include "scripts/utils/number.h"

namespace sprites {

namespace {

namespace World = engine::World;
using components::Animation;
using components::AnimationSequence;
using components::Composite;
using entities::Boss05Entity;
using entities::LAUNCHERS;

std::string file(const char* name) { return std::string(Boss05Sprite::FOLDER) + name; }

struct Sheet {
    std::string file;
    // A frameHeight of 0 means square frames; the sled, 156 x 71, is the one sheet that sets it.
    double frameSize = 0, frameHeight = 0;
    int frames = 0;
    double width = 0, height = 0;
};

std::shared_ptr<Animation> animation(const Sheet& sheet, std::vector<AnimationSequence> sequences, components::AnimationParams params = {}) {
    params.file = sheet.file;
    params.frameWidth = sheet.frameSize;
    params.frameHeight = sheet.frameHeight > 0 ? sheet.frameHeight : sheet.frameSize;
    params.nbrOfFrames = sheet.frames;
    params.sheetWidth = sheet.width;
    params.sheetHeight = sheet.height;
    params.sequences = std::move(sequences);
    // A scale given by the caller is kept, as the explosion needs; otherwise the usual double size
    // applies.
    if (!params.scale) params.scale = Boss05Sprite::SCALE;
    return Animation::create(params);
}

AnimationSequence once(const char* name, int start, int count, double time) {
    return {.name = std::string(name), .start = start, .count = count, .time = time, .loopCount = 1};
}

// A face of 120 px frames, four to a row: the idle one fills one row, the others two.
std::shared_ptr<Animation> face(const char* state, const char* sheetName, int frames, double time, int loopCount) {
    // Integer division rounds the rows up: 4 frames give 7 / 4 = 1 row, 120 px, and 8 give 11 / 4
    // = 2 rows, 240 px.
    const double sheetHeight = 120.0 * ((frames + 3) / 4);
    return animation({file(sheetName), 120, 0, frames, 480, sheetHeight},
                     {{.name = std::string(state), .start = 1, .count = frames, .time = time, .loopCount = loopCount}});
}

// A jet burning below the sled: the picture hangs from the group's origin, so the group turns it
// about its top.
std::shared_ptr<Composite> jet(const char* sheetName) {
    auto group = Composite::create();
    components::AnimationParams hanging;
    hanging.parent = group;
    // Half the scaled height: a 50 px flame at scale 2 is 100 px tall, so a centre 50 px down puts
    // its top at the origin.
    hanging.y = 50 * Boss05Sprite::SCALE / 2;
    auto flame = animation({file(sheetName), 50, 0, 4, 200, 50}, {{.name = std::string(Boss05Sprite::BURN), .start = 1, .count = 4, .time = 200}},
                           std::move(hanging));
    // Started once here; showJets later hides and shows the group without touching the flame.
    flame->play();
    return group;
}

Boss05Sprite::LauncherLook makeLauncherLook(const entities::LauncherConfig& launcher) {
    Boss05Sprite::LauncherLook look;
    look.group = Composite::create();
    components::AnimationParams inGroup;
    inGroup.parent = look.group;
    // Frames 1 to 6 open the hatch, and 6 is fully open. FIRE holds frame 6 alone, so a repeated
    // launch does not reopen it, CLOSE runs the opening backwards, and 7 to 11 are the wreck.
    look.hatch = animation({file(launcher.side ? "side_launcher.png" : "middle_launcher.png"), 25, 0, 11, 275, 25},
                           {once(Boss05Sprite::OPEN_AND_FIRE, 1, 6, 500), once(Boss05Sprite::FIRE, 6, 1, 500),
                            {.name = std::string(Boss05Sprite::CLOSE), .frames = {6, 5, 4, 3, 2, 1}, .time = 500, .loopCount = 1},
                            once(Boss05Sprite::DESTROYED, 7, 5, 1000)},
                           inGroup);
    if (launcher.mirrored) look.hatch->flipHorizontal();
    // The rocket's burst sheet (96 px frames on 768 px), declared at 200 px so that a frame is 25.
    components::AnimationParams over = inGroup;
    // At scale 4 a declared 25 px frame shows as 100 px.
    over.scale = Boss05Sprite::EXPLOSION_SCALE;
    over.visible = false;
    look.explosion = animation({file("explosion.png"), 25, 0, 64, 200, 200}, {once(Boss05Sprite::BOOM, 1, 64, 500)}, std::move(over));
    return look;
}

// Lets a timer find the look again from a handle. It gives null when the entity no longer resolves
// or its sprite is not this class, so callers must test the result.
Boss05Sprite* lookOf(const engine::EntityHandle& boss) {
    const engine::Entity* entity = World::resolve(boss);
    return entity ? dynamic_cast<Boss05Sprite*>(World::getSprite(entity->worldIndex)) : nullptr;
}

void replay(Animation& animation, const char* sequence) {
    animation.setSequence(std::string(sequence));
    animation.play();
}

}  // namespace

// Holds the components that both the base class and the members need. The base is constructed
// before the members, so they have to exist before either; passing them through a delegated
// constructor does that.
struct Boss05Sprite::Parts {
    std::array<LauncherLook, entities::LAUNCHER_COUNT> launchers;
    std::shared_ptr<Composite> leftJet, rightJet;
    std::shared_ptr<Animation> shockwave;
};

std::array<std::string, 11> Boss05Sprite::sheetFiles() {
    return {file("shockwave.png"),         file("jet_left.png"),          file("jet_right.png"),      file("sled.png"),
            file("duzivaz_idle.png"),      file("duzivaz_hungry.png"),    file("duzivaz_angry.png"), file("duzivaz_dead.png"),
            file("side_launcher.png"),     file("middle_launcher.png"),   file("explosion.png")};
}

double Boss05Sprite::jetAngle(double xVelocity) {
    // Maps -180..180 px/s onto 0..1, then onto 45..135, and takes off 90 so that hanging straight
    // down is 0. Thus 0 px/s gives 0, 180 gives 45, and -180 gives -45, wrapped to 315. Speeds
    // beyond the limits are not clamped: 360 gives 90.
    const double share = (xVelocity - MIN_X_VELOCITY) / (MAX_X_VELOCITY - MIN_X_VELOCITY);
    return utils::Number::floorMod((MAX_JET_ANGLE - MIN_JET_ANGLE) * share + MIN_JET_ANGLE - 90, 360);
}

Boss05Sprite::Boss05Sprite(engine::SpriteParams params)
    : Boss05Sprite(std::move(params), [] {
          Parts parts;
          for (std::size_t i = 0; i < LAUNCHERS.size(); ++i) parts.launchers[i] = makeLauncherLook(LAUNCHERS[i]);
          parts.leftJet = jet("jet_left.png");
          parts.rightJet = jet("jet_right.png");
          components::AnimationParams faint;
          faint.alpha = 0.5;
          // Hidden until the first stomp makes it visible.
          faint.visible = false;
          parts.shockwave = animation({file("shockwave.png"), 256, 0, 8, 1024, 512}, {once(SHOCKWAVE, 1, 8, 300)}, std::move(faint));
          return parts;
      }()) {}

Boss05Sprite::Boss05Sprite(engine::SpriteParams params, Parts parts)
    : Sprite([&] {
          // Checked before the children are put together, and the reason the later static_casts to
          // Boss05Entity can go without a check.
          if (!dynamic_cast<Boss05Entity*>(params.entity)) throw std::logic_error("Duzivaz's look draws only Duzivaz.");
          const auto faces = std::array{face(IDLE, "duzivaz_idle.png", 4, 5000, 0), face(HUNGRY, "duzivaz_hungry.png", 8, 2000, 1),
                                        face(ANGRY, "duzivaz_angry.png", 8, 3000, 0), face(DEAD, "duzivaz_dead.png", 8, 1000, 1)};
          // Bottom first: the shockwave, the jets, the sled, the face, the launchers.
          params.children.push_back({parts.shockwave, 0, 64});
          params.children.push_back({parts.leftJet, -59, 66});
          params.children.push_back({parts.rightJet, 61, 66});
          params.children.push_back({animation({file("sled.png"), 156, 71, 2, 312, 71}, {{.name = std::string("sled"), .start = 1, .count = 1}}),
                                     std::nullopt, std::nullopt});
          for (const auto& shown : faces) params.children.push_back({shown, 0, -80});
          // State id and sequence name are the same string for each face, which is why frame4realz
          // passes the expression twice.
          params.stateSets = {{IDLE, {{faces[0]}}}, {HUNGRY, {{faces[1]}}}, {ANGRY, {{faces[2]}}}, {DEAD, {{faces[3]}}}};
          for (std::size_t i = 0; i < LAUNCHERS.size(); ++i)
              params.children.push_back({parts.launchers[i].group, LAUNCHERS[i].x, LAUNCHERS[i].y});
          params.name = std::string(Enums::EntityName::BOSS_05);
          params.autoRotate = false;
          return std::move(params);
      }()),
      launchers_(std::move(parts.launchers)),
      leftJet_(std::move(parts.leftJet)),
      rightJet_(std::move(parts.rightJet)),
      shockwave_(std::move(parts.shockwave)) {}

void Boss05Sprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    auto& boss = static_cast<Boss05Entity&>(entity());
    // An unset isAlive counts as dead. The early return also skips the launchers, so launch
    // requests are no longer taken up, while timers already running still fire.
    if (!boss.isAlive().value_or(false)) {
        showJets(false);
        setState(DEAD, DEAD);
        return;
    }
    const bool stunned = boss.hasState(Boss05Entity::DROP_ATTACK_STARTED);
    showJets(!stunned);
    // Being stunned outranks hunger, so a hungry boss still looks angry during a drop.
    const char* expression = stunned ? ANGRY : boss.hasState(Boss05Entity::HUNGRY) ? HUNGRY : IDLE;
    setState(expression, expression);
    for (std::size_t i = 0; i < launchers_.size(); ++i) handleLauncherState(i);
    turnJets();
    // The stomp is shown once, however often the look is redrawn in its tick.
    const bool dropped = boss.hasState(Boss05Entity::DROP_ATTACK_DROPPED);
    if (dropped && !stompShown_) stomp();
    // Follows the state back to false when the drop ends, which arms the next stomp.
    stompShown_ = dropped;
}

void Boss05Sprite::handleLauncherState(std::size_t launcher) {
    entities::LauncherState& state = static_cast<Boss05Entity&>(entity()).launchers[launcher];
    LauncherLook& look = launchers_[launcher];
    // knowsDestroyed makes the wreck sequence start once instead of restarting on every frame.
    // That first frame leaves the explosion as it is; from the next one it follows the damaged
    // flag again.
    if (state.destroyed && !look.knowsDestroyed) {
        look.knowsDestroyed = true;
        replay(*look.hatch, DESTROYED);
    } else if (state.damaged) {
        look.explosion->setVisible(true);
        look.explosion->play();
    } else {
        look.explosion->setVisible(false);
    }
    if (!state.startedLaunch) return;
    // The request is consumed even for a destroyed launcher, so it fires at most once and cannot
    // linger.
    state.startedLaunch = false;
    // A launcher destroyed before its hatch opened stays a wreck.
    if (!state.destroyed) fireLauncher(launcher);
}

void Boss05Sprite::fireLauncher(std::size_t launcher) {
    entities::LauncherState& state = static_cast<Boss05Entity&>(entity()).launchers[launcher];
    LauncherLook& look = launchers_[launcher];
    // Drops the close left over from the previous launch, so the wait counts from the latest one:
    // launches at 0 and 2000 ms close the hatch at 4500, not 2500.
    components::services::timers().cancel(look.closeTimer);
    if (state.open) {
        replay(*look.hatch, FIRE);
    } else {
        state.open = true;
        replay(*look.hatch, OPEN_AND_FIRE);
    }
    // The callback holds the entity's handle and the launcher's index rather than this, because
    // the look may be gone when the timer fires.
    look.closeTimer = World::scope().performWithDelay(TIME_TO_CLOSE, [boss = entity().handle(), launcher](const platform::TimerEvent&) {
        if (Boss05Sprite* self = lookOf(boss)) self->closeHatch(launcher);
    });
}

void Boss05Sprite::closeHatch(std::size_t launcher) {
    LauncherLook& look = launchers_[launcher];
    // The timer has just fired, so its handle is forgotten before any early return.
    look.closeTimer = {};
    entities::LauncherState& state = static_cast<Boss05Entity&>(entity()).launchers[launcher];
    // A launcher destroyed while its hatch was open must keep its wreck frames; playing CLOSE
    // would show it whole again.
    if (state.destroyed) return;
    state.open = false;
    replay(*look.hatch, CLOSE);
}

void Boss05Sprite::showJets(bool shown) {
    leftJet_->setVisible(shown);
    rightJet_->setVisible(shown);
}

void Boss05Sprite::turnJets() {
    auto& boss = static_cast<Boss05Entity&>(entity());
    const double xVelocity = boss.movement()->getVelocityX();
    // The entity's velocityX holds the speed the jets were last turned for, so the angles are set
    // again only when the speed changes.
    if (boss.velocityX == xVelocity) return;
    boss.velocityX = xVelocity;
    const double angle = jetAngle(xVelocity);
    leftJet_->setAngle(angle);
    rightJet_->setAngle(angle);
}

void Boss05Sprite::stomp() {
    shockwave_->setVisible(true);
    replay(*shockwave_, SHOCKWAVE);
    // Without this, the timer of an earlier stomp could hide the new shockwave too soon.
    components::services::timers().cancel(shockwaveTimer_);
    shockwaveTimer_ = World::scope().performWithDelay(SHOCKWAVE_TIME, [boss = entity().handle()](const platform::TimerEvent&) {
        if (Boss05Sprite* self = lookOf(boss)) {
            self->shockwaveTimer_ = {};
            self->shockwave_->setVisible(false);
        }
    });
    const engine::Entity& boss = entity();
    for (const auto& jetGroup : {leftJet_, rightJet_})
        engine::Effects::dustPuff({.x = boss.x + jetGroup->getX(), .y = boss.y + jetGroup->getTop()});
}

}  // namespace sprites

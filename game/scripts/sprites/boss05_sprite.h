#pragma once
// Duzivaz's look, twice the usual size: the sled with its two burning jets, the face above it
// (idle, now and then hungry, angry while it drops and lies stunned, dead), the four launcher
// hatches on the sled's front with an explosion over each when it is hit, and the shockwave under
// it at each stomp, with dust thrown up at the jets. The jets swing with its sideways speed.
//
// The look opens a hatch when the boss asks for a launch and closes it 2500 ms after the last
// one; the shockwave shows for 500 ms. Both are real time, as the launch delay is: they run on
// through a pause of the World and end with it, and one whose look has gone does nothing.
#include <array>
#include <memory>

#include "platform/timer/timers.h"
#include "scripts/components/animation.h"
#include "scripts/components/composite.h"
#include "scripts/engine/sprite.h"
#include "scripts/entities/common/boss05_launchers.h"

namespace sprites {

class Boss05Sprite : public engine::Sprite {
public:
    static constexpr const char* FOLDER = "images/sprites/mobs/boss05/";
    static constexpr double SCALE = 2;
    static constexpr double EXPLOSION_SCALE = 4;
    // The face's states, each playing the sequence of the same name.
    static constexpr const char* IDLE = "idle";
    static constexpr const char* HUNGRY = "hungry";
    static constexpr const char* ANGRY = "angry";
    static constexpr const char* DEAD = "dead";
    // The hatch's sequences, each played once.
    static constexpr const char* OPEN_AND_FIRE = "openAndFire";
    static constexpr const char* FIRE = "fire";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* DESTROYED = "destroyed";
    static constexpr const char* BOOM = "boom";
    static constexpr const char* BURN = "burn";
    static constexpr const char* SHOCKWAVE = "default";
    static constexpr double TIME_TO_CLOSE = 2500;  // ms
    static constexpr double SHOCKWAVE_TIME = 500;  // ms
    static constexpr double MIN_JET_ANGLE = 45;
    static constexpr double MAX_JET_ANGLE = 135;
    static constexpr double MIN_X_VELOCITY = -180;  // px/s
    static constexpr double MAX_X_VELOCITY = 180;

    // The picture files, in the order the level loads them.
    static std::array<std::string, 11> sheetFiles();
    // The jets' turn, in degrees, for a sideways speed in px/s: a quarter of it, clockwise when
    // moving right.
    static double jetAngle(double xVelocity);

    // std::logic_error for an entity that is not Duzivaz.
    explicit Boss05Sprite(engine::SpriteParams params);

    void frame4realz(int frameNbr) override;

    struct LauncherLook {
        std::shared_ptr<components::Composite> group;
        std::shared_ptr<components::Animation> hatch, explosion;
        // The look has played the launcher's destruction.
        bool knowsDestroyed = false;
        platform::TimerHandle closeTimer;  // while the hatch waits to close
    };
    const LauncherLook& launcherLook(std::size_t launcher) const { return launchers_[launcher]; }
    const std::shared_ptr<components::Composite>& leftJet() const { return leftJet_; }
    const std::shared_ptr<components::Composite>& rightJet() const { return rightJet_; }
    const std::shared_ptr<components::Animation>& shockwave() const { return shockwave_; }

private:
    struct Parts;
    Boss05Sprite(engine::SpriteParams params, Parts parts);

    void handleLauncherState(std::size_t launcher);
    // The hatch opens, or fires again while open, and closes a while after the last launch.
    void fireLauncher(std::size_t launcher);
    void closeHatch(std::size_t launcher);
    void showJets(bool shown);
    void turnJets();
    void stomp();

    std::array<LauncherLook, entities::LAUNCHER_COUNT> launchers_;
    std::shared_ptr<components::Composite> leftJet_, rightJet_;
    std::shared_ptr<components::Animation> shockwave_;
    platform::TimerHandle shockwaveTimer_;
    // The stomp of this drop has been shown.
    bool stompShown_ = false;
};

}  // namespace sprites

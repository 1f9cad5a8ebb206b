#pragma once
// The look of a thrown item: its picture flies in an arc from the thrower to the landing point,
// where the item's entity has lain since it was thrown. The arc rises `launchHeight` above the
// middle of the straight line; each half takes 300 ms (out-expo up, in-expo down) and turns the
// picture half a turn. At the end the entity's landing effect runs, then the sprite's own
// `effect` plays at the landing point. Pausing the World holds the flight where it is.
//
// The flight's transitions belong to the World: they end with it, and the landing never runs on
// a World that is gone. A sprite class sets `mainImage`, optionally `effect`, `effectAlpha` and
// `effectScale`.
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/subscription.h"
#include "platform/transition/transitions.h"
#include "scripts/components/image.h"
#include "scripts/engine/effects.h"
#include "scripts/engine/sprite.h"
#include "scripts/entities/common/grenade_entity.h"

namespace sprites {

class Launchable : public engine::Sprite {
public:
    static constexpr double DEFAULT_LAUNCH_HEIGHT = 100;
    static constexpr double LEG_TIME = 300;  // ms for each half of the arc

    // The flight starts at the first frame, which the World runs when it registers the item.
    void frame4realz(int frameNbr) override;

    double launchHeight = DEFAULT_LAUNCH_HEIGHT;
    std::shared_ptr<components::Image> mainImage;
    std::function<void(const engine::Effects::EffectParams&)> effect;
    std::optional<double> effectAlpha, effectScale;
    bool firstFrame = true;
    // The running half of the flight.
    platform::TransitionHandle transition;
    // The top of the arc, from the landing point.
    double midpointX = 0, midpointY = 0;
    platform::Subscription onPause, onResume;

protected:
    // `params` name the grenade entity; `mainImage` is the flying picture, which the base makes
    // the sprite's child and hides until the flight starts.
    Launchable(engine::SpriteParams params, std::shared_ptr<components::Image> image);

    entities::GrenadeEntity& item() const { return static_cast<entities::GrenadeEntity&>(entity()); }

private:
    static engine::SpriteParams with(engine::SpriteParams params, const std::shared_ptr<components::Image>& image);
    void launch();
    void fly(double toX, double toY, platform::Easing easing, std::function<void(Launchable&)> then);
    void land();
};

}  // namespace sprites

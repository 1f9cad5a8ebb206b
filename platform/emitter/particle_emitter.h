#pragma once
// A particle emitter in the display list: particles are born at its position (within the source
// variance), live their lifespan and are drawn as textured squares tinted by their colour, in the
// emitter's own coordinates, so moving the emitter moves them all. Additive parameters
// (isAdditive) add the particles' light to what lies beneath, so overlapping sparks glow. It
// emits from the moment it is made until its duration runs out or stop() is called; the
// particles alive then live on.
//
// Time comes from outside: the stage's advanceAnimations, or update(nowMs) from the owner. The
// first update only sets the clock; a longer gap than MAX_PARTICLE_STEP_MS counts as that much.
// Randomness comes from an injected source of numbers in [0, 1), so runs repeat exactly.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/emitter/emitter_params.h"

namespace platform {

inline constexpr double MAX_PARTICLE_STEP_MS = 100.0;

// Numbers in [0, 1).
using RandomSource = std::function<double()>;
// A source that repeats for a seed (a 32-bit Mersenne twister).
RandomSource seededRandomSource(std::uint32_t seed);

// One live particle, in the emitter's display coordinates (y down).
struct Particle {
    Point position;
    Point velocity;  // gravity mode, content units per second
    double radialAcceleration = 0.0, tangentialAcceleration = 0.0;
    // Radial mode: the angle (degrees, counter-clockwise on screen) and distance from the source.
    double angle = 0.0, degreesPerSecond = 0.0, radius = 0.0, radiusPerSecond = 0.0;
    ParticleColor color, colorPerSecond;
    double size = 0.0, sizePerSecond = 0.0;
    double rotation = 0.0, rotationPerSecond = 0.0;  // degrees, clockwise as display rotation
    double timeToLive = 0.0;                          // seconds
};

class ParticleEmitter : public DisplayObject {
public:
    ParticleEmitter(EmitterParams params, RandomSource random);

    const char* kind() const override { return "emitter"; }
    const EmitterParams& params() const { return params_; }

    // Emits again from now, for a new duration.
    void start();
    // Stops emitting; live particles run out.
    void stop();
    bool isEmitting() const { return emitting_; }

    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t particleCount() const { return particles_.size(); }

    void update(double nowMs);
    void advanceAnimations(double nowMs) override { update(nowMs); }
    // Advances the simulation by `seconds` (what update does between two frame times).
    void step(double seconds);

    Rect localBounds() const override;
    void draw(DrawContext& context, const Affine& transform, double alpha) const override;

private:
    void emitOne();
    double spread(double base, double variance) { return base + variance * (random_() * 2.0 - 1.0); }

    EmitterParams params_;
    RandomSource random_;
    std::vector<Particle> particles_;
    bool emitting_ = true;
    double elapsed_ = 0.0;
    double toEmit_ = 0.0;  // particles owed to the emission rate
    std::optional<double> lastUpdate_;
};

}  // namespace platform

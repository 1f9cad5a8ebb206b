/*
 * Simulates particles and draws them. A clock reading goes through update, which turns it into a
 * bounded time step, and step then gives birth to the particles owed, moves the live ones and
 * removes the expired. Each particle gets its random values and rates of change at birth, so later
 * steps draw no random numbers for it. Drawing and bounds only read the list that the last step
 * left.
 */
#include "platform/emitter/particle_emitter.h"

#include <cmath>
#include <memory>
#include <random>

#include "platform/display/draw_context.h"

namespace platform {
namespace {

constexpr double DEG = M_PI / 180.0;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Maps a draw from [0, 1) to [-1, 1) and scales it by the variance. Base 0.9, variance 0.2 and a
// draw of 0.95 give 0.9 + 0.2 * 0.9 = 1.08, clamped to 1.
ParticleColor spreadColor(const ParticleColor& base, const ParticleColor& variance, const std::function<double()>& r) {
    auto one = [&](double b, double v) { return clamp01(b + v * (r() * 2.0 - 1.0)); };
    // Channels drawn in a fixed order, so a seed gives the same colours everywhere.
    const double red = one(base.r, variance.r), green = one(base.g, variance.g);
    const double blue = one(base.b, variance.b), alpha = one(base.a, variance.a);
    return {red, green, blue, alpha};
}

}  // namespace

// Copies of the returned function share one engine, so they continue a single sequence instead of
// each repeating it. Dropping 8 of the 32 bits leaves 24, and dividing by 2^24 keeps the largest
// result just below 1.
RandomSource seededRandomSource(std::uint32_t seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return static_cast<double>((*engine)() >> 8) / 16777216.0; };
}

// An empty source is replaced by one seeded with 0, so random_ can be called without a check.
ParticleEmitter::ParticleEmitter(EmitterParams params, RandomSource random)
    : params_(std::move(params)), random_(random ? std::move(random) : seededRandomSource(0)) {
    particles_.reserve(static_cast<std::size_t>(std::max(0, params_.maxParticles)));
}

// Live particles stay; only the duration starts over.
void ParticleEmitter::start() {
    emitting_ = true;
    elapsed_ = 0.0;
}

void ParticleEmitter::stop() {
    emitting_ = false;
    // Drops the fraction of a particle still owed, so it does not carry over into a later start.
    toEmit_ = 0.0;
}

void ParticleEmitter::update(double nowMs) {
    // A clock that goes backwards counts as no time, yet becomes the new reference. Readings of
    // 1000 and then 1250 give 100 ms, a step of 0.1 s.
    const double dt = lastUpdate_ ? std::clamp(nowMs - *lastUpdate_, 0.0, MAX_PARTICLE_STEP_MS) : 0.0;
    lastUpdate_ = nowMs;
    if (dt > 0) step(dt / 1000.0);
}

// The order of the draws is part of the result: moving, adding or removing one changes every later
// particle for the same seed. Values of both modes are drawn whatever the emitter type.
void ParticleEmitter::emitOne() {
    const auto random = [this] { return random_(); };
    Particle p;
    // Draws in a fixed order, one statement each: argument order is not fixed in C++.
    const double life = std::max(0.0, spread(params_.particleLifespan, params_.particleLifespanVariance));
    // No particle is born, and the divisions by life below never see zero. The caller still
    // deducts the birth, so its loop ends.
    if (life <= 0) return;
    p.timeToLive = life;
    const double px = spread(0.0, params_.sourcePositionVariancex);
    const double py = spread(0.0, params_.sourcePositionVariancey);
    p.position = {px, -py};
    const double angle = spread(params_.angle, params_.angleVariance);
    const double speed = spread(params_.speed, params_.speedVariance);
    // The parameters' y points up and the display's down, hence the minus: angle 90 and speed 100
    // give a velocity of about (0, -100), up the screen.
    p.velocity = {std::cos(angle * DEG) * speed, -std::sin(angle * DEG) * speed};
    p.radialAcceleration = spread(params_.radialAcceleration, params_.radialAccelVariance);
    p.tangentialAcceleration = spread(params_.tangentialAcceleration, params_.tangentialAccelVariance);
    p.angle = angle;
    const double startRadius = spread(params_.maxRadius, params_.maxRadiusVariance);
    const double endRadius = spread(params_.minRadius, params_.minRadiusVariance);
    p.radius = startRadius;
    // Spreads the change evenly over the life: from 100 to 20 in 2 seconds is -40 per second.
    // Colour, size and rotation work the same way.
    p.radiusPerSecond = (endRadius - startRadius) / life;
    p.degreesPerSecond = spread(params_.rotatePerSecond, params_.rotatePerSecondVariance);
    // Replaces the position drawn from the source variance, which plays no part in radial mode.
    if (params_.emitterType == EmitterType::radial)
        p.position = {std::cos(angle * DEG) * p.radius, -std::sin(angle * DEG) * p.radius};
    const ParticleColor start = spreadColor(params_.startColor, params_.startColorVariance, random);
    const ParticleColor finish = spreadColor(params_.finishColor, params_.finishColorVariance, random);
    p.color = start;
    p.colorPerSecond = {(finish.r - start.r) / life, (finish.g - start.g) / life, (finish.b - start.b) / life,
                        (finish.a - start.a) / life};
    const double startSize = std::max(0.0, spread(params_.startParticleSize, params_.startParticleSizeVariance));
    const double finishSize = std::max(0.0, spread(params_.finishParticleSize, params_.finishParticleSizeVariance));
    p.size = startSize;
    p.sizePerSecond = (finishSize - startSize) / life;
    const double startRotation = spread(params_.rotationStart, params_.rotationStartVariance);
    const double endRotation = spread(params_.rotationEnd, params_.rotationEndVariance);
    p.rotation = startRotation;
    p.rotationPerSecond = (endRotation - startRotation) / life;
    particles_.push_back(p);
}

void ParticleEmitter::step(double dt) {
    if (dt <= 0) return;
    const auto limit = static_cast<std::size_t>(std::max(0, params_.maxParticles));
    if (emitting_) {
        // Nothing is owed while the emitter is full, so no burst follows when places come free.
        // With 100 particles and a lifespan of 2 the rate is 50 per second; a step of 0.03 s owes
        // 1.5, so one is born and 0.5 waits.
        if (particles_.size() < limit) {
            toEmit_ += dt * params_.emissionRate();
            while (toEmit_ >= 1.0 && particles_.size() < limit) {
                emitOne();
                toEmit_ -= 1.0;
            }
        }
        elapsed_ += dt;
        // Checked after the births, so the step that reaches the duration still emits. A negative
        // duration never ends emission.
        if (params_.duration >= 0 && elapsed_ >= params_.duration) stop();
    }
    const bool radial = params_.emitterType == EmitterType::radial;
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        // Expired particles stay until the erase below, so the list does not change under the
        // loop.
        if (p.timeToLive <= 0) continue;
        if (radial) {
            p.angle += p.degreesPerSecond * dt;
            p.radius = std::max(0.0, p.radius + p.radiusPerSecond * dt);
            p.position = {std::cos(p.angle * DEG) * p.radius, -std::sin(p.angle * DEG) * p.radius};
        } else {
            // Radial acceleration pushes away from the source, tangential turns counter-clockwise
            // on screen; gravity's y points up, the display's down.
            const double distance = std::hypot(p.position.x, p.position.y);
            const Point outward = distance > 0 ? Point{p.position.x / distance, p.position.y / distance} : Point{};
            // A quarter turn: for a particle to the right of the source, outward (1, 0) becomes
            // (0, -1), which is up on screen.
            const Point turn{outward.y, -outward.x};
            const double ax = outward.x * p.radialAcceleration + turn.x * p.tangentialAcceleration + params_.gravityx;
            const double ay = outward.y * p.radialAcceleration + turn.y * p.tangentialAcceleration - params_.gravityy;
            // Velocity changes first and the position uses the new value, so swapping these lines
            // alters the paths.
            p.velocity = {p.velocity.x + ax * dt, p.velocity.y + ay * dt};
            p.position = {p.position.x + p.velocity.x * dt, p.position.y + p.velocity.y * dt};
        }
        p.color = {p.color.r + p.colorPerSecond.r * dt, p.color.g + p.colorPerSecond.g * dt,
                   p.color.b + p.colorPerSecond.b * dt, p.color.a + p.colorPerSecond.a * dt};
        p.size = std::max(0.0, p.size + p.sizePerSecond * dt);
        p.rotation += p.rotationPerSecond * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });
}

Rect ParticleEmitter::localBounds() const {
    Rect r;
    for (const Particle& p : particles_) r.include(Rect::fromCenter(p.position.x, p.position.y, p.size, p.size));
    return r;
}

void ParticleEmitter::draw(DrawContext& context, const Affine& transform, double alpha) const {
    if (params_.isAdditive()) context.setBlendMode(BlendMode::additive);
    for (const Particle& p : particles_) {
        if (p.size <= 0 || p.color.a <= 0) continue;
        // The box is centred on the origin, so each particle turns about its own centre.
        const Affine at = transform * Affine::translateRotateScale(p.position.x, p.position.y, p.rotation, 1, 1);
        const Rect box = Rect::fromCenter(0, 0, p.size, p.size);
        // Many small additions can carry a channel slightly past its range, so it is clamped here
        // and the stored colour keeps drifting evenly.
        const Color tint{clamp01(p.color.r), clamp01(p.color.g), clamp01(p.color.b), clamp01(p.color.a)};
        if (params_.textureFileName.empty()) {
            const Point square[4] = {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
            context.fillShape(square, true, tint, box, at, alpha);
        } else {
            context.drawImage(params_.textureFileName, Rect{}, box, tint, at, alpha);
        }
    }
    // Puts the mode back so that what is drawn next is not added as light.
    if (params_.isAdditive()) context.setBlendMode(BlendMode::normal);
}

}  // namespace platform

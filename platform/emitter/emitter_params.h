#pragma once
// The parameters of a particle emitter, read from a JSON record whose keys are those that come
// from Particle Designer's .pex files (element name, plus the attribute for x/y and colour
// channels: "gravityx", "startColorRed", ...). Angles are degrees counter-clockwise from the
// right and y points up, as in Particle Designer: angle 90 and a positive gravityy go up the
// screen. Sizes are diameters in content units; colours on the scale 0 to 1.
#include <string>

#include "platform/files/result.h"
#include "platform/json/json.h"

namespace platform {

enum class EmitterType { gravity, radial };

struct ParticleColor {
    double r = 0.0, g = 0.0, b = 0.0, a = 0.0;
};

// OpenGL's blend factors as .pex files give them.
inline constexpr int BLEND_ONE = 1;
inline constexpr int BLEND_SRC_ALPHA = 770;
inline constexpr int BLEND_ONE_MINUS_SRC_ALPHA = 771;

struct EmitterParams {
    EmitterType emitterType = EmitterType::gravity;
    int maxParticles = 0;
    double duration = -1.0;  // seconds of emission; -1 emits until stopped
    double particleLifespan = 1.0, particleLifespanVariance = 0.0;  // seconds
    double angle = 0.0, angleVariance = 0.0;
    double sourcePositionVariancex = 0.0, sourcePositionVariancey = 0.0;
    // Gravity mode.
    double speed = 0.0, speedVariance = 0.0;
    double gravityx = 0.0, gravityy = 0.0;
    double radialAcceleration = 0.0, radialAccelVariance = 0.0;
    double tangentialAcceleration = 0.0, tangentialAccelVariance = 0.0;
    // Radial mode: particles circle the source, their radius going from max to min over their life.
    double maxRadius = 0.0, maxRadiusVariance = 0.0, minRadius = 0.0, minRadiusVariance = 0.0;
    double rotatePerSecond = 0.0, rotatePerSecondVariance = 0.0;
    ParticleColor startColor{1, 1, 1, 1}, startColorVariance, finishColor{1, 1, 1, 0}, finishColorVariance;
    double startParticleSize = 0.0, startParticleSizeVariance = 0.0;
    double finishParticleSize = 0.0, finishParticleSizeVariance = 0.0;
    double rotationStart = 0.0, rotationStartVariance = 0.0, rotationEnd = 0.0, rotationEndVariance = 0.0;
    int blendFuncSource = BLEND_SRC_ALPHA, blendFuncDestination = BLEND_ONE_MINUS_SRC_ALPHA;
    // Relative to the resource root (or absolute); empty draws plain squares.
    std::string textureFileName;

    // Particles born per second: enough to keep maxParticles alive.
    double emissionRate() const { return particleLifespan > 0 ? maxParticles / particleLifespan : 0.0; }
    // Adding onto what is beneath (a glow) rather than covering it.
    bool isAdditive() const { return blendFuncDestination == BLEND_ONE; }
};

// Missing keys keep the defaults above. Errors name the key: a record that is not an object, a
// value of the wrong type, an emitterType other than 0 (gravity) or 1 (radial), a negative
// maxParticles, a lifespan that is not above 0.
Result<EmitterParams> emitterParamsFromJson(const Json& record);

}  // namespace platform

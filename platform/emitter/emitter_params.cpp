/*
 * Fills an EmitterParams from a JSON record, starting from the struct's defaults and overwriting
 * what the record supplies. The reads run in one long list without checks between them, because
 * the Reader remembers the first error and turns later reads into no-ops. That error is returned
 * before the texture name and the range checks are looked at, so those work on values that were
 * read properly.
 */
#include "platform/emitter/emitter_params.h"

#include <cmath>

namespace platform {
namespace {

// Keeps a reference to the record, so it must not outlive it.
struct Reader {
    const Json& record;
    std::string error;

    // The first of `keys` present (files from Particle Designer spell some keys two ways).
    const Json* find(std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            if (auto it = record.find(key); it != record.end()) return &*it;
        return nullptr;
    }
    // An absent key leaves `out` untouched, which is how defaults survive. After an error nothing
    // more is written, so the message names the first bad value in reading order.
    void number(double& out, std::initializer_list<const char*> keys) {
        const Json* v = find(keys);
        if (!v || !error.empty()) return;
        if (!v->is_number() || !std::isfinite(v->get<double>())) {
            // Names the first spelling in the list, even when the record used the second.
            error = std::string("emitter parameter \"") + *keys.begin() + "\" must be a number";
            return;
        }
        out = v->get<double>();
    }
    // Starts from the present value, so a missing key rounds back to the same number. Halves round
    // away from zero: 2.5 becomes 3. The clamp to a billion either way keeps the cast within a
    // 32-bit int.
    void integer(int& out, std::initializer_list<const char*> keys) {
        double d = out;
        number(d, keys);
        if (error.empty()) out = static_cast<int>(std::lround(std::clamp(d, -1e9, 1e9)));
    }
    void color(ParticleColor& out, const std::string& prefix) {
        // The joined string is a temporary that lives until the end of the statement, so the
        // pointer stays valid throughout the call.
        number(out.r, {(prefix + "Red").c_str()});
        number(out.g, {(prefix + "Green").c_str()});
        number(out.b, {(prefix + "Blue").c_str()});
        number(out.a, {(prefix + "Alpha").c_str()});
    }
};

}  // namespace

Result<EmitterParams> emitterParamsFromJson(const Json& record) {
    if (!record.is_object()) return failure("emitter parameters must be a JSON object");
    EmitterParams p;
    Reader r{record, {}};
    // Read into a plain int so that an unknown type can be refused before it becomes an enum
    // value; a missing key means 0, gravity.
    int type = 0;
    r.integer(type, {"emitterType"});
    r.integer(p.maxParticles, {"maxParticles"});
    r.number(p.duration, {"duration"});
    // When a record holds both spellings, the one listed first wins.
    r.number(p.particleLifespan, {"particleLifespan", "particleLifeSpan"});
    r.number(p.particleLifespanVariance, {"particleLifespanVariance", "particleLifeSpanVariance"});
    r.number(p.angle, {"angle"});
    r.number(p.angleVariance, {"angleVariance"});
    r.number(p.sourcePositionVariancex, {"sourcePositionVariancex"});
    r.number(p.sourcePositionVariancey, {"sourcePositionVariancey"});
    r.number(p.speed, {"speed"});
    r.number(p.speedVariance, {"speedVariance"});
    r.number(p.gravityx, {"gravityx"});
    r.number(p.gravityy, {"gravityy"});
    r.number(p.radialAcceleration, {"radialAcceleration"});
    r.number(p.radialAccelVariance, {"radialAccelVariance", "radialAccelerationVariance"});
    r.number(p.tangentialAcceleration, {"tangentialAcceleration"});
    r.number(p.tangentialAccelVariance, {"tangentialAccelVariance", "tangentialAccelerationVariance"});
    r.number(p.maxRadius, {"maxRadius"});
    r.number(p.maxRadiusVariance, {"maxRadiusVariance"});
    r.number(p.minRadius, {"minRadius"});
    r.number(p.minRadiusVariance, {"minRadiusVariance"});
    r.number(p.rotatePerSecond, {"rotatePerSecond"});
    r.number(p.rotatePerSecondVariance, {"rotatePerSecondVariance"});
    r.color(p.startColor, "startColor");
    r.color(p.startColorVariance, "startColorVariance");
    r.color(p.finishColor, "finishColor");
    r.color(p.finishColorVariance, "finishColorVariance");
    r.number(p.startParticleSize, {"startParticleSize"});
    r.number(p.startParticleSizeVariance, {"startParticleSizeVariance"});
    r.number(p.finishParticleSize, {"finishParticleSize"});
    r.number(p.finishParticleSizeVariance, {"finishParticleSizeVariance", "FinishParticleSizeVariance"});
    r.number(p.rotationStart, {"rotationStart"});
    r.number(p.rotationStartVariance, {"rotationStartVariance"});
    r.number(p.rotationEnd, {"rotationEnd"});
    r.number(p.rotationEndVariance, {"rotationEndVariance"});
    r.integer(p.blendFuncSource, {"blendFuncSource"});
    r.integer(p.blendFuncDestination, {"blendFuncDestination"});
    if (!r.error.empty()) return failure(r.error);
    if (auto it = record.find("textureFileName"); it != record.end()) {
        if (!it->is_string()) return failure("emitter parameter \"textureFileName\" must be a text");
        p.textureFileName = it->get<std::string>();
    }
    if (type != 0 && type != 1) return failure("emitter parameter \"emitterType\" must be 0 (gravity) or 1 (radial)");
    p.emitterType = type == 0 ? EmitterType::gravity : EmitterType::radial;
    if (p.maxParticles < 0) return failure("emitter parameter \"maxParticles\" must not be negative");
    // emissionRate returns 0 for a lifespan of 0, so such an emitter would never give birth to a
    // particle.
    if (!(p.particleLifespan > 0)) return failure("emitter parameter \"particleLifespan\" must be above 0");
    return p;
}

}  // namespace platform

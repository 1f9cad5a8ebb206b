/*
 * Covers the particle emitter from its JSON parameters to its draw calls. Parameters are parsed or
 * built by hand, the emitter is stepped by a fixed frame time, and then its particles are counted
 * or inspected. Emission runs at maxParticles divided by the lifespan, and most expected counts
 * below follow from that. Random sources are seeded, so runs repeat. Drawing goes to a recording
 * context, so no window is needed.
 */
#include "platform/emitter/particle_emitter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/widgets/recording_draw_context.h"

namespace platform {
namespace {

// Step length in seconds, whereas update() takes milliseconds.
constexpr double FRAME_S = 1.0 / 30.0;

// Start and finish size are equal, so a particle's box does not change with age. Tests that need
// motion set a speed, gravity or radius on top.
EmitterParams still(int maxParticles, double lifespan) {
    EmitterParams p;
    p.maxParticles = maxParticles;
    p.particleLifespan = lifespan;
    p.startParticleSize = 8;
    p.finishParticleSize = 8;
    return p;
}

void run(ParticleEmitter& e, double seconds) {
    // Rounded to whole frames, since a quotient such as 0.1 / FRAME_S may fall just under 3 and
    // cutting it off would lose a step.
    for (int i = 0; i < std::lround(seconds / FRAME_S); ++i) e.step(FRAME_S);
}

TEST(EmitterParams, ReadsTheParticleDesignerKeys) {
    // The uneven spelling of the keys, such as the capital in FinishParticleSizeVariance and the
    // small x in sourcePositionVariancex, is part of what is tested. Changing it would test other
    // keys.
    const Json record = Json::parse(R"({
        "emitterType": 1, "maxParticles": 40, "duration": 2.5, "particleLifespan": 0.8,
        "particleLifespanVariance": 0.1, "speed": 90, "angle": 270, "angleVariance": 10,
        "sourcePositionVariancex": 4, "gravityy": -30, "radialAccelVariance": 2,
        "startColorRed": 0.5, "startColorAlpha": 0.9, "finishColorVarianceBlue": 0.2,
        "startParticleSize": 12, "FinishParticleSizeVariance": 3, "rotationEnd": 180,
        "maxRadius": 60, "minRadius": 5, "rotatePerSecond": 45,
        "blendFuncSource": 770, "blendFuncDestination": 1, "textureFileName": "images/emitters/spark.png"})");
    const auto p = emitterParamsFromJson(record);
    ASSERT_TRUE(p.ok()) << p.error();
    EXPECT_EQ(p->emitterType, EmitterType::radial);
    EXPECT_EQ(p->maxParticles, 40);
    EXPECT_EQ(p->duration, 2.5);
    EXPECT_EQ(p->particleLifespanVariance, 0.1);
    EXPECT_EQ(p->angle, 270);
    EXPECT_EQ(p->sourcePositionVariancex, 4);
    EXPECT_EQ(p->gravityy, -30);
    EXPECT_EQ(p->radialAccelVariance, 2);
    EXPECT_EQ(p->startColor.r, 0.5);
    EXPECT_EQ(p->startColor.a, 0.9);
    EXPECT_EQ(p->finishColorVariance.b, 0.2);
    EXPECT_EQ(p->finishParticleSizeVariance, 3);
    EXPECT_EQ(p->rotationEnd, 180);
    EXPECT_EQ(p->minRadius, 5);
    EXPECT_EQ(p->rotatePerSecond, 45);
    EXPECT_TRUE(p->isAdditive());
    EXPECT_EQ(p->textureFileName, "images/emitters/spark.png");
    // 40 particles over a lifespan of 0.8 s.
    EXPECT_DOUBLE_EQ(p->emissionRate(), 50);
    // The lifespan is also read from the spelling with a capital S.
    EXPECT_EQ(emitterParamsFromJson(Json::parse(R"({"particleLifeSpan": 2})"))->particleLifespan, 2);
    // An empty object is a valid record, and its defaults blend normally.
    EXPECT_FALSE(emitterParamsFromJson(Json::object())->isAdditive());
}

TEST(EmitterParams, BadRecordsAreRefusedNamingTheKey) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Messages are compared in full, so rewording one in the parser means changing it here too.
    const Case cases[] = {
        {"[1, 2]", "emitter parameters must be a JSON object"},
        {R"({"speed": "fast"})", "emitter parameter \"speed\" must be a number"},
        {R"({"startColorGreen": null})", "emitter parameter \"startColorGreen\" must be a number"},
        {R"({"emitterType": 2})", "emitter parameter \"emitterType\" must be 0 (gravity) or 1 (radial)"},
        {R"({"maxParticles": -1})", "emitter parameter \"maxParticles\" must not be negative"},
        {R"({"particleLifespan": 0})", "emitter parameter \"particleLifespan\" must be above 0"},
        {R"({"textureFileName": 7})", "emitter parameter \"textureFileName\" must be a text"},
    };
    for (const Case& c : cases) {
        const auto p = emitterParamsFromJson(Json::parse(c.json));
        ASSERT_FALSE(p.ok()) << c.json;
        EXPECT_EQ(p.error(), c.message);
    }
}

TEST(ParticleEmitter, EmitsAtTheRateThatKeepsMaxParticlesAliveAndNeverMore) {
    ParticleEmitter emitter(still(100, 2.0), seededRandomSource(1));  // 50 a second
    run(emitter, 0.5);
    // 50 a second for half a second; the tolerance of one allows for a birth falling just before
    // or after the last step.
    EXPECT_NEAR(static_cast<double>(emitter.particleCount()), 25, 1);
    std::size_t most = 0;
    // 300 frames are ten seconds, or five lifespans, long enough for births and deaths to balance.
    // The peak is taken after every step, because a brief excess would not show in the final
    // count.
    for (int i = 0; i < 300; ++i) {
        emitter.step(FRAME_S);
        most = std::max(most, emitter.particleCount());
    }
    EXPECT_LE(most, 100u);
    EXPECT_GE(emitter.particleCount(), 95u);  // kept close to full as old ones die
}

TEST(ParticleEmitter, ParticlesEndWithTheirLifespanAndEmissionWithTheDuration) {
    // 30 a second for a duration of 0.2 s gives about 6 particles.
    EmitterParams p = still(30, 1.0);
    p.duration = 0.2;
    ParticleEmitter emitter(p, seededRandomSource(1));
    run(emitter, 0.3);
    EXPECT_FALSE(emitter.isEmitting());
    const std::size_t born = emitter.particleCount();
    EXPECT_NEAR(static_cast<double>(born), 6, 1);
    run(emitter, 0.6);
    EXPECT_EQ(emitter.particleCount(), born);  // still alive at 0.9 s
    // Now at 1.3 s. The last particle was born by about 0.2 s and is dead by 1.2 s.
    run(emitter, 0.4);
    EXPECT_EQ(emitter.particleCount(), 0u);
    // An emitter whose duration has run out can be started again.
    emitter.start();
    run(emitter, 0.1);
    EXPECT_GT(emitter.particleCount(), 0u);
    // Stopping ends the births but leaves living particles to finish, so the run has to last
    // longer than their 1 s lifespan.
    emitter.stop();
    run(emitter, 1.1);
    EXPECT_EQ(emitter.particleCount(), 0u);
}

TEST(ParticleEmitter, GravityModeMovesParticlesAlongSpeedAndGravity) {
    EmitterParams p = still(30, 10.0);  // three a second: the first is born at 1/3 s
    p.speed = 30;
    p.angle = 90;      // up the screen
    p.gravityx = 60;   // pulls right
    p.gravityy = -20;  // and down
    ParticleEmitter emitter(p, seededRandomSource(1));
    // 0.4 s: after the first birth at 1/3 s and before the second at 2/3 s.
    run(emitter, 12 * FRAME_S);
    ASSERT_EQ(emitter.particleCount(), 1u);
    // A copy, because the steps that follow change the particle itself.
    const Particle first = emitter.particles()[0];
    run(emitter, 1.0);  // later ones join behind it
    // Still the same particle: with a lifespan of 10 s none has died, and later ones are added
    // after it.
    const Particle later = emitter.particles()[0];
    // Over one second: x gains about 60/2 + 60 * age; y (down) changes by -30 + 20/2 + 20 * age.
    EXPECT_GT(later.position.x - first.position.x, 30);
    EXPECT_NEAR(later.velocity.x - first.velocity.x, 60, 1e-6);
    // Parameters count y upwards and positions count it downwards, so a gravity of -20 adds 20 to
    // the velocity in one second.
    EXPECT_NEAR(later.velocity.y - first.velocity.y, 20, 1e-6);
    EXPECT_LT(first.velocity.y, 0);  // it set off upwards
}

TEST(ParticleEmitter, RadialModeTurnsParticlesAroundTheSource) {
    // Equal radii at start and end keep the particle on a circle of 50, so that only its angle
    // changes.
    EmitterParams p = still(30, 10.0);
    p.emitterType = EmitterType::radial;
    p.maxRadius = 50;
    p.minRadius = 50;
    p.angle = 0;
    p.rotatePerSecond = 90;  // a quarter turn a second, counter-clockwise on screen
    ParticleEmitter emitter(p, seededRandomSource(1));
    // Three a second for 0.4 s is 1.2 births, so exactly one particle exists.
    emitter.step(0.4);
    ASSERT_EQ(emitter.particleCount(), 1u);
    const double startAngle = emitter.particles()[0].angle;
    run(emitter, 1.0);
    const Particle& q = emitter.particles()[0];
    EXPECT_NEAR(q.angle - startAngle, 90, 1e-6);
    EXPECT_NEAR(std::hypot(q.position.x, q.position.y), 50, 1e-9);
    EXPECT_NEAR(q.position.x, 50 * std::cos(q.angle * M_PI / 180), 1e-9);
    // The sine is negated because y grows downwards on screen.
    EXPECT_NEAR(q.position.y, -50 * std::sin(q.angle * M_PI / 180), 1e-9);
    EXPECT_LT(q.position.y, 0);  // counter-clockwise from the right: above the source
}

TEST(ParticleEmitter, ASeedRepeatsTheRunExactly) {
    // Speed, angle, colour and source position all vary, so the seed has several draws to
    // influence. A draw from an unseeded source would make the two runs with seed 7 differ.
    EmitterParams p = still(50, 1.5);
    p.speed = 80;
    p.speedVariance = 40;
    p.angleVariance = 180;
    p.startColorVariance = {0.5, 0.5, 0.5, 0};
    p.sourcePositionVariancex = 10;
    auto positions = [&](std::uint32_t seed) {
        ParticleEmitter e(p, seededRandomSource(seed));
        run(e, 1.0);
        std::vector<double> out;
        for (const Particle& q : e.particles()) out.insert(out.end(), {q.position.x, q.position.y, q.color.r});
        return out;
    };
    EXPECT_EQ(positions(7), positions(7));
    EXPECT_NE(positions(7), positions(8));
}

TEST(ParticleEmitter, DrawsATintedQuadPerParticleAndMovesWithItsPosition) {
    EmitterParams p = still(5, 1.0);
    p.textureFileName = "spark.png";
    p.startColor = {1, 0.5, 0, 0.8};
    // With equal start and finish colours the tint does not depend on the particle's age.
    p.finishColor = p.startColor;
    ParticleEmitter emitter(p, seededRandomSource(1));
    emitter.setPosition(100, 40);
    // Two lifespans at five a second: the emitter is full, give or take the one particle that is
    // just being replaced.
    run(emitter, 2.0);
    testing::RecordingDrawContext drawn;
    emitter.draw(drawn, emitter.localTransform(), 1.0);
    ASSERT_GE(emitter.particleCount(), 4u);
    ASSERT_EQ(drawn.images.size(), emitter.particleCount());
    EXPECT_EQ(drawn.images[0].file, "spark.png");
    EXPECT_EQ(std::get<Color>(drawn.images[0].tint), (Color{1, 0.5, 0, 0.8}));
    // The particle sits on the emitter at 100, 40 and is 8 wide, so its box runs from 96 to 104
    // across and from 36 to 44 down.
    EXPECT_DOUBLE_EQ(drawn.images[0].box.xMin, 96);
    EXPECT_DOUBLE_EQ(drawn.images[0].box.yMax, 44);
}

TEST(ParticleEmitter, UpdateStepsByTheFrameTimeFromTheSecondCallOn) {
    ParticleEmitter emitter(still(20, 1.0), seededRandomSource(1));  // 20 a second
    // The first call has no earlier time to measure from, so it just notes the clock and nothing
    // is born.
    emitter.update(5000);
    EXPECT_EQ(emitter.particleCount(), 0u);
    emitter.update(5000 + 5000);  // a long pause counts as MAX_PARTICLE_STEP_MS: 2 particles
    // Two births at 20 a second are worth about 100 ms. The full 5 s would have filled the emitter
    // to its 20 particles.
    EXPECT_EQ(emitter.particleCount(), 2u);
}

}  // namespace
}  // namespace platform

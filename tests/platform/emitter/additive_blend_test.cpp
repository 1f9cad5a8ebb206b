// Additive emitters drawn by the renderer: overlapping particles add up.
#include <gtest/gtest.h>

#include "platform/display/renderer.h"
#include "platform/display/shapes.h"
#include "platform/emitter/particle_emitter.h"
#include "tests/platform/display/display_test_support.h"

namespace platform {
namespace {

// Particles that all sit still on the emitter, grey at 40 %, 8 units square; one is born every
// 2.5 s and lives 10 s.
EmitterParams greySparks(bool additive, const std::string& texture) {
    EmitterParams p;
    p.maxParticles = 4;
    p.particleLifespan = 10;
    p.startParticleSize = p.finishParticleSize = 8;
    p.startColor = p.finishColor = {0.4, 0.4, 0.4, 1};
    if (additive) p.blendFuncDestination = BLEND_ONE;
    p.textureFileName = texture;
    return p;
}

struct AdditiveBlend : ::testing::Test {
    testing::TempRoot root{"additive"};
    testing::OffscreenWindow window{100, 100};
    DisplayResourcesPtr resources = std::make_shared<DisplayResources>(root.str());
    Renderer renderer{window.renderer(), resources};
    GroupPtr stage = std::make_shared<Group>();

    AdditiveBlend() { testing::writeSolidPng(root / "images/spark.png", 4, 4, testing::Rgba{255, 255, 255}); }
    // The red channel at the emitter's centre with `count` particles alive.
    int brightness(bool additive, const std::string& texture, int count) {
        auto emitter = stage->make<ParticleEmitter>(greySparks(additive, texture), seededRandomSource(1));
        emitter->setPosition(50, 50);
        for (int i = 0; i < count; ++i) emitter->step(2.5);
        EXPECT_EQ(emitter->particleCount(), static_cast<std::size_t>(count));
        renderer.render(*stage, Viewport::letterbox(100, 100, 100, 100));
        emitter->removeSelf();
        return window.pixel(50, 50).r;
    }
};

TEST_F(AdditiveBlend, OverlappingAdditiveParticlesAreBrighterThanOne) {
    for (const std::string texture : {"", "images/spark.png"}) {
        SCOPED_TRACE(texture.empty() ? "plain squares" : "textured");
        EXPECT_NEAR(brightness(true, texture, 1), 102, 3);
        EXPECT_NEAR(brightness(true, texture, 2), 204, 3);
        // Ordinary blending: an opaque particle covers the one beneath.
        EXPECT_NEAR(brightness(false, texture, 2), 102, 3);
    }
}

TEST_F(AdditiveBlend, WhatIsDrawnAfterTheEmitterBlendsNormallyAgain) {
    auto emitter = stage->make<ParticleEmitter>(greySparks(true, "images/spark.png"), seededRandomSource(1));
    emitter->setPosition(50, 50);
    emitter->step(2.5);
    auto cover = stage->make<Rectangle>(20, 20);
    cover->setPosition(50, 50);
    cover->setFill(Color{0.2, 0.2, 0.2});
    renderer.render(*stage, Viewport::letterbox(100, 100, 100, 100));
    EXPECT_NEAR(window.pixel(50, 50).r, 51, 3);
}

}  // namespace
}  // namespace platform

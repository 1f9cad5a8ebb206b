/*
 * Turns particle parameter files into live emitters and checks what arrives. convertPex makes JSON
 * keys out of .pex text, and Emitter::create loads a .pex or JSON file and hands its values to a
 * platform particle emitter. The fixture writes real files through the file services, emitterOf
 * reads the outcome back, and TearDown deletes what was written. A name without an extension is
 * looked up as a .pex in the resource folder, while a .json name is read from the directory in the
 * parameters.
 */
#include "scripts/components/emitter.h"

#include <gtest/gtest.h>

#include "platform/emitter/particle_emitter.h"
#include "scripts/components/display_services.h"
#include "toolkit_fixture.h"

namespace components {
namespace {

using testing::assertionOf;

// Parameter files written into the game's folders for the test and removed after it.
class EmitterTest : public testing::ToolkitTest {
protected:
    // A failed ASSERT_TRUE leaves only this helper, not the calling test, so a path is recorded
    // for removal only once its write has succeeded.
    void write(platform::Folder folder, const std::string& path, const std::string& text) {
        ASSERT_TRUE(services::files().write(folder, path, text).ok());
        written.emplace_back(folder, path);
    }
    void TearDown() override {
        // Files go before the folder that holds them. Results are dropped because some tests write
        // nothing there.
        for (const auto& [folder, path] : written) (void)services::files().remove(folder, path);
        (void)services::files().remove(platform::Folder::resources, "emitter-test");
    }
    // The cast is unchecked, and the reference lasts only as long as the emitter's display object.
    const platform::ParticleEmitter& emitterOf(const Emitter& e) {
        return static_cast<const platform::ParticleEmitter&>(*e.display.primaryObject);
    }
    std::vector<std::pair<platform::Folder, std::string>> written;
};

TEST_F(EmitterTest, PexTagsBecomeKeys) {
    const char* pex = R"(<?xml version="1.0"?>
<particleEmitterConfig>
  <texture name="spark.png" data="H4sI"/>
  <sourcePositionVariance x="7" y="-2.5"/>
  <spin value="3" rate="0.5"/>
  <startColor red="1" green="0.5" blue="0" alpha="1"/>
  <particleLifeSpan value="0"/>
  <emitterType value="zero"/>
  <maxParticles value="1e+3" extra="9"/>
</particleEmitterConfig>)";
    const platform::Json p = convertPex(pex, "effects/spark");
    EXPECT_EQ(p["textureName"], "spark.png");
    // The attribute decides the key: x and y are appended as they are, value takes the bare tag
    // name, and others get a capital, so rate gives spinRate.
    EXPECT_EQ(p["sourcePositionVariancex"], 7);
    EXPECT_EQ(p["sourcePositionVariancey"], -2.5);
    EXPECT_EQ(p["spin"], 3);
    EXPECT_EQ(p["spinRate"], 0.5);
    EXPECT_EQ(p["startColorGreen"], 0.5);
    // A life span of 0 comes out as 1, stored under the tag's spelling and under the one the JSON
    // files use.
    EXPECT_EQ(p["particleLifeSpan"], 1);
    EXPECT_EQ(p["particleLifespan"], 1);
    EXPECT_FALSE(p.contains("emitterType"));  // not a number
    EXPECT_FALSE(p.contains("textureData"));
    EXPECT_FALSE(p.contains("particleEmitterConfig"));
    // "1e+3" falls apart at the "+": value 1e, then "3" pairs with "extra".
    EXPECT_FALSE(p.contains("maxParticles"));
    // This is the path from the second argument plus .png, not the texture tag's name: the next
    // test gets one without any texture tag.
    EXPECT_EQ(p["textureFileName"], "effects/spark.png");
}

TEST_F(EmitterTest, PexFileIsReadFromTheResourceFolder) {
    write(platform::Folder::resources, "emitter-test/spark.pex",
          "<particleEmitterConfig><maxParticles value=\"12\"/><particleLifeSpan value=\"2\"/></particleEmitterConfig>");
    EmitterParams p;
    p.file = "emitter-test/spark";
    p.directory = platform::Folder::temporary;  // only JSON files are read from it
    p.x = 10;
    auto emitter = Emitter::create(p);
    EXPECT_EQ(emitterOf(*emitter).params().maxParticles, 12);
    EXPECT_EQ(emitterOf(*emitter).params().textureFileName, "emitter-test/spark.png");
    // No start call is made; create leaves the emitter running.
    EXPECT_TRUE(emitterOf(*emitter).isEmitting());
    EXPECT_EQ(emitter->getX(), 10);
}

TEST_F(EmitterTest, JsonFileIsReadFromItsDirectory) {
    write(platform::Folder::temporary, "emitter-test/shield.json",
          R"({"maxParticles": 30, "particleLifespan": 0.5, "speed": 40, "startParticleSize": 6})");
    EmitterParams p;
    p.file = "emitter-test/shield.json";
    p.directory = platform::Folder::temporary;
    auto emitter = Emitter::create(p);
    EXPECT_EQ(emitterOf(*emitter).params().maxParticles, 30);
    // Particles appear only as frames pass, so the harness steps before the count is read.
    harness.step(10);
    EXPECT_GT(emitterOf(*emitter).particleCount(), 0u);
}

TEST_F(EmitterTest, BadFilesAreReported) {
    EXPECT_EQ(assertionOf([] { Emitter::create(EmitterParams{}); }), "An emitter needs a file.");
    EmitterParams missingPex;
    missingPex.file = "emitter-test/none";
    try {
        // A missing .pex file throws, and the message names the file with its added extension.
        Emitter::create(missingPex);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "emitter-test/none.pex not found");
    }
    // A broken JSON file gives an emitter that emits nothing.
    write(platform::Folder::temporary, "emitter-test/broken.json", "{\"maxParticles\": ");
    EmitterParams broken;
    broken.file = "emitter-test/broken.json";
    broken.directory = platform::Folder::temporary;
    auto emitter = Emitter::create(broken);
    harness.step(5);
    EXPECT_EQ(emitterOf(*emitter).particleCount(), 0u);
}

}  // namespace
}  // namespace components

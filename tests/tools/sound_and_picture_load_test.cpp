// Every generated sound decodes with the platform's audio and lasts within its recipe's range,
// and every generated picture loads with the platform's image reader at its manifest size.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

const std::filesystem::path RESOURCES = HOGS_BUILT_RESOURCES;

nlohmann::json loadManifest() {
  std::ifstream in(HOGS_CONTENT_MANIFEST);
  return nlohmann::json::parse(in);
}

class ContentLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // Decoding needs no sound card.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_NE(Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3), 0) << Mix_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    ASSERT_NE(IMG_Init(IMG_INIT_PNG), 0) << IMG_GetError();
  }
  void TearDown() override {
    IMG_Quit();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }
};

TEST_F(ContentLoad, EverySoundDecodesAndLastsWithinItsRange) {
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
  const double bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
  const auto manifest = loadManifest();
  ASSERT_FALSE(manifest["sounds"].empty());
  for (const auto& entry : manifest["sounds"]) {
    const std::string path = (RESOURCES / entry["path"].get<std::string>()).string();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    ASSERT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
    const double seconds = chunk->alen / bytesPerSecond;
    // Decoders may pad the last block (mp3 frames are 1152 samples): allow one frame more.
    EXPECT_GE(seconds, entry["duration"][0].get<double>() - 0.03) << path;
    EXPECT_LE(seconds, entry["duration"][1].get<double>() + 0.03) << path;
    Mix_FreeChunk(chunk);
  }
}

TEST_F(ContentLoad, EveryPictureLoadsAtItsManifestSize) {
  const auto manifest = loadManifest();
  ASSERT_FALSE(manifest["images"].empty());
  for (const auto& entry : manifest["images"]) {
    const std::string path = (RESOURCES / entry["path"].get<std::string>()).string();
    SDL_Surface* surface = IMG_Load(path.c_str());
    ASSERT_NE(surface, nullptr) << path << ": " << IMG_GetError();
    EXPECT_EQ(surface->w, entry["width"].get<int>()) << path;
    EXPECT_EQ(surface->h, entry["height"].get<int>()) << path;
    SDL_FreeSurface(surface);
  }
}

}  // namespace

#pragma once
// A World of the real characters (chartest::CharacterRun) with the two bosses a level adds to its
// own lookup: Grimtrotter ("mini-boss-01") and Grandma and the wolf ("boss-03"), with their real
// looks on stand-in pictures. The enemy shot "pewpew-03" is the characters' fork stand-in, which
// notes what it was fired with. The map is the review map (3072 x 2048 px, with the characters'
// wall column when asked), or its top-left corner of a few tiles when a test needs a map with no
// room to run to.
//
// LongSounds plays the sounds a test names from silent files a minute long, so a play that ends
// within a test was stopped, and notes every play that ends.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/scripts/entities/characters_test_support.h"
#include "platform/audio/audio.h"
#include "platform/files/files.h"
#include "scripts/entities/boss03_entity.h"
#include "scripts/entities/mini_boss01_entity.h"
#include "scripts/services/sound.h"
#include "scripts/sprites/boss03_sprite.h"
#include "scripts/sprites/mini_boss01_sprite.h"

namespace runnertest {

using engine::Entity;
using engine::EntityHandle;
namespace World = engine::World;

inline engine::EntityTypeLookup runnerKinds() {
    engine::EntityTypeLookup kinds;
    kinds[std::string(Enums::EntityName::MINI_BOSS_01)] = {
        [](engine::EntityParams p) { return std::make_unique<entities::MiniBoss01Entity>(std::move(p)); },
        [](engine::SpriteParams p) { return std::make_unique<sprites::MiniBoss01Sprite>(std::move(p)); }};
    kinds[std::string(Enums::EntityName::BOSS_03)] = {
        [](engine::EntityParams p) { return std::make_unique<entities::Boss03Entity>(std::move(p)); },
        [](engine::SpriteParams p) { return std::make_unique<sprites::Boss03Sprite>(std::move(p)); }};
    return kinds;
}

// The map's size in tiles; unset: the whole review map.
struct MapTiles {
    int columns = 0, rows = 0;
};

class BossRun : public chartest::CharacterRun {
public:
    explicit BossRun(std::optional<MapTiles> tiles = std::nullopt, bool wall = false) : CharacterRun(wall) {
        for (const std::string& sheet : sprites::MiniBoss01Sprite::sheetFiles()) picture(sheet);
        for (const std::string& sheet : sprites::Boss03Sprite::sheetFiles()) picture(sheet);
        if (!tiles) return;
        const std::filesystem::path file = folders.folders.resources() / "maps/world.json";
        platform::Json document = *platform::decodeJson(gametest::contentOf(file));
        for (auto& layer : document["layers"]) {
            if (layer["type"] != "tilelayer") continue;
            const int width = layer["width"].get<int>();
            platform::Json cropped = platform::Json::array();
            for (int row = 0; row < tiles->rows; ++row)
                for (int column = 0; column < tiles->columns; ++column) cropped.push_back(layer["data"][row * width + column]);
            layer["data"] = std::move(cropped);
            layer["width"] = tiles->columns;
            layer["height"] = tiles->rows;
        }
        document["width"] = tiles->columns;
        document["height"] = tiles->rows;
        folders.write("maps/world.json", document);
        tileMap.reset();
        tileMap = std::make_unique<map::Map>(params);
    }

    // The bosses' kinds, with `kinds` added.
    void init(std::uint32_t seed = 7, const engine::EntityTypeLookup& kinds = {}) {
        engine::EntityTypeLookup all = runnerKinds();
        for (const auto& [name, kind] : kinds) all[name] = kind;
        CharacterRun::init(seed, all);
    }

    entities::MiniBoss01Entity& grimtrotter(double x, double y, utils::Value values = utils::Value::object()) {
        return make<entities::MiniBoss01Entity>(std::string(Enums::EntityName::MINI_BOSS_01), x, y, std::move(values));
    }
    entities::Boss03Entity& grandma(double x, double y, utils::Value values = utils::Value::object()) {
        return make<entities::Boss03Entity>(std::string(Enums::EntityName::BOSS_03), x, y, std::move(values));
    }
    // Grandma turned into the wolf, its turn shown and over.
    entities::Boss03Entity& wolf(double x, double y) {
        entities::Boss03Entity& boss = grandma(x, y);
        boss.convertToWolf();
        ticks(2);
        return boss;
    }

    // The shots fired since the last call: what each was built with.
    std::vector<utils::Value> newShots() {
        std::vector<utils::Value> fresh(forks.begin() + static_cast<std::ptrdiff_t>(seen_), forks.end());
        seen_ = forks.size();
        return fresh;
    }

private:
    void picture(const std::string& file) {
        platform::testing::writeSolidPng(folders.folders.resources() / file, 8, 8, {120, 90, 60, 255});
    }
    std::size_t seen_ = 0;
};

class LongSounds {
public:
    explicit LongSounds(std::initializer_list<int> ids) {
        for (int id : ids) writeSilence(root_ / services::SoundService::fileName(id, services::SoundService::Kind::effect));
        services::SoundService::setCurrent(&sound);
    }
    ~LongSounds() {
        services::SoundService::setCurrent(nullptr);
        std::filesystem::remove_all(root_);
    }
    LongSounds(const LongSounds&) = delete;
    LongSounds& operator=(const LongSounds&) = delete;

    bool playing(int channel) const { return audio.isPlaying(channel); }
    // The plays of the channel that ended, stopped, since the last call.
    int stopsOn(int channel) {
        audio.update();
        int stops = 0;
        for (const platform::ChannelFinished& f : finished_)
            if (f.channel == channel && !f.completed) ++stops;
        finished_.clear();
        return stops;
    }

    platform::Audio audio;

private:
    // A mono 8-bit WAV of a minute's silence, whatever the name's extension: the mixer reads a file
    // by its header.
    static void writeSilence(const std::filesystem::path& file) {
        constexpr std::uint32_t RATE = 8000, SECONDS = 60, SAMPLES = RATE * SECONDS;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        u32(36 + SAMPLES);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(RATE);
        u32(RATE);  // bytes a second
        u16(1);     // bytes a sample
        u16(8);     // bits a sample
        out.write("data", 4);
        u32(SAMPLES);
        const std::string silence(SAMPLES, static_cast<char>(128));
        out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
    }
    static std::filesystem::path makeRoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hogs-long-sounds-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the sounds");
        return pattern;
    }

    std::filesystem::path root_ = makeRoot();
    platform::Files files{platform::FolderRoots{root_, root_, root_}};
    services::SoundService sound{audio, files};
    std::vector<platform::ChannelFinished> finished_;
    platform::Subscription subscription_ = audio.onFinished([this](const platform::ChannelFinished& f) { finished_.push_back(f); });
};

}  // namespace runnertest

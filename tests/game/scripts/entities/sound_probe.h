#pragma once
// Which sound effects the game played, told by the channels they took: effects take channels 5
// to 12 in turn, and an effect whose file is missing takes none. Only the sounds a test names
// have their files, so a play of any other goes unnoticed; `playsSince` plays a probe sound and
// counts the plays between it and the probe before.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "platform/audio/audio.h"
#include "platform/files/files.h"
#include "scripts/services/sound.h"

namespace projectiletest {

class SoundProbe {
public:
    static constexpr int PROBE = services::SoundService::THUNK;

    explicit SoundProbe(std::initializer_list<int> heard) {
        const std::filesystem::path built = std::getenv("HOGS_RESOURCE_ROOT");
        for (int id : heard) copy(built, id);
        copy(built, PROBE);
        services::SoundService::setCurrent(&sound);
        last_ = sound.play(PROBE);
    }
    ~SoundProbe() {
        services::SoundService::setCurrent(nullptr);
        std::filesystem::remove_all(root_);
    }
    SoundProbe(const SoundProbe&) = delete;
    SoundProbe& operator=(const SoundProbe&) = delete;

    // Plays of the named sounds since the last probe (at most six can be told apart).
    int playsSince() {
        const int channel = sound.play(PROBE);
        const int span = services::SoundService::LAST_SFX_CHANNEL - services::SoundService::FIRST_SFX_CHANNEL + 1;
        const int plays = ((channel - last_) % span + span) % span - 1;
        last_ = channel;
        return plays < 0 ? plays + span : plays;
    }

private:
    // The build's desktop file, under the name the platform in use asks for.
    void copy(const std::filesystem::path& built, int id) {
        const std::filesystem::path file = services::SoundService::fileName(id, services::SoundService::Kind::effect);
        const std::filesystem::path source = built / services::SoundService::SOUNDS_DIRECTORY / "mp3" / (file.stem().string() + ".mp3");
        std::filesystem::create_directories((root_ / file).parent_path());
        std::filesystem::copy_file(source, root_ / file, std::filesystem::copy_options::skip_existing);
    }
    static std::filesystem::path makeRoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hogs-sounds-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the sounds");
        return pattern;
    }

    std::filesystem::path root_ = makeRoot();
    platform::Audio audio;
    platform::Files files{platform::FolderRoots{root_, root_, root_}};
    services::SoundService sound{audio, files};
    int last_ = 0;
};

}  // namespace projectiletest

#pragma once
// Every sound of the game: numbered sound ids mapped to files in the running platform's format,
// effects spread over channels 5 to 12 and streams over 2 to 4 (each kind in turn, the oldest
// giving way), the music on channel 1, and the player's effect and music volumes.
//
// A StreamHandle remembers which play of its channel it started, so once its channel has been
// taken by a later stream the old handle can no longer stop, pause or resume that stream.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/audio/audio.h"
#include "platform/files/files.h"

namespace services {

class SoundService {
public:
    enum Sounds : int {
        ALERT = 100,
        ALERT2 = 101,
        ALERT3 = 102,
        BACKGROUND = 200,
        BACKGROUND_BOSS = 201,
        BUTTON_PRESS = 202,
        BUTTON_PRESS1 = 203,
        CARROT_CRUNCH = 300,
        CHARGE = 301,
        CHORUS = 302,
        DOOR_CLOSE = 400,
        DOOR_OPEN = 401,
        FARM_BOSS_DEAD = 600,
        FARM_BOSS_HURT = 601,
        FAT_GUY_DEAD = 602,
        FAT_GUY_HURT = 603,
        FAT_GUY_HURT2 = 604,
        FAT_GUY_HURT3 = 605,
        FORK_THROW = 606,
        GATE = 700,
        DUZIVAZ_HOHOHO = 1000,
        DUZIVAZ_HURT = 1001,
        DUZIVAZ_HURT2 = 1002,
        DUZIVAZ_INTRO = 1003,
        DUZIVAZ_PROSCIUTTO = 1004,
        DUZIVAZ_STOMP = 1005,
        OINK = 1500,
        OINK1 = 1501,
        OINK2 = 1502,
        PEW_PEW = 1600,
        HOGSWORTH_HURT = 1601,
        RAZORBACK_DEAD = 1800,
        ROCKET = 1801,
        SUCCESS = 1900,
        THEME = 2000,
        THUNK = 2001,
        TYPING = 2002,
        VEGAN = 2200,
        VEGAN2 = 2201,
        VEGAN3 = 2202,
        WOLF_DEAD = 2300,
        WOLF_HOWL = 2301,
        WOLF_HURT = 2302,
        RUVAVAR_DEAD = 2600,
        RUVAVAR_HURT = 2601,
        RUVAVAR_INTRO = 2602,
    };

    static constexpr int MUSIC_CHANNEL = 1;
    static constexpr int FIRST_STREAM_CHANNEL = 2;
    static constexpr int LAST_STREAM_CHANNEL = 4;
    static constexpr int FIRST_SFX_CHANNEL = 5;
    static constexpr int LAST_SFX_CHANNEL = 12;
    static constexpr std::string_view SOUNDS_DIRECTORY = "sounds/sfx";
    static constexpr std::string_view STREAMS_DIRECTORY = "sounds/streams";
    static constexpr double DEFAULT_SFX_VOLUME = 1.0;
    static constexpr double DEFAULT_MUSIC_VOLUME = 0.6;

    enum class Kind { effect, stream };

    struct StreamHandle {
        int channel = 0;
        platform::SoundHandle handle;  // cleared when the stream is stopped
        std::uint64_t playNumber = 0;  // which play of the channel this handle started
    };

    struct PlayParams {
        std::optional<int> loops;     // default: once
        std::optional<double> volume;  // default: SoundEffectsVolume
    };

    // Reads the effect volume from the settings once. `audio` and `files` (whose resource folder
    // holds the sounds) must outlive this.
    SoundService(platform::Audio& audio, const platform::Files& files);

    // The service start-up made, for the game's modules; nullptr outside a run.
    static SoundService* current();
    static void setCurrent(SoundService* service);

    // The file of an id inside the resource folder, in the running platform's format. Throws
    // std::invalid_argument "The sound id [id] does not have a mapped file." when the id has no
    // file of that kind.
    static std::string fileName(int soundId, Kind kind);

    // The channel it plays on; 0 when the file could not be loaded (logged).
    int play(int soundId, const PlayParams& params = {});
    void preloadSound(int soundId);
    void playRandom(std::initializer_list<int> soundIds);
    // Throws std::invalid_argument when no id is given.
    static int chooseRandom(std::initializer_list<int> soundIds);
    void stopChannel(int channel);

    // Loops forever unless `loops` is given; plays at `volume` when given, else at the effect
    // volume. A stream that cannot be loaded gives a handle that is already stopped.
    StreamHandle playStream(int soundId, std::optional<double> volume = std::nullopt, std::optional<int> loops = std::nullopt);
    void pauseStream(const StreamHandle& handle);
    void resumeStream(const StreamHandle& handle);
    void stopStream(StreamHandle& handle);

    void startMusic(int soundId);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(std::optional<double> volume);
    double getMusicVolume() const;
    void setSoundEffectsVolume(double volume) { SoundEffectsVolume = volume; }
    double getSoundEffectsVolume() const { return SoundEffectsVolume; }

    double SoundEffectsVolume = DEFAULT_SFX_VOLUME;
    std::optional<StreamHandle> MusicHandle;

private:
    platform::SoundHandle loadEffect(int soundId);
    StreamHandle playStreamOn(int soundId, std::optional<int> channel, std::optional<double> volume, std::optional<int> loops);
    // True while the channel still plays (or holds paused) what this handle started.
    bool ownsChannel(const StreamHandle& handle) const;
    static int nextChannel(int& counter, int first, int last);

    platform::Audio& audio_;
    const platform::Files& files_;
    std::unordered_map<int, platform::SoundHandle> effects_;
    int lastSfxChannel_ = FIRST_SFX_CHANNEL;
    int lastStreamChannel_ = FIRST_STREAM_CHANNEL;
    std::uint64_t channelPlays_[platform::Audio::LAST_CHANNEL + 1] = {};
};

}  // namespace services

#pragma once
// Sound on twelve numbered channels (1 to 12) through SDL_mixer. Effects and streams are both
// loaded whole and played on a channel, since the mixer offers only one music stream and the game
// needs several. When no audio device can be opened the facility is "unavailable": loading still
// checks the file and gives a silent sound, playing does nothing and finishes at once, so the
// game runs the same way without sound.
//
// Everything here is called from the game's thread. The mixer reports finished channels on its
// own thread; those reports wait in a queue until update(), which the frame loop calls, hands
// them to the listeners.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "platform/files/result.h"

namespace platform {

// A loaded sound. Shared: a channel playing it keeps it alive, and the data is freed when the
// last holder lets go. The caller keeps (caches) the handles it wants to reuse.
class Sound;
using SoundHandle = std::shared_ptr<const Sound>;

struct ChannelFinished {
    int channel = 0;
    std::uint64_t playNumber = 0;  // the number play() returned for this play
    bool completed = false;        // true when it played to its end; false when stopped or replaced
};

class Audio {
public:
    static constexpr int FIRST_CHANNEL = 1;
    static constexpr int LAST_CHANNEL = 12;
    static constexpr int LOOP_FOREVER = -1;

    // Opens the default audio device (SDL_AUDIODRIVER picks the driver; "dummy" works headless).
    // Only one Audio can be open at a time; a second one is unavailable.
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool available() const { return available_; }
    const std::string& unavailableReason() const { return unavailableReason_; }
    // The decoders the mixer has for whole sounds ("WAVE", "OGG", "MP3", ...).
    std::vector<std::string> decoders() const;

    // Loads a whole file (wav, ogg, mp3, ...). A missing or undecodable file is an error.
    Result<SoundHandle> loadSound(const std::filesystem::path& file);
    // The same for long sounds (music, loops): decoded whole, played on any channel.
    Result<SoundHandle> loadStream(const std::filesystem::path& file) { return loadSound(file); }

    // Plays on a channel from 1 to 12, replacing what it played. `loops` 0 plays once, n plays
    // n + 1 times, LOOP_FOREVER until stopped. The volume is the channel's. Returns the play's
    // number, which its ChannelFinished report carries.
    Result<std::uint64_t> play(int channel, const SoundHandle& sound, int loops = 0);

    // Channel operations; channels outside 1 to 12 are ignored.
    void stop(int channel);
    void pause(int channel);
    void resume(int channel);
    void stopAll();
    bool isPlaying(int channel) const;  // has a sound that is not paused
    bool isPaused(int channel) const;
    void setVolume(int channel, double volume);  // clamped to 0..1; kept for later plays
    double volume(int channel) const;

    // Called once per finished play (completed, stopped or replaced), from update().
    [[nodiscard]] Subscription onFinished(std::function<void(const ChannelFinished&)> listener) {
        return finished_.add(std::move(listener));
    }

    // Hands the finished plays reported since the last call to the listeners, in order.
    void update();

private:
    struct ChannelState {
        SoundHandle sound;  // kept while the mixer may still read it
        std::uint64_t playNumber = 0;
        double volume = 1.0;
    };
    static bool validChannel(int channel) { return channel >= FIRST_CHANNEL && channel <= LAST_CHANNEL; }
    void halt(int channel);

    bool available_ = false;
    bool ownsMixer_ = false;
    std::string unavailableReason_;
    std::uint64_t nextPlayNumber_ = 1;
    std::array<ChannelState, LAST_CHANNEL + 1> channels_{};
    std::vector<ChannelFinished> silentFinishes_;  // plays that had nothing to play
    Signal<const ChannelFinished&> finished_;
};

}  // namespace platform

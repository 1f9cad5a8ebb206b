#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <system_error>

namespace platform {

class Sound {
public:
    explicit Sound(Mix_Chunk* chunk) : chunk_(chunk) {}
    ~Sound() {
        if (chunk_) Mix_FreeChunk(chunk_);
    }
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;  // null for the silent sounds of an unavailable device
};

namespace {

// The mixer's finished-channel hook is a plain function called on the mixer's thread (or inside
// Mix_HaltChannel on ours), so its reports go through this queue.
struct FinishQueue {
    std::mutex mutex;
    std::vector<ChannelFinished> reports;
    std::array<std::atomic<std::uint64_t>, Audio::LAST_CHANNEL + 1> playNumbers{};
    std::atomic<int> haltingChannel{0};  // the channel our own thread is stopping right now
};
FinishQueue finishQueue;
std::atomic<bool> mixerInUse{false};

void onMixerChannelFinished(int mixerChannel) {
    const int channel = mixerChannel + 1;
    if (channel < Audio::FIRST_CHANNEL || channel > Audio::LAST_CHANNEL) return;
    ChannelFinished report{channel, finishQueue.playNumbers[channel].load(),
                           finishQueue.haltingChannel.load() != channel};
    std::lock_guard lock(finishQueue.mutex);
    finishQueue.reports.push_back(report);
}

int mixerVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// ALSA writes every step of a failed device search to the standard error stream (eight lines
// when there is no sound card); the one reason SDL gives is what the game reports.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

Audio::Audio() {
    if (mixerInUse.exchange(true)) {
        unavailableReason_ = "audio is already open elsewhere in this process";
        return;
    }
    ownsMixer_ = true;
    snd_lib_error_set_handler(ignoreAlsaMessage);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        unavailableReason_ = std::string("no audio: ") + SDL_GetError();
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // formats that did not load simply fail to decode later
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        unavailableReason_ = std::string("no sound device could be opened (") + Mix_GetError() + ")";
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(LAST_CHANNEL);
    {
        std::lock_guard lock(finishQueue.mutex);
        finishQueue.reports.clear();
    }
    Mix_ChannelFinished(onMixerChannelFinished);
    for (int channel = FIRST_CHANNEL; channel <= LAST_CHANNEL; ++channel) Mix_Volume(channel - 1, MIX_MAX_VOLUME);
    available_ = true;
}

Audio::~Audio() {
    if (available_) {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        for (auto& channel : channels_) channel.sound.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (ownsMixer_) mixerInUse = false;
}

std::vector<std::string> Audio::decoders() const {
    std::vector<std::string> names;
    if (!available_) return names;
    for (int i = 0; i < Mix_GetNumChunkDecoders(); ++i) names.emplace_back(Mix_GetChunkDecoder(i));
    return names;
}

Result<SoundHandle> Audio::loadSound(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return failure("Sound file [" + file.string() + "] does not exist.", ErrorKind::notFound);
    if (!available_) return SoundHandle(std::make_shared<const Sound>(nullptr));
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return failure("Cannot load sound [" + file.string() + "]: " + Mix_GetError());
    return SoundHandle(std::make_shared<const Sound>(chunk));
}

void Audio::halt(int channel) {
    finishQueue.haltingChannel = channel;
    Mix_HaltChannel(channel - 1);  // reports the finish synchronously when something played
    finishQueue.haltingChannel = 0;
}

Result<std::uint64_t> Audio::play(int channel, const SoundHandle& sound, int loops) {
    if (!validChannel(channel))
        return failure("Audio channel " + std::to_string(channel) + " does not exist (channels are 1 to 12).");
    if (!sound) return failure("No sound to play on channel " + std::to_string(channel) + ".");
    if (loops < LOOP_FOREVER) return failure("Loop count " + std::to_string(loops) + " is not 0, n or -1.");

    ChannelState& state = channels_[channel];
    const std::uint64_t playNumber = nextPlayNumber_++;
    if (!available_ || !sound->chunk()) {
        silentFinishes_.push_back({channel, playNumber, true});
        return playNumber;
    }
    // Halting first means the old play's report is queued (with its number) before the new
    // number is published, so reports never mix up the two.
    halt(channel);
    finishQueue.playNumbers[channel] = playNumber;
    state.sound = sound;
    state.playNumber = playNumber;
    Mix_Volume(channel - 1, mixerVolume(state.volume));
    if (Mix_PlayChannel(channel - 1, sound->chunk(), loops) < 0) {
        state.sound.reset();
        return failure("Cannot play on channel " + std::to_string(channel) + ": " + Mix_GetError());
    }
    return playNumber;
}

void Audio::stop(int channel) {
    if (validChannel(channel) && available_) halt(channel);
}

void Audio::stopAll() {
    for (int channel = FIRST_CHANNEL; channel <= LAST_CHANNEL; ++channel) stop(channel);
}

void Audio::pause(int channel) {
    if (validChannel(channel) && available_) Mix_Pause(channel - 1);
}

void Audio::resume(int channel) {
    if (validChannel(channel) && available_) Mix_Resume(channel - 1);
}

bool Audio::isPlaying(int channel) const {
    return validChannel(channel) && available_ && Mix_Playing(channel - 1) && !Mix_Paused(channel - 1);
}

bool Audio::isPaused(int channel) const {
    return validChannel(channel) && available_ && Mix_Playing(channel - 1) && Mix_Paused(channel - 1);
}

void Audio::setVolume(int channel, double volume) {
    if (!validChannel(channel)) return;
    const double clamped = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
    channels_[channel].volume = clamped;
    if (available_) Mix_Volume(channel - 1, mixerVolume(clamped));
}

double Audio::volume(int channel) const { return validChannel(channel) ? channels_[channel].volume : 0.0; }

void Audio::update() {
    std::vector<ChannelFinished> reports;
    {
        std::lock_guard lock(finishQueue.mutex);
        reports.swap(finishQueue.reports);
    }
    reports.insert(reports.end(), silentFinishes_.begin(), silentFinishes_.end());
    silentFinishes_.clear();
    for (const ChannelFinished& report : reports) {
        ChannelState& state = channels_[report.channel];
        // The mixer is done with the sound only if no newer play has taken the channel.
        if (state.playNumber == report.playNumber && !(available_ && Mix_Playing(report.channel - 1)))
            state.sound.reset();
        finished_.emit(report);
    }
}

}  // namespace platform

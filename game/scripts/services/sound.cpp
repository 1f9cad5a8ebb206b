/*
 * Turns sound ids into files and plays them on fixed ranges of channels. An id goes through
 * fileName to a path, then to a loaded sound, then to a channel that nextChannel picks or to the
 * music channel. Effects stay cached after their first successful load, whereas each stream start
 * asks for its file anew. Each successful play stores its number in channelPlays_, and pausing,
 * resuming or stopping by handle compares that number first, so the latest play on a channel
 * decides which handle controls it.
 */
#include "scripts/services/sound.h"

#include <stdexcept>
#include <unordered_map>

#include "scripts/services/settings.h"
#include "scripts/utils/log.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/random.h"
#include "scripts/utils/running_game.h"

namespace services {

namespace {

// Held per running game and not owning: whoever sets the service keeps it alive and clears the
// pointer.
struct State {
    SoundService* current = nullptr;
};

SoundService*& currentService() { return utils::runningGame().state<State>().current; }

using S = SoundService;

const std::unordered_map<int, std::string_view>& effectFiles() {
    static const std::unordered_map<int, std::string_view> files{
        {S::ALERT, "vido"},
        {S::ALERT2, "vido2"},
        {S::ALERT3, "vido3"},
        {S::BUTTON_PRESS, "button_press"},
        {S::BUTTON_PRESS1, "button_press1"},
        {S::CARROT_CRUNCH, "carrot_eat"},
        {S::CHARGE, "zvn_charge"},
        {S::CHORUS, "zvn_chorus"},
        {S::DOOR_CLOSE, "door_close"},
        {S::DOOR_OPEN, "door_open"},
        {S::FARM_BOSS_DEAD, "farm_boss_dead"},
        {S::FARM_BOSS_HURT, "farm_boss_fire"},
        {S::FAT_GUY_DEAD, "fat_guy_dead"},
        {S::FAT_GUY_HURT, "fat_guy_hurt"},
        {S::FAT_GUY_HURT2, "mmmm2"},
        {S::FAT_GUY_HURT3, "mmmm3"},
        {S::FORK_THROW, "fork_throw"},
        {S::GATE, "gate"},
        {S::DUZIVAZ_HOHOHO, "hohoho"},
        {S::DUZIVAZ_HURT, "revev_hurt"},
        {S::DUZIVAZ_HURT2, "revev_hurt2"},
        {S::DUZIVAZ_INTRO, "hogswortha"},
        {S::DUZIVAZ_PROSCIUTTO, "prosciutto"},
        {S::DUZIVAZ_STOMP, "duzivaz_stomp"},
        {S::OINK, "oink"},
        {S::OINK1, "oink1"},
        {S::OINK2, "oink2"},
        {S::PEW_PEW, "shot"},
        {S::HOGSWORTH_HURT, "zvn_damage"},
        {S::RAZORBACK_DEAD, "razorback_dead"},
        {S::ROCKET, "rocket"},
        {S::SUCCESS, "lastgate"},
        {S::THUNK, "impact- AF"},  // the blank and hyphen are part of the file's name
        {S::VEGAN, "vegan"},
        {S::VEGAN2, "vegan2"},
        {S::VEGAN3, "vegan3"},
        {S::WOLF_DEAD, "wolf_dead"},
        {S::WOLF_HOWL, "wolf_howl"},
        {S::WOLF_HURT, "wolf_hit"},
        {S::RUVAVAR_DEAD, "zom_dead"},
        {S::RUVAVAR_HURT, "zom_hit"},
        {S::RUVAVAR_INTRO, "zom_intro"},
    };
    return files;
}

// Stream ids are kept apart from effect ids, so asking for THEME as an effect, or for ALERT as a
// stream, throws in fileName.
const std::unordered_map<int, std::string_view>& streamFiles() {
    static const std::unordered_map<int, std::string_view> files{
        {S::BACKGROUND, "bk"}, {S::BACKGROUND_BOSS, "bk_boss"}, {S::THEME, "zvn"}, {S::TYPING, "typing"}};
    return files;
}

struct Format {
    std::string_view subfolder, extension;
};

// Android is tested first, so it gets ogg even if the simulator flag is set as well; whatever
// matches neither flag gets m4a.
Format platformFormat() {
    const utils::Platform::Flags& flags = utils::Platform::flags();
    if (flags.IS_ANDROID) return {"ogg", ".ogg"};
    if (flags.IS_SIMULATOR) return {"mp3", ".mp3"};
    return {"m4a", ".m4a"};
}

}  // namespace

// The effect volume is copied here, so a later save of the setting is not heard until
// setSoundEffectsVolume is called too.
SoundService::SoundService(platform::Audio& audio, const platform::Files& files)
    : SoundEffectsVolume(SettingsService::get<double>(SettingsService::Setting::SFX, DEFAULT_SFX_VOLUME)),
      audio_(audio),
      files_(files) {}

SoundService* SoundService::current() { return currentService(); }
void SoundService::setCurrent(SoundService* service) { currentService() = service; }

// ALERT as an effect on Android gives "sounds/sfx/ogg/vido.ogg"; THEME as a stream on the
// simulator gives "sounds/streams/mp3/zvn.mp3".
std::string SoundService::fileName(int soundId, Kind kind) {
    const auto& map = kind == Kind::effect ? effectFiles() : streamFiles();
    const auto found = map.find(soundId);
    if (found == map.end())
        throw std::invalid_argument("The sound id [" + std::to_string(soundId) + "] does not have a mapped file.");
    const Format format = platformFormat();
    const std::string_view folder = kind == Kind::effect ? SOUNDS_DIRECTORY : STREAMS_DIRECTORY;
    return std::string(folder) + "/" + std::string(format.subfolder) + "/" + std::string(found->second) +
           std::string(format.extension);
}

platform::SoundHandle SoundService::loadEffect(int soundId) {
    if (const auto cached = effects_.find(soundId); cached != effects_.end()) return cached->second;
    const std::string file = fileName(soundId, Kind::effect);
    utils::log.debug("Loading sound [" + file + "].");
    const auto path = files_.resolve(platform::Folder::resources, file);
    auto sound = path ? audio_.loadSound(*path) : platform::Result<platform::SoundHandle>(path.errorInfo());
    if (!sound) {
        // Not cached, so a later play tries again.
        utils::log.warn("Could not load sound [" + file + "]: " + sound.error());
        return nullptr;
    }
    effects_[soundId] = *sound;
    return *sound;
}

// Steps before it returns, so a counter starting at first hands out first + 1 to begin with:
// effects run 6, 7, ... 12, then 5, and streams 3, 4, then 2.
int SoundService::nextChannel(int& counter, int first, int last) {
    if (++counter > last) counter = first;
    return counter;
}

int SoundService::play(int soundId, const PlayParams& params) {
    const platform::SoundHandle sound = loadEffect(soundId);
    // Leaving before a channel is picked means a failed load neither advances the counter nor cuts
    // off a sound that is playing.
    if (!sound) return 0;
    const int channel = nextChannel(lastSfxChannel_, FIRST_SFX_CHANNEL, LAST_SFX_CHANNEL);
    if (audio_.isPlaying(channel)) audio_.stop(channel);
    const auto played = audio_.play(channel, sound, params.loops.value_or(0));
    if (played) channelPlays_[channel] = *played;
    // Set on every play, since the channel may still carry the volume of the effect that used it
    // before.
    audio_.setVolume(channel, params.volume.value_or(SoundEffectsVolume));
    return channel;
}

void SoundService::preloadSound(int soundId) { loadEffect(soundId); }

void SoundService::playRandom(std::initializer_list<int> soundIds) { play(chooseRandom(soundIds)); }

int SoundService::chooseRandom(std::initializer_list<int> soundIds) {
    if (soundIds.size() == 0) throw std::invalid_argument("chooseRandom needs at least one sound id.");
    // Both bounds are inclusive, hence the size less 1; the check above keeps an empty list from
    // giving the range 0 to -1.
    const auto index = utils::sharedRandom().between(0, static_cast<std::int64_t>(soundIds.size()) - 1);
    return *(soundIds.begin() + index);
}

void SoundService::stopChannel(int channel) { audio_.stop(channel); }

SoundService::StreamHandle SoundService::playStreamOn(int soundId, std::optional<int> channelGiven,
                                                      std::optional<double> volume, std::optional<int> loops) {
    const std::string file = fileName(soundId, Kind::stream);
    // A given channel leaves the counter alone, so starting music does not disturb the turn of the
    // other streams.
    const int channel =
        channelGiven ? *channelGiven : nextChannel(lastStreamChannel_, FIRST_STREAM_CHANNEL, LAST_STREAM_CHANNEL);
    // Whoever held this channel keeps its loaded stream until it stops it; its handle no longer
    // owns the channel once the new play below is recorded.
    if (audio_.isPlaying(channel) || audio_.isPaused(channel)) audio_.stop(channel);
    // The null handle marks the stream as stopped. The failure paths below return it unchanged,
    // and ownsChannel then refuses it, so callers can pass it on without checking.
    StreamHandle result{channel, nullptr, 0};
    const auto path = files_.resolve(platform::Folder::resources, file);
    auto stream = path ? audio_.loadStream(*path) : platform::Result<platform::SoundHandle>(path.errorInfo());
    if (!stream) {
        utils::log.warn("Could not load stream [" + file + "]: " + stream.error());
        return result;
    }
    const auto played = audio_.play(channel, *stream, loops.value_or(platform::Audio::LOOP_FOREVER));
    if (!played) {
        utils::log.warn("Could not play stream [" + file + "]: " + played.error());
        return result;
    }
    // From here on, handles of earlier plays on this channel no longer match. Recording only after
    // a successful play keeps the number in step with what was really started.
    channelPlays_[channel] = *played;
    if (volume) audio_.setVolume(channel, *volume);
    result.handle = *stream;
    result.playNumber = *played;
    return result;
}

SoundService::StreamHandle SoundService::playStream(int soundId, std::optional<double> volume, std::optional<int> loops) {
    return playStreamOn(soundId, std::nullopt, volume.value_or(SoundEffectsVolume), loops);
}

// The range test has to come before the array is indexed. If a handle started play 7 on channel 3
// and a later stream there is recorded as play 8, the numbers differ and the old handle is
// refused.
bool SoundService::ownsChannel(const StreamHandle& handle) const {
    return handle.handle && handle.channel >= platform::Audio::FIRST_CHANNEL &&
           handle.channel <= platform::Audio::LAST_CHANNEL && channelPlays_[handle.channel] == handle.playNumber;
}

void SoundService::pauseStream(const StreamHandle& handle) {
    if (ownsChannel(handle)) audio_.pause(handle.channel);
}

void SoundService::resumeStream(const StreamHandle& handle) {
    if (ownsChannel(handle)) audio_.resume(handle.channel);
}

// A handle that has lost its channel is still cleared, which lets go of its stream without
// touching the newer one. A second call with the same handle returns at once.
void SoundService::stopStream(StreamHandle& handle) {
    if (!handle.handle) return;
    if (ownsChannel(handle)) {
        audio_.stop(handle.channel);
        // Copies of this handle still hold the stream and the old play number; clearing the record
        // stops them from acting on the channel.
        channelPlays_[handle.channel] = 0;
    }
    handle.handle.reset();
}

// The volume is read from the settings at each start, and without a loop count the music repeats
// forever. If loading fails, MusicHandle is still set but holds a stopped stream, so the other
// music calls do not fail.
void SoundService::startMusic(int soundId) {
    stopMusic();
    MusicHandle = playStreamOn(soundId, MUSIC_CHANNEL, getMusicVolume(), std::nullopt);
}

void SoundService::stopMusic() {
    if (MusicHandle) stopStream(*MusicHandle);
}

void SoundService::pauseMusic() {
    if (MusicHandle) pauseStream(*MusicHandle);
}

void SoundService::resumeMusic() {
    if (MusicHandle) resumeStream(*MusicHandle);
}

// Changes only the channel, not the stored setting, so the next startMusic goes back to the saved
// volume. Before the first startMusic it does nothing.
void SoundService::setMusicVolume(std::optional<double> volume) {
    if (!MusicHandle || !volume) return;
    audio_.setVolume(MUSIC_CHANNEL, *volume);
}

double SoundService::getMusicVolume() const {
    return SettingsService::get<double>(SettingsService::Setting::MUSIC, DEFAULT_MUSIC_VOLUME);
}

}  // namespace services

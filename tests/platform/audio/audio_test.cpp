/*
 * Checks the audio facility with small WAV files it writes itself, mostly on SDL's dummy driver so
 * that no sound card is needed. The fixture collects finish reports, which are held back until
 * update() is called; the tests therefore act, call update() and then look at the list. A play's
 * number ties a report to the play that ended. Two further cases are an Audio that gets no device
 * and a real search through ALSA.
 */
#include "platform/audio/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/test_folder.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

// A mono 16-bit PCM WAV file of `samples` samples of a quiet square wave.
void writeWav(const fs::path& path, std::uint32_t samples, std::uint32_t rate = 22050) {
    // Numbers go out in memory order, which matches the WAV format on a little-endian machine.
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes per sample: 441 samples make 882 bytes, and at 22050 a second they last 20 ms.
    const std::uint32_t dataBytes = samples * 2;
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame and bits per sample; the three must agree with
    // mono 16-bit data.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The sign flips every 50 samples, so a full wave takes 100, about 220 Hz at the default rate.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 50) % 2 ? 2000 : -2000));
}

class AudioTest : public ::testing::Test {
protected:
    // The driver must be chosen before Audio opens its device. The last argument 0 keeps a
    // SDL_AUDIODRIVER that is already set.
    AudioTest() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        writeWav(temp_.path() / "long.wav", 22050 * 5);
        writeWav(temp_.path() / "blip.wav", 441);  // 20 ms
        std::ofstream(temp_.path() / "noise.wav") << "this is no sound file";
        audio_ = std::make_unique<Audio>();
        subscription_ = audio_->onFinished([this](const ChannelFinished& f) { finished_.push_back(f); });
    }
    // A failed load marks the test as failed but lets it go on with a null handle; play below does
    // the same with the number 0.
    SoundHandle load(const char* name) {
        auto sound = audio_->loadSound(temp_.path() / name);
        EXPECT_TRUE(sound.ok()) << sound.error();
        return sound.ok() ? *sound : nullptr;
    }
    std::uint64_t play(int channel, const SoundHandle& sound, int loops) {
        auto number = audio_->play(channel, sound, loops);
        EXPECT_TRUE(number.ok()) << number.error();
        return number.ok() ? *number : 0;
    }

    // Destruction runs backwards: the subscription ends first, so its callback cannot reach a
    // finished_ that is gone.
    testing::TempFolder temp_;
    std::unique_ptr<Audio> audio_;
    std::vector<ChannelFinished> finished_;
    Subscription subscription_;
};

TEST_F(AudioTest, OpensUnderTheDummyDriverWithWavAndOgg) {
    ASSERT_TRUE(audio_->available()) << audio_->unavailableReason();
    const auto decoders = audio_->decoders();
    EXPECT_NE(std::find(decoders.begin(), decoders.end(), "WAVE"), decoders.end());
    EXPECT_NE(std::find(decoders.begin(), decoders.end(), "OGG"), decoders.end());
}

TEST_F(AudioTest, PlayPauseResumeStopBookkeeping) {
    ASSERT_TRUE(audio_->available()) << audio_->unavailableReason();
    SoundHandle music = load("long.wav");
    const std::uint64_t number = play(3, music, Audio::LOOP_FOREVER);
    for (int channel = Audio::FIRST_CHANNEL; channel <= Audio::LAST_CHANNEL; ++channel)
        EXPECT_EQ(audio_->isPlaying(channel), channel == 3) << channel;

    audio_->pause(3);
    EXPECT_FALSE(audio_->isPlaying(3));
    EXPECT_TRUE(audio_->isPaused(3));
    audio_->resume(3);
    EXPECT_TRUE(audio_->isPlaying(3));
    EXPECT_FALSE(audio_->isPaused(3));

    // A stop takes effect at once, but its report waits for update() and says not completed, as
    // the sound was cut off.
    audio_->stop(3);
    EXPECT_FALSE(audio_->isPlaying(3));
    EXPECT_TRUE(finished_.empty()) << "reports wait for update()";
    audio_->update();
    ASSERT_EQ(finished_.size(), 1u);
    EXPECT_EQ(finished_[0].channel, 3);
    EXPECT_EQ(finished_[0].playNumber, number);
    EXPECT_FALSE(finished_[0].completed);
    audio_->stop(3);
    audio_->update();
    EXPECT_EQ(finished_.size(), 1u) << "stopping a silent channel reports nothing";
}

TEST_F(AudioTest, VolumesArePerChannelAndClamped) {
    // Values outside 0 to 1 are pulled to the nearer end: 1.5 reads back as 1 and -0.5 as 0. A
    // channel never set, like 1 below, is at full volume.
    audio_->setVolume(2, 0.25);
    audio_->setVolume(4, 1.5);
    audio_->setVolume(5, -0.5);
    EXPECT_DOUBLE_EQ(audio_->volume(2), 0.25);
    EXPECT_DOUBLE_EQ(audio_->volume(4), 1.0);
    EXPECT_DOUBLE_EQ(audio_->volume(5), 0.0);
    EXPECT_DOUBLE_EQ(audio_->volume(1), 1.0);
    SoundHandle music = load("long.wav");
    play(2, music, Audio::LOOP_FOREVER);
    EXPECT_DOUBLE_EQ(audio_->volume(2), 0.25) << "playing keeps the channel's volume";
}

TEST_F(AudioTest, ReplacingAPlayReportsTheOldOneAsNotCompleted) {
    SoundHandle music = load("long.wav");
    const std::uint64_t first = play(5, music, Audio::LOOP_FOREVER);
    // Same channel, so the looping play is cut off. The channel is busy again at once, and only
    // the play number in the report tells which of the two ended.
    const std::uint64_t second = play(5, music, 0);
    EXPECT_TRUE(audio_->isPlaying(5));
    audio_->update();
    ASSERT_EQ(finished_.size(), 1u);
    EXPECT_EQ(finished_[0].playNumber, first);
    EXPECT_FALSE(finished_[0].completed);
    audio_->stopAll();
    audio_->update();
    ASSERT_EQ(finished_.size(), 2u);
    EXPECT_EQ(finished_[1].playNumber, second);
}

TEST_F(AudioTest, AChannelKeepsItsSoundAliveAfterTheCallerLetsGo) {
    SoundHandle music = load("long.wav");
    // A weak pointer sees whether the sound still exists without keeping it alive itself.
    std::weak_ptr<const Sound> watch = music;
    play(7, music, Audio::LOOP_FOREVER);
    music.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_TRUE(audio_->isPlaying(7));
    audio_->stop(7);
    audio_->update();
    EXPECT_TRUE(watch.expired()) << "freed once the channel is done with it";
}

TEST_F(AudioTest, ASoundThatPlaysToItsEndReportsCompletedOnUpdate) {
    ASSERT_TRUE(audio_->available()) << audio_->unavailableReason();
    SoundHandle blip = load("blip.wav");
    const std::uint64_t number = play(9, blip, 1);
    // The dummy driver consumes audio at the device's pace; wait for the report, not for a time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (finished_.empty() && std::chrono::steady_clock::now() < deadline) audio_->update();
    // Has to be an ASSERT: if the deadline passed without a report, the lines below would read
    // from an empty vector.
    ASSERT_EQ(finished_.size(), 1u);
    EXPECT_EQ(finished_[0].channel, 9);
    EXPECT_EQ(finished_[0].playNumber, number);
    EXPECT_TRUE(finished_[0].completed);
    EXPECT_FALSE(audio_->isPlaying(9));
}

TEST_F(AudioTest, BadRequestsAreRefusedWithAReason) {
    SoundHandle blip = load("blip.wav");
    // 0 and 13 are refused as channels. Channel 1 is valid, so the next two calls fail for their
    // loop count and their missing sound.
    EXPECT_FALSE(audio_->play(0, blip, 0).ok());
    EXPECT_FALSE(audio_->play(13, blip, 0).ok());
    EXPECT_FALSE(audio_->play(1, blip, -2).ok());
    EXPECT_FALSE(audio_->play(1, nullptr, 0).ok());
    EXPECT_EQ(audio_->loadSound(temp_.path() / "missing.ogg").errorKind(), ErrorKind::notFound);
    auto noise = audio_->loadSound(temp_.path() / "noise.wav");
    ASSERT_FALSE(noise.ok());
    EXPECT_NE(noise.error().find("noise.wav"), std::string::npos);
    // These calls have no result to report a bad channel with, so they must simply do nothing.
    audio_->stop(0);
    audio_->setVolume(13, 0.5);
    EXPECT_FALSE(audio_->isPlaying(13));
}

TEST_F(AudioTest, WithoutADeviceNothingPlaysAndEveryPlayFinishesAtOnce) {
    Audio second;  // the mixer is taken, so this one has no device
    ASSERT_FALSE(second.available());
    EXPECT_FALSE(second.unavailableReason().empty());
    std::vector<ChannelFinished> reports;
    Subscription listening = second.onFinished([&](const ChannelFinished& f) { reports.push_back(f); });

    auto sound = second.loadSound(temp_.path() / "long.wav");
    ASSERT_TRUE(sound.ok()) << sound.error();
    EXPECT_EQ(second.loadSound(temp_.path() / "missing.wav").errorKind(), ErrorKind::notFound);
    // Without a device the play is accepted and gets a number, and the next update() reports it as
    // completed, even for an endless loop. A caller waiting for the end is thus not left hanging.
    auto number = second.play(4, *sound, Audio::LOOP_FOREVER);
    ASSERT_TRUE(number.ok());
    EXPECT_FALSE(second.isPlaying(4));
    second.setVolume(4, 0.5);
    EXPECT_DOUBLE_EQ(second.volume(4), 0.5);
    second.update();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].playNumber, *number);
    EXPECT_TRUE(reports[0].completed);
}

// The real device search, through ALSA: on a machine without a sound card ALSA would write
// eight lines of its own; the only word of it is the reason the facility gives.
TEST(AudioDevice, TheSearchThroughAlsaWritesNothingOfItsOwn) {
    // The override priority beats an SDL_AUDIODRIVER from the environment. This test does without
    // the fixture, whose Audio would already hold the mixer.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "alsa", SDL_HINT_OVERRIDE);
    ::testing::internal::CaptureStderr();
    // Copied out because the Audio ends with the inner block, before the capture does, so that
    // output from closing is caught as well.
    std::string reason;
    {
        Audio audio;
        reason = audio.unavailableReason();
    }
    const std::string written = ::testing::internal::GetCapturedStderr();
    // Puts the dummy driver back for tests that run later in the same process.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    EXPECT_EQ(written, "") << "sound device: " << (reason.empty() ? "opened" : reason);
}

}  // namespace
}  // namespace platform

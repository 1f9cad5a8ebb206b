// Sound ids to files per platform, channel rotation, stream handles that stop only their own
// stream, and the volumes, on the dummy audio driver with the built sounds.
#include "scripts/services/sound.h"

#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/game_folders.h"
#include "scripts/utils/platform.h"

namespace {

using services::SoundService;

// The three identities lead to the three sound formats checked below: mp3 for the desktop, ogg for
// Android and m4a for the iPhone.
const utils::Platform::Identity DESKTOP{"Linux", "none", "desktop", "simulator"};
const utils::Platform::Identity ANDROID{"Android", "google", "Nexus 7", "device"};
const utils::Platform::Identity IPHONE{"iPhone OS", "apple", "iPhone", "device"};

struct SoundFixture : ::testing::Test {
    // This body runs after the members are built, so the desktop identity holds for the calls the
    // tests make, not for the construction of the sound service.
    SoundFixture() { utils::Platform::init(DESKTOP); }
    gametest::GameFolders folders;
    // The sounds of the build's resource root, the settings of the test's own documents.
    platform::Files files{platform::FolderRoots{folders.documents(), std::getenv("HOGS_RESOURCE_ROOT"), folders.resources()}};
    platform::Audio audio;
    // Declared last because it is built from audio and files; members are destroyed in reverse
    // order, so it also goes before them.
    SoundService sound{audio, files};
};

TEST(SoundFileNames, FollowThePlatformsFormat) {
    struct Case {
        utils::Platform::Identity identity;
        int id;
        SoundService::Kind kind;
        const char* file;
    } cases[] = {
        {ANDROID, SoundService::THEME, SoundService::Kind::stream, "sounds/streams/ogg/zvn.ogg"},
        {IPHONE, SoundService::OINK, SoundService::Kind::effect, "sounds/sfx/m4a/oink.m4a"},
        {DESKTOP, SoundService::THUNK, SoundService::Kind::effect, "sounds/sfx/mp3/impact- AF.mp3"},
    };
    for (const Case& c : cases) {
        utils::Platform::init(c.identity);
        EXPECT_EQ(SoundService::fileName(c.id, c.kind), c.file);
    }
    // The identity is shared by the whole process, so the desktop is put back for the tests that
    // run after this one.
    utils::Platform::init(DESKTOP);
}

// An id is mapped for one kind only: THEME is a stream and OINK an effect, and asking for the
// other kind throws instead of giving a path with no file behind it.
TEST(SoundFileNames, AnIdOfTheOtherKindFailsWithItsMessage) {
    EXPECT_THROW(SoundService::fileName(SoundService::THEME, SoundService::Kind::effect), std::invalid_argument);
    try {
        SoundService::fileName(SoundService::OINK, SoundService::Kind::stream);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The sound id [1500] does not have a mapped file.");
    }
}

TEST_F(SoundFixture, EffectsTakeChannelsFiveToTwelveInTurnTheOldestGivingWay) {
    std::vector<int> channels;
    // Looping without end keeps every effect playing, so no channel frees itself during the test.
    // Nine plays meet eight channels: the first takes 6, the eighth wraps round to 5, and the
    // ninth takes 6 again from the oldest.
    for (int i = 0; i < 9; ++i) channels.push_back(sound.play(SoundService::OINK, {.loops = -1}));
    EXPECT_EQ(channels, (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 5, 6}));
    for (int channel = 5; channel <= 12; ++channel) EXPECT_TRUE(audio.isPlaying(channel)) << channel;
}

TEST_F(SoundFixture, AGivenVolumeLeavesTheEffectVolumeAlone) {
    // A volume given with the play reaches that one channel. The shared volume stays at 1.0 and
    // changes only through its setter, after which a play without a volume takes 0.5.
    const int channel = sound.play(SoundService::OINK, {.volume = 0.3});
    EXPECT_DOUBLE_EQ(audio.volume(channel), 0.3);
    EXPECT_DOUBLE_EQ(sound.getSoundEffectsVolume(), 1.0);
    sound.setSoundEffectsVolume(0.5);
    EXPECT_DOUBLE_EQ(audio.volume(sound.play(SoundService::OINK)), 0.5);
}

TEST_F(SoundFixture, StreamsTakeChannelsTwoToFourAndHonourTheirVolume) {
    EXPECT_EQ(sound.playStream(SoundService::TYPING).channel, 3);
    EXPECT_EQ(sound.playStream(SoundService::TYPING, 0.25).channel, 4);
    EXPECT_DOUBLE_EQ(audio.volume(4), 0.25);
    EXPECT_EQ(sound.playStream(SoundService::TYPING).channel, 2);
    EXPECT_DOUBLE_EQ(audio.volume(2), 1.0);
}

// Four streams on three channels take 3, 4, 2 and 3, so the first and the last handle name the
// same channel but different loaded streams.
TEST_F(SoundFixture, AnOldHandleOfAReusedChannelLeavesTheNewStreamPlaying) {
    SoundService::StreamHandle old = sound.playStream(SoundService::TYPING);  // channel 3
    sound.playStream(SoundService::TYPING);
    sound.playStream(SoundService::TYPING);
    SoundService::StreamHandle current = sound.playStream(SoundService::TYPING);  // channel 3 again
    // Without a shared channel the checks below would pass for any implementation, so the test
    // stops here.
    ASSERT_EQ(current.channel, old.channel);

    // Pausing and stopping have to compare the loaded stream, not just the channel number, or the
    // old handle would silence the newer stream.
    sound.pauseStream(old);
    EXPECT_TRUE(audio.isPlaying(3));
    sound.stopStream(old);
    EXPECT_TRUE(audio.isPlaying(3));
    EXPECT_EQ(old.handle, nullptr);  // its own loaded stream is freed all the same

    sound.stopStream(current);
    EXPECT_FALSE(audio.isPlaying(3));
    EXPECT_EQ(current.handle, nullptr);
    sound.stopStream(current);  // already stopped: nothing
}

TEST_F(SoundFixture, MusicPlaysOnChannelOneAtTheSavedVolume) {
    gametest::writeText(folders.documents() / "settings.json", R"({"music": 0.4})");
    // The volume set here is not remembered: the music below starts at the saved 0.4, not at 0.9.
    sound.setMusicVolume(0.9);  // before any music: nothing
    EXPECT_DOUBLE_EQ(audio.volume(1), 1.0);

    sound.startMusic(SoundService::THEME);
    ASSERT_TRUE(sound.MusicHandle);
    // Copied now because the next startMusic replaces what MusicHandle holds.
    const platform::SoundHandle first = sound.MusicHandle->handle;
    EXPECT_EQ(sound.MusicHandle->channel, 1);
    EXPECT_DOUBLE_EQ(audio.volume(1), 0.4);
    sound.startMusic(SoundService::BACKGROUND);
    EXPECT_NE(sound.MusicHandle->handle, first);
    EXPECT_TRUE(audio.isPlaying(1));

    sound.pauseMusic();
    EXPECT_TRUE(audio.isPaused(1));
    sound.resumeMusic();
    EXPECT_TRUE(audio.isPlaying(1));
    sound.stopMusic();
    // A second stop must do nothing, since the music has already ended.
    sound.stopMusic();
    EXPECT_FALSE(audio.isPlaying(1));
    sound.setMusicVolume(0.7);  // after stopMusic it still applies
    EXPECT_DOUBLE_EQ(audio.volume(1), 0.7);
}

TEST_F(SoundFixture, TheEffectVolumeIsReadFromTheSettingsWhenTheServiceStarts) {
    gametest::writeText(folders.documents() / "settings.json", R"({"sfx": 0.2})");
    // The fixture's own service was built before the settings file was written, so only a new one
    // can pick up the 0.2.
    SoundService later(audio, files);
    EXPECT_DOUBLE_EQ(later.SoundEffectsVolume, 0.2);
}

// With a single id the random choice has one possible result, which makes it testable; an empty
// list has nothing to choose from and throws.
TEST(SoundChoice, ChooseRandomWithOneIdReturnsIt) {
    EXPECT_EQ(SoundService::chooseRandom({SoundService::BUTTON_PRESS}), SoundService::BUTTON_PRESS);
    EXPECT_THROW(SoundService::chooseRandom({}), std::invalid_argument);
}

}  // namespace

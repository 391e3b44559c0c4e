/*
 * Checks sound playback with and without a device, and the samples the synthesizer makes. Without
 * a device a voice still ends by elapsed frame time, which the tests advance through Frame. With
 * one, a recording device shows which clips are playing and at what gain. The synthesizer tests
 * need no world and look only at length, loudness and the effect of the seed.
 */
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "engine/support/RecordingAudioDevice.h"
#include "engine/support/WorldTest.h"

namespace Engine {
namespace {

using AudioTest = WorldTest;

TEST_F(AudioTest, WithoutADeviceSoundsAreSilentAndStillTakeTheirTime) {
    Audio audio;
    const SoundClip hit{.Address = "Sounds/Hit", .Length = 0.5f};
    const Voice once = audio.Play(hit);
    const Voice music = audio.Play(hit, {.Bus = AudioBus::Music, .Loop = true});
    EXPECT_TRUE(audio.IsPlaying(once));
    Frame.Clock().SetScale(0);  // a pause does not hold sounds
    // The clip lasts 0.5 s: at 0.4 s it still plays, and after 0.2 s more it has ended, while the
    // looping voice goes on.
    Frame.Run(0.4f);
    EXPECT_TRUE(audio.IsPlaying(once));
    Frame.Run(0.2f);
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.StopAll(AudioBus::Music);
    EXPECT_FALSE(audio.IsPlaying(music));
    // Stopping a voice that has already ended, or no voice at all, has to be harmless.
    audio.Stop(once);
    audio.Stop(Voice::None);
}

TEST_F(AudioTest, NoDeviceToOpenMeansSilence) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the pointer getenv returned.
    const std::string kept = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(OpenAudioDevice(), nullptr);
    if (before)
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, TheSameClipPlaysAtMostThreeTimesAndBusesSetTheGain) {
    auto device = std::make_unique<RecordingAudioDevice>();
    // Taken before the move: audio owns the device from then on, and the reference is good only
    // while that device lives.
    RecordingAudioDevice& played = *device;
    Audio audio(std::move(device));
    const SoundClip coin{.Address = "Sounds/Coin", .Length = 1};
    std::vector<Voice> voices;
    for (int i = 0; i < 4; ++i)
        voices.push_back(audio.Play(coin, {.Volume = 0.5f}));
    EXPECT_FALSE(audio.IsPlaying(voices[0])) << "the oldest gave way";
    EXPECT_TRUE(audio.IsPlaying(voices[3]));
    EXPECT_EQ(played.Playing.size(), 3u);

    audio.SetBusDecibels(AudioBus::Effects, -20);
    // -20 dB is a factor of 0.1, so a volume of 0.5 comes out as 0.05.
    for (const auto& [channel, clip] : played.Playing)
        EXPECT_NEAR(played.Gains[channel], 0.05f, 1e-4f);
    // By the formula -80 dB would leave 0.00005, yet the gain must be exactly 0: this low counts
    // as silence.
    audio.SetBusDecibels(AudioBus::Effects, -80);
    EXPECT_EQ(played.Gains[0], 0);
}

TEST(Synth, EveryFamilyAndMoodMakesAShortAudibleSound) {
    for (const std::string_view family : SoundFamilies()) {
        const SoundRecipe recipe{.Family = std::string(family)};
        const auto samples = Synthesize(recipe);
        EXPECT_GT(LengthOf(recipe), 0.03f) << family;
        EXPECT_LT(LengthOf(recipe), 3) << family;
        EXPECT_NEAR(samples.size(), LengthOf(recipe) * SampleRate, SampleRate * 0.02) << family;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The peak is the larger swing of either sign: -9000 and 5000 give 9000.
        EXPECT_GT(std::max(-static_cast<int>(lowest), static_cast<int>(highest)), 8000)
            << family << " is no softer than the others";
    }
    for (const std::string_view mood : MusicMoods()) {
        const SoundRecipe recipe{.Family = std::string(mood), .IsMusic = true, .Seed = 7};
        EXPECT_GT(LengthOf(recipe), 4) << mood;
        EXPECT_NE(Synthesize(recipe), Synthesize({.Family = std::string(mood), .IsMusic = true, .Seed = 8}))
            << "each address gets a tune of its own";
    }
    EXPECT_THROW(LengthOf({.Family = "moo"}), DataErrorException);
}

}  // namespace
}  // namespace Engine

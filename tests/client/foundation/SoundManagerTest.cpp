/*
 * Checks which sounds really start, using an audio device that records starts. The manager sits
 * between the requests and the output: it drops repeats, follows the music rule and ends loops on
 * a scene change. Volumes and vibration pass through the preferences, so a second manager in the
 * same test sees what the next start would.
 */
#include "client/foundation/support/FoundationTest.h"
#include "engine/support/RecordingAudioDevice.h"

namespace Vexel {
namespace {

class SoundManagerTest : public FoundationTest {
protected:
    SoundManagerTest() { AddAssets("Test/Sound* sound hit"); }

    // Made first, then handed to the output, which keeps it.
    std::unique_ptr<RecordingAudioDevice> MadeDevice = std::make_unique<RecordingAudioDevice>();
    // Bound before the pointer is moved away; the device itself stays where it is, so the
    // reference remains good.
    RecordingAudioDevice& Device = *MadeDevice;
    Audio Output{std::move(MadeDevice)};
    SoundManager Sounds;
};

TEST_F(SoundManagerTest, StartsTheSameSoundAtMostEveryEighteenFrames) {
    // SoundA is requested in all 19 frames under both spellings but starts just in frames 0 and
    // 18. SoundB gets through in frame 17, so the limit is kept per sound. Empty names are
    // ignored, and three requests for a missing sound log one error.
    for (int frame = 0; frame <= 18; ++frame, Frame.Step()) {
        Sounds.PlayBySoundPrefab(frame % 2 ? "Test/SoundA.prefab" : "Test/SoundA");
        Sounds.PlayBySoundPrefab(frame == 17 ? "Test/SoundB" : "");
        Sounds.PlayBySoundPrefab(frame < 3 ? "Test/Nothing" : "");
    }
    EXPECT_EQ(Device.Started, (Lines{"Test/SoundA", "Test/SoundB", "Test/SoundA"}));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SoundManagerTest, RestartsMusicOnlyWhenForcedOrDifferent) {
    Sounds.PlayBGM("Test/SoundA", BGMPlayRule::SkipRePlayIfSameBGM);
    Sounds.PlayBGM("Test/SoundA", BGMPlayRule::SkipRePlayIfSameBGM);
    Sounds.PlayBGM("Test/SoundA", BGMPlayRule::ForcePlay);
    Sounds.PlayBGM("Test/SoundB", BGMPlayRule::SkipRePlayIfSameBGM);
    EXPECT_EQ(Device.Started, (Lines{"Test/SoundA", "Test/SoundA", "Test/SoundB"}));
    // A rule outside the enum throws instead of being taken for one of the two.
    EXPECT_THROW(Sounds.PlayBGM("Test/SoundA", BGMPlayRule{2}), NotImplementedException);
}

TEST_F(SoundManagerTest, LoopsEndWithTheirScene) {
    const SoundObject loop = Sounds.PlaySoundAssetAndGetStoppableHandle("Test/SoundA", {}, true);
    EXPECT_TRUE(loop.IsPlaying());
    Sounds.ClearBeforeChangingScene();
    EXPECT_FALSE(loop.IsPlaying());
}

TEST_F(SoundManagerTest, StoresItsSettingsAndAppliesThemAtTheNextStart) {
    Sounds.SetBGMVolume(SoundManager::VOLUME_SLIDER_MINVALUE);
    Sounds.SetEffectVolume(0.1f);
    Sounds.ActivateVibration(false);

    // The output must exist before the manager, which applies the stored volumes to it when built.
    // 0.1 becomes 20 * log10(0.1) = -20 dB; for 0 the logarithm has no value, so -80 dB is used.
    const Audio nextOutput;
    const SoundManager nextRun;
    EXPECT_EQ(nextRun.GetBGMVolume(), 0);
    EXPECT_FLOAT_EQ(nextOutput.BusDecibels(AudioBus::Music), -80);
    EXPECT_FLOAT_EQ(nextOutput.BusDecibels(AudioBus::Effects), -20);
    EXPECT_FALSE(nextRun.IsVibrationActivated());
}

}  // namespace
}  // namespace Vexel
